/*
 * Steps the current state through its frames by elapsed time. Play resets the clock and shows
 * frame 0; Update then works out which frame is due and shows the ones in between. Callbacks may
 * call Play or Stop midway, so the loop checks plays_ and playing_ before each further step.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

// A state with a known name replaces the old one, so names stay unique.
void Animator::AddState(AnimationState state) {
  for (AnimationState& s : states_)
    if (s.name == state.name) {
      s = std::move(state);
      return;
    }
  states_.push_back(std::move(state));
}

const AnimationState* Animator::Find(std::string_view name) const {
  for (const AnimationState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::Play(std::string_view name) {
  const AnimationState* state = Find(name);
  if (!state) {
    LogErrorOnce("animation:" + std::string(name), "no animation state \"" + std::string(name) + "\" on \"" +
                                                       (gameObject() ? gameObject()->name : std::string()) +
                                                       "\"");
    return;
  }
  ++plays_;
  current_ = state->name;
  playing_ = true;
  elapsed_ = 0;
  frame_ = 0;
  ShowFrame(*state, 0);
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState);
}

void Animator::ShowFrame(const AnimationState& state, int frame) {
  if (frame < static_cast<int>(state.frames.size())) {
    const std::string& picture = state.frames[frame];
    if (auto* image = gameObject()->GetComponent<Image>())
      image->sprite = picture;
    else if (auto* sprite = gameObject()->GetComponent<SpriteRenderer>())
      sprite->sprite = picture;
  }
  if (state.onFrame) state.onFrame(frame);
}

void Animator::Update() {
  if (!playing_) return;
  const AnimationState* state = Find(current_);
  int length = state ? state->Length() : 0;
  // A state with no length or no frame rate stops here without onFinished.
  if (!state || length <= 0 || state->frameRate <= 0) {
    playing_ = false;
    return;
  }
  elapsed_ += engine().time.deltaTime;
  // The small addition lets a product such as 0.99995 count as frame 1 despite float rounding.
  int reached = static_cast<int>(std::floor(elapsed_ * state->frameRate + 1e-4f));
  // Every frame passed is shown in turn so per-frame calls are never skipped.
  int play = plays_;
  while (frame_ < reached && playing_ && play == plays_) {
    int next = frame_ + 1;
    if (next >= length && !state->loop) {
      playing_ = false;
      // Copied because a listener that calls Play overwrites current_.
      std::string finished = current_;
      onFinished.Invoke(finished);
      if (hideOnEnd && play == plays_) gameObject()->SetActive(false);
      return;
    }
    frame_ = next;
    ShowFrame(*state, frame_ % length);
    // Rewinds all three counters by one round to keep them small: with 4 frames at 10 per second,
    // frame 4 becomes 0 and 0.4 seconds come off.
    if (play == plays_ && state->loop && frame_ >= length) {
      frame_ -= length;
      elapsed_ -= static_cast<float>(length) / state->frameRate;
      reached -= length;
    }
  }
}

}  // namespace engine
