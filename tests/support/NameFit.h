#pragma once
// Item names against the boxes that show them: every name the shipped content has, in every
// language, drawn with the game's real font on the offscreen renderer.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlContext.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Text.h"

namespace game_test {

// The display names of every item of the shipped database, both languages, each once.
inline std::set<std::string> ShippedItemNames() {
  std::set<std::string> names;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(TA_BUILD_DIR "/content/db/game.db", &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    for (const char* table :
         {"StartIconsEasy", "StartIconsSimply", "StartIcons", "StartIconsSandbox", "Collection"})
      for (const char* column : {"Label_en", "Label_pl"}) {
        std::string sql = std::string("SELECT ") + column + " FROM " + table;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) continue;
        while (sqlite3_step(st) == SQLITE_ROW)
          if (auto* text = sqlite3_column_text(st, 0)) names.insert(reinterpret_cast<const char*>(text));
        sqlite3_finalize(st);
      }
  }
  sqlite3_close(db);
  return names;
}

// Fits texts as a 720 x 1280 screen draws them (one canvas unit a pixel).
class NameFitter {
 public:
  explicit NameFitter(engine::Engine& engine) : sdl_(false) {
    std::filesystem::path font = std::filesystem::path(engine.resources.ContentDir()) / "font";
    std::filesystem::create_directories(font);
    std::filesystem::copy_file(TA_BUILD_DIR "/content/font/AsapBold.ttf", font / "AsapBold.ttf",
                               std::filesystem::copy_options::skip_existing);
    screen_ = engine::render::OffscreenScreen::Create(720, 1280);
    if (screen_)
      painter_ = std::make_unique<engine::render::SdlPainter>(screen_->renderer(), engine.resources);
  }
  bool ok() const { return painter_ != nullptr; }

  // `text` as `label` draws it: the size it is fitted to and the extent of its block.
  engine::render::SdlPainter::FittedText Fit(const engine::Text& label, const std::string& text) {
    return painter_->FitText(text, label.transform().Size(), label.Style());
  }

  // Every shipped name in `label`'s box at its style: never below `floor`, never out of the box.
  void ExpectEveryNameFits(const engine::Text& label, float floor, const std::string& where) {
    engine::Vec2 box = label.transform().Size();
    engine::TextStyle style = label.Style();
    std::set<std::string> names = ShippedItemNames();
    ASSERT_GT(names.size(), 100u) << "the shipped names could not be read";
    for (const std::string& name : names) {
      if (name.empty()) continue;  // a retired row names nothing
      auto fit = painter_->FitText(name, box, style);
      EXPECT_GE(fit.size, floor) << where << ": \"" << name << "\" shrinks below the readable size";
      EXPECT_LE(fit.extent.x, box.x + 0.5f) << where << ": \"" << name << "\" is wider than its box";
      EXPECT_LE(fit.extent.y, box.y + 0.5f) << where << ": \"" << name << "\" is taller than its box";
    }
  }

 private:
  engine::render::SdlContext sdl_;
  std::unique_ptr<engine::render::OffscreenScreen> screen_;
  std::unique_ptr<engine::render::SdlPainter> painter_;
};

}  // namespace game_test
