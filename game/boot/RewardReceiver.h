#pragma once
// What a scene controller offers the reward dispatch: the grant of a watched advertisement.

namespace game {

class RewardReceiver {
 public:
  virtual ~RewardReceiver() = default;
  // The player watched a rewarded advertisement to the end while this scene was active.
  virtual void OnRewardedEarned() = 0;
};

}  // namespace game
