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

namespace game::platform {

class ConsentDialogs : public engine::Behaviour, public engine::services::ConsentPresenter, public engine::BackKeyHandler {
 public:
  // Builds both dialogs (hidden) under `canvas` and registers them with the consent service.
  static ConsentDialogs* Create(engine::GameObject* canvas);

  void ShowConsentForm(std::function<void(engine::services::ConsentFormChoice)> done) override;
  void ShowPrivacyOptions(bool adsAllowed, std::function<void(std::optional<bool>)> done) override;

  // While either is shown it keeps the back key from the scene; back closes the privacy
  // options unchanged, while the consent form waits for an answer.
  bool IsOpenForBackKey() const override;
  void OnBackKey() override;

  void OnDestroy() override;

 private:
  void Build(engine::GameObject* canvas);
  void AnswerConsent(engine::services::ConsentFormChoice choice);
  void AnswerPrivacy(std::optional<bool> allowed);

  engine::Ref<engine::GameObject> consent_;
  engine::Ref<engine::GameObject> privacy_;
  engine::Ref<engine::Text> privacyState_;
  std::function<void(engine::services::ConsentFormChoice)> consentDone_;
  std::function<void(std::optional<bool>)> privacyDone_;
};

}  // namespace game::platform
