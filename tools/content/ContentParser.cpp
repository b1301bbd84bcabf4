/*
 * Turns the text sources into a Content value in two stages: ReadSourceDir loads the raw files
 * into a map by name, and ParseContent hands each text to the parser for its format. The line
 * parsers share ForEachLine, which strips comments and blank lines and supplies line numbers, and
 * then cut a line with Split or Words. Syntax mistakes are appended to the shared problem list
 * with their position and parsing carries on, so one run can report many of them. The result may
 * therefore hold incomplete entries, and a caller has to look at the problem list before relying
 * on it.
 */
#include "tools/content/ContentParser.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace content {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(Trim(part));
  // getline yields nothing after a final separator, so the empty last field is added here: "a|b|"
  // gives three parts, and the callers' field counts come out right.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Calls `onLine` for every line that is not blank or a comment, with its 1-based number.
template <class F>
void ForEachLine(const std::string& text, F onLine) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A '#' starts a comment anywhere in the line, so no field of a source file can contain one.
    // The number was already counted, so skipped lines still keep later positions right.
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (!line.empty()) onLine(line, number);
  }
}

bool ParseInt(const std::string& text, int& value) {
  try {
    size_t used = 0;
    value = std::stoi(text, &used);
    // stoi stops at the first character it cannot use, so "12x" reads 12 with two of three
    // characters used and is refused. Text without a number, or one too large for int, throws and
    // ends in the catch.
    return used == text.size();
  } catch (...) {
    return false;
  }
}

// "a, b -> c" into a recipe; false when the line is not one.
bool ParseRecipe(const std::string& line, const SourcePos& pos, Recipe& recipe,
                 std::vector<Problem>& problems) {
  const auto arrow = line.find("->");
  if (arrow == std::string::npos) return false;
  recipe.pos = pos;
  recipe.ingredients = Split(line.substr(0, arrow), ',');
  recipe.result = Trim(line.substr(arrow + 2));
  for (const auto& ingredient : recipe.ingredients) {
    // Split has trimmed each part, so a space found here lies inside a label, as in "a b -> c"
    // where a comma was forgotten. An empty part comes from "a,,b" or from nothing before the
    // arrow.
    if (ingredient.empty() || ingredient.find(' ') != std::string::npos) {
      problems.push_back({pos, "recipe ingredients must be labels separated by commas"});
      break;
    }
  }
  if (recipe.result.empty() || recipe.result.find(' ') != std::string::npos) {
    problems.push_back({pos, "a recipe makes exactly one label after \"->\""});
  }
  // True means the line has an arrow, not that it is correct. A faulty recipe has had its problem
  // added above, and false would make the caller report the same line again as unknown.
  return true;
}

WorldDef ParseWorld(const std::string& text, const std::string& file, std::vector<Problem>& problems) {
  WorldDef world;
  // Stands in until a "world" line sets the real position, so a file without one can still be
  // named in a message; the index then stays -1.
  world.pos = {file, 1};
  ForEachLine(text, [&](const std::string& line, int number) {
    const SourcePos pos{file, number};
    const auto words = Words(line);
    Recipe recipe;
    if (words[0] == "world") {
      if (words.size() != 2 || !ParseInt(words[1], world.index)) {
        problems.push_back({pos, "expected \"world N\""});
      }
      world.pos = pos;
    } else if (words[0] == "level") {
      LevelDef level;
      level.pos = pos;
      // The word count picks the form: "level 7" leaves reuses at 0, while "level 7 reuses 3" sets
      // it to 3.
      const bool ok = (words.size() == 2 && ParseInt(words[1], level.id)) ||
                      (words.size() == 4 && ParseInt(words[1], level.id) && words[2] == "reuses" &&
                       ParseInt(words[3], level.reuses));
      if (!ok) problems.push_back({pos, "expected \"level N\" or \"level N reuses M\""});
      // Added even when the line was faulty, so that the items and recipes below it go to this
      // level and not to the one before.
      world.levels.push_back(level);
    } else if (world.levels.empty()) {
      problems.push_back({pos, "expected \"level N\" before the level's items and recipes"});
    } else if (words[0] == "items") {
      for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        LevelItem item{word, true, pos};
        // Brackets mark an item the player has to craft: "[steam]" becomes label "steam" with
        // start false. The size test leaves a bare "[]" as an ordinary label.
        if (word.size() > 2 && word.front() == '[' && word.back() == ']') {
          item.label = word.substr(1, word.size() - 2);
          item.start = false;
        }
        world.levels.back().items.push_back(item);
      }
    } else if (ParseRecipe(line, pos, recipe, problems)) {
      world.levels.back().recipes.push_back(recipe);
    } else {
      problems.push_back({pos, "expected \"items ...\" or a recipe \"a, b -> c\""});
    }
  });
  return world;
}

SandboxDef ParseSandbox(const std::string& text, const std::string& file, std::vector<Problem>& problems) {
  SandboxDef sandbox;
  sandbox.startPos = {file, 1};
  ForEachLine(text, [&](const std::string& line, int number) {
    const SourcePos pos{file, number};
    const auto words = Words(line);
    Recipe recipe;
    if (words[0] == "start") {
      // Several "start" lines add up, while startPos keeps the position of the last one.
      sandbox.start.insert(sandbox.start.end(), words.begin() + 1, words.end());
      sandbox.startPos = pos;
    } else if (ParseRecipe(line, pos, recipe, problems)) {
      sandbox.recipes.push_back(recipe);
    } else {
      problems.push_back({pos, "expected \"start ...\" or a recipe \"a, b -> c\""});
    }
  });
  return sandbox;
}

std::vector<TableRow> ParseTable(const std::string& text, const std::string& file, size_t columns,
                                 std::vector<Problem>& problems) {
  std::vector<TableRow> rows;
  ForEachLine(text, [&](const std::string& line, int number) {
    TableRow row{Words(line), {file, number}};
    // A row of the wrong width is reported and left out, so code that indexes cells can count on
    // exactly this many.
    if (row.cells.size() != columns) {
      problems.push_back({row.pos, "expected " + std::to_string(columns) + " columns, found " +
                                       std::to_string(row.cells.size())});
      return;
    }
    rows.push_back(row);
  });
  return rows;
}

std::vector<Description> ParseDescriptions(const std::string& text, const std::string& file,
                                           std::vector<Problem>& problems) {
  std::vector<Description> descriptions;
  ForEachLine(text, [&](const std::string& line, int number) {
    const SourcePos pos{file, number};
    const auto fields = Split(line, '|');
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty()) {
      problems.push_back({pos, "expected: label | English description | Polish description"});
      return;
    }
    descriptions.push_back({fields[0], fields[1], fields[2], pos});
  });
  return descriptions;
}

}  // namespace

std::string Problem::ToString() const { return pos.file + ":" + std::to_string(pos.line) + ": " + message; }

std::vector<std::string> SplitPicture(const std::string& picture) {
  std::vector<std::string> parts;
  for (auto& part : Split(picture, '+')) {
    // Empty parts are dropped, so a stray "+" at either end adds no picture.
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::vector<ItemDef> ParseItems(const std::string& text, const std::string& file,
                                std::vector<Problem>& problems) {
  std::vector<ItemDef> items;
  ForEachLine(text, [&](const std::string& line, int number) {
    const SourcePos pos{file, number};
    const auto fields = Split(line, '|');
    // Only the number of fields is checked here; an empty picture or name passes through as an
    // empty string.
    if (fields.size() != 4) {
      problems.push_back({pos, "expected: label | picture | English name | Polish name"});
      return;
    }
    items.push_back({fields[0], fields[1], fields[2], fields[3], pos});
  });
  return items;
}

bool ReadSourceDir(const std::string& dir, SourceFiles& files, std::vector<Problem>& problems) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    problems.push_back({SourcePos{dir, 0}, "cannot read the content folder: " + ec.message()});
    return false;
  }
  for (const auto& entry : it) {
    if (entry.path().extension() != ".txt") continue;
    // Binary mode keeps the bytes as they are on disk; the carriage returns this may leave at line
    // ends are removed later by Trim.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    files[entry.path().filename().string()] = text.str();
  }
  return true;
}

Content ParseContent(const SourceFiles& files, const std::string& displayDir,
                     std::vector<Problem>& problems) {
  Content content;
  auto shown = [&](const std::string& name) { return displayDir.empty() ? name : displayDir + "/" + name; };
  // Looks a source up by its bare name and records a problem when it is absent. The null result
  // makes the caller skip that parser, so the matching part of the content stays empty while the
  // other files are still read.
  auto text = [&](const std::string& name) -> const std::string* {
    const auto found = files.find(name);
    if (found != files.end()) return &found->second;
    problems.push_back({SourcePos{shown(name), 0}, "missing content file"});
    return nullptr;
  };
  if (auto* t = text("items.txt")) content.items = ParseItems(*t, shown("items.txt"), problems);
  if (auto* t = text("dictionary.txt")) {
    content.descriptions = ParseDescriptions(*t, shown("dictionary.txt"), problems);
  }
  if (auto* t = text("sandbox.txt")) {
    content.sandbox = ParseSandbox(*t, shown("sandbox.txt"), problems);
  }
  // Set before the lookup, so later messages about the table have a position even if the file is
  // absent or has no rows.
  content.safesFile = {shown("safes.txt"), 1};
  if (auto* t = text("safes.txt")) content.safes = ParseTable(*t, shown("safes.txt"), 5, problems);
  content.settingsFile = {shown("settings.txt"), 1};
  if (auto* t = text("settings.txt")) {
    content.settings = ParseTable(*t, shown("settings.txt"), 9, problems);
  }
  for (const auto& [name, body] : files) {
    if (name.rfind("world", 0) == 0) content.worlds.push_back(ParseWorld(body, shown(name), problems));
  }
  return content;
}

}  // namespace content
