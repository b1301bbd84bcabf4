#pragma once
// The browser's way with files: a save is a download, a pick is the browser's file dialog.
#include <memory>

#include "engine/services/FileExchange.h"

namespace app {

// Null outside the browser build.
std::unique_ptr<engine::services::FileExchange::Backend> MakeWebFileExchange();

}  // namespace app
