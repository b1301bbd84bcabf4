/*
 * Turns the argument list into either a filled AppOptions or one error message. ParseCommandLine
 * walks the arguments once, handles the switches that take no value itself, and looks up the rest
 * in the ValueFlags table, whose setters check the text and store it. A setter answers with an
 * empty string on success; the first other answer ends the parse, and the half-filled options are
 * dropped with it. Files, folders and levels named by the flags are not looked up here, so a
 * well-formed name can still fail later in the run.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <functional>
#include <map>

#include "app/Numbers.h"

namespace app {
namespace {

using Setter = std::function<std::string(AppOptions&, const std::string&)>;  // "" or an error

// Splits at the first x, so "720x1280" gives 720 and 1280; a second x stays in the height text and
// makes ParseInt refuse it.
std::string SetSize(AppOptions& o, const std::string& v) {
  size_t x = v.find('x');
  auto w = x == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(0, x));
  auto h = x == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(x + 1));
  // The range is tested on the long long values, before the casts to int could cut a huge number
  // down to one that looks valid.
  if (!w || !h || *w < 16 || *h < 16 || *w > 8192 || *h > 8192)
    return "--size wants WIDTHxHEIGHT in pixels (16..8192), for example 720x1280";
  o.width = static_cast<int>(*w);
  o.height = static_cast<int>(*h);
  return "";
}

std::string SetSafeArea(AppOptions& o, const std::string& v) {
  float edge[4] = {};
  size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The first three values end at a comma and the last takes all that remains, so a fifth value
    // leaves a comma in the text and ParseFloat fails. For "48,0,34,0" the pieces start at 0, 3, 5
    // and 8.
    size_t comma = i < 3 ? v.find(',', start) : v.size();
    auto n = comma == std::string::npos ? std::nullopt : ParseFloat(std::string_view(v).substr(start, comma - start));
    if (!n || !(*n >= 0 && *n <= 1000) || (i == 3 && comma != v.size()))
      return "--safe-area wants TOP,RIGHT,BOTTOM,LEFT in canvas units (0..1000), for example 48,0,34,0";
    edge[i] = *n;
    start = comma + 1;
  }
  o.safeArea = engine::Insets{edge[0], edge[1], edge[2], edge[3]};
  return "";
}

std::string SetLevel(AppOptions& o, const std::string& v) {
  size_t colon = v.find(':');
  auto world = colon == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(0, colon));
  auto level = colon == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(colon + 1));
  // Which worlds and levels exist is the content's to say, once it is read.
  if (!world || !level || *world < 0 || *world > 100000 || *level < 0 || *level > 100000)
    return "--level wants WORLD:LEVEL, two numbers from 0, for example 0:5";
  // Both numbers are at most 100000 by now, so the casts to int lose nothing.
  o.level = std::make_pair(static_cast<int>(*world), static_cast<int>(*level));
  return "";
}

std::string SetLanguage(AppOptions& o, const std::string& v) {
  bool ok = v.size() >= 2 && v.size() <= 12;
  // isalpha is undefined for negative values, which a plain char may hold for bytes above 127,
  // hence the cast.
  for (char c : v) ok = ok && (std::isalpha(static_cast<unsigned char>(c)) || c == '-' || c == '_');
  if (!ok) return "--system-language wants a language code such as en or pl";
  o.systemLanguage = v;
  return "";
}

// The table is built on the first call and shared after that. Each setter overwrites its option,
// so when a flag is repeated the last value wins.
const std::map<std::string, Setter>& ValueFlags() {
  static const std::map<std::string, Setter> flags = {
      {"--data-dir",
       [](AppOptions& o, const std::string& v) {
         o.dataDir = v;
         // Empty means "use the default folder" in AppOptions, so an empty value let through would
         // act as if the flag were absent.
         return v.empty() ? "--data-dir wants a folder" : "";
       }},
      {"--content",
       [](AppOptions& o, const std::string& v) {
         o.contentDir = v;
         return v.empty() ? "--content wants a folder" : "";
       }},
      {"--date",
       [](AppOptions& o, const std::string& v) -> std::string {
         o.date = engine::ParseClockSetting(v);
         return o.date ? "" : "--date wants a date as YYYY-MM-DD, or with a time as YYYY-MM-DDTHH:MM[:SS], for example 2024-03-01T09:30";
       }},
      {"--seed",
       [](AppOptions& o, const std::string& v) -> std::string {
         auto seed = ParseUnsigned(v);
         // Zero stands for "seed from the clock" in AppOptions, so it cannot be asked for as a
         // seed. ParseUnsigned already refuses a leading + or -.
         if (!seed || *seed == 0) return "--seed wants a whole number of at least 1";
         o.seed = *seed;
         return "";
       }},
      {"--system-language", SetLanguage},
      {"--ads",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (v != "fill" && v != "nofill" && v != "error") return "--ads wants fill, nofill or error";
         o.ads = v;
         return "";
       }},
      {"--platform",
       [](AppOptions& o, const std::string& v) -> std::string {
         if (v == "android")
           o.platform = engine::Platform::Android;
         else if (v == "desktop")
           o.platform = engine::Platform::Desktop;
         else
           return "--platform wants android or desktop";
         return "";
       }},
      {"--size", SetSize},
      {"--safe-area", SetSafeArea},
      {"--script",
       [](AppOptions& o, const std::string& v) {
         o.script = v;
         return v.empty() ? "--script wants a file, or - for standard input" : "";
       }},
      {"--output-dir",
       [](AppOptions& o, const std::string& v) {
         o.outputDir = v;
         return v.empty() ? "--output-dir wants a folder" : "";
       }},
      {"--level", SetLevel},
      {"--export-progress",
       [](AppOptions& o, const std::string& v) {
         o.exportProgress = v;
         return v.empty() ? "--export-progress wants a file" : "";
       }},
      {"--import-progress",
       [](AppOptions& o, const std::string& v) {
         o.importProgress = v;
         return v.empty() ? "--import-progress wants a file" : "";
       }},
      {"--frames",
       [](AppOptions& o, const std::string& v) -> std::string {
         auto n = ParseInt(v);
         // Zero is a real request, which the optional keeps apart from an absent flag: a headless
         // run then steps no frames instead of its default 180.
         if (!n || *n < 0) return "--frames wants a whole number of frames (0 or more)";
         o.frames = *n;
         return "";
       }},
  };
  return flags;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  AppOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i], value;
    bool inlineValue = false;
    // Only the first = separates flag and value, so "--output-dir=a=b" gives the value "a=b".
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inlineValue = true;
    }
    if (flag == "--headless" || flag == "--help" || flag == "-h" || flag == "--sandbox" ||
        flag == "--system-reduced-motion") {
      // Without this check "--headless=false" would turn headless on.
      if (inlineValue) return {std::nullopt, flag + " takes no value"};
      (flag == "--headless"                ? options.headless
       : flag == "--sandbox"               ? options.sandbox
       : flag == "--system-reduced-motion" ? options.systemReducedMotion
                                           : options.help) = true;
      continue;
    }
    auto it = ValueFlags().find(flag);
    if (it == ValueFlags().end()) return {std::nullopt, "unknown option " + args[i]};
    // The test is on inlineValue, not on an empty value: "--script=" must reach its setter and be
    // refused there, not swallow the next argument.
    if (!inlineValue) {
      if (i + 1 >= args.size()) return {std::nullopt, flag + " needs a value"};
      // The next argument is taken whatever it starts with, which lets "--script -" work.
      // Advancing i keeps the value from being read as a flag.
      value = args[++i];
    }
    if (std::string error = it->second(options, value); !error.empty())
      return {std::nullopt, error + " (got \"" + value + "\")"};
  }
  // Checked after the loop so that the order of the two flags does not matter; RunApp would
  // otherwise export and ignore the import.
  if (!options.exportProgress.empty() && !options.importProgress.empty())
    return {std::nullopt, "--export-progress and --import-progress cannot be combined"};
  return {options, ""};
}

// Nothing ties this text to the parser, so a flag added or changed above has to be edited here
// too.
std::string UsageText() {
  return R"(Usage: tinker-anvil [options]

  --headless                 draw offscreen, no window; every frame is 1/60 s
  --data-dir DIR             private storage: working database, screenshots
  --content DIR              the built content folder (default: next to the executable)
  --date YYYY-MM-DD[THH:MM[:SS]]  what the game takes as today and as the clock
  --seed N                   seed of every random draw (N >= 1)
  --system-language CODE     the device language the game sees (en, pl, ...)
  --system-reduced-motion    the device asks for reduced motion (the game's
                             option starts on until the player sets it)
  --ads fill|nofill|error    how the rewarded-ad service answers
  --platform android|desktop platform profile; on desktop Escape quits
  --size WxH                 the phone's screen in pixels (default 720x1280); the
                             game lays itself out for that shape
  --safe-area T,R,B,L        unsafe screen edges (notch, rounded corners) in canvas
                             units, 720 across a portrait screen
  --script FILE              play automation steps from FILE (- reads standard input)
  --output-dir DIR           where a script's shot and dump files go
                             (default: <data-dir>/screenshots)
  --level WORLD:LEVEL        start in this level after the boot
  --sandbox                  start in the sandbox after the boot
  --frames N                 run N frames, then exit
  --export-progress FILE     save the progress of the data folder to FILE and exit
  --import-progress FILE     load the progress in FILE into the data folder and exit
                             (status 2, with the reason, when FILE is refused)
  --help                     this text

Without a script, a headless run plays 3 s (or --frames), writes
<data-dir>/screenshots/headless.png and exits. See docs/automation.md for scripts.
)";
}

}  // namespace app
