/*
 * Fills one row of the recipe book from the entries SandboxManager::LoadBook collected, writing
 * each shown cell's recipe pair and result name. An empty book leaves the row untouched.
 */
#include "game/sandbox/SandboxItemVertical.h"

#include "engine/core/GameObject.h"
#include "game/sandbox/SandboxManager.h"

namespace game {

void SandboxItemVertical::SetCell(int k, engine::Button* icon, engine::Text* title, engine::Text* label) {
  icon_[k].Set(icon, gameObject());
  title_[k].Set(title, gameObject());
  label_[k].Set(label, gameObject());
}

void SandboxItemVertical::onUpdateItem(int index) {
  SandboxManager* manager = SandboxManager::Instance();
  if (!manager || manager->GetBookCount() < 1) return;
  for (int k = 0; k < kCells; ++k) {
    // With 7 entries, row 2 covers positions 6, 7 and 8, so only its first cell is shown.
    int p = kCells * index + k;
    bool shown = p < manager->GetBookCount();
    if (shown) {
      if (engine::Text* l = label(k)) l->text = manager->GetBookConnection(p);
      if (engine::Text* t = title(k)) t->text = manager->GetBookLabelLang(p);
    }
    if (engine::Button* b = icon(k)) b->gameObject()->SetActive(shown);
  }
}

}  // namespace game
