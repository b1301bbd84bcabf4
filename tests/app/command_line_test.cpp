/*
 * Checks how ParseCommandLine turns a list of words into either options or an error message. The
 * options are empty when parsing fails, so the tests look at that before they read a field. Split
 * makes the list from a plain string, which lets a case be written as it would be typed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"

namespace app {
namespace {

// Words part at any run of white space and quotes mean nothing, so an argument with a space in it
// cannot be written this way.
std::vector<std::string> Split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

TEST(CommandLine, DefaultsWithoutArguments) {
  CommandLine c = ParseCommandLine({});
  // ASSERT, since the lines below dereference the options and empty ones have to end the test
  // here.
  ASSERT_TRUE(c.options);
  EXPECT_FALSE(c.options->headless);
  EXPECT_EQ(c.options->width, 720);
  EXPECT_EQ(c.options->height, 1280);
  EXPECT_EQ(c.options->ads, "fill");
  EXPECT_EQ(c.options->platform, engine::Platform::Android);
  EXPECT_FALSE(c.options->level);
  EXPECT_FALSE(c.options->sandbox);
  EXPECT_FALSE(c.options->frames);
}

TEST(CommandLine, EveryFlagReachesItsField) {
  CommandLine c =
      ParseCommandLine(Split("--headless --data-dir /tmp/d --content /tmp/c --date 2024-02-29 --seed 42 "
                             "--system-language pl --ads nofill --platform desktop --size 360x640 --script - "
                             "--level 1:7 --frames 10 --sandbox --safe-area 48,0,34.5,0"));
  ASSERT_TRUE(c.options) << c.error;
  const AppOptions& o = *c.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.contentDir, "/tmp/c");
  ASSERT_TRUE(o.date);
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(o.date->date, (engine::LocalDate{2024, 2, 29}));
  EXPECT_EQ(o.date->secondsIntoDay, 0) << "a date alone sets the clock to its midnight";
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.systemLanguage, "pl");
  EXPECT_EQ(o.ads, "nofill");
  EXPECT_EQ(o.platform, engine::Platform::Desktop);
  EXPECT_EQ(o.width, 360);
  EXPECT_EQ(o.height, 640);
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.level, std::make_pair(1, 7));
  EXPECT_EQ(o.frames, 10);
  EXPECT_TRUE(o.sandbox);
  EXPECT_EQ(o.safeArea, (engine::Insets{48, 0, 34.5f, 0}));
}

TEST(CommandLine, EqualsFormIsTheSameFlag) {
  CommandLine c = ParseCommandLine({"--seed=7", "--size=100x200"});
  ASSERT_TRUE(c.options) << c.error;
  EXPECT_EQ(c.options->seed, 7u);
  EXPECT_EQ(c.options->width, 100);
}

TEST(CommandLine, BadArgumentsNameTheProblem) {
  struct Case {
    const char* args;
    const char* expected;  // part of the message
  };
  // Edge values stand beside plain nonsense: a seed of 0 and a width of 0 are refused, and so is
  // 2024-02-30, although 29 February of that year is accepted above.
  const Case cases[] = {
      {"--bogus", "unknown option --bogus"},
      {"-x", "unknown option -x"},
      {"--seed", "--seed needs a value"},
      {"--seed 0", "--seed"},
      {"--seed -3", "--seed"},
      {"--seed 12abc", "--seed"},
      {"--date 2024-02-30", "--date"},
      {"--date tomorrow", "--date"},
      {"--ads maybe", "fill, nofill or error"},
      {"--platform ios", "android or desktop"},
      {"--size 720", "--size"},
      {"--size 720x", "--size"},
      {"--size 0x1280", "--size"},
      {"--safe-area 10,0,10", "--safe-area"},
      {"--safe-area 10,0,10,0,5", "--safe-area"},
      {"--safe-area 10,-1,10,0", "--safe-area"},
      {"--safe-area 10,,10,0", "--safe-area"},
      {"--level -1:1", "--level"},
      {"--level 1", "--level"},
      {"--level a:b", "--level"},
      {"--frames -1", "--frames"},
      {"--frames 1.5", "--frames"},
      {"--system-language p", "--system-language"},
      {"--headless=1", "takes no value"},
      {"--sandbox=1", "takes no value"},
  };
  for (const Case& c : cases) {
    CommandLine parsed = ParseCommandLine(Split(c.args));
    // EXPECT lets the loop go on after a failure, and the streamed arguments say which case it
    // was. Where only the flag is expected, the rest of the message is free to change.
    EXPECT_FALSE(parsed.options) << c.args;
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.args << " -> " << parsed.error;
  }
}

TEST(CommandLine, HelpIsRecognised) {
  CommandLine c = ParseCommandLine({"--help"});
  // Help comes back as options with a flag set, not as an error.
  ASSERT_TRUE(c.options);
  EXPECT_TRUE(c.options->help);
  EXPECT_NE(UsageText().find("--script FILE"), std::string::npos);
}

}  // namespace
}  // namespace app
