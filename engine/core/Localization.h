#pragma once
// Locales (English at 0, Polish at 1), the selected one, a ready flag and string tables.
#include <map>
#include <string>
#include <vector>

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
  void SelectLocale(int index);

  // Adds a string in every locale (values in locale order).
  void AddString(const std::string& key, std::vector<std::string> values);
  // The string in the selected locale; the key itself when unknown.
  std::string Get(const std::string& key) const;

 private:
  std::vector<Locale> locales_;
  int selected_ = 0;
  bool ready_ = false;
  std::map<std::string, std::vector<std::string>> strings_;
};

}  // namespace engine
