#pragma once
// Plays named states: a state steps through picture frames at a frame rate (shown on the
// Image or SpriteRenderer of the same object) and/or calls a function on every frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

struct AnimationState {
  std::string name;
  std::vector<std::string> frames;  // picture resource paths; may be empty
  float frameRate = 12;             // frames per second
  bool loop = false;
  int frameCount = 0;  // length in frames when there are no pictures
  // Called with the frame index each time a frame begins (frame 0 at Play).
  std::function<void(int frame)> onFrame;

  int Length() const { return frames.empty() ? frameCount : static_cast<int>(frames.size()); }
};

class Animator : public Behaviour {
 public:
  // Deactivates the object when a non-looping state ends.
  bool hideOnEnd = false;
  // Played from its start each time the object becomes active (empty: none).
  std::string defaultState;
  // The name of a state that played to its end.
  Event<const std::string&> onFinished;

  void AddState(AnimationState state);
  bool HasState(std::string_view name) const { return Find(name) != nullptr; }
  // Plays the state from its first frame (also when it is already playing).
  // An unknown name is logged and changes nothing.
  void Play(std::string_view name);
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
  const std::string& currentState() const { return current_; }
  int currentFrame() const { return frame_; }

  void OnEnable() override;
  void Update() override;

 private:
  const AnimationState* Find(std::string_view name) const;
  void ShowFrame(const AnimationState& state, int frame);

  std::vector<AnimationState> states_;
  std::string current_;
  bool playing_ = false;
  int frame_ = 0;
  float elapsed_ = 0;
  int plays_ = 0;  // a Play from a frame callback ends the catch-up loop of the old one
};

}  // namespace engine
