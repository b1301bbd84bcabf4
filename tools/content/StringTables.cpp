/*
 * Reads one text file per language, checks the languages against one another and writes them as
 * one tab-separated table. ValidateStringsDir runs the reading and checking: ParseStrings makes a
 * table for each entry of kStringLocales, in that order, and ValidateStrings compares them. The
 * first table is the reference: its marks are what the others must use, and its keys and their
 * order give the rows of WriteStringTable. Faulty lines are collected as problems and left out, so
 * a caller has to look at the problems before using the tables.
 */
#include "tools/content/StringTables.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/content/ContentParser.h"

namespace content {
namespace {

bool IsKey(const std::string& key) {
  if (key.empty()) return false;
  // isalnum is undefined for negative values and char may be signed, so the bytes of non-ASCII
  // letters need the cast.
  for (char c : key)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
  return true;
}

// The "{N}" marks a text uses.
std::set<std::string> Marks(const std::string& text) {
  // A set, so neither order nor repeats count: "{1} of {0}" and "{0}, {1}, {0}" both give {0} and
  // {1}. A '{' with no '}' after it ends the search.
  std::set<std::string> marks;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) break;
    marks.insert(text.substr(open, close - open + 1));
  }
  return marks;
}

std::string Joined(const std::set<std::string>& marks) {
  if (marks.empty()) return "no {N} marks";
  std::string text;
  for (const auto& m : marks) text += (text.empty() ? "" : " ") + m;
  return text;
}

StringTable ParseTable(const std::string& text, const std::string& code, const std::string& file,
                       std::vector<Problem>& problems) {
  StringTable table{code, {}, {file, 0}};
  // Editors on some systems start UTF-8 files with a byte-order mark.
  const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
  // Left in place, the mark would stick to the first key, and IsKey would refuse it.
  std::istringstream in(bom ? text.substr(3) : text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    // Only the first '=' splits the line: "a = b=c" gives the key a with the text b=c.
    const auto equals = line.find('=');
    if (equals == std::string::npos) {
      problems.push_back({{file, number}, "expected \"key = text\""});
      continue;
    }
    StringEntry entry{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)), {file, number}};
    if (!IsKey(entry.key)) {
      problems.push_back(
          {{file, number}, "key \"" + entry.key + "\" may use only letters, digits, '_' and '.'"});
      continue;
    }
    if (entry.text.empty()) {
      problems.push_back({{file, number}, "\"" + entry.key + "\" has no text"});
      continue;
    }
    // WriteStringTable separates columns by tabs and escapes nothing, so a tab here would push the
    // rest of the row into the wrong columns.
    if (entry.text.find('\t') != std::string::npos) {
      problems.push_back({{file, number}, "\"" + entry.key + "\" has a tab in its text"});
      continue;
    }
    table.entries.push_back(std::move(entry));
  }
  return table;
}

}  // namespace

std::vector<StringTable> ParseStrings(const SourceFiles& files, const std::string& displayDir,
                                      std::vector<Problem>& problems) {
  std::vector<StringTable> tables;
  for (const StringLocale& locale : kStringLocales) {
    const std::string name = std::string(locale.code) + ".txt";
    const std::string shown = displayDir.empty() ? name : displayDir + "/" + name;
    const auto found = files.find(name);
    if (found == files.end()) {
      problems.push_back({SourcePos{shown, 0}, std::string("missing ") + locale.name + " texts"});
      // The empty table holds the language's place, so the first table stays the reference
      // language even when a file is missing.
      tables.push_back({locale.code, {}, {shown, 0}});
      continue;
    }
    tables.push_back(ParseTable(found->second, locale.code, shown, problems));
  }
  return tables;
}

std::vector<Problem> ValidateStrings(const std::vector<StringTable>& tables) {
  std::vector<Problem> problems;
  // Points into tables and keeps the first entry of a duplicated key; later ones are reported and
  // take no part in the checks below.
  std::vector<std::map<std::string, const StringEntry*>> byKey(tables.size());
  for (size_t t = 0; t < tables.size(); ++t) {
    for (const StringEntry& entry : tables[t].entries) {
      auto [it, added] = byKey[t].emplace(entry.key, &entry);
      if (!added)
        problems.push_back({entry.pos, "\"" + entry.key + "\" is already defined on line " +
                                           std::to_string(it->second->pos.line)});
    }
  }
  auto nameOf = [](const std::string& code) {
    for (const StringLocale& l : kStringLocales)
      if (code == l.code) return std::string(l.name);
    return code;
  };
  // Every key of every language must be in every other one.
  for (size_t t = 0; t < tables.size(); ++t) {
    for (const StringEntry& entry : tables[t].entries) {
      if (byKey[t].at(entry.key) != &entry) continue;  // a duplicate, reported above
      for (size_t other = 0; other < tables.size(); ++other) {
        if (other == t || byKey[other].count(entry.key)) continue;
        problems.push_back({entry.pos, "\"" + entry.key + "\" has no " + nameOf(tables[other].code) +
                                           " text in " + tables[other].file.file});
      }
    }
  }
  // A translation fills in the same numbers as the first language.
  if (!tables.empty()) {
    for (size_t t = 1; t < tables.size(); ++t) {
      for (const auto& [key, entry] : byKey[t]) {
        auto first = byKey[0].find(key);
        // Already reported above as a missing text.
        if (first == byKey[0].end()) continue;
        const auto want = Marks(first->second->text);
        const auto got = Marks(entry->text);
        if (want != got)
          problems.push_back(
              {entry->pos, "\"" + key + "\" uses " + Joined(got) + " but " + tables[0].file.file + ":" +
                               std::to_string(first->second->pos.line) + " uses " + Joined(want)});
      }
    }
  }
  return problems;
}

std::vector<Problem> ValidateStringsDir(const std::string& dir, std::vector<StringTable>* parsed) {
  std::vector<Problem> problems;
  SourceFiles files;
  // When the folder cannot be read, parsed stays untouched; otherwise it is filled even if there
  // are problems.
  if (!ReadSourceDir(dir, files, problems)) return problems;
  std::vector<StringTable> tables = ParseStrings(files, dir, problems);
  for (auto& problem : ValidateStrings(tables)) problems.push_back(std::move(problem));
  if (parsed) *parsed = std::move(tables);
  return problems;
}

bool WriteStringTable(const std::vector<StringTable>& tables, const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
  // The text goes to a file beside path first, and path itself changes only at the rename, so an
  // error before that leaves the old file as it was.
  const std::string temporary = path + ".part";
  {
    // The enclosing block ends before the rename so that the stream is closed by then; Windows
    // would refuse to rename the file while it is open.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot create " + temporary;
      return false;
    }
    out << "key";
    for (const StringTable& table : tables) out << '\t' << table.code;
    out << '\n';
    // emplace keeps the first text of a duplicated key, the same one that ValidateStrings
    // compares.
    std::vector<std::map<std::string, std::string>> texts(tables.size());
    for (size_t t = 0; t < tables.size(); ++t)
      for (const StringEntry& entry : tables[t].entries) texts[t].emplace(entry.key, entry.text);
    if (!tables.empty()) {
      std::set<std::string> written;
      for (const StringEntry& entry : tables[0].entries) {
        if (!written.insert(entry.key).second) continue;
        out << entry.key;
        // operator[] gives an empty cell for a key this language lacks, so each row has as many
        // columns as the header.
        for (size_t t = 0; t < tables.size(); ++t) out << '\t' << texts[t][entry.key];
        out << '\n';
      }
    }
    if (!out) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    error = "cannot replace " + path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace content
