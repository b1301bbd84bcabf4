#pragma once
// JSON text for the engine's own writers (scene dumps, analytics lines).
#include <string>
#include <string_view>

namespace engine {

// `text` as a quoted JSON string; UTF-8 passes through, control characters are escaped.
std::string JsonString(std::string_view text);

}  // namespace engine
