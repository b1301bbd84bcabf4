#include "game/database/model/PolishSort.h"

#include <cstdint>
#include <utility>

namespace game {

namespace {

// Decodes one UTF-8 code point starting at `i` and advances `i` past it.
uint32_t NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  ++i;
  while (extra-- > 0 && i < text.size()) cp = (cp << 6) | (byte(i++) & 0x3F);
  return cp;
}

// Base letter and rank of the Polish letters with diacritics (either case).
bool PolishLetter(uint32_t cp, char& base, char& rank) {
  static constexpr std::pair<uint32_t, const char*> kLetters[] = {
      {0x105, "a1"}, {0x104, "a1"}, {0x107, "c1"}, {0x106, "c1"}, {0x119, "e1"}, {0x118, "e1"},
      {0x142, "l1"}, {0x141, "l1"}, {0x144, "n1"}, {0x143, "n1"}, {0xF3, "o1"},  {0xD3, "o1"},
      {0x15B, "s1"}, {0x15A, "s1"}, {0x17A, "z1"}, {0x179, "z1"}, {0x17C, "z2"}, {0x17B, "z2"},
  };
  for (const auto& [code, key] : kLetters) {
    if (code == cp) {
      base = key[0];
      rank = key[1];
      return true;
    }
  }
  return false;
}

}  // namespace

std::string PolishSortKey(const std::string& name) {
  std::string key;
  for (size_t i = 0; i < name.size();) {
    const uint32_t cp = NextCodePoint(name, i);
    char base = 0, rank = '0';
    if (PolishLetter(cp, base, rank)) {
    } else if (cp >= 'A' && cp <= 'Z') {
      base = static_cast<char>(cp - 'A' + 'a');
    } else if (cp < 0x80) {
      base = static_cast<char>(cp);
    } else {
      base = '~';  // anything else sorts after the letters
    }
    key += base;
    key += rank;
  }
  return key;
}

}  // namespace game
