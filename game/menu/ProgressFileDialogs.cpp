/*
 * Wires five buttons to a save path and a load path that report through one notice panel. Saving
 * exports the progress and gives the bytes to the file service. Loading picks a file, checks it
 * and parks the result in pending_ until the player answers the question; only ConfirmLoad applies
 * it. A successful load also sets reopenMenu_, which CloseNotice turns into a reload of the menu
 * scene.
 */
#include "game/menu/ProgressFileDialogs.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"
#include "game/boot/Languages.h"
#include "game/kit/PanelFade.h"
#include "game/kit/SceneKit.h"

namespace game {
namespace {

void OnTap(ProgressFileDialogs* owner, engine::Ref<engine::Button>& button, void (ProgressFileDialogs::*handler)()) {
  if (button) button->onClick.AddListener(owner, [owner, handler] { (owner->*handler)(); });
}

}  // namespace

// Damaged and None leave the switch and share the general text, so a refusal without a specific
// reason still gets a message.
std::string ProgressProblemText(ProgressFileProblem problem) {
  switch (problem) {
    case ProgressFileProblem::Foreign: return "progressForeign";
    case ProgressFileProblem::Newer: return "progressNewer";
    case ProgressFileProblem::Truncated: return "progressTruncated";
    case ProgressFileProblem::Damaged:
    case ProgressFileProblem::None: break;
  }
  return "progressDamaged";
}

void ProgressFileDialogs::Start() {
  OnTap(this, btnSaveProgress, &ProgressFileDialogs::SaveToFile);
  OnTap(this, btnLoadProgress, &ProgressFileDialogs::LoadFromFile);
  OnTap(this, btnProgressLoad, &ProgressFileDialogs::ConfirmLoad);
  OnTap(this, btnProgressCancel, &ProgressFileDialogs::CancelLoad);
  OnTap(this, btnProgressNoticeOk, &ProgressFileDialogs::CloseNotice);
}

void ProgressFileDialogs::SaveToFile() {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  const std::optional<std::string> bytes = ExportProgress(*boot);
  if (!bytes) {
    Notice("progressSaveFailed", {std::string(kProgressFileName)});
    return;
  }
  // The callback tests this handle first, so an answer that comes after the component is destroyed
  // is dropped.
  engine::Ref<ProgressFileDialogs> self(this);
  engine().services.files.Save(std::string(kProgressFileName), *bytes,
                               [self](const engine::services::FileSaved& saved) {
                                 if (self) self->Notice(saved.ok ? "progressSaved" : "progressSaveFailed", {saved.where});
                               });
}

void ProgressFileDialogs::LoadFromFile() {
  engine::Ref<ProgressFileDialogs> self(this);
  engine().services.files.Pick(std::string(kProgressFileName), [self](const engine::services::FilePicked& picked) {
    if (!self) return;
    using Outcome = engine::services::FilePicked::Outcome;
    switch (picked.outcome) {
      case Outcome::Picked: self->OnPicked(picked.bytes); break;
      case Outcome::Missing: self->Notice("progressMissing", {picked.where}); break;
      case Outcome::Unreadable: self->Notice("progressUnreadable", {picked.where}); break;
      // Backing out of the picker is the player's own choice, so no notice follows.
      case Outcome::Cancelled: break;
    }
  });
}

void ProgressFileDialogs::OnPicked(const std::string& bytes) {
  BootScene* boot = BootScene::Instance();
  if (!boot) return;
  CheckedProgress checked = CheckProgressFile(*boot, bytes);
  if (!checked.snapshot) {
    engine::LogInfo("Progress file refused: " + checked.detail);
    Notice(ProgressProblemText(checked.problem));
    return;
  }
  // The checked file is only kept here; the stored progress stays as it is until ConfirmLoad.
  // Picking another valid file replaces the one waiting.
  pending_ = std::move(checked.snapshot);
  const ProgressSummary& s = checked.summary;
  if (progressConfirmText)
    kit::Localize(progressConfirmText.get(), "progressConfirmText",
                  {std::to_string(s.levelsDone), std::to_string(s.coins), std::to_string(s.collected),
                   std::to_string(s.discoveries), std::to_string(s.safesOpened), std::to_string(s.streakDay)});
  ShowPanel(progressConfirm.get());
}

void ProgressFileDialogs::ConfirmLoad() {
  BootScene* boot = BootScene::Instance();
  // The first answer empties pending_, so a second tap on the load button finds nothing to apply.
  if (!boot || !pending_) return;
  const bool loaded = ApplyProgress(*boot, *pending_);
  // Emptied whether or not the load worked: after a failure the player has to pick the file again.
  pending_.reset();
  ClosePanelNow(progressConfirm.get());
  if (!loaded) {
    Notice("progressLoadFailed");
    return;
  }
  // As a start would: the collection follows the finished levels, and a safe whose code the
  // file never drew gets one.
  boot->UpdateCollection();
  boot->SetSafeCodes();
  // The loaded settings take effect at once; the rest shows when the menu reopens.
  SelectLanguage(engine().localization, boot->DBGetLanguage());
  const bool music = boot->DBGetSound();
  // Music that already plays is left running, so loading a file with the music on does not restart
  // the track.
  if (music && !engine().audio.IsMusicPlaying()) boot->PlayBackgroundMusic();
  if (!music) boot->StopBackgroundMusic();
  // Set only on the path where the load succeeded, and before the notice whose closing reads it.
  // Notices about saves and refusals close without reloading anything.
  reopenMenu_ = true;
  Notice("progressLoaded");
}

void ProgressFileDialogs::CancelLoad() {
  pending_.reset();
  HidePanel(progressConfirm.get());
}

void ProgressFileDialogs::CloseNotice() {
  HidePanel(progressNotice.get());
  if (reopenMenu_) engine().scenes.LoadScene(kSceneMenu);
  reopenMenu_ = false;
}

void ProgressPanelBackKey::OnBackKey() {
  // Both the target and the handler are set from outside; with either one unset the key does
  // nothing.
  if (dialogs && answer) (dialogs.get()->*answer)();
}

void ProgressFileDialogs::Notice(const std::string& key, std::vector<std::string> args) {
  if (progressNoticeText) kit::Localize(progressNoticeText.get(), key, std::move(args));
  ShowPanel(progressNotice.get());
}

}  // namespace game
