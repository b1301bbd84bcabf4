/*
 * Spreads one configuration over the services and drives the frame queue and the ads each frame.
 */
#include "engine/services/Services.h"

#include <filesystem>

#include "engine/core/Log.h"

namespace engine::services {

void Services::Configure(const ServicesConfig& config) {
  namespace fs = std::filesystem;
  // Tested separately because joining an empty folder with a file name would give a relative path,
  // and so a file in the working directory.
  if (config.dataDir.empty()) {
    consent.SetStorageFile({});
    analytics.SetFile({});
  } else {
    consent.SetStorageFile((fs::path(config.dataDir) / kConsentFileName).string());
    analytics.SetFile((fs::path(config.dataDir) / kAnalyticsFileName).string());
  }
  files.SetFolder(config.dataDir);
  ads.SetSettings(LoadAdSettings(config.adSettingsFile, config.readContent));
  auto mode = ParseAdFillMode(config.adFillMode);
  if (!mode) LogError("ads: unknown fill mode \"" + config.adFillMode + "\"; using \"fill\"");
  ads.SetFillMode(mode.value_or(AdFillMode::Fill));
}

void Services::Update(float dt) {
  // Due completions run first, so the ads advance with their effects already applied.
  queue.Update(dt);
  ads.Update(dt);
}

}  // namespace engine::services
