#pragma once
// Locales (English at 0, Polish at 1), the selected one with a change notification, a ready
// flag and the string tables.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Resources.h"

namespace engine {

struct Locale {
  std::string code;  // "en", "pl"
  std::string name;
};

class Localization {
 public:
  Localization();
  // Initialisation completes on the first frame, as a platform's would, asynchronously.
  bool IsReady() const { return ready_; }
  void MarkReady() { ready_ = true; }

  const std::vector<Locale>& AvailableLocales() const { return locales_; }
  int SelectedIndex() const { return selected_; }
  const Locale& Selected() const { return locales_[selected_]; }
  // Selects a locale; a change is announced through onLocaleChanged at once.
  void SelectLocale(int index);
  // Called after the selected locale changed (localized texts refresh themselves).
  Event<> onLocaleChanged;

  // Adds a string in every locale (values in locale order).
  void AddString(const std::string& key, std::vector<std::string> values);
  // Reads a compiled string table (a "key" column, then one column per locale code, tab
  // separated, "\n" for a line break) through `read`, from disk when it is empty. False, with
  // one log line, when it cannot be read.
  bool LoadStrings(const std::string& file, const ContentReader& read = {});
  // Adds the strings of a table given as text; `origin` names it in log lines.
  bool AddStringTable(const std::string& text, const std::string& origin);
  // True when the tables hold a string for `key`.
  bool Has(const std::string& key) const { return strings_.count(key) > 0; }
  // The string in the selected locale; the key itself when unknown.
  std::string Get(const std::string& key) const;
  // The string with "{0}", "{1}", ... replaced by `args`.
  std::string Format(const std::string& key, const std::vector<std::string>& args) const;

 private:
  std::vector<Locale> locales_;
  int selected_ = 0;
  bool ready_ = false;
  std::map<std::string, std::vector<std::string>> strings_;
};

}  // namespace engine
