#pragma once
// A board of equal buttons in centred rows (the collection's letters), hanging from the top
// of the safe screen, and what lies below it. On a screen shorter than the reference the
// buttons are drawn smaller and more go to a row, so the board takes fewer rows, and what
// lies below moves up into the height it gives back. On the reference screen and taller ones
// the board keeps its reference rows.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScreenFollower.h"

namespace game::kit {

struct BoardRows {
  int columns = 0, rows = 0;
  float scale = 1;
  float freed = 0;  // the height given back against the reference rows
  bool shortScreen = false;
};

class FlowBoard : public engine::ScreenFollower {
 public:
  int columns = 7;       // to a row on the reference screen
  engine::Vec2 pitch;    // between button centres at full size
  float top = 0;         // the first row's centre, in the board's units
  float shortScale = 1;  // the buttons' size on a short screen

  // The board whose children are the buttons, laid out at once; a board built anew (other
  // buttons) is set again.
  void SetBoard(engine::GameObject* board);
  // Keeps `o` as far below the board as it stands now: it moves up with the height the
  // board gives back, and on a short screen by `shortLift` more (tucked under what lies
  // between it and the board). With `shrinks` it is drawn at the buttons' size on a short
  // screen too (their heading), its top edge kept.
  void Below(engine::GameObject* o, float shortLift = 0, bool shrinks = false);
  // The same for an object stretched down to the bottom: only its top edge moves.
  void BelowStretched(engine::GameObject* o, float shortLift = 0);

  // The rows `count` buttons take on a safe screen `safe` wide and high (canvas units).
  BoardRows RowsFor(int count, engine::Vec2 safe) const;

 protected:
  void Refit() override;

 private:
  struct Follower {
    engine::Ref<engine::GameObject> object;
    float y = 0, height = 0;  // as built
    bool stretched = false;
    float shortLift = 0;
    bool shrinks = false;
    float scale = 1;  // as built
  };
  void Add(engine::GameObject* o, bool stretched, float shortLift, bool shrinks = false);
  engine::Ref<engine::GameObject> board_;
  std::vector<Follower> below_;
};

}  // namespace game::kit
