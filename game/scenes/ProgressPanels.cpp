/*
 * Builds the confirmation and the notice that go with saving and loading progress, and fills one
 * ProgressFileDialogs component with their panels, texts and buttons. That component lives on the
 * settings panel, while the dialogs are made under the given parent. BuildProgressPanels returns
 * it, and Wire then adds the save and load buttons, which are made elsewhere.
 */
#include "game/scenes/ProgressPanels.h"

#include "game/kit/SceneKit.h"
#include "game/menu/ProgressFileDialogs.h"
#include "game/scenes/SettingsDialog.h"

namespace game {
namespace {
using namespace kit;
constexpr float kButtonWidth = 240;

// Added after the dialog's own back-key handler, so it is the one that takes the key.
void AnswerBackKey(engine::FadingPanel* panel, ProgressFileDialogs* dialogs, void (ProgressFileDialogs::*answer)()) {
  auto* back = panel->gameObject()->AddComponent<ProgressPanelBackKey>();
  back->dialogs = dialogs;
  back->answer = answer;
}
}  // namespace

// Call it on the result of BuildProgressPanels, since dialogs is used without a null check.
void ProgressPanels::Wire(engine::Button* save, engine::Button* load) {
  dialogs->btnSaveProgress = save;
  dialogs->btnLoadProgress = load;
}

ProgressPanels BuildProgressPanels(engine::GameObject* parent, engine::FadingPanel* settings) {
  ProgressPanels parts;
  // Listening from the settings panel: its buttons can only be tapped once it has started.
  parts.dialogs = settings->gameObject()->AddComponent<ProgressFileDialogs>();

  engine::FadingPanel* confirm = AddSettingsDialog(parent, "progressConfirm", "progressConfirmTitle", {640, 680});
  engine::GameObject* room = DialogRoom(confirm);
  parts.dialogs->progressConfirm = confirm;
  AnswerBackKey(confirm, parts.dialogs, &ProgressFileDialogs::CancelLoad);
  parts.dialogs->progressConfirmText =
      AddText(room, "progressConfirmText", Localized("progressConfirmText"), {0, 45}, {580, 380}, OnParchment(30));
  // At x = -140 and 140 with a width of 240, the two buttons leave a gap of 40 between them.
  parts.dialogs->btnProgressCancel =
      AddWideButton(room, "btnProgressCancel", "red", {-140, -250}, kButtonWidth, Localized("progressCancel"));
  parts.dialogs->btnProgressLoad =
      AddWideButton(room, "btnProgressLoad", "green", {140, -250}, kButtonWidth, Localized("progressLoad"));

  engine::FadingPanel* notice = AddSettingsDialog(parent, "progressNotice", "progressNoticeTitle", {600, 520});
  // From here on room means the notice's content, so anything for the confirmation must be added
  // above.
  room = DialogRoom(notice);
  parts.dialogs->progressNotice = notice;
  AnswerBackKey(notice, parts.dialogs, &ProgressFileDialogs::CloseNotice);
  // Starts empty, unlike the confirmation's fixed text; the message is left to the component.
  parts.dialogs->progressNoticeText =
      AddText(room, "progressNoticeText", "", {0, 40}, {540, 260}, OnParchment(32));
  parts.dialogs->btnProgressNoticeOk =
      AddWideButton(room, "btnProgressNoticeOk", "green", {0, -165}, kButtonWidth, Localized("ok"));
  return parts;
}

}  // namespace game
