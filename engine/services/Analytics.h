#pragma once
// Analytics: events with named parameters, appended as JSON lines to a file in the data
// folder once collection is on. The dependency check runs on a worker thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace engine::services {

namespace analytics {
// Predefined events and parameters.
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventScreenView = "screen_view";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterContentType = "content_type";
}  // namespace analytics

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;
};

enum class DependencyStatus { Available, Unavailable };

class AnalyticsService {
 public:
  AnalyticsService() = default;
  ~AnalyticsService();
  AnalyticsService(const AnalyticsService&) = delete;
  AnalyticsService& operator=(const AnalyticsService&) = delete;

  // Where the events go; empty: nowhere (the dependency check then reports unavailable).
  void SetFile(std::string path);
  const std::string& file() const { return file_; }

  // Checks on a worker thread that the event file can be written; `done` runs on that
  // thread, so it must only switch collection on or log.
  void CheckDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Blocks until a running check has finished (tests, shutdown).
  void WaitForDependencyCheck();

  // Off until switched on; safe from any thread.
  void SetCollectionEnabled(bool on) { collecting_.store(on); }
  bool CollectionEnabled() const { return collecting_.load(); }

  // Appends one event while collection is on; dropped otherwise.
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});
  void LogEvent(std::string_view name, std::string_view parameter, int64_t value);
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);

 private:
  std::string file_;
  std::atomic<bool> collecting_{false};
  std::mutex writeMutex_;
  std::thread check_;
};

// The second analytics service: started at boot, sent nothing by the game.
class SessionAnalytics {
 public:
  void Start();
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

// One event as the JSON line written to the file (without the line break).
std::string AnalyticsEventJson(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

}  // namespace engine::services
