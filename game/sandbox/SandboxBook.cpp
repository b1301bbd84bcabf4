/*
 * Refills the recipe list on each opening, hiding the empty note until the count is known.
 */
#include "game/sandbox/SandboxBook.h"

#include "game/sandbox/SandboxManager.h"

namespace game {

void SandboxBook::OnEnable() {
  if (emptyNote) emptyNote->SetActive(false);
  StartCoroutine(Load());
}

engine::Routine SandboxBook::Load() {
  SandboxManager* manager = SandboxManager::Instance();
  if (!manager) co_return;
  manager->LoadBook();
  co_await engine::WaitForSeconds(0.1f);
  // Fetched again because the manager may have gone during the wait.
  manager = SandboxManager::Instance();
  if (!manager || !scrollViewBook) co_return;
  // Rounds up: 7 entries need (7 + 2) / 3 = 3 rows, and 0 entries give 0.
  int rows = (manager->GetBookCount() + kPerRow - 1) / kPerRow;
  scrollViewBook->SetCount(rows);
  scrollViewBook->Refresh();
  if (emptyNote) emptyNote->SetActive(rows == 0);
}

}  // namespace game
