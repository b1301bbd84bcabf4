#pragma once
// The pairs the player has dropped together that make nothing, kept in the working
// database (table SandboxTried, made when missing) so the sandbox can say "tried before".
// A pair is stored once whichever way round it was dropped.
#include <string>

namespace game {

class BootScene;

// The stored key of a pair: the two labels in byte order, joined by ",".
std::string TriedPairKey(const std::string& a, const std::string& b);
// Creates the table when the working database lacks it.
void EnsureTriedPairsTable(BootScene& boot);
// True when the pair was tried before.
bool IsPairTried(BootScene& boot, const std::string& a, const std::string& b);
// Remembers the pair (a pair already stored stays one row).
void StoreTriedPair(BootScene& boot, const std::string& a, const std::string& b);
// How many pairs are stored.
int TriedPairCount(BootScene& boot);

}  // namespace game
