#pragma once
// The controls of the settings panel and of the consent panel. Each registers its handler on
// its button when the scene starts and stands on its own: none needs the menu controller.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

// How dimmed a settings switch is while its option is off.
constexpr float kSwitchOffOpacity = 0.3f;
// Shows a settings switch's state: bright while on, dimmed while off.
void ShowSwitch(engine::Button* toggle, bool on);

// The tick on one language's button.
struct LanguageMark {
  std::string lang;
  engine::Ref<engine::Image> mark;
};

// Chooses the interface language: stores it, marks its button and selects its locale, so
// every localized text follows at once.
class ButtonLang : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  std::string lang = "en";  // a language of the string tables
  std::vector<LanguageMark> marks;  // of every language's button
  void Start() override;
  void OnKey();
};

// Switches the music from the stored setting (not from the button's look).
class ButtonSound : public engine::Behaviour {
 public:
  static constexpr float kOffOpacity = kSwitchOffOpacity;
  engine::Ref<engine::Button> btn;
  void Start() override;
  void OnClick();
};

// Switches the sound effects (not the music) from the stored setting.
class ButtonEffects : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
  void OnClick();
};

// Calmer motion on or off: stored, and applied to every scene at once.
class ButtonReduceMotion : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
  void OnClick();
};

// Hides the settings panel and opens the platform's privacy options form.
class ButtonRODO : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> panelSettings;
  void Start() override;
  void hideSettings();
};

// The consent panel's accept button: records consent 1 and allows ads.
class RODOYes : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> panelRODO;
  void Start() override;
  void rodoYes();
};

// The consent panel's refuse button: records consent 0, every time, and withdraws it from ads.
class RODONo : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> panelRODO;
  void Start() override;
  // Named like the accept button's handler, as the consent buttons share one name.
  void rodoYes();
};

// The consent panel's privacy policy button.
class RODOPrivacy : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
  void rodoPrivacy();
};

// The settings panel's privacy policy button.
class ButtonPrivacy : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btn;
  void Start() override;
  void showPrivacy();
};

// The language marks and the music (or effects) button's look for the stored settings.
// (A language no button has marks the first button's.)
void ShowStoredLanguage(const std::vector<LanguageMark>& marks, const std::string& lang);
void ShowStoredSound(engine::Button* sound, bool on);
void ShowReduceMotion(engine::Button* toggle, bool on);

}  // namespace game

namespace game {

// On a panel: while it is shown the back key closes it (at once), and nothing below sees it.
class BackKeyClosesPanel : public engine::Behaviour, public engine::BackKeyHandler {
 public:
  bool IsOpenForBackKey() const override { return gameObject()->activeSelf(); }
  void OnBackKey() override;
};

}  // namespace game
