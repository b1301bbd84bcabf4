#pragma once
// When the game asks for a rating. A player who rated, or put it off twice, is not asked
// again; both are stored, so a restart or a content update changes nothing.
namespace game {

class BootScene;

inline constexpr int kRatingLaterLimit = 2;

bool ShouldAskForRating(BootScene& boot);
// The player gave a rating (any number of stars).
void RememberRated(BootScene& boot);
// The player chose "not now" (or closed the panel).
void RememberRatingLater(BootScene& boot);

}  // namespace game
