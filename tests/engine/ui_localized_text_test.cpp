// Localized texts follow the selected locale at once, also while hidden, and the string
// tables are read from their compiled form.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct LocalizedTexts : ::testing::Test {
  Engine engine;
  void SetUp() override {
    // The texts are in locale order: index 0 is English, which is selected at the start, and index
    // 1 is Polish.
    engine.localization.AddString("hello", {"Hello", "Cześć"});
    engine.localization.AddString("left", {"Reward in {0} s", "Nagroda za {0} s"});
  }
  Text* Label(const std::string& key, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject("label_" + key, parent);
    Text* text = o->AddComponent<Text>();
    o->AddComponent<LocalizedText>(key);
    return text;
  }
};

TEST_F(LocalizedTexts, SwitchingTheLocaleChangesTheTextInTheSameFrame) {
  Text* text = Label("hello");
  engine.Step();
  EXPECT_EQ(text->text, "Hello");
  engine.localization.SelectLocale(1);
  EXPECT_EQ(text->text, "Cześć") << "no frame may pass before the new text shows";
  engine.localization.SelectLocale(0);
  EXPECT_EQ(text->text, "Hello");
}

TEST_F(LocalizedTexts, AHiddenTextCatchesUpWhenShownAndAnUnknownKeyShowsItself) {
  GameObject* panel = engine.CreateObject("panel");
  Text* text = Label("hello", panel);
  Text* unknown = Label("no.such.key", panel);
  engine.Step();
  panel->SetActive(false);
  engine.localization.SelectLocale(1);
  EXPECT_EQ(text->text, "Hello") << "hidden texts are not listening";
  // Showing the panel has to refresh the text by itself, as neither a Step nor another locale
  // change follows.
  panel->SetActive(true);
  EXPECT_EQ(text->text, "Cześć");
  EXPECT_EQ(unknown->text, "no.such.key");
}

TEST_F(LocalizedTexts, ArgumentsFillTheMarksInEveryLocale) {
  Text* text = Label("left");
  auto* localized = text->gameObject()->GetComponent<LocalizedText>();
  engine.Step();
  // The arguments are given once; the locale change below must fill them into the new pattern
  // without a second SetKey.
  localized->SetKey("left", {"5"});
  EXPECT_EQ(text->text, "Reward in 5 s");
  engine.localization.SelectLocale(1);
  EXPECT_EQ(text->text, "Nagroda za 5 s");
}

TEST_F(LocalizedTexts, DestroyedAndCopiedTextsKeepTheListenersRight) {
  Text* original = Label("hello");
  engine.Step();
  GameObject* copy = engine.Instantiate(original->gameObject());
  Text* copied = copy->GetComponent<Text>();
  engine.Step();
  // One listener for each live label, so the copy must have registered its own. The count is exact
  // because the engine belongs to this test alone.
  EXPECT_EQ(engine.localization.onLocaleChanged.listenerCount(), 2);
  engine.Destroy(copy);
  engine.Step();
  EXPECT_EQ(engine.localization.onLocaleChanged.listenerCount(), 1);
  engine.localization.SelectLocale(1);
  EXPECT_EQ(original->text, "Cześć") << "destroying the copy must not silence the original";
  (void)copied;
}

TEST(StringTable, ColumnsAreFoundByLocaleCodeAndLineBreaksUnescaped) {
  Engine engine;
  // The header puts pl before en, yet locale 0 must read English, so columns go by their code and
  // not by their position. In the table itself the line break is a backslash and an n, and a
  // doubled backslash stands for one.
  ASSERT_TRUE(engine.localization.AddStringTable(
      "key\tpl\ten\ngreeting\tCześć!\\nJak leci?\tHi!\\nHow are you?\npath\ta\\\\b\ta\\\\b\n", "test"));
  EXPECT_EQ(engine.localization.Get("greeting"), "Hi!\nHow are you?");
  EXPECT_EQ(engine.localization.Get("path"), "a\\b");
  engine.localization.SelectLocale(1);
  EXPECT_EQ(engine.localization.Get("greeting"), "Cześć!\nJak leci?");
}

TEST(StringTable, AMissingTableIsOneLogLineAndTextsShowTheirKeys) {
  std::vector<std::string> errors;
  // The sink writes to a local vector by reference, so it must be taken off before the test ends.
  SetLogSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  Engine engine;
  const auto missing =
      std::filesystem::temp_directory_path() / ("ta_no_strings_" + std::to_string(::getpid()));
  EXPECT_FALSE(engine.localization.LoadStrings(missing.string()));
  // Done before the assertion, which returns early on failure and would otherwise leave the sink
  // pointing to a dead vector.
  SetLogSink(nullptr);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(missing.string()), std::string::npos) << errors[0];
  EXPECT_EQ(engine.localization.Get("tagline"), "tagline");
}

}  // namespace
