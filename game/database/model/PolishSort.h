#pragma once
// A plain-byte sort key that puts Polish names in dictionary order (a < ą < b ... l < ł ... z < ź <
// ż). The content compiler stores it with the sandbox items; the collection orders by it too.
#include <string>

namespace game {

// Lower-cases the name and writes each letter as its base letter plus a rank digit, so that
// SQLite's default byte comparison orders the keys like the names.
std::string PolishSortKey(const std::string& name);

}  // namespace game
