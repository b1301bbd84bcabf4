/*
 * Opens the help panel at start while its player option still reads 0, and stores 1 when the
 * button is clicked, so later starts leave it closed. SandboxManager::Awake asks SandboxHelpSeen
 * too before scheduling its tip.
 */
#include "game/sandbox/SandboxHelp.h"

#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/database/PlayerOptions.h"
#include "game/kit/PanelFade.h"

namespace game {

bool SandboxHelpSeen(BootScene& boot) { return ReadPlayerOption(boot.dbManager, kOptionSandboxHelpSeen, 0) != 0; }

void SandboxHelp::Start() {
  if (engine::Button* b = ButtonOf(this, btn)) b->onClick.AddListener(this, [this] { OnClick(); });
  BootScene* boot = BootScene::Instance();
  if (boot && !SandboxHelpSeen(*boot)) ShowPanel(panel.get());
}

void SandboxHelp::OnClick() {
  if (BootScene* boot = BootScene::Instance()) WritePlayerOption(boot->dbManager, kOptionSandboxHelpSeen, 1);
  HidePanel(panel.get());
}

}  // namespace game
