#include "game/scenes/ProgressPanels.h"

#include "game/kit/SceneKit.h"
#include "game/menu/ProgressFileDialogs.h"
#include "game/scenes/SettingsDialog.h"

namespace game {
namespace {
using namespace kit;
constexpr float kButtonWidth = 240;
}  // namespace

void ProgressPanels::Wire(engine::Button* save, engine::Button* load) {
  dialogs->btnSaveProgress = save;
  dialogs->btnLoadProgress = load;
}

ProgressPanels BuildProgressPanels(engine::GameObject* parent, engine::FadingPanel* settings) {
  ProgressPanels parts;
  // Listening from the settings panel: its buttons can only be tapped once it has started.
  parts.dialogs = settings->gameObject()->AddComponent<ProgressFileDialogs>();
  parts.dialogs->settings = settings;

  engine::FadingPanel* confirm = AddSettingsDialog(parent, "progressConfirm", "progressConfirmTitle", {640, 680});
  engine::GameObject* room = DialogRoom(confirm);
  parts.dialogs->progressConfirm = confirm;
  parts.dialogs->progressConfirmText =
      AddText(room, "progressConfirmText", Localized("progressConfirmText"), {0, 45}, {580, 380}, OnParchment(30));
  parts.dialogs->btnProgressCancel =
      AddWideButton(room, "btnProgressCancel", "red", {-140, -250}, kButtonWidth, Localized("progressCancel"));
  parts.dialogs->btnProgressLoad =
      AddWideButton(room, "btnProgressLoad", "green", {140, -250}, kButtonWidth, Localized("progressLoad"));

  engine::FadingPanel* notice = AddSettingsDialog(parent, "progressNotice", "progressNoticeTitle", {600, 520});
  room = DialogRoom(notice);
  parts.dialogs->progressNotice = notice;
  parts.dialogs->progressNoticeText =
      AddText(room, "progressNoticeText", "", {0, 40}, {540, 260}, OnParchment(32));
  parts.dialogs->btnProgressNoticeOk =
      AddWideButton(room, "btnProgressNoticeOk", "green", {0, -165}, kButtonWidth, Localized("ok"));
  return parts;
}

}  // namespace game
