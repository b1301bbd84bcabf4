#pragma once
// Which of the database's name columns a language reads. The database names every item in
// English (`Label_en`) and Polish (`Label_pl`): Polish reads the Polish columns, every other
// language the English ones. This is the one place that tells the two apart.
#include <string>

namespace game {

inline bool ReadsPolishNames(const std::string& lang) { return lang == "pl"; }

// An item's display name in `lang`, from any record with `Label_en` and `Label_pl`.
template <class Row>
const std::string& DisplayName(const Row& row, const std::string& lang) {
  return ReadsPolishNames(lang) ? row.Label_pl : row.Label_en;
}

// The name column of `lang` ("Label_pl" or "Label_en").
inline std::string NameColumn(const std::string& lang) { return ReadsPolishNames(lang) ? "Label_pl" : "Label_en"; }

// The column the sandbox orders its items by in `lang` (the Polish sort key for Polish).
inline std::string SandboxSortColumn(const std::string& lang) {
  return ReadsPolishNames(lang) ? "Label_pl_sort" : "Label_en";
}

// True for the name columns a statement may splice in.
inline bool IsNameColumnName(const std::string& column) { return column == "Label_en" || column == "Label_pl"; }

// The `Dictionary.Lang` of the descriptions `lang` reads ("pl" or "en").
inline std::string DescriptionLanguage(const std::string& lang) { return ReadsPolishNames(lang) ? "pl" : "en"; }

}  // namespace game
