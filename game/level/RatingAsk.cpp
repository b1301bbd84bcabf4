/*
 * Decides from two stored values whether to ask: no rating may be recorded, and the count of
 * postponements must be below the limit.
 */
#include "game/level/RatingAsk.h"

#include "game/boot/BootScene.h"
#include "game/database/PlayerOptions.h"

namespace game {

bool ShouldAskForRating(BootScene& boot) {
  return boot.DBGetRating() == 0 && ReadPlayerOption(boot.dbManager, kOptionRatingLater, 0) < kRatingLaterLimit;
}

void RememberRated(BootScene& boot) { boot.DBSetRated(); }

void RememberRatingLater(BootScene& boot) {
  const int times = ReadPlayerOption(boot.dbManager, kOptionRatingLater, 0);
  WritePlayerOption(boot.dbManager, kOptionRatingLater, times + 1);
}

}  // namespace game
