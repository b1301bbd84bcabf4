#pragma once
// The user's consent to advertising: asked once with a form, remembered in the data folder,
// changeable through the privacy options form. Ads may be requested only with consent.
#include <functional>
#include <optional>
#include <string>

#include "engine/services/FrameQueue.h"

namespace engine::services {

enum class ConsentStatus { Unknown, Required, Obtained };
const char* ConsentStatusName(ConsentStatus status);

// What the player picked on the first form.
enum class ConsentFormChoice { Agree, ManageOptions };

// The dialogs of the consent step; the UI implements them, tests fake them.
class ConsentPresenter {
 public:
  virtual ~ConsentPresenter() = default;
  // Shows the consent form; `done` is called once with the player's choice.
  virtual void ShowConsentForm(std::function<void(ConsentFormChoice)> done) = 0;
  // Shows the privacy options with the current answer; `done` gets the new answer, or
  // nullopt when the form was dismissed without one.
  virtual void ShowPrivacyOptions(bool adsAllowed, std::function<void(std::optional<bool>)> done) = 0;
};

// Completion of a consent operation: an error text, or none.
using ConsentDone = std::function<void(std::optional<std::string> error)>;

class ConsentService {
 public:
  explicit ConsentService(FrameQueue& queue) : queue_(queue) {}

  // Where the answer is remembered; empty keeps it in memory for this run only.
  void SetStorageFile(std::string path);
  void SetPresenter(ConsentPresenter* presenter);
  ConsentPresenter* presenter() const { return presenter_; }

  // Reads the remembered answer and, when there is none, shows the consent form.
  // `done` runs on the main thread once the status is known or the form is answered.
  void GatherConsent(ConsentDone done);
  // Shows the privacy options form, which can change the answer.
  void ShowPrivacyOptionsForm(ConsentDone done);
  // Records an answer the player gave elsewhere, with the same effect as on the forms.
  void SetAnswer(bool adsAllowed) { StoreAnswer(adsAllowed); }

  ConsentStatus Status() const { return status_; }
  // True once the player has agreed (in this run or an earlier one).
  bool CanRequestAds() const { return status_ == ConsentStatus::Obtained && adsAllowed_; }

 private:
  void LoadAnswer();
  void StoreAnswer(bool adsAllowed);
  void Finish(const ConsentDone& done, std::optional<std::string> error);

  FrameQueue& queue_;
  ConsentPresenter* presenter_ = nullptr;
  std::string file_;
  ConsentStatus status_ = ConsentStatus::Unknown;
  bool adsAllowed_ = false;
  bool formOpen_ = false;
};

}  // namespace engine::services
