#pragma once
// What lies between a screen's top and bottom bars (the anvil and its ring, the world cards,
// a grid) on a screen of any shape: centred in the safe room between the bars, and shrunk
// on screens too short for it (a tablet), so nothing is cut or hidden under a bar. On the
// 720 x 1280 reference screen nothing moves.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScreenFollower.h"

namespace game::kit {

// What the bars take from the top and bottom of the reference screen (canvas units).
struct Bars {
  float top = 0, bottom = 0;
};

// Where a reference height goes and how much the room shrinks on a safe rectangle
// (canvas units about the screen's centre).
struct MiddlePlacement {
  float roomMiddle = 0, referenceMiddle = 0, scale = 1;
  float room = 0;            // the room's height between the bars
  float roomTop = 0;         // the room's upper edge
  bool heightBound = false;  // shrunk because the room is short, not because the screen is narrow
  float Y(float referenceY) const { return roomMiddle + (referenceY - referenceMiddle) * scale; }
};
MiddlePlacement PlaceMiddle(engine::Rect safe, Bars bars);

// Where `parent`'s origin lies about the screen's centre, for a child placed in those terms.
engine::Vec2 OriginOnScreen(const engine::GameObject* parent);

class MiddleFit : public engine::ScreenFollower {
 public:
  Bars bars;
  // Told the placement after every fit (a controller that sizes queries or lays out by it).
  std::function<void(const MiddlePlacement&)> onPlace;

  // Moves and scales `o` with the room, from where it stands now (placed for the reference
  // screen, about its centre). Its parent is the canvas, a layer over the safe screen or a
  // child of either that stays where it is.
  void Follow(engine::GameObject* o);
  // The same, sizing its rectangle instead of scaling it (for an object that tweens its scale).
  void FollowBySize(engine::GameObject* o);

 protected:
  void Refit() override;
  // Moves and scales every followed object for `place`.
  void Place(const MiddlePlacement& place);

 private:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    engine::Vec2 position;  // on the reference screen, about its centre
    float scale = 1;
    engine::Vec2 size;  // sized rather than scaled when set
  };
  void Add(engine::GameObject* o, bool bySize);
  std::vector<Entry> entries_;
};

}  // namespace game::kit
