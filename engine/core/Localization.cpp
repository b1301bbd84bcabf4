#include "engine/core/Localization.h"

#include "engine/core/Log.h"

namespace engine {

Localization::Localization() : locales_{{"en", "English"}, {"pl", "Polski"}} {}

void Localization::SelectLocale(int index) {
  if (index < 0 || index >= static_cast<int>(locales_.size())) {
    LogError("no locale at index " + std::to_string(index));
    return;
  }
  selected_ = index;
}

void Localization::AddString(const std::string& key, std::vector<std::string> values) {
  strings_[key] = std::move(values);
}

std::string Localization::Get(const std::string& key) const {
  auto it = strings_.find(key);
  if (it == strings_.end() || it->second.empty()) return key;
  const auto& v = it->second;
  return selected_ < static_cast<int>(v.size()) ? v[selected_] : v.front();
}

}  // namespace engine
