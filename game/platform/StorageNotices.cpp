/*
 * Keeps two notices on a canvas of their own, one for failed saving and one for damaged data, and
 * shows them when the storage side reports a problem. Reports arrive through a pair of callbacks
 * that find the canvas by name and pass the problem on. Install has to run first, since without
 * the canvas a report is dropped silently; InstallSink takes care of that itself.
 */
#include "game/platform/StorageNotices.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/SceneKit.h"
#include "game/platform/Widgets.h"

namespace game::platform {

using namespace engine;

// Problems without a text of their own share the general one. None would get it too, so
// ShowCannotSave handles None before asking for an id.
std::string CannotSaveTextId(StorageProblem problem) {
  switch (problem) {
    case StorageProblem::Locked:
      return "saveLocked";
    case StorageProblem::Full:
      return "saveFull";
    case StorageProblem::NoPermission:
      return "saveNoPermission";
    default:
      return "saveFailing";
  }
}

StorageNotices* StorageNotices::Install(Engine& engine) {
  if (StorageNotices* existing = Find(engine)) return existing;
  GameObject* canvas = CreateCanvas(engine, "storageCanvas", kStorageSortingOrder);
  engine.DontDestroyOnLoad(canvas);
  auto* notices = canvas->AddComponent<StorageNotices>();
  notices->Build(canvas);
  return notices;
}

// Both callbacks hold the engine by reference, so the engine must outlive the returned sink.
StorageNoticeSink StorageNotices::InstallSink(Engine& engine) {
  Install(engine);
  // Looked up at each notice: the canvas is the engine's, the sink may outlive a scene.
  return {[&engine](StorageProblem problem) {
            if (StorageNotices* notices = Find(engine)) notices->ShowCannotSave(problem);
          },
          [&engine](const std::string& keptAs) {
            if (StorageNotices* notices = Find(engine)) notices->ShowDamaged(keptAs);
          }};
}

StorageNotices* StorageNotices::Find(Engine& engine) {
  GameObject* canvas = engine.FindAnywhere("storageCanvas");
  return canvas ? canvas->GetComponent<StorageNotices>() : nullptr;
}

void StorageNotices::Build(GameObject* canvas) {
  Dialog cannotSave = AddDialog(canvas, "cannotSavePanel", "cannotSaveCard", "cannotSaveTitle");
  cannotSave_ = cannotSave.layer;
  GameObject* card = cannotSave.card;
  // Only a starting text: ShowCannotSave replaces it with the reason before the panel appears.
  cannotSaveText_ = AddText(card, "cannotSaveText", "saveFailing", {0, 40}, {520, 300}, 32);
  AddButton(card, "btnCannotSaveOk", "ui/btn_green", "ok", {0, -210}, {276, 120},
            [this] { HideCannotSave(); });

  Dialog damaged = AddDialog(canvas, "damagedNotice", "damagedCard", "damagedTitle");
  damaged_ = damaged.layer;
  card = damaged.card;
  damagedText_ = AddText(card, "damagedText", "damagedText", {0, 40}, {520, 300}, 32);
  AddButton(card, "btnDamagedOk", "ui/btn_green", "ok", {0, -210}, {276, 120}, [this] {
    if (GameObject* notice = damaged_.get()) HideLayer(notice);
  });
}

void StorageNotices::ShowCannotSave(StorageProblem problem) {
  // None reports that saving works again, which takes down a panel the player has not closed yet.
  if (problem == StorageProblem::None) {
    HideCannotSave();
    return;
  }
  // If the panel is already up, the new reason replaces the old one and the fade-in starts over.
  if (Text* text = cannotSaveText_.get()) kit::Localize(text, CannotSaveTextId(problem));
  if (GameObject* layer = cannotSave_.get()) ShowLayer(layer);
}

// Can be called at any time, because HideLayer ignores a layer that is not active.
void StorageNotices::HideCannotSave() {
  if (GameObject* layer = cannotSave_.get()) HideLayer(layer);
}

void StorageNotices::ShowDamaged(const std::string& keptAs) {
  // `keptAs` is passed as an argument of the localized text, so the file name appears inside the
  // sentence.
  if (Text* text = damagedText_.get()) kit::Localize(text, "damagedText", {keptAs});
  if (GameObject* layer = damaged_.get()) ShowLayer(layer);
}

bool StorageNotices::IsOpenForBackKey() const {
  return (cannotSave_ && cannotSave_->activeSelf()) || (damaged_ && damaged_->activeSelf());
}

void StorageNotices::OnBackKey() {
  // The later notice is drawn on top and goes first.
  if (damaged_ && damaged_->activeSelf()) {
    // One press closes one notice; with both open, the cannot-save panel stays for the next press.
    HideLayer(damaged_.get());
  } else {
    HideCannotSave();
  }
}

}  // namespace game::platform
