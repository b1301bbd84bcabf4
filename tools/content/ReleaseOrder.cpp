/*
 * Turns game content into a numbered list of table rows with a digest, and compares that list with
 * the newest recorded release. ReadNewestRelease picks a file and ParseRelease reads it; the
 * result has to be in content.released before ReleaseOf or CheckReleaseOrder runs, since both read
 * it there. ReleaseOf gives sandbox and collection labels their places through PlaceAfterRelease,
 * while level and safe rows carry the ids written in the content. CheckReleaseOrder then looks up
 * each released row by table and position in what ReleaseOf built, and FormatRelease writes the
 * text that ParseRelease reads back.
 */
#include "tools/content/ReleaseOrder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/content/ContentDerived.h"
#include "tools/content/ContentParser.h"

namespace content {

namespace {

constexpr const char* kSandboxTable = "StartIconsSandbox";
constexpr const char* kCollectionTable = "Collection";
constexpr const char* kSafeTable = "Safe";

// A whole decimal number, or false.
bool ParseNumber(const std::string& text, int& value) {
  // Nine digits at most, so the largest value, 999999999, fits an int and stoi cannot throw. An
  // empty text, a sign or a space gives false and leaves value as it was.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  value = std::stoi(text);
  return true;
}

// The version is the third cell of the first settings row. Without such a cell, or when it is not
// a whole number, the result is 0, the number that also stands for no release.
int SettingsVersion(const Content& content) {
  int version = 0;
  if (!content.settings.empty() && content.settings.front().cells.size() > 2)
    ParseNumber(content.settings.front().cells[2], version);
  return version;
}

SourcePos SettingsPos(const Content& content) {
  return content.settings.empty() ? content.settingsFile : content.settings.front().pos;
}

// FNV-1a, 64 bits: stable across machines and compilers, which std::hash is not.
std::string Digest(const std::string& text) {
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char out[17];
  std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
  return out;
}

// Returned by reference, so the empty fallback has to be static to outlive the call; a world whose
// index lies outside worldTable gets it.
const std::string& LevelTableOf(const Content& content, const WorldDef& world) {
  static const std::string kNone;
  const bool known = world.index >= 0 && world.index < static_cast<int>(content.worldTable.size());
  return known ? content.worldTable[static_cast<size_t>(world.index)].levelTable : kNone;
}

std::string ReleaseFileName(int version) { return std::to_string(version) + ".tsv"; }

// Positions count from 1 in the order of placed. Retired labels take a number too; leaving them
// out would move each row after them up by one.
void AddPlaced(Release& release, const std::string& table, const std::vector<PlacedLabel>& placed,
               const SourcePos& pos) {
  int position = 0;
  for (const PlacedLabel& row : placed) release.rows.push_back({table, ++position, row.label, pos});
}

}  // namespace

Release ParseRelease(const std::string& text, const std::string& file, int version,
                     std::vector<Problem>& problems) {
  Release release;
  release.version = version;
  release.pos = {file, 1};
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // ReadNewestRelease opens the file in binary mode, so a CRLF ending leaves its '\r' here;
    // kept, it would become part of the label or digest and break the comparison.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (Trim(line).empty() || line.front() == '#') continue;
    std::vector<std::string> fields;
    std::stringstream cells(line);
    // getline yields no field after a trailing tab, so a row with an empty label has only two
    // fields and is refused below.
    for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
    if (fields.size() == 2 && fields[0] == "content") {
      release.fingerprint = fields[1];
      continue;
    }
    int position = 0;
    if (fields.size() != 3 || !ParseNumber(fields[1], position) || position < 1) {
      problems.push_back({{file, number}, "expected 'table<TAB>position<TAB>label' or 'content<TAB>digest'"});
      continue;
    }
    release.rows.push_back({fields[0], position, fields[2], {file, number}});
  }
  if (release.fingerprint.empty()) problems.push_back({{file, 1}, "no 'content' line with the digest"});
  return release;
}

bool ReadNewestRelease(const std::string& dir, Release& release, std::vector<Problem>& problems) {
  namespace fs = std::filesystem;
  release = Release{};
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return true;
  int newest = 0;
  // The highest number wins, not the last name: 10.tsv is newer than 9.tsv. Files whose stem is
  // not a number are passed over.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    int version = 0;
    if (entry.path().extension() == ".tsv" && ParseNumber(entry.path().stem().string(), version))
      newest = std::max(newest, version);
  }
  if (newest == 0) return true;
  const std::string file = (fs::path(dir) / ReleaseFileName(newest)).string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problems.push_back({{file, 0}, "cannot read the release file"});
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // problems may already hold entries from the caller, so success means that parsing added none.
  const size_t before = problems.size();
  release = ParseRelease(text.str(), file, newest, problems);
  return problems.size() == before;
}

std::string FormatRelease(const Release& release) {
  std::string out =
      "# Release " + std::to_string(release.version) +
      " of the game content: the row order of every table the refresh at start writes back\n"
      "# by position. Recorded by the content-release build target; never edit a released file.\n";
  out += "content\t" + release.fingerprint + "\n";
  for (const ReleaseRow& row : release.rows)
    out += row.table + "\t" + std::to_string(row.position) + "\t" + row.label + "\n";
  return out;
}

// Released rows come first, by position, then the labels not placed yet. With A, B, C released and
// C, D, A current, the result is A, B (retired), C, D: the order of current counts only for new
// labels. A label that occurs twice keeps its first place.
std::vector<PlacedLabel> PlaceAfterRelease(const Release& released, const std::string& table,
                                           const std::vector<std::string>& current) {
  std::vector<const ReleaseRow*> rows;
  for (const ReleaseRow& row : released.rows)
    if (row.table == table) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ReleaseRow* a, const ReleaseRow* b) { return a->position < b->position; });
  const std::set<std::string> wanted(current.begin(), current.end());
  std::set<std::string> placed;
  std::vector<PlacedLabel> out;
  for (const ReleaseRow* row : rows) {
    if (!placed.insert(row->label).second) continue;
    out.push_back({row->label, wanted.count(row->label) == 0});
  }
  for (const std::string& label : current)
    if (placed.insert(label).second) out.push_back({label, false});
  return out;
}

// The order of items, levels and recipes goes into the text as well, so swapping two of them
// changes the digest. Altering the format of these lines changes it for untouched content too, and
// CheckReleaseOrder would then ask for a higher version.
std::string ContentFingerprint(const Content& content) {
  // One line per fact that reaches the database; pictures and comments do not.
  std::ostringstream text;
  for (const ItemDef& item : content.items)
    text << "item " << item.label << '|' << item.en << '|' << item.pl << '\n';
  for (const Description& d : content.descriptions)
    text << "desc " << d.label << '|' << d.en << '|' << d.pl << '\n';
  auto recipe = [&text](const Recipe& r) {
    for (const std::string& label : r.ingredients) text << label << ',';
    text << "->" << r.result << '\n';
  };
  for (const WorldDef& world : content.worlds) {
    text << "world " << world.index << '\n';
    for (const LevelDef& level : world.levels) {
      text << "level " << level.id << " reuses " << level.reuses << ':';
      // The '[' marks an item without the start flag, so flipping that flag changes the digest
      // even though the label stays.
      for (const LevelItem& item : level.items) text << ' ' << (item.start ? "" : "[") << item.label;
      text << '\n';
      for (const Recipe& r : level.recipes) recipe(r);
    }
  }
  text << "sandbox";
  for (const std::string& label : content.sandbox.start) text << ' ' << label;
  text << '\n';
  for (const Recipe& r : content.sandbox.recipes) recipe(r);
  for (const TableRow& row : content.safes) {
    text << "safe";
    for (const std::string& cell : row.cells) text << ' ' << cell;
    text << '\n';
  }
  for (const TableRow& row : content.settings) {
    text << "settings";
    for (size_t i = 0; i < row.cells.size(); ++i)
      if (i != 2) text << ' ' << row.cells[i];  // the version itself is not content
    text << '\n';
  }
  return Digest(text.str());
}

Release ReleaseOf(const Content& content) {
  Release release;
  release.version = SettingsVersion(content);
  release.fingerprint = ContentFingerprint(content);
  for (const WorldDef& world : content.worlds) {
    const std::string& table = LevelTableOf(content, world);
    // A level's position is its id and its label is made from the same id, so reordering the
    // levels within a world moves no row, while removing or renumbering one drops a row.
    for (const LevelDef& level : world.levels)
      release.rows.push_back({table, level.id, "level " + std::to_string(level.id), level.pos});
  }
  AddPlaced(release, kSandboxTable,
            PlaceAfterRelease(content.released, kSandboxTable, SandboxLabels(content.sandbox)),
            content.sandbox.startPos);
  const SourcePos firstWorld = content.worlds.empty() ? SourcePos{} : content.worlds.front().pos;
  AddPlaced(release, kCollectionTable,
            PlaceAfterRelease(content.released, kCollectionTable, CollectionLabels(content)), firstWorld);
  // A safe's label is its world and level, so giving a released id to another level shows up as a
  // changed row. Rows with fewer than three cells or without a numeric id are left out.
  for (const TableRow& row : content.safes) {
    int id = 0;
    if (row.cells.size() < 3 || !ParseNumber(row.cells[0], id)) continue;
    release.rows.push_back({kSafeTable, id, "world " + row.cells[1] + " level " + row.cells[2], row.pos});
  }
  return release;
}

void CheckReleaseOrder(const Content& content, std::vector<Problem>& problems) {
  const Release& released = content.released;
  // Version 0 means that nothing is released yet, so no order is binding.
  if (released.version == 0) return;
  const std::string releaseFile = released.pos.file;
  const int version = SettingsVersion(content);
  // A version above the released one may come with a different digest, but the row check further
  // down still applies to it.
  if (version < released.version) {
    problems.push_back({SettingsPos(content), "Version " + std::to_string(version) + " is below release " +
                                                  std::to_string(released.version) + " (" + releaseFile +
                                                  "); a new release needs a higher version"});
  } else if (version == released.version && ContentFingerprint(content) != released.fingerprint) {
    problems.push_back({SettingsPos(content), "the content differs from release " +
                                                  std::to_string(released.version) + " (" + releaseFile +
                                                  ") but Version is still " + std::to_string(version) +
                                                  ": raise it, or players keep the old content"});
  }
  const Release current = ReleaseOf(content);
  // The map points into current.rows, so current has to stay alive and unchanged while it is used.
  // If two rows claim one place, emplace keeps the first.
  std::map<std::pair<std::string, int>, const ReleaseRow*> now;
  for (const ReleaseRow& row : current.rows) now.emplace(std::pair{row.table, row.position}, &row);
  for (const ReleaseRow& old : released.rows) {
    const auto found = now.find({old.table, old.position});
    const std::string what = old.table + " row " + std::to_string(old.position) + " ('" + old.label + "', " +
                             old.pos.file + ":" + std::to_string(old.pos.line) + ")";
    if (found == now.end()) {
      // A dropped row has no line in the content to point at, so a level row is reported at the
      // world that owns its table and other rows at the safes file.
      SourcePos where = content.safesFile;
      for (const WorldDef& world : content.worlds)
        if (old.table == LevelTableOf(content, world)) where = world.pos;
      problems.push_back(
          {where, what + " is dropped; a released row keeps its place (change what it holds instead)"});
    } else if (found->second->label != old.label) {
      problems.push_back(
          {found->second->pos, what + " would now hold '" + found->second->label +
                                   "'; released rows keep their position, new ones go after them"});
    }
  }
}

}  // namespace content
