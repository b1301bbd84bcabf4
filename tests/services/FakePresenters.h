#pragma once
// Stand-ins for the service dialogs: they record what was shown and let a test answer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Services.h"

namespace engine {
class Localization;
}

namespace testing_services {

using namespace engine::services;

struct FakeAdOverlay : AdPresenter {
  bool open = false;
  bool rewardShown = false;
  float countdown = -1;
  std::function<void()> closeTap;
  bool OpenAd(const AdView&, std::function<void()> onCloseTapped) override {
    open = true;
    rewardShown = false;
    closeTap = std::move(onCloseTapped);
    return true;
  }
  void SetCountdown(float s) override { countdown = s; }
  void SetRewardEarned() override { rewardShown = true; }
  void CloseAd() override { open = false; }
  void TapClose() { closeTap(); }
};

struct FakeConsentForms : ConsentPresenter {
  std::vector<std::string> shown;
  std::function<void(ConsentFormChoice)> form;
  std::function<void(std::optional<bool>)> options;
  bool optionsShownAllowed = false;
  void ShowConsentForm(std::function<void(ConsentFormChoice)> done) override {
    shown.push_back("consent");
    form = std::move(done);
  }
  void ShowPrivacyOptions(bool adsAllowed, std::function<void(std::optional<bool>)> done) override {
    shown.push_back("privacy");
    optionsShownAllowed = adsAllowed;
    options = std::move(done);
  }
};

struct FakeStarDialog : ReviewPresenter {
  int shown = 0;
  std::function<void(int)> answer;
  void ShowReviewDialog(std::function<void(int)> done) override {
    ++shown;
    answer = std::move(done);
  }
};

// Captures the developer log for the lifetime of the object.
struct LogCapture {
  std::vector<std::string> lines;  // "I: text" or "E: text"
  LogCapture() {
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      lines.push_back((level == engine::LogLevel::Error ? "E: " : "I: ") + std::string(line));
    });
  }
  ~LogCapture() { engine::SetLogSink(nullptr); }
  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  bool HasPrefix(const std::string& prefix) const {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

// Loads the shipped interface texts, as the game does at start.
void LoadShippedTexts(engine::Localization& localization);

// A fresh folder under the system temp dir, removed at the end of the test.
struct TempDir {
  std::string path;
  TempDir();
  ~TempDir();
};

}  // namespace testing_services
