/*
 * Appends events to a file as JSON lines and checks on a worker thread that this file can be
 * opened. An event is written only when collection is on and a path is set. writeMutex_ guards
 * changes of the path and the appends, while the collection flag is atomic so that the check's
 * completion can switch it from the worker.
 */
#include "engine/services/Analytics.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Background.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace engine::services {
namespace {}  // namespace

std::string AnalyticsEventJson(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  std::string out = "{\"event\":";
  out += JsonString(name);
  out += ",\"params\":{";
  bool first = true;
  for (const auto& p : parameters) {
    if (!first) out += ',';
    first = false;
    out += JsonString(p.name);
    out += ':';
    if (auto* i = std::get_if<int64_t>(&p.value)) {
      out += std::to_string(*i);
    } else if (auto* d = std::get_if<double>(&p.value)) {
      char buf[32];
      // Seventeen significant digits let a double be read back exactly, so 0.1 is written as
      // 0.10000000000000001.
      std::snprintf(buf, sizeof buf, "%.17g", *d);
      out += buf;
    } else {
      out += JsonString(std::get<std::string>(p.value));
    }
  }
  out += "}}";
  return out;
}

// Destroying a std::thread that is still joinable terminates the program, so the worker is joined
// first.
AnalyticsService::~AnalyticsService() { WaitForDependencyCheck(); }

void AnalyticsService::SetFile(std::string path) {
  std::lock_guard lock(writeMutex_);
  file_ = std::move(path);
}

void AnalyticsService::CheckDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Assigning over a joinable std::thread would also terminate, so an earlier check has to finish
  // before check_ is replaced.
  WaitForDependencyCheck();
  std::string file;
  {
    std::lock_guard lock(writeMutex_);
    // The worker gets its own copy of the path, so a later SetFile does not affect a check already
    // running.
    file = file_;
  }
  check_ = StartBackground([file, done = std::move(done)] {
    bool ok = false;
    if (!file.empty()) {
      std::error_code ec;
      auto dir = std::filesystem::path(file).parent_path();
      if (!dir.empty()) std::filesystem::create_directories(dir, ec);
      // Append mode creates a missing file and keeps the contents of an existing one. A folder
      // that could not be created shows up here as a failed open.
      ok = static_cast<bool>(std::ofstream(file, std::ios::app));
    }
    if (done) done(ok ? DependencyStatus::Available : DependencyStatus::Unavailable);
  });
}

void AnalyticsService::WaitForDependencyCheck() {
  // A thread cannot join itself, so a wait made from inside `done` returns at once.
  if (check_.joinable() && check_.get_id() != std::this_thread::get_id()) check_.join();
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (!CollectionEnabled()) return;
  std::string line = AnalyticsEventJson(name, parameters) + "\n";
  std::lock_guard lock(writeMutex_);
  if (file_.empty()) return;
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line;
  if (!out) LogErrorOnce("analytics:" + file_, "analytics: cannot append to " + file_);
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, int64_t value) {
  LogEvent(name, {{std::string(parameter), value}});
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
  LogEvent(name, {{std::string(parameter), std::string(value)}});
}

void SessionAnalytics::Start() {
  if (started_) return;
  started_ = true;
  LogInfo("session analytics started");
}

}  // namespace engine::services
