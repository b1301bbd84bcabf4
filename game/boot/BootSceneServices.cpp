// Platform services of the application object: rewarded ads with their consent step,
// analytics, the review prompt and the online-services core. Every completion comes back
// through a weak handle, so a callback that outlives the boot object does nothing.
#include <cstdint>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"
#include "game/boot/RewardReceiver.h"

namespace game {

namespace svc = engine::services;

namespace {
// The controller of the active scene that grants ad rewards: its one live behaviour that
// implements RewardReceiver.
RewardReceiver* ActiveRewardReceiver(engine::Engine& engine) {
  for (engine::Behaviour* b : engine.behaviours()) {
    if (!b || !b->isActiveAndEnabled() || b->gameObject()->IsDestroyPending()) continue;
    if (auto* receiver = dynamic_cast<RewardReceiver*>(b)) return receiver;
  }
  return nullptr;
}

int64_t LevelValue(int levelNumber, int world) { return int64_t{world} * 1000 + levelNumber; }
}  // namespace

// ---- ads and consent ----

void BootScene::StartAds() {
  auto& ads = engine().services.ads;
  ads.SetPauseAppInBackground(true);
  ads.SetRaiseEventsOnMainThread(true);
  ads.SetRequestConfiguration({TestDeviceIds});
  if (!_consentController) _consentController = &engine().services.consent;
  // Consent given in an earlier run: no need to wait for the form.
  if (_consentController->CanRequestAds()) InitializeAds();
  GatherAdsConsent();
}

void BootScene::GatherAdsConsent() {
  if (!_consentController) _consentController = &engine().services.consent;
  engine::LogInfo("Gathering ad consent.");
  engine::Ref<BootScene> self(this);
  _consentController->GatherConsent([self](std::optional<std::string> error) {
    BootScene* boot = self.get();
    if (!boot) return;
    if (error)
      engine::LogError("Failed to gather consent with error: " + *error);
    else
      engine::LogInfo(std::string("Consent status updated: ") +
                      svc::ConsentStatusName(boot->_consentController->Status()));
    if (boot->_consentController->CanRequestAds()) boot->OnAdsAllowed();
  });
}

void BootScene::OnAdsAllowed() {
  InitializeAds();
  // The scene on screen asked for its ad before there was consent; it gets one now.
  if (!rewardedAd) RequestRewarded(false);
}

void BootScene::SetAdsConsent(bool allowed) {
  if (!_consentController) _consentController = &engine().services.consent;
  _consentController->SetAnswer(allowed);
  engine::LogInfo(allowed ? "Ad consent given in the settings." : "Ad consent withdrawn in the settings.");
  if (allowed) OnAdsAllowed();
}

void BootScene::InitializeAds() {
  if (_isInitialized.has_value()) return;
  _isInitialized = false;
  engine::LogInfo("Initializing the ad service.");
  engine::Ref<BootScene> self(this);
  engine().services.ads.Initialize([self](std::optional<svc::AdInitStatus> status) {
    BootScene* boot = self.get();
    if (!boot) return;
    if (!status) {
      engine::LogError("Ad service initialization failed.");
      boot->_isInitialized.reset();
      return;
    }
    for (const auto& adapter : status->adapters)
      engine::LogInfo("Adapter " + adapter.name + " is " + adapter.state);
    engine::LogInfo("Ad service initialization complete.");
    boot->_isInitialized = true;
  });
}

void BootScene::OpenPrivacyOptions() {
  if (!_consentController) _consentController = &engine().services.consent;
  engine::Ref<BootScene> self(this);
  _consentController->ShowPrivacyOptionsForm([self](std::optional<std::string> error) {
    if (error)
      engine::LogError("Failed to show consent privacy form with error: " + *error);
    else
      engine::LogInfo("Privacy form opened successfully.");
    if (BootScene* boot = self.get(); boot && boot->_consentController->CanRequestAds()) boot->OnAdsAllowed();
  });
}

void BootScene::RequestRewarded(bool isSandbox) {
  if (rewardedAd) {
    engine::LogInfo("Destroying rewarded ad.");
    rewardedAd->Destroy();
    rewardedAd.reset();
  }
  // The player's consent answer decides whether ads may be requested at all.
  if (_consentController && !_consentController->CanRequestAds()) {
    engine::LogInfo("Rewarded ad not requested: no consent to show ads.");
    return;
  }
  auto& ads = engine().services.ads;
  const std::string& unit = isSandbox ? ads.settings().sandboxUnit : ads.settings().generalUnit;
  engine::Ref<BootScene> self(this);
  ads.LoadRewarded(unit, svc::AdRequest{},
                   [self, isSandbox](std::shared_ptr<svc::RewardedAd> ad, std::optional<svc::AdError> error) {
                     BootScene* boot = self.get();
                     if (!boot) {
                       if (ad) ad->Destroy();
                       return;
                     }
                     if (error) {
                       engine::LogError("Rewarded ad failed to load an ad with error : " + error->message);
                       return;
                     }
                     if (!ad) return;
                     engine::LogInfo("Rewarded ad loaded with response : " + ad->ResponseInfo());
                     // Two loads in flight (a level, then the sandbox): the newer ad replaces the
                     // older, unless the older is on screen, whose reward must still arrive.
                     if (boot->rewardedAd && boot->rewardedAd->showing()) {
                       ad->Destroy();
                       return;
                     }
                     if (boot->rewardedAd) boot->rewardedAd->Destroy();
                     boot->rewardedAd = ad;
                     boot->AttachAdHandlers(*ad, isSandbox);
                   });
}

void BootScene::AttachAdHandlers(svc::RewardedAd& ad, bool isSandbox) {
  // Paid, impression, click and opened need nothing; closing or failing to show loads the
  // next ad for the same unit at once.
  engine::Ref<BootScene> self(this);
  auto next = [self, isSandbox] {
    if (BootScene* boot = self.get()) boot->RequestRewarded(isSandbox);
  };
  ad.onClosed = next;
  ad.onFailedToShow = [next](const svc::AdError&) { next(); };
}

bool BootScene::CanShowRewarded() {
  if (!_consentController) _consentController = &engine().services.consent;
  return _consentController->CanRequestAds() && rewardedAd && rewardedAd->CanShowAd();
}

void BootScene::ShowRewarded() {
  // An ad loaded before the player withdrew consent stays unshown.
  if (!CanShowRewarded()) {
    if (rewardedAd && rewardedAd->CanShowAd())
      engine::LogInfo("Rewarded ad not shown: no consent to show ads.");
    return;
  }
  engine::Ref<BootScene> self(this);
  rewardedAd->Show([self](const svc::AdReward&) {
    // The reward's amount and type are the network's; each scene grants its own.
    if (BootScene* boot = self.get()) boot->DispatchReward();
  });
}

void BootScene::DispatchReward() {
  if (RewardReceiver* receiver = ActiveRewardReceiver(engine())) receiver->OnRewardedEarned();
}

// ---- analytics ----

void BootScene::StartAnalytics() {
  auto& services = engine().services;
  svc::AnalyticsService* analytics = &services.analytics;
  // Completes on a worker thread: it only switches collection on (an atomic flag). The
  // service joins that thread before it goes, so the pointer outlives the check.
  analytics->CheckDependenciesAsync([analytics](svc::DependencyStatus status) {
    if (status == svc::DependencyStatus::Available) analytics->SetCollectionEnabled(true);
  });
  services.sessionAnalytics.Start();
  reviewClient = &services.review;
}

void BootScene::LogLevelStart(int levelNumber, int world) {
  auto& analytics = engine().services.analytics;
  analytics.LogEvent(svc::analytics::kEventLevelStart, svc::analytics::kParameterLevel,
                     LevelValue(levelNumber, world));
  if (levelNumber == 12) analytics.LogEvent("level_12_start");
}

void BootScene::LogLevelEnd(int levelNumber, int world) {
  engine().services.analytics.LogEvent(svc::analytics::kEventLevelEnd, svc::analytics::kParameterLevel,
                                       LevelValue(levelNumber, world));
}

void BootScene::LogScreenView(const std::string& contentType) {
  engine().services.analytics.LogEvent(svc::analytics::kEventScreenView,
                                       svc::analytics::kParameterContentType, contentType);
}

// ---- online-services core ----

void BootScene::Initialize(std::function<void()> onSuccess, std::function<void(const std::string&)> onError) {
  // The task's end, in whatever state, counts as success; only a refused start is an error.
  auto refused = engine().services.online.InitializeAsync({"production"}, [onSuccess] {
    if (onSuccess) onSuccess();
  });
  if (refused && onError) onError(*refused);
}

void BootScene::OnSuccess() { engine::LogInfo("Online services initialized."); }

void BootScene::OnError(const std::string& message) {
  engine::LogError("Online services failed to initialize: " + message + ".");
}

// ---- in-app review ----

void BootScene::GetRate() { StartCoroutine(Rating()); }

engine::Routine BootScene::Rating() {
  if (!reviewClient) co_return;
  auto request = reviewClient->RequestReviewFlow();
  // A named wait: g++ 12 destroys a lambda temporary inside co_await twice, which breaks
  // the shared_ptr it captures.
  engine::WaitUntil requested([request] { return request->isDone; });
  co_await requested;
  if (request->error) co_return;  // silent: no review this time
  reviewTicket = request->result;
  StartCoroutine(RatingFlow());
}

engine::Routine BootScene::RatingFlow() {
  if (!reviewClient || !reviewTicket) co_return;
  auto launch = reviewClient->LaunchReviewFlow(*reviewTicket);
  engine::WaitUntil launched([launch] { return launch->isDone; });
  co_await launched;
  // The outcome is not recorded.
  reviewTicket.reset();
}

}  // namespace game
