#pragma once
// The interface texts: one "key = text" file per language (content/strings/en.txt, pl.txt,
// ...; the files present are the game's languages), checked against each other and compiled
// into the one table the game loads.
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

// The language every other one is checked against; it comes first in the compiled table.
inline constexpr const char* kBaseLanguage = "en";

struct StringEntry {
  std::string key;
  std::string text;  // as written: "\n" stays two characters until the game reads it
  SourcePos pos;
};

// One language's file.
struct StringTable {
  std::string code;  // file name without ".txt" and column name of the compiled table
  std::vector<StringEntry> entries;  // in file order
  SourcePos file;
};

// Parses the language files among `files` (every "<code>.txt", English first, then by code);
// syntax mistakes go to `problems`. Positions name the file as `displayDir`/name (or just the name).
std::vector<StringTable> ParseStrings(const SourceFiles& files, const std::string& displayDir,
                                      std::vector<Problem>& problems);
// Refuses a key missing in a language, defined twice, or using other "{0}" marks than English.
std::vector<Problem> ValidateStrings(const std::vector<StringTable>& tables);
// Reads, parses and validates a strings folder.
std::vector<Problem> ValidateStringsDir(const std::string& dir, std::vector<StringTable>* parsed = nullptr);
// Writes the compiled table: a header "key<TAB>en<TAB>pl...", then one row per key in English order.
bool WriteStringTable(const std::vector<StringTable>& tables, const std::string& path, std::string& error);

}  // namespace content
