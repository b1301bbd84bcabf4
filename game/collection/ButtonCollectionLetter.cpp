/*
 * Turns a tap on a letter into a filled grid. It reads the letter's items and, separately, the
 * found ones, matches the two by label, and hands the resulting entries to the grid before telling
 * the manager which button was chosen.
 */
#include "game/collection/ButtonCollectionLetter.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/boot/BootScene.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionReads.h"
#include "game/database/ItemNames.h"
#include "game/database/model/PolishSort.h"

namespace game {

void ButtonCollectionLetter::Start() {
  if (!btn) btn = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
  if (btn) btn->onClick.AddListener(this, [this] { OnKey(); });
  // With the keys of the buttons distinct, one button at most lists itself here, so the shared
  // grid is filled once.
  if (key == startKey) OnKey();
}

void ButtonCollectionLetter::OnKey() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  if (letter) letter->text = key;
  const std::string lang = boot->DBGetLanguage();
  const std::string column = NameColumn(lang);
  const std::vector<std::string> collected = boot->DBGetCollection(column, key);
  std::vector<CollectionEntry> entries;
  for (const Collection& row : boot->DBGetIconsByLetter(column, key)) {
    bool found = std::find(collected.begin(), collected.end(), row.Label) != collected.end();
    entries.push_back({row.Label, DisplayName(row, lang), found});
  }
  // The database orders by bytes, which puts "Muzeum" before "Mąka"; Polish readers expect
  // their alphabet, as on the sandbox shelf. Equal keys keep the database's order.
  if (ReadsPolishNames(lang)) {
    std::stable_sort(entries.begin(), entries.end(), [](const CollectionEntry& a, const CollectionEntry& b) {
      return PolishSortKey(a.name) < PolishSortKey(b.name);
    });
  }
  if (grid) grid->Show(std::move(entries));
  // This must come after Show: the manager decides whether to show its empty text from the entries
  // the grid holds by now.
  if (CollectionManager* manager = CollectionManager::Instance()) manager->ShowChosenLetter(this);
}

}  // namespace game
