/*
 * Holds texts by key with one value per locale and looks them up in the selected one. LoadStrings
 * reads a file and passes its text to AddStringTable, which merges the rows and then replaces the
 * locale list from the header. Column order ties the two together: a locale's index is also the
 * index of its value in a row.
 */
#include "engine/core/Localization.h"

#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Gives at least one cell, even for an empty line, so callers may use front(); a trailing tab adds
// an empty last cell.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return cells;
    start = tab + 1;
  }
}

// "\n" is a line break, "\\" a backslash.
std::string Unescape(const std::string& cell) {
  std::string out;
  out.reserve(cell.size());
  for (size_t i = 0; i < cell.size(); ++i) {
    if (cell[i] == '\\' && i + 1 < cell.size() && (cell[i + 1] == 'n' || cell[i + 1] == '\\')) {
      out += cell[i + 1] == 'n' ? '\n' : '\\';
      // Skips the second character of the pair, so an escaped backslash followed by n stays a
      // backslash and an n.
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

}  // namespace

// The key whose text names each language in its own words.
constexpr const char* kLanguageNameKey = "language";

// Starts with one locale so that Selected() has an entry at index 0.
Localization::Localization() : locales_{{"en", "English"}} {}

void Localization::SetLocales(std::vector<Locale> locales) {
  if (locales.empty()) return;
  locales_ = std::move(locales);
  // The choice is kept by index, not by code, and onLocaleChanged isn't called here.
  if (selected_ >= static_cast<int>(locales_.size())) selected_ = 0;
}

int Localization::FindLocale(const std::string& code) const {
  for (size_t i = 0; i < locales_.size(); ++i)
    if (locales_[i].code == code) return static_cast<int>(i);
  return -1;
}

void Localization::SelectLocale(int index) {
  if (index < 0 || index >= static_cast<int>(locales_.size())) {
    LogError("no locale at index " + std::to_string(index));
    return;
  }
  if (index == selected_) return;
  selected_ = index;
  onLocaleChanged.Invoke();
}

void Localization::AddString(const std::string& key, std::vector<std::string> values) {
  strings_[key] = std::move(values);
}

bool Localization::LoadStrings(const std::string& file, const ContentReader& read) {
  std::string text;
  if (!(read ? read(file, text) : ReadDiskFile(file, text))) {
    LogError("cannot read the string table " + file + "; texts show their keys");
    return false;
  }
  return AddStringTable(text, file);
}

bool Localization::AddStringTable(const std::string& text, const std::string& origin) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || SplitTabs(line).front() != "key") {
    LogError("the string table " + origin + " has no header line; texts show their keys");
    return false;
  }
  const std::vector<std::string> header = SplitTabs(line);
  if (header.size() < 2) {
    LogError("the string table " + origin + " has no language column; texts show their keys");
    return false;
  }
  int lineNumber = 1;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    const std::vector<std::string> cells = SplitTabs(line);
    // A full row is needed because the loop below reads a cell for each header column; extra cells
    // are ignored.
    if (cells.size() < header.size()) {
      LogError(origin + ":" + std::to_string(lineNumber) + ": too few columns; line skipped");
      continue;
    }
    std::vector<std::string> values;
    for (size_t column = 1; column < header.size(); ++column) values.push_back(Unescape(cells[column]));
    // A key seen again replaces its earlier values, also those from another table.
    strings_[cells[0]] = std::move(values);
  }
  std::vector<Locale> locales;
  const auto names = strings_.find(kLanguageNameKey);
  for (size_t column = 1; column < header.size(); ++column) {
    // Column 0 holds keys, so values sit one lower than their column; a language without a name
    // shows its code.
    const bool named = names != strings_.end() && column - 1 < names->second.size();
    locales.push_back({header[column], named ? names->second[column - 1] : header[column]});
  }
  SetLocales(std::move(locales));
  return true;
}

std::string Localization::Get(const std::string& key) const { return GetIn(key, selected_); }

std::string Localization::GetIn(const std::string& key, int locale) const {
  auto it = strings_.find(key);
  if (it == strings_.end() || it->second.empty()) return key;
  const auto& v = it->second;
  // An index outside the row falls back to the first locale's value.
  return locale >= 0 && locale < static_cast<int>(v.size()) ? v[locale] : v.front();
}

std::string Localization::Format(const std::string& key, const std::vector<std::string>& args) const {
  std::string text = Get(key);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on after the inserted text, so an argument that contains its own mark can't
    // loop forever.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

}  // namespace engine
