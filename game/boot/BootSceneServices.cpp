// Platform services of the application object. Until the service layer is wired in, the
// boot only reports that none is available.
#include "engine/core/Log.h"
#include "game/boot/BootScene.h"

namespace game {

void BootScene::StartAnalytics() { engine::LogInfo("analytics: no service in this build"); }
void BootScene::StartAds() { engine::LogInfo("ads: no service in this build"); }
void BootScene::RequestRewarded(bool) {}
void BootScene::ShowRewarded() {}
void BootScene::LogLevelStart(int, int) {}
void BootScene::LogLevelEnd(int, int) {}
void BootScene::LogScreenView(const std::string&) {}
void BootScene::GetRate() {}

}  // namespace game
