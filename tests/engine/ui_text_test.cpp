#include <gtest/gtest.h>

#include "engine/ui/RecordingPainter.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// The recording painter measures half the font size per character and one font size per
// line, so a list can size its rows in tests without a font.
TEST(UiText, PreferredHeightFollowsTheTextsOwnStyle) {
  struct Case {
    const char* what;
    const char* content;
    float width;
    float lineSpacing = 1, outline = 0;
    bool wrap = true;
    float height;
  };
  const Case cases[] = {
      {"no text", "", 400, 1, 0, true, 0},
      {"one line", "Kowal", 400, 1, 0, true, 40},
      {"a line break", "Kowal\nkuje", 400, 1, 0, true, 80},
      {"wrapped at the width", "Kowal kuje żelazo", 200, 1, 0, true, 80},
      {"wrapped twice", "Kowal kuje żelazo", 120, 1, 0, true, 120},
      {"not wrapping", "Kowal kuje żelazo", 120, 1, 0, false, 40},
      {"spaced lines", "Kowal\nkuje\nżelazo", 400, 1.5f, 0, true, 160},
      {"outline rims the block", "Kowal", 106, 1, 3, true, 46},
      {"outline takes room from the line", "Kowal", 105, 1, 3, true, 86},
  };
  RecordingPainter painter;
  for (const Case& c : cases) {
    Text text(c.content);
    text.fontSize = 40;
    text.lineSpacing = c.lineSpacing;
    text.outlineWidth = c.outline;
    text.wrap = c.wrap;
    EXPECT_FLOAT_EQ(text.PreferredHeight(painter, c.width), c.height) << c.what;
  }
}

}  // namespace
