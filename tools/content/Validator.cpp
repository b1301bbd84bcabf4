/*
 * Checks parsed content against the rules the game depends on and gathers what it finds as a list
 * of problems with positions, so one run can report many mistakes. ValidateDir reads and parses a
 * folder, adds the newest release when asked, hands the content to Validate and finishes with the
 * release order. Validate runs one Checker, whose checks share a catalogue of items by label and a
 * set of labels in use. The catalogue is built first because later checks look labels up in it;
 * the descriptions come last because they need the finished set of used labels.
 */
#include "tools/content/Validator.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "game/level/TutorialTable.h"
#include "tools/content/ContentDerived.h"
#include "tools/content/ContentParser.h"
#include "tools/content/LevelProgression.h"
#include "tools/content/PictureFile.h"
#include "tools/content/PictureLikeness.h"
#include "tools/content/ReleaseOrder.h"

namespace content {

namespace {

constexpr int kMaxLevelItems = 16;

// The items the tutorial's hand drags, in order.
std::vector<std::string> Dragged(const game::TutorialLevel& tutorial) {
  // Empty entries are skipped, so the result may be shorter than tutorial.items; its length is the
  // number of items the hand really drags.
  std::vector<std::string> dragged;
  for (const std::string& item : tutorial.items)
    if (!item.empty()) dragged.push_back(item);
  return dragged;
}

// Pictures compared as drawn: the emoji variation selector changes nothing on screen.
std::string PictureKey(const std::string& picture) {
  static const std::string kVariation = "\xEF\xB8\x8F";  // U+FE0F
  std::string key = picture;
  // The mark is three bytes in UTF-8. A heart written E2 9D A4 EF B8 8F becomes E2 9D A4 and so
  // equals the heart written without the mark. Each erase shortens the string, so searching from
  // the front again comes to an end.
  for (auto at = key.find(kVariation); at != std::string::npos; at = key.find(kVariation)) {
    key.erase(at, kVariation.size());
  }
  return key;
}

// Serves one run: the maps and the problem list fill up as the checks go and are not reset. The
// maps hold pointers into the content's item list, so the content must stay alive and unchanged
// until Run returns.
class Checker {
 public:
  Checker(const Content& content, const ValidateOptions& options) : content_(content), options_(options) {}

  std::vector<Problem> Run() {
    // Must stay first: Known, CheckPicturesDiffer and CheckDescriptions read the catalogue this
    // fills, and with it empty each label used in a level would be reported as unknown.
    CheckCatalogue();
    CheckPicturesDiffer();
    for (const WorldDef& world : content_.worlds) {
      CheckWorld(world);
      CheckWorldProgression(world, problems_);
    }
    CheckWorldTable();
    CheckTutorials();
    CheckSandbox();
    CheckOneResultPerSet(content_, problems_);
    CheckSafes();
    CheckSettings();
    // Must follow the worlds and the sandbox, because their calls to Known decide which labels
    // need a description.
    CheckDescriptions();
    return problems_;
  }

 private:
  void Report(const SourcePos& pos, std::string message) { problems_.push_back({pos, std::move(message)}); }

  // Labels are recipe units, SQL values and file names at once.
  bool CheckLabelText(const std::string& label, const SourcePos& pos) {
    // Comma and quote are tested before the general character rule only to give a more precise
    // message. The first mistake ends the check, so a label gets one report: "Big_cup" stops at
    // the "B".
    if (label.find(',') != std::string::npos) {
      Report(pos, "label \"" + label + "\" contains a comma");
      return false;
    }
    if (label.find('\'') != std::string::npos) {
      Report(pos, "label \"" + label + "\" contains a single quote");
      return false;
    }
    for (char c : label) {
      if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
        Report(pos, "label \"" + label + "\" may hold only a-z, 0-9 and _");
        return false;
      }
    }
    // An empty label passes the searches and the loop above without a hit, so it needs its own
    // test.
    if (label.empty()) {
      Report(pos, "empty label");
      return false;
    }
    return true;
  }

  // A label used somewhere must be in the catalogue (which gives it names and a picture).
  bool Known(const std::string& label, const SourcePos& pos) {
    // A malformed label is reported for its spelling alone, not as unknown as well. Only labels
    // found in the catalogue enter used_, which lets CheckDescriptions look them up with at().
    if (!CheckLabelText(label, pos)) return false;
    if (catalogue_.count(label)) {
      used_.insert(label);
      return true;
    }
    Report(pos, "unknown item \"" + label + "\" (add it to items.txt)");
    return false;
  }

  // Fills the catalogue, the picture map and both name maps. An item with a bad or repeated label
  // is skipped after its report; other mistakes leave it in the catalogue, so levels that use it
  // don't raise a second, misleading "unknown item".
  void CheckCatalogue() {
    for (const auto& item : content_.items) {
      if (!CheckLabelText(item.label, item.pos)) continue;
      // emplace leaves an existing entry alone, so the first definition wins and the later one is
      // reported.
      if (!catalogue_.emplace(item.label, &item).second) {
        Report(item.pos, "item \"" + item.label + "\" is defined twice");
        continue;
      }
      const size_t emoji = SplitPicture(item.picture).size();
      if (emoji < 1 || emoji > 2) {
        Report(item.pos, "item \"" + item.label + "\" needs a picture: one emoji or two joined by +");
      }
      const std::string look = PictureKey(item.picture);
      // The map keeps the first item with a look. If three items share one, the second and the
      // third are both reported against the first.
      if (auto [it, fresh] = pictures_.emplace(look, &item); !fresh) {
        Report(item.pos, "item \"" + item.label + "\" has the same picture as \"" + it->second->label +
                             "\" (line " + std::to_string(it->second->pos.line) + ")");
      }
      if (item.en.empty() || item.pl.empty()) {
        Report(item.pos, "item \"" + item.label + "\" needs an English and a Polish name");
      }
      CheckNameIsOwn(item, item.en, "English", englishNames_);
      CheckNameIsOwn(item, item.pl, "Polish", polishNames_);
      if (!options_.picturesDir.empty() &&
          !std::filesystem::exists(options_.picturesDir + "/" + item.label + ".png")) {
        Report(item.pos, "item \"" + item.label + "\" has no picture " + item.label + ".png");
      }
    }
  }

  // The item card finds its description by the shown name, and a player could not tell two
  // slots of one name apart.
  void CheckNameIsOwn(const ItemDef& item, const std::string& name, const char* language,
                      std::map<std::string, const ItemDef*>& names) {
    // An empty name is already reported by the caller; without this return, two unnamed items
    // would also be reported as sharing a name.
    if (name.empty()) return;
    if (auto [it, fresh] = names.emplace(name, &item); !fresh) {
      Report(item.pos, "item \"" + item.label + "\" has the same " + language + " name \"" + name + "\" as \"" +
                           it->second->label + "\" (line " + std::to_string(it->second->pos.line) + ")");
    }
  }

  // Two pictures a player takes for one another make a level a guessing game, even when they are
  // drawn from different emoji (the same cup with a different corner, a skyline lit or not).
  void CheckPicturesDiffer() {
    if (options_.picturesDir.empty()) return;
    std::vector<std::pair<const ItemDef*, PictureLook>> seen;  // in catalogue order
    for (const auto& item : content_.items) {
      const auto known = catalogue_.find(item.label);
      // Comparing addresses tells the catalogued definition from a later one with the same label.
      // Both would lead to the same file, and the picture would then be compared with itself.
      if (known == catalogue_.end() || known->second != &item) continue;  // refused already
      const std::string path = options_.picturesDir + "/" + item.label + ".png";
      if (!std::filesystem::exists(path)) continue;  // reported as missing already
      RgbaImage image;
      std::string error;
      if (!LoadPicture(path, image, error)) {
        Report(item.pos, "item \"" + item.label + "\": cannot read " + item.label + ".png: " + error);
        continue;
      }
      // Only the computed look is kept; the decoded image goes out of scope with each round, so
      // memory doesn't grow with full pictures.
      seen.emplace_back(&item, Look(image));
    }
    // Each pair once, at the later line.
    for (size_t later = 0; later < seen.size(); ++later) {
      // The inner loop stops before the later item, so nothing is compared with itself or twice:
      // four pictures give six comparisons. The work grows with the square of the catalogue.
      for (size_t earlier = 0; earlier < later; ++earlier) {
        const double distance = PictureDistance(seen[earlier].second, seen[later].second);
        // The limit itself counts as different enough; only a smaller distance is reported.
        if (distance >= kNearlySameBelow) continue;
        const ItemDef& a = *seen[earlier].first;
        const ItemDef& b = *seen[later].first;
        char figure[16];
        std::snprintf(figure, sizeof figure, "%.1f", distance);
        Report(b.pos, "item \"" + b.label + "\" has nearly the same picture as \"" + a.label + "\" (line " +
                          std::to_string(a.pos.line) + "; likeness distance " + figure + ", below " +
                          std::to_string(static_cast<int>(kNearlySameBelow)) + "): redraw one of them");
      }
    }
  }

  // A world row stores just its line, so the file name comes from the position of the world table.
  SourcePos RowPos(const game::World& world) const { return {content_.worldTableFile.file, world.line}; }

  // Each world's tables are its own: the game splices their names into its statements.
  void CheckWorldTable() {
    // The set starts with the tables that belong to no single world, so a world claiming "Safe" or
    // "Settings" is refused just like one claiming another world's table. The same insert also
    // catches a world that gives two of its own tables one name.
    std::set<std::string> tables{"ConnectionsSandbox", "StartIconsSandbox", "Collection", "Safe", "Dictionary",
                                 "Settings"};
    std::set<std::string> files;
    for (const game::World& world : content_.worldTable) {
      for (const std::string* table : {&world.levelTable, &world.itemTable, &world.recipeTable})
        if (!tables.insert(*table).second) Report(RowPos(world), "table " + *table + " is named twice");
      if (!files.insert(world.file).second) Report(RowPos(world), world.file + " is the source of two worlds");
    }
  }

  void CheckWorld(const WorldDef& world) {
    if (world.levels.empty()) Report(world.pos, "a world needs at least one level");
    for (size_t i = 0; i < world.levels.size(); ++i) {
      const LevelDef& level = world.levels[i];
      // Level i must have id i + 1, since CheckTutorials finds a level by its number minus one.
      // With ids 1, 3, 4 both later levels are reported, as expected 2 and expected 3.
      if (level.id != static_cast<int>(i) + 1) {
        Report(level.pos, "level ids must run 1..N in order: expected level " + std::to_string(i + 1));
      }
      if (level.reuses != 0) {
        CheckReuse(world, level);
      } else {
        CheckLevel(level);
      }
    }
  }

  // A reusing level borrows its set, so it is held to these two rules and not to those of
  // CheckLevel. The rules are independent, and a level can break both.
  void CheckReuse(const WorldDef& world, const LevelDef& level) {
    if (level.reuses >= level.id || !SetOwner(world, level)) {
      Report(level.pos,
             "level " + std::to_string(level.id) + " can only reuse an earlier level with its own items");
    }
    if (!level.items.empty() || !level.recipes.empty()) {
      Report(level.pos, "a level that reuses another has no items or recipes of its own");
    }
  }

  void CheckLevel(const LevelDef& level) {
    const std::string name = "level " + std::to_string(level.id);
    const int count = static_cast<int>(level.items.size());
    if (count < 1 || count > kMaxLevelItems) {
      Report(level.pos, name + " has " + std::to_string(count) + " items; allowed 1 to 16");
    }
    // Holds only items that are in the catalogue, and for a label listed twice the start flag of
    // its first listing. The recipe checks and CheckCraftable work from this map, so a refused
    // item counts as absent from the level.
    std::map<std::string, bool> startOf;  // label -> available at the start
    for (const auto& item : level.items) {
      if (!Known(item.label, item.pos)) continue;
      if (!startOf.emplace(item.label, item.start).second) {
        Report(item.pos, name + " lists \"" + item.label + "\" twice");
      }
    }
    std::map<std::string, int> recipeLine;
    for (const auto& recipe : level.recipes) {
      const size_t n = recipe.ingredients.size();
      if (n < 2 || n > 3) Report(recipe.pos, "a level recipe has two or three ingredients");
      CheckNoRepeatInTriple(recipe);
      for (const auto& label : recipe.ingredients) {
        // Being in the catalogue is not enough here: the ingredient must be one of this level's
        // own items. Those labels have already gone through Known, so recipes need not mark them
        // as used.
        if (!startOf.count(label)) {
          Report(recipe.pos, "ingredient \"" + label + "\" is not an item of " + name);
        }
      }
      const auto result = startOf.find(recipe.result);
      if (result == startOf.end()) {
        Report(recipe.pos, "result \"" + recipe.result + "\" is not an item of " + name);
      } else if (result->second) {
        Report(recipe.pos, "result \"" + recipe.result + "\" is already available at the start");
      }
      // Recipes with equal keys would give one combination two results. The map remembers the line
      // of the first, and later ones are reported against it.
      const std::string key = IngredientKey(recipe.ingredients);
      if (auto [it, fresh] = recipeLine.emplace(key, recipe.pos.line); !fresh) {
        Report(recipe.pos,
               "the same ingredients already make a result on line " + std::to_string(it->second));
      }
    }
    CheckCraftable(level, startOf, name);
  }

  // The anvil compares sets of labels, so a, a, b is made by a + b alone and its popup would show
  // a copy the player never dropped. Only a pair may use one item twice.
  void CheckNoRepeatInTriple(const Recipe& recipe) {
    const std::set<std::string> distinct(recipe.ingredients.begin(), recipe.ingredients.end());
    if (recipe.ingredients.size() != 3 || distinct.size() == 3) return;
    std::string pair;
    for (const auto& label : distinct) pair += (pair.empty() ? "" : ", ") + label;
    // With a, a, b the set holds a and b, and the advice reads "a, b". With a, a, a only "a" is
    // left, so it is doubled to "a, a", because a pair may repeat an item.
    if (distinct.size() == 1) pair += ", " + pair;
    Report(recipe.pos, "three ingredients with one twice make \"" + recipe.result + "\" from " + pair +
                           " alone (the anvil matches sets): write " + pair + " -> " + recipe.result);
  }

  // Every missing item must be reachable from the start items through the level's recipes.
  void CheckCraftable(const LevelDef& level, const std::map<std::string, bool>& startOf,
                      const std::string& name) {
    std::set<std::string> available;
    int missing = 0;
    for (const auto& [label, start] : startOf) {
      if (start)
        available.insert(label);
      else
        ++missing;
    }
    // An empty map has been reported already, either for the item count or label by label, so it
    // gets no second message here.
    if (!startOf.empty() && missing == 0) Report(level.pos, name + " has nothing to craft");
    // Passes repeat until one adds nothing, because recipes may stand in any order. From a and b,
    // with a + c -> d listed before a + b -> c, the first pass adds c, the second adds d and the
    // third ends the loop. Items are only ever added, so a cycle of recipes cannot keep it
    // running.
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& recipe : level.recipes) {
        if (available.count(recipe.result)) continue;
        bool ready = true;
        for (const auto& label : recipe.ingredients) ready = ready && available.count(label);
        // The insert stands left of || on purpose: the other way round, it would be skipped once
        // grew is true.
        if (ready) grew = available.insert(recipe.result).second || grew;
      }
    }
    for (const auto& item : level.items) {
      // Labels absent from startOf were refused by Known and have their own report.
      if (!item.start && startOf.count(item.label) && !available.count(item.label)) {
        Report(item.pos, "\"" + item.label + "\" in " + name + " cannot be crafted from the start items");
      }
    }
  }

  void CheckTutorials() {
    for (const auto& tutorial : game::TutorialLevels()) {
      const WorldDef* world = FindWorld(content_, tutorial.world);
      // A tutorial for a world the content doesn't have is passed over without a report.
      if (!world) continue;
      const std::string name =
          "tutorial level " + std::to_string(tutorial.level) + " of world " + std::to_string(tutorial.world);
      // This test must come before the index below, which would otherwise run past the last level.
      if (static_cast<int>(world->levels.size()) < tutorial.level) {
        Report(world->pos, name + " is missing");
        continue;
      }
      const LevelDef& level = world->levels[tutorial.level - 1];
      if (level.reuses != 0) {
        Report(level.pos, name + " must have its own items");
        continue;
      }
      CheckTutorial(level, tutorial, name);
    }
  }

  // Checks that a level still fits the scripted drag: the ring size, the dragged items in their
  // slots, what is left to craft and the recipe the drag sets off.
  void CheckTutorial(const LevelDef& level, const game::TutorialLevel& tutorial, const std::string& name) {
    const std::vector<std::string> drag = Dragged(tutorial);
    if (static_cast<int>(level.items.size()) != tutorial.itemCount) {
      Report(level.pos, name + " needs " + std::to_string(tutorial.itemCount) +
                            " items (the hand is placed for that ring)");
      // Stops here because the slot numbers below index into the items and are meant for a ring of
      // exactly itemCount.
      return;
    }
    for (size_t i = 0; i < drag.size(); ++i) {
      const LevelItem& item = level.items[static_cast<size_t>(tutorial.slots[i])];
      if (item.label != drag[i] || !item.start) {
        Report(item.pos, name + " needs start item \"" + drag[i] + "\" in slot " +
                             std::to_string(tutorial.slots[i]) + " (counting from 0)");
      }
    }
    int missing = 0;
    bool resultMissing = false;
    for (const auto& item : level.items) {
      if (!item.start) ++missing;
      if (!item.start && item.label == tutorial.result) resultMissing = true;
    }
    // One of the two must be the tutorial's own result, which the next test checks by name; the
    // other may be any item.
    if (missing != 2) Report(level.pos, name + " needs exactly two items to craft");
    if (!resultMissing) {
      Report(level.pos, name + " needs \"" + tutorial.result + "\" among its items to craft");
    }
    // The dragged labels are turned into a key the same way as a recipe's ingredients, so the two
    // can be compared directly. A matching recipe with another result still counts as found and
    // gives one report, not two.
    const std::string key = IngredientKey(drag);
    bool found = false;
    for (const auto& recipe : level.recipes) {
      if (IngredientKey(recipe.ingredients) != key) continue;
      found = true;
      if (recipe.result != tutorial.result) {
        Report(recipe.pos, name + ": the dragged items must make \"" + tutorial.result + "\"");
      }
    }
    if (!found) Report(level.pos, name + " needs the recipe " + key + " -> " + tutorial.result);
  }

  // Unlike a level, the sandbox has no item list of its own: labels are checked against the whole
  // catalogue, and what can be reached grows from the start items.
  void CheckSandbox() {
    const SandboxDef& sandbox = content_.sandbox;
    if (sandbox.start.empty()) Report(sandbox.startPos, "the sandbox needs start items");
    std::set<std::string> available;
    for (const auto& label : sandbox.start) {
      if (Known(label, sandbox.startPos)) available.insert(label);
    }
    std::map<std::string, int> recipeLine;
    for (const auto& recipe : sandbox.recipes) {
      if (recipe.ingredients.size() != 2) {
        Report(recipe.pos, "a sandbox recipe has exactly two ingredients");
      }
      for (const auto& label : recipe.ingredients) Known(label, recipe.pos);
      Known(recipe.result, recipe.pos);
      const std::string key = IngredientKey(recipe.ingredients);
      if (auto [it, fresh] = recipeLine.emplace(key, recipe.pos.line); !fresh) {
        Report(recipe.pos,
               "the same ingredients already make a result on line " + std::to_string(it->second));
      }
    }
    // Grows the reachable set as CheckCraftable does. A recipe whose result is already there
    // inserts nothing, so it doesn't cause another pass.
    for (bool grew = true; grew;) {
      grew = false;
      for (const auto& recipe : sandbox.recipes) {
        bool ready = true;
        for (const auto& label : recipe.ingredients) ready = ready && available.count(label);
        if (ready) grew = available.insert(recipe.result).second || grew;
      }
    }
    // Only ingredients are checked, since an unreachable result always comes with an ingredient
    // that is reported. The set limits this to one report per label, at the first recipe that
    // needs it.
    std::set<std::string> reported;
    for (const auto& recipe : sandbox.recipes) {
      for (const auto& label : recipe.ingredients) {
        if (!available.count(label) && reported.insert(label).second) {
          Report(recipe.pos, "sandbox item \"" + label + "\" cannot be reached from the start items");
        }
      }
    }
  }

  // Parses one cell and reports it on failure. Callers join it to their range check with &&, so a
  // cell that isn't a number gets one message. The row must have that column.
  bool Int(const TableRow& row, size_t column, int& value, const char* what) {
    try {
      size_t used = 0;
      value = std::stoi(row.cells[column], &used);
      // stoi stops at the first character it can't use, so "12x" gives 12 with two of three
      // characters used and is refused. Empty text and numbers too large for int throw and reach
      // the same report.
      if (used == row.cells[column].size()) return true;
    } catch (...) {
    }
    Report(row.pos, std::string(what) + " must be a whole number");
    return false;
  }

  // Safe Ids run 1..N; every safe stands on the map of exactly one world, the one its
  // WorldId names, at a level of that world.
  void CheckSafes() {
    // Safe id to the world that lists it. The first listing stays, so a repeated id is reported at
    // the later row.
    std::map<int, const game::World*> mapOf;
    for (const game::World& world : content_.worldTable) {
      for (int id : world.safes)
        if (!mapOf.emplace(id, &world).second)
          Report(RowPos(world), "safe " + std::to_string(id) + " is on two maps");
    }
    for (size_t i = 0; i < content_.safes.size(); ++i) {
      const TableRow& row = content_.safes[i];
      int id = 0, worldId = 0, level = 0, code = 0, done = 0;
      if (Int(row, 0, id, "Id") && id != static_cast<int>(i) + 1) {
        Report(row.pos, "safe ids must run 1..N in order: expected " + std::to_string(i + 1));
      }
      if (Int(row, 1, worldId, "WorldId")) {
        if (const WorldDef* world = FindWorld(content_, worldId)) {
          // The upper limit is the number of levels in the safe's world, so Level is read only
          // once that world is found.
          if (Int(row, 2, level, "Level") && (level < 1 || level > static_cast<int>(world->levels.size()))) {
            Report(row.pos, "safe level must be a level of world " + std::to_string(worldId));
          }
          auto on = mapOf.find(id);
          if (on == mapOf.end() || on->second->index != worldId)
            Report(row.pos, "safe " + std::to_string(id) + " belongs to world " + std::to_string(worldId) +
                                ": list it in that world's Safes in worlds.txt");
        } else {
          Report(row.pos, "WorldId must be a world of worlds.txt");
        }
      }
      if (Int(row, 3, code, "Code") && code != 0) Report(row.pos, "a shipped safe has Code 0");
      if (Int(row, 4, done, "Done") && done != 0) Report(row.pos, "a shipped safe has Done 0");
    }
    // Looks from the maps back to the rows: with three safes in the file, a world listing safe 4
    // is reported here.
    for (const auto& [id, world] : mapOf)
      if (id > static_cast<int>(content_.safes.size()))
        Report(RowPos(*world), "safe " + std::to_string(id) + " is not in safes.txt");
  }

  void CheckSettings() {
    if (content_.settings.size() != 1) {
      // With too many rows the report points at the second, the first one that is too many; with
      // none there is no row to point at, so it names the file.
      Report(content_.settings.size() > 1 ? content_.settings[1].pos : content_.settingsFile,
             "there must be exactly one Settings row");
      return;
    }
    const TableRow& row = content_.settings.front();
    int id = 0, rodo = 0, version = 0, sound = 0, coins = 0, rated = 0, day = 0;
    if (Int(row, 0, id, "Id") && id != 1) Report(row.pos, "the Settings row has Id 1");
    // Rodo, IsSound and Coins only have to be whole numbers, so the result of Int is ignored; it
    // has already reported a bad cell.
    Int(row, 1, rodo, "Rodo");
    // 10 itself is refused; 11 is the lowest version accepted.
    if (Int(row, 2, version, "Version") && version <= 10) {
      Report(row.pos, "Version must be above 10");
    }
    Int(row, 3, sound, "IsSound");
    if (row.cells[4] != "-") Report(row.pos, "Lang must be \"-\" (not chosen yet)");
    Int(row, 5, coins, "Coins");
    if (Int(row, 6, rated, "IsRated") && rated != 0) Report(row.pos, "IsRated must be 0");
    if (Int(row, 7, day, "Day") && day != 0) Report(row.pos, "Day must be 0");
    if (row.cells[8] != "-") Report(row.pos, "Date must be \"-\" (no reward yet)");
  }

  void CheckDescriptions() {
    std::set<std::string> described;
    for (const auto& description : content_.descriptions) {
      if (!catalogue_.count(description.label)) {
        Report(description.pos, "description of unknown item \"" + description.label + "\"");
      } else if (!described.insert(description.label).second) {
        Report(description.pos, "item \"" + description.label + "\" is described twice");
      }
    }
    // Only labels used in a level or the sandbox need a description. A catalogue item used nowhere
    // may go without one.
    for (const auto& label : used_) {
      if (!described.count(label)) {
        Report(catalogue_.at(label)->pos, "item \"" + label + "\" has no description in dictionary.txt");
      }
    }
  }

  const Content& content_;
  const ValidateOptions& options_;
  std::map<std::string, const ItemDef*> catalogue_;
  std::map<std::string, const ItemDef*> pictures_;  // picture as drawn -> first item with it
  std::map<std::string, const ItemDef*> englishNames_, polishNames_;  // name -> first item with it
  // Labels that Known has accepted in levels and the sandbox.
  std::set<std::string> used_;
  std::vector<Problem> problems_;
};

}  // namespace

std::vector<Problem> Validate(const Content& content, const ValidateOptions& options) {
  return Checker(content, options).Run();
}

// If the folder can't be read, it returns at once and leaves parsed untouched. Syntax mistakes
// don't stop it: the rules still run on what was parsed, so both kinds arrive together.
std::vector<Problem> ValidateDir(const std::string& dir, const ValidateOptions& options, Content* parsed) {
  std::vector<Problem> problems;
  SourceFiles files;
  if (!ReadSourceDir(dir, files, problems)) return problems;
  Content content = ParseContent(files, dir, problems);
  // The release has to be in the content before the checks below receive it.
  if (!options.releasesDir.empty()) ReadNewestRelease(options.releasesDir, content.released, problems);
  for (auto& problem : Validate(content, options)) problems.push_back(std::move(problem));
  CheckReleaseOrder(content, problems);
  // Moved out last, because the checks above still read the content. The caller gets it even when
  // there are problems and must look at the returned list before using it.
  if (parsed) *parsed = std::move(content);
  return problems;
}

}  // namespace content
