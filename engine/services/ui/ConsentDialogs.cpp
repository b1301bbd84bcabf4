/*
 * Builds two hidden dialogs and acts as the consent service's presenter. Each Show call stores a
 * callback and reveals its layer; a button or the back key then goes through the matching Answer
 * method, which hides the layer and hands over the choice. The stored callback doubles as the mark
 * that a question is still open.
 */
#include "engine/services/ui/ConsentDialogs.h"

#include "engine/core/Engine.h"
#include "engine/services/ui/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::services::ui {

ConsentDialogs* ConsentDialogs::Create(GameObject* canvas) {
  auto* dialogs = canvas->AddComponent<ConsentDialogs>();
  dialogs->Build(canvas);
  canvas->engine().services.consent.SetPresenter(dialogs);
  return dialogs;
}

void ConsentDialogs::Build(GameObject* canvas) {
  const Color dim = Color::Hex(0x0c0816, 0.7f);

  GameObject* consent = AddLayer(canvas, "consentDialog", dim);
  consent_ = consent;
  GameObject* card = AddImage(consent, "consentCard", "ui/panel_medium", {0, 0})->gameObject();
  AddRibbon(card, "Your privacy", {0, 290});
  AddText(card, "consentText",
          "This game is free because of ads. You choose when to watch one, for coins or an extra "
          "try. Do you agree that we show you rewarded ads and measure them?",
          {0, 70}, {500, 260}, 30);
  AddText(card, "consentNote", "You can change this any time in the settings.", {0, -100}, {500, 40}, 24,
          Color::Hex(0x7a5a3a));
  // The button callbacks capture `this`, so the buttons must not be tapped after this component is
  // gone. Create puts both on the same canvas.
  AddButton(card, "btnConsentManage", "ui/btn_blue", "Manage options", {-140, -210}, {276, 120},
            [this] { AnswerConsent(ConsentFormChoice::ManageOptions); });
  AddButton(card, "btnConsentAgree", "ui/btn_green", "Agree", {140, -210}, {276, 120},
            [this] { AnswerConsent(ConsentFormChoice::Agree); });

  GameObject* privacy = AddLayer(canvas, "privacyOptions", dim);
  privacy_ = privacy;
  card = AddImage(privacy, "privacyCard", "ui/panel_medium", {0, 0})->gameObject();
  AddRibbon(card, "Privacy options", {0, 290});
  AddText(card, "privacyText",
          "Rewarded ads are shown only when you allow them. If you decline, the game shows no ads "
          "and offers that need one stay closed.",
          {0, 90}, {520, 220}, 30);
  // Left empty here, since ShowPrivacyOptions writes the current setting on each opening.
  privacyState_ = AddText(card, "privacyState", "", {0, -70}, {520, 50}, 30, Color::Hex(0x8a3a1a));
  AddButton(card, "btnPrivacyDecline", "ui/btn_red", "Decline", {-140, -210}, {276, 120},
            [this] { AnswerPrivacy(false); });
  AddButton(card, "btnPrivacyAllow", "ui/btn_green", "Allow ads", {140, -210}, {276, 120},
            [this] { AnswerPrivacy(true); });
  // Closing passes nullopt, which means "leave the setting as it is" and differs from false, an
  // explicit refusal.
  AddIconButton(card, "btnPrivacyClose", "ui/btn_close", {270, 260}, {128, 132},
                [this] { AnswerPrivacy(std::nullopt); });
}

void ConsentDialogs::ShowConsentForm(std::function<void(ConsentFormChoice)> done) {
  // Stored before the layer appears, because an answer without a stored callback is ignored. A
  // second call replaces a callback that is still waiting.
  consentDone_ = std::move(done);
  if (GameObject* layer = consent_.get()) ShowLayer(layer);
}

void ConsentDialogs::ShowPrivacyOptions(bool adsAllowed, std::function<void(std::optional<bool>)> done) {
  privacyDone_ = std::move(done);
  if (privacyState_) privacyState_->text = adsAllowed ? "Now: ads allowed" : "Now: no ads";
  if (GameObject* layer = privacy_.get()) ShowLayer(layer);
}

bool ConsentDialogs::IsOpenForBackKey() const {
  // HideLayer deactivates a layer only after its fade, so the back key stays held until the dialog
  // has left the screen.
  return (consent_ && consent_->activeSelf()) || (privacy_ && privacy_->activeSelf());
}

void ConsentDialogs::OnBackKey() {
  // An open consent form gets no answer here: the key is swallowed and the form stays. During the
  // fade-out of the privacy form, AnswerPrivacy finds no callback and does nothing.
  if (privacy_ && privacy_->activeSelf()) AnswerPrivacy(std::nullopt);
}

void ConsentDialogs::AnswerConsent(ConsentFormChoice choice) {
  // The callback is taken out first, so a second tap during the fade-out cannot answer twice. The
  // explicit null is needed because a moved-from std::function has an unspecified value.
  auto done = std::move(consentDone_);
  consentDone_ = nullptr;
  if (!done) return;  // answered already
  if (GameObject* layer = consent_.get()) HideLayer(layer);
  // Runs last: the callback may open a form again, and its new callback must not be cleared or its
  // layer hidden by this call.
  done(choice);
}

// Same order as AnswerConsent: take the callback, hide, then report.
void ConsentDialogs::AnswerPrivacy(std::optional<bool> allowed) {
  auto done = std::move(privacyDone_);
  privacyDone_ = nullptr;
  if (!done) return;
  if (GameObject* layer = privacy_.get()) HideLayer(layer);
  done(allowed);
}

void ConsentDialogs::OnDestroy() {
  auto& consent = engine().services.consent;
  // Unregisters only itself, so a presenter set later by someone else is kept.
  if (consent.presenter() == this) consent.SetPresenter(nullptr);
}

}  // namespace engine::services::ui
