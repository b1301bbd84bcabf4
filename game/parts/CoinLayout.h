#pragma once
// Scene builders for the coin display: the balance pill, the coin effect and the counter
// that ties them to a scene's controller.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CoinCounter;

struct CoinPillLook {
  engine::Vec2 size{200, 64};
  engine::Vec2 textSize{130, 56};
  float fontSize = 34;
};

// The balance pill centred at `centre`: a coin and the text `textCoins`, returned.
engine::Text* BuildCoinPill(engine::GameObject* parent, engine::Vec2 centre, CoinPillLook look = {});
// The coin effect `animationCoin` (state "coin": a pile of coins that pops and rises), hidden.
engine::GameObject* BuildCoinEffect(engine::GameObject* parent, engine::Vec2 position);
// A counter on `controller`'s object showing the balance in `text` with `effect`.
CoinCounter* AddCoinCounter(engine::GameObject* controller, engine::Text* text, engine::GameObject* effect);

}  // namespace game
