/*
 * Fills one shelf column from the manager's collected items, two per column. The list calls
 * onUpdateItem with a column index, and each slot takes its label and display name from
 * SandboxManager.
 */
#include "game/sandbox/SandboxItemHorizontal.h"

#include "engine/core/GameObject.h"
#include "game/sandbox/SandboxManager.h"

namespace game {
namespace {
void ShowSlot(engine::Image* icon, engine::Text* title, const SandboxManager& manager, int t) {
  const std::string& label = manager.GetCollectedIconLabel(t);
  if (title) title->text = manager.GetCollectedIconLabelLang(t);
  if (icon) {
    // The prefix marks a shelf picture; CreateIcon strips it to get the label back.
    icon->gameObject()->name = "scroll_" + label;
    icon->sprite = "icons/" + label;
  }
}
}  // namespace

void SandboxItemHorizontal::SetViews(engine::Image* iconTop, engine::Text* titleTop,
                                     engine::Image* iconBottom, engine::Text* titleBottom) {
  iconTop_.Set(iconTop, gameObject());
  titleTop_.Set(titleTop, gameObject());
  iconBottom_.Set(iconBottom, gameObject());
  titleBottom_.Set(titleBottom, gameObject());
}

void SandboxItemHorizontal::onUpdateItem(int index) {
  SandboxManager* manager = SandboxManager::Instance();
  if (!manager) return;
  int t = 2 * index;
  ShowSlot(icon_top(), title_top(), *manager, t);
  // With 5 items, column 2 has t = 4: item 4 goes on top, and 5 < 5 fails, so the bottom is
  // hidden.
  bool bottom = t + 1 < manager->currentIcon;
  if (bottom) ShowSlot(icon_bottom(), title_bottom(), *manager, t + 1);
  // Set both ways, because a column hidden for one index may be shown again for another.
  if (engine::Text* title = title_bottom()) title->gameObject()->SetActive(bottom);
  if (engine::Image* icon = icon_bottom()) icon->gameObject()->SetActive(bottom);
  if (engine::Image* plate = plateBottom_.Get(gameObject())) plate->gameObject()->SetActive(bottom);
}

}  // namespace game
