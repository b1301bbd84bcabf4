#pragma once
// The settings' progress rows: saving the progress to a file, and loading one after showing
// what it holds and asking. A refused file is told in the player's words and changes nothing;
// a loaded one takes effect at once (language, music) and the menu reopens on it.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Text.h"
#include "game/boot/ProgressTransfer.h"

namespace game {

class ProgressFileDialogs : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnSaveProgress, btnLoadProgress;
  // The question before loading, with what the file holds.
  engine::Ref<engine::FadingPanel> progressConfirm;
  engine::Ref<engine::Text> progressConfirmText;
  engine::Ref<engine::Button> btnProgressLoad, btnProgressCancel;
  // What came of a save or a load.
  engine::Ref<engine::FadingPanel> progressNotice;
  engine::Ref<engine::Text> progressNoticeText;
  engine::Ref<engine::Button> btnProgressNoticeOk;

  void Start() override;
  void SaveToFile();
  void LoadFromFile();
  void ConfirmLoad();
  void CancelLoad();
  void CloseNotice();

 private:
  void OnPicked(const std::string& bytes);
  void Notice(const std::string& key, std::vector<std::string> args = {});

  std::optional<ProgressSnapshot> pending_;  // the checked file awaiting the answer
  bool reopenMenu_ = false;                  // the notice closes onto the loaded progress
};

// On the question or the notice: the back key answers as its button would (cancel; OK,
// which reopens the menu after a load), not by only hiding the panel.
class ProgressPanelBackKey : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  engine::Ref<ProgressFileDialogs> dialogs;
  void (ProgressFileDialogs::*answer)() = nullptr;
  bool IsOpenForBackKey() const override { return gameObject()->activeSelf(); }
  void OnBackKey() override;
};

// The string id telling the player why a file is refused.
std::string ProgressProblemText(ProgressFileProblem problem);

}  // namespace game
