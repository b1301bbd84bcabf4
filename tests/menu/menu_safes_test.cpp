// Safes: pins that turn green at their level, the code panel, the keypad and the claim.
// Fixture safes: 1 (world 0, level 1), 2 (1, 1), 3 (2, 2), 4 (0, 3), 5 (1, 2), 6 (2, 3).
#include "engine/tween/TweenManager.h"
#include "game/menu/Safes.h"
#include "tests/menu/MenuFixture.h"

namespace game_test {
namespace {

// Plays the safe feature from the player's side: a test opens the menu, taps through map, keypad
// and claim panel, lets frames pass, then checks the screen and the database. An optional callback
// given to OpenMenu prepares levels, codes or opened safes before the menu is used. Codes are
// mostly read back from the database, so the tests don't depend on their values. The waits matter:
// a safe opens and pays at its fourth digit, the verdict shows after 0.6 s, and the digits clear
// by 0.7 s.
class Safes : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    eng->application.platform = engine::Platform::Android;
  }
  int Code(int id) { return boot().DBGetCode(id); }
  // Reads the stored row, not the screen, so it can tell that a safe is open before a panel shows
  // it. An id without a row counts as not open.
  bool IsOpen(int id) {
    auto rows = boot().dbManager.Query<game::Safe>("SELECT * FROM Safe WHERE Id = " + std::to_string(id));
    return !rows.empty() && rows[0].Done == 1;
  }
  // Looks among inactive objects too, because tests read the text after the keypad has closed.
  std::string Typed() { return eng->FindAnywhere("codeText")->GetComponent<engine::Text>()->text; }
  // A failed ASSERT_TRUE in here returns from this helper alone; the calling test runs on.
  void OpenKeypad() {
    Tap("btnSafe");
    Seconds(0.2f);
    ASSERT_TRUE(Shown("canvasKeypad"));
  }
  // Taps the decimal digits from left to right, 4321 as 4, 3, 2, 1. A number can't carry a leading
  // zero, so such input goes through TypeDigits.
  void Type(int code) {
    for (char digit : std::to_string(code)) Tap(std::string(1, digit));
  }
  void TypeDigits(const std::string& digits) {
    for (char digit : digits) Tap(std::string(1, digit));
  }
};

TEST_F(Safes, APinTurnsGreenOnceItsLevelIsDoneAndShowsItsOwnSafesCode) {
  // Levels 1 and 2 lie on both sides of the border: enough for safe 1 at level 1, one short for
  // safe 4 at level 3.
  OpenMenu([](game::BootScene& b) { Done(b, 0, {1, 2}); });
  Tap("world0");
  EXPECT_EQ(PinPicture("safe1"), "safe/pinezka_green") << "level 1 done";
  EXPECT_EQ(PinPicture("safe4"), "safe/pinezka_grey") << "level 3 not done yet";
  TapOnMap("safe4");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("canvasCode")) << "out of reach: nothing";

  TapOnMap("safe1");
  Seconds(0.2f);
  ASSERT_TRUE(Shown("canvasCode"));
  EXPECT_EQ(eng->FindActive("canvasCode/display/code")->GetComponent<engine::Text>()->text,
            std::to_string(Code(1)));
  Tap("btnCodeClose");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("canvasCode"));

  // Finishing exactly the safe's level reaches it at the next showing of the map.
  Done(boot(), 0, {3});
  Tap("btnBack");
  Tap("world0");
  EXPECT_EQ(PinPicture("safe4"), "safe/pinezka_green");
  // The same panel showed safe 1's code before, so a text that wasn't refreshed would fail here.
  TapOnMap("safe4");
  Seconds(0.2f);
  EXPECT_EQ(eng->FindActive("canvasCode/display/code")->GetComponent<engine::Text>()->text,
            std::to_string(Code(4)))
      << "the panel shows the code of the safe whose pin opened it";
}

TEST_F(Safes, FinishingOnlyEarlierLevelsLeavesThePinOutOfReach) {
  // Levels 1 and 3 are done but not the safe's own level 2. A rule that compared the highest
  // finished level, 3 against 2, would turn this pin green.
  OpenMenu([](game::BootScene& b) { Done(b, 2, {1, 3}); });
  Tap("world2");
  EXPECT_EQ(PinPicture("safe3"), "safe/pinezka_grey") << "level 2 is still to do";
}

TEST_F(Safes, TheKeypadOpensAnyUnopenedSafeAndShowsTheClaim) {
  OpenMenu();
  OpenKeypad();
  Type(Code(6));  // world 2, not reached
  // No wait comes before this check: the opening is stored with the fourth digit, ahead of the
  // claim panel.
  EXPECT_TRUE(IsOpen(6));
  EXPECT_EQ(Typed().size(), 4u);
  Seconds(0.5f);
  EXPECT_FALSE(Shown("canvasClaim")) << "the claim waits 0.6 s";
  Seconds(0.3f);
  EXPECT_TRUE(Shown("canvasClaim"));
  EXPECT_FALSE(Shown("canvasKeypad"));
  EXPECT_EQ(Typed(), "");
  // The count is of safes still closed: six in the fixture less the one just opened.
  EXPECT_EQ(boot().DBGetSafeCount(), 5);
}

TEST_F(Safes, TheClaimGrantsOncePerOpenedSafe) {
  OpenMenu();
  OpenKeypad();
  Type(Code(2));
  Seconds(0.8f);
  auto* claim = eng->FindActive("btnSafeClaim")->GetComponent<engine::Button>();
  // Clicking the component directly puts both clicks in with no frames stepped between them,
  // before the panel can close.
  claim->Click();
  claim->Click();
  // The balance was 100 and the safe adds 100; a second payment would make it 300.
  EXPECT_EQ(StoredCoins(), 200) << "100 coins, once";
  // The display gains one coin a frame, so 100 coins fit into 120 frames.
  Frames(120);
  EXPECT_EQ(menu().textCoins->text, "200");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("canvasClaim")) << "the claim closes its panel";
}

TEST_F(Safes, ARightCodeIsPaidWithTheOpeningAndLeavingTheKeypadWhileItIsJudgedLosesNothing) {
  // Both ways out of the keypad must behave alike. The first pass opens safes 2 and 5, the second
  // 3 and 6, because a code already used would count as wrong.
  for (const char* leave : {"back", "btnKeypadClose"}) {
    SCOPED_TRACE(leave);
    if (game::MenuManager::Instance()) Restart();
    OpenMenu();
    OpenKeypad();
    // Read again in each pass, since the first one leaves the coins of two safes in the store.
    const int before = StoredCoins();
    const bool back = std::string(leave) == "back";
    const int id = back ? 2 : 3, next = back ? 5 : 6;  // the data folder is kept between the runs
    Type(Code(id));
    EXPECT_TRUE(IsOpen(id));
    EXPECT_EQ(StoredCoins(), before + 100) << "opened and paid in one step: no kill can split them";
    // Leaves in the middle of the 0.6 s of judging, when the safe is open but its claim panel is
    // still to come.
    Seconds(0.2f);
    if (back) {
      Back();
    } else {
      Tap(leave);
    }
    // With the 0.2 s above this makes 0.7 s, past the moment the claim would have come with the
    // keypad left open.
    Seconds(0.5f);
    EXPECT_FALSE(Shown("canvasKeypad"));
    EXPECT_EQ(Typed(), "") << "the judging finished as the keypad closed";
    ASSERT_TRUE(Shown("canvasClaim")) << "the pending claim is still shown";
    Tap("btnSafeClaim");
    Frames(120);
    EXPECT_EQ(StoredCoins(), before + 100) << "paid once";
    EXPECT_EQ(menu().textCoins->text, std::to_string(before + 100)) << "the claim counts up";
    // The keypad works again at once.
    OpenKeypad();
    // If leaving had left the judging unfinished, these taps would be ignored and the next safe
    // would stay closed.
    Type(Code(next));
    EXPECT_TRUE(IsOpen(next));
    EXPECT_EQ(StoredCoins(), before + 200);
  }
}

TEST_F(Safes, AWrongOrOpenedCodeShakesTheKeypadAndClears) {
  OpenMenu([](game::BootScene& b) {
    b.DBSetCodeDone(1);
    b.DBSetSound(1);
  });
  OpenKeypad();
  engine::GameObject* keypad = eng->FindActive("keypad");
  float rest = keypad->transform().Position().x;
  Type(Code(1));  // already open: counts as wrong
  EXPECT_FALSE(IsOpen(2));
  // At 60 frames a second the loop below makes its last check of the digits 8 frames later, at
  // about 0.68 s, just before they clear. The two extra frames then lead to about 0.73 s.
  Seconds(0.55f);
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/wrong"), 0) << "not before the judging ends";
  // Both start at the rest position and widen frame by frame, so they catch the swing to either
  // side whichever comes first.
  float most = rest, least = rest;
  for (int i = 0; i < 9; ++i) {  // the 0.1 s after 0.6 s: the shake has begun, the digits still show
    EXPECT_EQ(Typed().size(), 4u);
    Frames(1);
    most = std::max(most, keypad->transform().Position().x);
    least = std::min(least, keypad->transform().Position().x);
  }
  Frames(2);
  EXPECT_EQ(Typed(), "") << "cleared 0.7 s after the fourth digit";
  for (int i = 0; i < 18; ++i) {  // the rest of the shake
    Frames(1);
    most = std::max(most, keypad->transform().Position().x);
    least = std::min(least, keypad->transform().Position().x);
  }
  // Wide enough to be seen: a fifth of a key or more to each side.
  EXPECT_GT(most, rest + 0.2f);
  EXPECT_LT(least, rest - 0.2f);
  // The shake has to end where it began, or repeated wrong codes would move the keypad away.
  EXPECT_NEAR(keypad->transform().Position().x, rest, 1e-3);
  EXPECT_EQ(Count(eng->audio.PlayedSounds(), "sounds/wrong"), 1) << "with the wrong sound";
  EXPECT_TRUE(Shown("canvasKeypad"));
  EXPECT_FALSE(Shown("canvasClaim"));
  // Safe 1, opened in the preparation, is the one missing from six; the wrong entry changed
  // nothing.
  EXPECT_EQ(boot().DBGetSafeCount(), 5);
  // A leading zero makes a number below every code.
  TypeDigits("0" + std::to_string(Code(3)).substr(1));
  Seconds(1.1f);
  EXPECT_FALSE(IsOpen(3));
}

// What the player sees of the code: each digit over its own underline, in red while judged wrong.
TEST_F(Safes, TypedDigitsStandOnTheirPlacesAndTheDeleteKeyTakesTheLastBack) {
  OpenMenu();
  OpenKeypad();
  // Joins the four places into one string with "_" for an empty one, so "12" reads as "12__" and a
  // digit in the wrong place shows up.
  auto shown = [&] {
    std::string out;
    for (int i = 0; i < 4; ++i) {
      const std::string& digit =
          eng->FindActive("digit" + std::to_string(i))->GetComponent<engine::Text>()->text;
      out += digit.empty() ? "_" : digit;
    }
    return out;
  };
  TypeDigits("12");
  EXPECT_EQ(shown(), "12__");
  Tap("btnKeypadDelete");
  EXPECT_EQ(Typed(), "1");
  EXPECT_EQ(shown(), "1___");
  Tap("btnKeypadDelete");
  Tap("btnKeypadDelete");  // nothing left to take back
  EXPECT_EQ(Typed(), "");
  // The places line up under the code display's four underlines, left to right.
  float last = -1e9f;
  for (int i = 0; i < 4; ++i) {
    float x = eng->FindActive("digit" + std::to_string(i))->transform().Position().x;
    EXPECT_GT(x, last);
    last = x;
  }
  // Searches for a number that DBCheckCode answers with 0, the result for no match. Starting at
  // 1000 keeps it at four digits.
  int wrongCode = 1000;
  while (boot().DBCheckCode(wrongCode) != 0) ++wrongCode;
  std::string wrong = std::to_string(wrongCode);
  TypeDigits(wrong);
  Tap("btnKeypadDelete");  // the code is being judged: it stays whole
  EXPECT_EQ(Typed(), wrong);
  // Falls between the verdict at 0.6 s and the clearing at 0.7 s, while the wrong digits can still
  // be seen.
  Seconds(0.62f);
  auto* first = eng->FindActive("digit0")->GetComponent<engine::Text>();
  EXPECT_EQ(first->text, wrong.substr(0, 1));
  EXPECT_GT(first->color.r, first->color.g) << "a wrong code shows in red";
}

TEST_F(Safes, TwoSafesWithOneCodeOpenOneAtATime) {
  // Two closed safes share a code. The first entry must open safe 2 alone, and the second must
  // pass over it, now open, and find safe 5.
  OpenMenu([](game::BootScene& b) {
    b.DBSetCode(2, 4321);
    b.DBSetCode(5, 4321);
  });
  OpenKeypad();
  Type(4321);
  Seconds(0.8f);
  EXPECT_TRUE(IsOpen(2));
  EXPECT_FALSE(IsOpen(5));
  Tap("btnSafeClaim");
  Seconds(0.2f);
  OpenKeypad();
  EXPECT_EQ(Typed(), "") << "the keypad starts empty";
  Type(4321);
  Seconds(0.8f);
  EXPECT_TRUE(IsOpen(5));
  EXPECT_TRUE(Shown("canvasClaim"));
}

TEST_F(Safes, AFifthTapDuringTheWaitIsIgnored) {
  OpenMenu();
  OpenKeypad();
  std::string code = std::to_string(Code(4));
  TypeDigits(code);
  // The extra tap comes inside the wait. Had it been kept for later, it would show up in the empty
  // text checked after the clearing.
  Seconds(0.2f);
  Tap("5");
  EXPECT_EQ(Typed(), code);
  Seconds(0.5f);
  EXPECT_EQ(Typed(), "");
  EXPECT_EQ(boot().DBGetSafeCount(), 5);
}

TEST_F(Safes, TheLastSafeDisablesTheSafeButtonAtItsFourthDigit) {
  // Five of the six are open beforehand, which makes safe 6 the last one.
  OpenMenu([](game::BootScene& b) {
    for (int id = 1; id <= 5; ++id) b.DBSetCodeDone(id);
  });
  ASSERT_TRUE(menu().btnSafe->interactable());
  OpenKeypad();
  Type(Code(6));
  // Checked with no wait after the last digit: the button follows the stored opening, not the
  // claim panel.
  EXPECT_FALSE(menu().btnSafe->interactable()) << "before the claim panel";
  EXPECT_FALSE(Shown("canvasClaim"));
  EXPECT_EQ(menu().btnSafe->gameObject()->GetComponentInChildren<engine::Image>(true)->sprite,
            "safe/icon_safe02");
}

TEST_F(Safes, WithEverySafeOpenTheMenuStartsWithTheSafeButtonDisabled) {
  OpenMenu([](game::BootScene& b) {
    for (int id = 1; id <= 6; ++id) b.DBSetCodeDone(id);
  });
  EXPECT_FALSE(menu().btnSafe->interactable());
  EXPECT_EQ(menu().btnSafe->image()->sprite, "safe/icon_safe02");
  // A tap on the disabled button must not open a keypad that has no safe left to open.
  Tap("btnSafe");
  Seconds(0.2f);
  EXPECT_FALSE(Shown("canvasKeypad"));
}

TEST_F(Safes, BackKeyClosesTheKeypadBeforeAnythingElse) {
  OpenMenu();
  OpenKeypad();
  Back();
  EXPECT_FALSE(Shown("canvasKeypad"));
  // A quit request would mean that the key had reached the menu behind the keypad as well.
  EXPECT_FALSE(eng->application.QuitRequested());
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(Safes, BackKeyOnTheClaimPanelClaimsRatherThanLosesTheCoins) {
  OpenMenu();
  OpenKeypad();
  Type(Code(5));
  Seconds(0.8f);
  ASSERT_TRUE(Shown("canvasClaim"));
  Back();
  Seconds(0.2f);
  EXPECT_FALSE(Shown("canvasClaim"));
  // The 100 coins were stored with the opening, on top of the first 100, so the back key must
  // close the panel without paying again.
  EXPECT_EQ(StoredCoins(), 200);
  EXPECT_FALSE(eng->application.QuitRequested());
}

}  // namespace
}  // namespace game_test

namespace game_test {
namespace {

TEST_F(Safes, TheClaimLightSwingsWhileItsPanelIsShown) {
  OpenMenu();
  OpenKeypad();
  Type(Code(1));
  Seconds(0.8f);
  engine::GameObject* rays = eng->FindActive("lightEffect");
  ASSERT_NE(rays, nullptr);
  // The panel came up at about 0.6 s, so the three angles are taken roughly 0.2, 1.7 and 3.7 s
  // into the swing: near its start, near its far end and nearly back.
  float start = rays->transform().localRotation;
  Seconds(1.5f);
  float out = rays->transform().localRotation;
  EXPECT_GT(out, start + 30) << "towards a quarter turn over 2 s";
  Seconds(2);
  EXPECT_LT(rays->transform().localRotation, out - 30) << "and back";
  Tap("btnSafeClaim");
  Seconds(0.2f);
  // The swing repeats, so it has to be stopped with the panel or it would run on unseen.
  EXPECT_FALSE(eng->tweens.IsTweening(rays));
}

}  // namespace
}  // namespace game_test
