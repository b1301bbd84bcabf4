/*
 * Sends each log line to an installed sink or to stderr, with one mutex guarding both the sink and
 * the keys already reported.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {
std::mutex logMutex;
LogSink sink;
std::unordered_set<std::string> seenKeys;

void Write(LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex);
  if (sink) {
    // Runs with logMutex held, so a sink must not call back into these functions.
    sink(level, line);
    return;
  }
  std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Error ? "[error]" : "[info]",
               static_cast<int>(line.size()), line.data());
}
}  // namespace

void LogInfo(std::string_view line) { Write(LogLevel::Info, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

void LogErrorOnce(const std::string& key, std::string_view line) {
  {
    // Held only for the insert, because Write locks the same non-recursive mutex.
    std::lock_guard lock(logMutex);
    if (!seenKeys.insert(key).second) return;
  }
  Write(LogLevel::Error, line);
}

void SetLogSink(LogSink s) {
  std::lock_guard lock(logMutex);
  sink = std::move(s);
}

void ResetLogOnce() {
  std::lock_guard lock(logMutex);
  seenKeys.clear();
}

}  // namespace engine
