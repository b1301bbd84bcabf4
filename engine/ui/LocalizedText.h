#pragma once
// Keeps the Text of its object showing a string id in the selected locale: it re-reads the
// string as soon as the locale changes, and when it is enabled again.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Text;

class LocalizedText : public Behaviour {
 public:
  LocalizedText() = default;
  explicit LocalizedText(std::string id, std::vector<std::string> arguments = {})
      : key(std::move(id)), args(std::move(arguments)) {}
  LocalizedText(const LocalizedText& o) : Behaviour(o), key(o.key), args(o.args) {}

  std::string key;                // string id in the localisation tables
  std::vector<std::string> args;  // replace "{0}", "{1}", ... in the string

  // Shows another string (and arguments) at once.
  void SetKey(std::string id, std::vector<std::string> arguments = {});
  // Writes the string of the selected locale into the object's Text.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();
  int listener_ = 0;
};

}  // namespace engine
