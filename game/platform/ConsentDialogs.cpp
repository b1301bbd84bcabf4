/*
 * Builds two hidden dialogs once, then shows either one when the consent service asks, keeping the
 * callback it was handed until an answer arrives. Buttons and the back key lead to one answer
 * method per dialog, which takes the stored callback, hides the layer and reports the choice. A
 * stored callback therefore marks a question as still open, and each one is called at most once.
 */
#include "game/platform/ConsentDialogs.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kit/SceneKit.h"
#include "game/platform/Widgets.h"

namespace game::platform {

using namespace engine;
using namespace engine::services;

ConsentDialogs* ConsentDialogs::Create(GameObject* canvas) {
  auto* dialogs = canvas->AddComponent<ConsentDialogs>();
  dialogs->Build(canvas);
  canvas->engine().services.consent.SetPresenter(dialogs);
  return dialogs;
}

void ConsentDialogs::Build(GameObject* canvas) {
  Dialog consent = AddDialog(canvas, "consentDialog", "consentCard", "consentTitle");
  consent_ = consent.layer;
  GameObject* card = consent.card;
  AddText(card, "consentText", "consentText", {0, 70}, {500, 260}, 30);
  // Two lines' room: a longer language wraps rather than shrinks out of reading.
  AddText(card, "consentNote", "consentNote", {0, -104}, {540, 70}, 24, Color::Hex(0x7a5a3a));
  // The two answers sit side by side: 276 wide at x -140 and 140, they span -278 to -2 and 2 to
  // 278, a gap of 4.
  AddButton(card, "btnConsentManage", "ui/btn_blue", "consentManage", {-140, -210}, {276, 120},
            [this] { AnswerConsent(ConsentFormChoice::ManageOptions); });
  AddButton(card, "btnConsentAgree", "ui/btn_green", "consentAgree", {140, -210}, {276, 120},
            [this] { AnswerConsent(ConsentFormChoice::Agree); });

  // Its ribbon leaves the corner to the close button.
  Dialog privacy = AddDialog(canvas, "privacyOptions", "privacyCard", "privacyTitle", 440);
  privacy_ = privacy.layer;
  card = privacy.card;
  AddText(card, "privacyText", "privacyText", {0, 90}, {520, 220}, 30);
  privacyState_ =
      AddText(card, "privacyState", "privacyNoAds", {0, -70}, {520, 50}, 30, Color::Hex(0x8a3a1a));
  AddButton(card, "btnPrivacyDecline", "ui/btn_red", "privacyDecline", {-140, -210}, {276, 120},
            [this] { AnswerPrivacy(false); });
  AddButton(card, "btnPrivacyAllow", "ui/btn_green", "privacyAllow", {140, -210}, {276, 120},
            [this] { AnswerPrivacy(true); });
  // The 440 wide ribbon ends at x 220 and this button starts at 282 - 48 = 234; the default width
  // of 560 would reach 280 and run under it.
  AddIconButton(card, "btnPrivacyClose", "ui/btn_close", {282, 290}, {96, 99},
                [this] { AnswerPrivacy(std::nullopt); });
}

void ConsentDialogs::ShowConsentForm(std::function<void(ConsentFormChoice)> done) {
  consentDone_ = std::move(done);
  if (GameObject* layer = consent_.get()) ShowLayer(layer);
}

void ConsentDialogs::ShowPrivacyOptions(bool adsAllowed, std::function<void(std::optional<bool>)> done) {
  privacyDone_ = std::move(done);
  // The dialog is built with the no-ads text, so the current state has to be written at every
  // opening.
  if (privacyState_) kit::Localize(privacyState_.get(), adsAllowed ? "privacyAllowed" : "privacyNoAds");
  if (GameObject* layer = privacy_.get()) ShowLayer(layer);
}

bool ConsentDialogs::IsOpenForBackKey() const {
  return (consent_ && consent_->activeSelf()) || (privacy_ && privacy_->activeSelf());
}

void ConsentDialogs::OnBackKey() {
  if (privacy_ && privacy_->activeSelf()) AnswerPrivacy(std::nullopt);
}

// The member is emptied before the callback runs, so a second tap finds nothing to answer. Calling
// it last lets the callback open the form again without its new request being wiped.
void ConsentDialogs::AnswerConsent(ConsentFormChoice choice) {
  auto done = std::move(consentDone_);
  consentDone_ = nullptr;
  if (!done) return;  // answered already
  if (GameObject* layer = consent_.get()) HideLayer(layer);
  done(choice);
}

// An empty `allowed` means closed without a choice, which the callback can tell apart from a
// refusal (false).
void ConsentDialogs::AnswerPrivacy(std::optional<bool> allowed) {
  auto done = std::move(privacyDone_);
  privacyDone_ = nullptr;
  if (!done) return;
  if (GameObject* layer = privacy_.get()) HideLayer(layer);
  done(allowed);
}

void ConsentDialogs::OnDestroy() {
  auto& consent = engine().services.consent;
  // Unregisters only itself, so a presenter set later stays in place.
  if (consent.presenter() == this) consent.SetPresenter(nullptr);
}

}  // namespace game::platform
