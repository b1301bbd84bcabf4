/*
 * Settles whether ads may be requested, from a remembered answer or from the player's choice on a
 * form. The answer lives in status_ and adsAllowed_ and is copied to a key/value file by
 * StoreAnswer. formOpen_ admits one form at a time, and Finish posts each completion to the frame
 * queue, so callers hear in a later update.
 */
#include "engine/services/ConsentService.h"

#include "engine/core/Log.h"
#include "engine/services/KeyValueFile.h"

namespace engine::services {
namespace {
constexpr const char* kAnswerKey = "ads";
}

const char* ConsentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  return "Unknown";
}

void ConsentService::SetStorageFile(std::string path) {
  file_ = std::move(path);
  // Reset before loading, because LoadAnswer returns early on Obtained and would otherwise keep
  // the answer of the previous file.
  status_ = ConsentStatus::Unknown;
  adsAllowed_ = false;
  LoadAnswer();
}

void ConsentService::SetPresenter(ConsentPresenter* presenter) {
  // A form of the old presenter can no longer answer.
  presenter_ = presenter;
  formOpen_ = false;
}

void ConsentService::LoadAnswer() {
  // An answer already held is not read again, so one that could not be written still counts for
  // this run.
  if (status_ == ConsentStatus::Obtained || file_.empty()) return;
  auto values = ReadKeyValueFile(file_);
  if (!values) return;  // never answered
  auto it = values->find(kAnswerKey);
  if (it == values->end() || (it->second != "granted" && it->second != "denied")) {
    LogError("consent: " + file_ + " holds no valid answer; the player is asked again");
    return;
  }
  // A stored "denied" also becomes Obtained, so the player is not asked again; CanRequestAds tells
  // the two answers apart.
  adsAllowed_ = it->second == "granted";
  status_ = ConsentStatus::Obtained;
}

void ConsentService::StoreAnswer(bool adsAllowed) {
  adsAllowed_ = adsAllowed;
  status_ = ConsentStatus::Obtained;
  if (!file_.empty() && !WriteKeyValueFile(file_, {{kAnswerKey, adsAllowed ? "granted" : "denied"}}))
    LogError("consent: cannot write " + file_ + "; the answer holds for this run only");
}

void ConsentService::Finish(const ConsentDone& done, std::optional<std::string> error) {
  if (done) queue_.Post([done, error] { done(error); });
}

void ConsentService::GatherConsent(ConsentDone done) {
  LoadAnswer();
  if (status_ == ConsentStatus::Obtained) return Finish(done, std::nullopt);
  // Set before the presenter checks, so the status reads Required even when no form can be shown.
  status_ = ConsentStatus::Required;
  if (!presenter_) return Finish(done, "consent form is not available");
  if (formOpen_) return Finish(done, "a consent form is already open");
  // Set before the form is shown, because a presenter may answer inside the call and clear the
  // flag; setting it afterwards would leave it stuck on.
  formOpen_ = true;
  presenter_->ShowConsentForm([this, done](ConsentFormChoice choice) {
    if (choice == ConsentFormChoice::Agree) {
      formOpen_ = false;
      StoreAnswer(true);
      return Finish(done, std::nullopt);
    }
    // "Manage options" leads to the detailed choice; dismissing it leaves consent required.
    if (!presenter_) {
      formOpen_ = false;
      return Finish(done, "privacy options form is not available");
    }
    // formOpen_ stays set between the two forms, so no other form can slip in. Dismissing this one
    // stores nothing and finishes without an error, with the status still Required.
    presenter_->ShowPrivacyOptions(false, [this, done](std::optional<bool> allowed) {
      formOpen_ = false;
      if (allowed) StoreAnswer(*allowed);
      Finish(done, std::nullopt);
    });
  });
}

void ConsentService::ShowPrivacyOptionsForm(ConsentDone done) {
  if (!presenter_) return Finish(done, "privacy options form is not available");
  if (formOpen_) return Finish(done, "a consent form is already open");
  formOpen_ = true;
  // Without an earlier answer the form starts from false. Dismissing it keeps whatever answer was
  // held before.
  presenter_->ShowPrivacyOptions(CanRequestAds(), [this, done](std::optional<bool> allowed) {
    formOpen_ = false;
    if (allowed) StoreAnswer(*allowed);
    Finish(done, std::nullopt);
  });
}

}  // namespace engine::services
