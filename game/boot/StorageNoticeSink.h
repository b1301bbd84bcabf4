#pragma once
// Where the boot tells the player about the game data. The setup plugs in the notices that
// show it; without them (a test's bare boot) nothing is shown and the log still says why.
#include <functional>
#include <string>

#include "game/database/StorageProblem.h"

namespace game {

struct StorageNoticeSink {
  std::function<void(StorageProblem)> cannotSave;   // None hides the notice
  std::function<void(const std::string&)> damaged;  // the file name the damaged copy was kept as
};

}  // namespace game
