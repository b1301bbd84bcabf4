#include "game/collection/CollectionLetters.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace game {
namespace {

// One entry per letter, so the position in this list is the sort key.
constexpr std::string_view kAlphabet[] = {"A", "Ą", "B", "C", "Ć", "D", "E", "Ę", "F", "G", "H", "I",
                                          "J", "K", "L", "Ł", "M", "N", "Ń", "O", "Ó", "P", "Q", "R",
                                          "S", "Ś", "T", "U", "V", "W", "X", "Y", "Z", "Ź", "Ż"};

size_t Rank(const std::string& letter) {
  auto it = std::find(std::begin(kAlphabet), std::end(kAlphabet), letter);
  return static_cast<size_t>(it - std::begin(kAlphabet));
}

// Bytes of the UTF-8 sequence starting with `lead` (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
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
  return name.substr(0, std::min(SequenceLength(lead), name.size()));
}

std::vector<std::string> LettersOf(const std::vector<std::string>& names) {
  std::set<std::string> distinct;
  for (const std::string& name : names)
    if (std::string letter = FirstLetter(name); !letter.empty()) distinct.insert(letter);
  std::vector<std::string> letters(distinct.begin(), distinct.end());
  std::stable_sort(letters.begin(), letters.end(),
                   [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
  return letters;
}

}  // namespace game
