#pragma once
// The consent form (agree / manage options) and the privacy options form (allow / decline),
// on the services canvas above every scene.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/services/ConsentService.h"
#include "engine/ui/BackKeyHandler.h"

namespace engine {
class Text;
}

namespace engine::services::ui {

class ConsentDialogs : public Behaviour, public ConsentPresenter, public BackKeyHandler {
 public:
  // Builds both dialogs (hidden) under `canvas` and registers them with the consent service.
  static ConsentDialogs* Create(GameObject* canvas);

  void ShowConsentForm(std::function<void(ConsentFormChoice)> done) override;
  void ShowPrivacyOptions(bool adsAllowed, std::function<void(std::optional<bool>)> done) override;

  // While either is shown it keeps the back key from the scene; back closes the privacy
  // options unchanged, while the consent form waits for an answer.
  bool IsOpenForBackKey() const override;
  void OnBackKey() override;

  void OnDestroy() override;

 private:
  void Build(GameObject* canvas);
  void AnswerConsent(ConsentFormChoice choice);
  void AnswerPrivacy(std::optional<bool> allowed);

  Ref<GameObject> consent_;
  Ref<GameObject> privacy_;
  Ref<Text> privacyState_;
  std::function<void(ConsentFormChoice)> consentDone_;
  std::function<void(std::optional<bool>)> privacyDone_;
};

}  // namespace engine::services::ui
