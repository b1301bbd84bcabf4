/*
 * Reduces item names to the distinct letters they begin with, working on UTF-8 bytes and sorting
 * by the Polish key.
 */
#include "game/collection/CollectionLetters.h"

#include <algorithm>
#include <set>

#include "game/database/model/PolishSort.h"

namespace game {
namespace {

// Bytes of the UTF-8 sequence starting with `lead` (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
  // Tested from the longest down: the lead byte of "Ł", 0xC5, fails the first two tests and gives
  // 2.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string FirstLetter(const std::string& name) {
  if (name.empty()) return "";
  auto lead = static_cast<unsigned char>(name[0]);
  if (lead >= 'a' && lead <= 'z') return std::string(1, static_cast<char>(lead - 'a' + 'A'));
  // The smaller length keeps a name cut off inside its first character within its own bytes.
  return name.substr(0, std::min(SequenceLength(lead), name.size()));
}

std::vector<std::string> LettersOf(const std::vector<std::string>& names) {
  std::set<std::string> distinct;
  for (const std::string& name : names)
    if (std::string letter = FirstLetter(name); !letter.empty()) distinct.insert(letter);
  std::vector<std::string> letters(distinct.begin(), distinct.end());
  // The set delivers byte order, which the stable sort keeps among equal keys.
  std::stable_sort(letters.begin(), letters.end(),
                   [](const std::string& a, const std::string& b) { return PolishSortKey(a) < PolishSortKey(b); });
  return letters;
}

}  // namespace game
