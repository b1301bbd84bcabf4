#pragma once
// The developer log: plain text lines at information or error level.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

// Writes one line to the developer log (stderr unless a sink is set).
void LogInfo(std::string_view line);
void LogError(std::string_view line);
// Writes `line` once per distinct `key` for the whole run (missing pictures and the like).
void LogErrorOnce(const std::string& key, std::string_view line);

// Replaces where lines go; tests use it to capture the log. Pass nullptr to restore stderr.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);
// Forgets which keys LogErrorOnce has seen (a fresh engine starts a fresh log).
void ResetLogOnce();

}  // namespace engine
