#pragma once
// The platform services of one engine: consent, ads, two analytics services, the review
// prompt and the online core. Local implementations; the game reaches them as
// engine.services.
#include <string>

#include "engine/services/AdService.h"
#include "engine/services/Analytics.h"
#include "engine/services/ConsentService.h"
#include "engine/services/FileExchange.h"
#include "engine/services/FrameQueue.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/ReviewService.h"

namespace engine::services {

struct ServicesConfig {
  std::string dataDir;         // consent answer and analytics events; empty: nothing is stored
  std::string adSettingsFile;  // publisher and ad units (key/value file, content)
  engine::ContentReader readContent;  // how content is read; empty: from disk
  std::string adFillMode = "fill";
};

// Files the services keep in the data folder.
inline constexpr const char* kConsentFileName = "consent.txt";
inline constexpr const char* kAnalyticsFileName = "analytics.jsonl";

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // Points the services at their files; an unknown fill mode is logged and "fill" is used.
  void Configure(const ServicesConfig& config);
  // Runs the completions that are due and advances a shown ad (once per frame).
  void Update(float dt);

  FrameQueue queue;  // declared first: the services post into it
  ConsentService consent{queue};
  AdService ads{queue};
  AnalyticsService analytics;
  SessionAnalytics sessionAnalytics;
  ReviewService review{queue};
  OnlineServices online;
  FileExchange files{queue};
};

}  // namespace engine::services
