#include "engine/core/Localization.h"

#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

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
      ++i;
    } else {
      out += cell[i];
    }
  }
  return out;
}

}  // namespace

Localization::Localization() : locales_{{"en", "English"}, {"pl", "Polski"}} {}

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
  // Which column holds each locale; a locale without one falls back to the first column.
  std::vector<int> columnOf(locales_.size(), 1);
  const std::vector<std::string> header = SplitTabs(line);
  for (size_t l = 0; l < locales_.size(); ++l) {
    bool found = false;
    for (size_t c = 1; c < header.size(); ++c)
      if (header[c] == locales_[l].code) {
        columnOf[l] = static_cast<int>(c);
        found = true;
      }
    if (!found) LogError("the string table " + origin + " has no " + locales_[l].name + " texts");
  }
  int lineNumber = 1;
  while (std::getline(lines, line)) {
    ++lineNumber;
    if (line.empty()) continue;
    const std::vector<std::string> cells = SplitTabs(line);
    if (cells.size() < header.size()) {
      LogError(origin + ":" + std::to_string(lineNumber) + ": too few columns; line skipped");
      continue;
    }
    std::vector<std::string> values;
    for (int column : columnOf) values.push_back(Unescape(cells[column]));
    strings_[cells[0]] = std::move(values);
  }
  return true;
}

std::string Localization::Get(const std::string& key) const {
  auto it = strings_.find(key);
  if (it == strings_.end() || it->second.empty()) return key;
  const auto& v = it->second;
  return selected_ < static_cast<int>(v.size()) ? v[selected_] : v.front();
}

std::string Localization::Format(const std::string& key, const std::vector<std::string>& args) const {
  std::string text = Get(key);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
      text.replace(at, mark.size(), args[i]);
  }
  return text;
}

}  // namespace engine
