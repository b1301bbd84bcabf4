// Paid hints and the recipe book's entries: what can be made now, bought for coins.
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/boot/BootScene.h"
#include "game/kit/PanelFade.h"
#include "game/sandbox/SandboxManager.h"

namespace game {
namespace {
// Returned by reference from GetBookConnection, so it must outlive the call.
const std::string kNone;

void ShowPicture(engine::Image* image, const std::string& label) {
  if (image) image->sprite = "icons/" + label;
}
}  // namespace

// Refuses when the displayed balance is under the price, when all items are discovered, or when
// the database offers no recipe; in these cases nothing is charged.
void SandboxManager::ShowHint(const std::string& res) {
  if (coins() < COINS_HINT || iconsCount - currentIcon < 1) return;
  BootScene* boot = BootScene::Instance();
  std::optional<ConnectionsSandbox> rec =
      res.empty() ? boot->DBGetSandboxHint() : boot->DBGetSandboxHintSelected(res);
  if (!rec) return;
  boot->DBSetCoins(-COINS_HINT);
  UpdateCoins();
  // Must follow UpdateCoins, whose UpdateButtons call would enable the button again if the balance
  // still covers a hint. It stays off until the hint is closed or its pair is crafted.
  SetButtonEnabled(btnHint.get(), false);
  const std::string& pair = rec->Connection;
  // A recipe "a,b" splits into "a" and "b" at the first comma.
  size_t comma = pair.find(',');
  if (comma == std::string::npos) {
    engine::LogError("Sandbox: the recipe \"" + pair + "\" is not two labels joined by \",\"");
    return;
  }
  const std::string first = pair.substr(0, comma), second = pair.substr(comma + 1);
  if (canvasHint) {
    engine::GameObject* p = canvasHint->gameObject();
    p->SetActive(true);
    BringPopupIn(p, kPanelAboveY, kPanelShownY, 1.f, engine::Ease::InOutBounce);
  }
  if (chTxt3) chTxt3->text = DisplayName(rec->Result);
  if (chTxt2) chTxt2->text = DisplayName(second);
  if (chTxt1) chTxt1->text = DisplayName(first);
  ShowPicture(chItem3.get(), rec->Result);
  ShowPicture(chItem2.get(), second);
  ShowPicture(chItem1.get(), first);
  // Kept so that CheckConnection can close the panel once this pair is crafted.
  currentHint = first + "," + second;
}

// Rebuilds both lists together; position i in each belongs to the same entry, which GetBookCount
// and the book rows rely on.
void SandboxManager::LoadBook() {
  dbBookLabel.clear();
  dbBookConnection.clear();
  for (const ConnectionsSandbox& entry : BootScene::Instance()->DBGetBookResult()) {
    dbBookConnection.push_back(entry.Connection);
    dbBookLabel.push_back(entry.Result);
  }
}

const std::string& SandboxManager::GetBookConnection(int pos) const {
  return pos >= 0 && pos < GetBookCount() ? dbBookConnection[static_cast<size_t>(pos)] : kNone;
}

std::string SandboxManager::GetBookLabelLang(int i) const {
  return i >= 0 && i < GetBookCount() ? DisplayName(dbBookLabel[static_cast<size_t>(i)]) : kNone;
}

}  // namespace game
