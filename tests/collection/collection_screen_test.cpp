// The collection on screens of every shape: the letters stay on the safe screen and apart,
// the heading below them and the grid below that, and the grid shows more than two rows of
// items, on a short tablet too; a board built anew in another language keeps to that.
#include "app/ScreenGeometry.h"
#include "engine/ui/RecyclingList.h"
#include "tests/collection/CollectionFixture.h"

namespace collection_test {
namespace {

using engine::Rect;

// A screen size in pixels with its safe insets; the last two shapes share a size and differ only
// in insets.
struct Shape {
  int w, h;
  engine::Insets insets;
};
const Shape kShapes[] = {
    {720, 1280, {}}, {1080, 2400, {96, 0, 48, 0}}, {1536, 2048, {}}, {1536, 2048, {48, 0, 0, 0}}};

// Allows a pixel of rounding. With a at x 0 and 100 wide, a neighbour at x 99 is clear (99 < 99
// fails), while one at x 98 overlaps if their heights meet too.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w - 1 && b.x < a.x + a.w - 1 && a.y < b.y + b.h - 1 && b.y < a.y + a.h - 1;
}

class CollectionScreens : public CollectionTest {
 protected:
  Rect On(const std::string& name) { return app::ScreenRectOf(*eng->FindAnywhere(name)); }

  void CheckEveryShape(const std::string& language) {
    for (const Shape& s : kShapes) {
      eng->SetScreenSize(s.w, s.h);
      eng->SetSafeInsets(s.insets);
      // Gives the layout a frame to follow the new size before anything is measured.
      Frames(1);
      const std::string what = language + " " + std::to_string(s.w) + "x" + std::to_string(s.h) + " top " +
                               std::to_string(static_cast<int>(s.insets.top));
      // Screen rectangles are in pixels while the 60-unit tap size and the row length are in
      // canvas units, so those are multiplied by this.
      const float unit = eng->PixelsPerCanvasUnit();
      const Rect safe{s.insets.left, s.insets.top, s.w - s.insets.left - s.insets.right,
                      s.h - s.insets.top - s.insets.bottom};
      const Rect back = On("btnCollectionBack"), ribbon = On("headingRibbon"), parchment = On("gridBack");
      std::vector<Rect> letters;
      for (engine::GameObject* letter : eng->FindActive("letters")->children())
        letters.push_back(app::ScreenRectOf(*letter));
      // Without letters the loop below would check nothing and still pass.
      ASSERT_FALSE(letters.empty()) << what;
      float lettersBottom = 0;
      for (size_t i = 0; i < letters.size(); ++i) {
        const Rect& r = letters[i];
        EXPECT_GE(r.x, safe.x - 1) << what;
        EXPECT_LE(r.x + r.w, safe.x + safe.w + 1) << what;
        EXPECT_GE(r.y, back.y + back.h - 1) << what << ": a letter under the top bar";
        EXPECT_GE(std::min(r.w, r.h), 60 * unit) << what << ": a letter too small to tap";
        // Compares with earlier letters only, so each pair is checked once.
        for (size_t j = 0; j < i; ++j)
          EXPECT_FALSE(Overlap(r, letters[j])) << what << ": letters " << i << ", " << j;
        // Letters may stand in several rows; the heading has to clear the lowest edge of them all.
        lettersBottom = std::max(lettersBottom, r.y + r.h);
      }
      EXPECT_GE(ribbon.y, lettersBottom - 1) << what << ": the heading over the letters";
      EXPECT_GE(On("scrollView").y, ribbon.y + ribbon.h - 1) << what << ": the grid under the heading";
      EXPECT_LE(parchment.y + parchment.h, safe.y + safe.h + 1) << what;
      const float rowLength = grid().list()->itemLength;
      EXPECT_GT(On("scrollView").h, 2 * rowLength * unit) << what << ": two rows of items or fewer in view";
    }
  }
};

TEST_F(CollectionScreens, LettersHeadingAndGridOnEveryScreen) {
  OpenCollection("en");
  CheckEveryShape("en");
}

TEST_F(CollectionScreens, TheBoardOfAnotherLanguageKeepsToTheScreen) {
  // Set before opening, so the first board is already built on the tablet screen and the Polish
  // one replaces it there.
  eng->SetScreenSize(1536, 2048);
  OpenCollection("en");
  Tap("btnCollectionSettings");
  Seconds(0.2f);
  Tap("btnLangPL");
  Tap("btnSettingsClose");
  Seconds(0.2f);
  // Makes sure the Polish board is up; otherwise the English letters would be measured again.
  ASSERT_TRUE(Shown("letterŁ"));
  CheckEveryShape("pl");
}

}  // namespace
}  // namespace collection_test
