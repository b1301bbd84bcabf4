/*
 * Feeds BreakLines a fixed-width measure instead of a font, so the expected breaks and widths
 * follow from counting bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace engine::render {
namespace {

// Every byte is 10 units wide.
float Measure(std::string_view s) { return 10.f * static_cast<float>(s.size()); }

std::vector<std::string> Texts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

TEST(TextLayout, BreaksAtSpacesWithinTheWidth) {
  struct Case {
    const char* text;
    float width;
    bool wrap;
    std::vector<std::string> lines;
  };
  // "one two" is 7 bytes, 70 units: it fits a width of exactly 70 and breaks at 69. A double space
  // shrinks to one, empty text still gives one line, and without wrap only newlines break.
  const std::vector<Case> cases = {
      {"", 100, true, {""}},
      {"one two three", 1000, true, {"one two three"}},
      {"one two three", 70, true, {"one two", "three"}},
      {"one two three", 69, true, {"one", "two", "three"}},
      {"one  two", 1000, true, {"one two"}},
      {"unbreakable", 30, true, {"unbreakable"}},  // too wide, kept whole
      {"a\nb c", 1000, true, {"a", "b c"}},
      {"a\n\nb", 1000, true, {"a", "", "b"}},
      {"line\r\nnext", 1000, true, {"line", "next"}},
      {"one two three", 10, false, {"one two three"}},
      {"one\ntwo", 10, false, {"one", "two"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts(BreakLines(c.text, c.width, c.wrap, Measure)), c.lines) << c.text;
}

TEST(TextLayout, LinesCarryTheirWidth) {
  // The whole text would take 60 units, over 40, so it breaks; the space there counts in neither
  // width.
  auto lines = BreakLines("ab cde", 40, true, Measure);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_FLOAT_EQ(lines[0].width, 20);
  EXPECT_FLOAT_EQ(lines[1].width, 30);
  EXPECT_FLOAT_EQ(MaxLineWidth(lines), 30);
}

}  // namespace
}  // namespace engine::render
