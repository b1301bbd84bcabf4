#pragma once
// The settings room: rows stacked down a scrolling list, so a new setting is one more line of
// BuildSettingsPanel and the panel fits the shortest screen by scrolling. Switches share a row
// two by two.
#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class SettingsRows {
 public:
  static constexpr float kWidth = 560;
  // Rows go into `content`, the top-anchored content of a scroll view as wide as the rows.
  explicit SettingsRows(engine::GameObject* content) : content_(content) {}

  // An empty row `height` tall below the last; things placed in it are centred on it.
  engine::GameObject* AddRow(const std::string& name, float height);
  // A small heading over the rows that follow.
  void AddHeading(const std::string& name, const std::string& caption);
  // A switch: its picture (the look of its state is its control's), a glyph written on it if
  // given, and the caption beside it.
  engine::Button* AddSwitch(const std::string& name, const std::string& sprite, const std::string& caption,
                            const std::string& glyph = "");
  // A wide button across the row.
  engine::Button* AddWideButton(const std::string& name, const std::string& colour, const std::string& caption);

  float Height() const { return height_; }

 private:
  engine::GameObject* content_;
  float height_ = 0;
  engine::GameObject* switchRow_ = nullptr;  // the row with a free place for a switch
};

}  // namespace game
