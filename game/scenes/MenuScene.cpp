#include "game/scenes/MenuScene.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuManager.h"
#include "game/parts/AdAvailability.h"
#include "game/parts/AdLayout.h"
#include "game/parts/CoinLayout.h"
#include "game/parts/LoaderLayout.h"
#include "game/kit/CardGrid.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/ScreenEdges.h"
#include "game/scenes/MenuSceneParts.h"

namespace game {
namespace menu_layout {

using engine::Vec2;
using namespace kit;

engine::Text* AddLabel(engine::GameObject* parent, const std::string& name, const std::string& key,
                       Vec2 position, Vec2 size, TextLook look) {
  return AddText(parent, name, Localized(key), position, size, look);
}

namespace {
engine::FadingPanel* AddDimmedPanel(engine::GameObject* parent, const std::string& name) {
  engine::FadingPanel* panel = AddPanel(parent, name);
  AddShade(panel->gameObject(), "shade", {0.05f, 0.02f, 0.1f, 0.72f}, true);
  FitDialog(panel->gameObject());
  return panel;
}
}  // namespace

engine::FadingPanel* AddDialog(engine::GameObject* parent, const std::string& name) {
  engine::FadingPanel* panel = AddDimmedPanel(parent, name);
  panel->gameObject()->AddComponent<HideCanvasOnBack>();
  return panel;
}

engine::FadingPanel* AddClaimDialog(engine::GameObject* parent, const std::string& name) {
  engine::FadingPanel* panel = AddDimmedPanel(parent, name);
  panel->gameObject()->AddComponent<ButtonOnBack>();
  return panel;
}

engine::Button* AddClaimButton(engine::FadingPanel* dialog, const std::string& name, engine::Vec2 position) {
  engine::Button* claim =
      AddWideButton(dialog->gameObject(), name, "green", position, 360, Localized("claim"));
  claim->gameObject()->AddComponent<ButtonHideCanvas>()->canvas = dialog;
  dialog->gameObject()->GetComponent<ButtonOnBack>()->btn = claim;
  return claim;
}

engine::Button* AddCloseButton(engine::GameObject* dialog, const std::string& name,
                               engine::FadingPanel* panel, Vec2 position) {
  engine::Button* close = AddButton(dialog, name, "ui/btn_close", position, {96, 99});
  close->gameObject()->AddComponent<ButtonHideCanvas>()->canvas = panel;
  return close;
}

namespace {

// The cards on the reference screen: from below the title down, four at full size above the
// bottom row; more share the column at a smaller size.
constexpr kit::CardColumn kCardColumn{318, 194, 582, 0.76f};
constexpr Vec2 kCardSize{600, 240};
// The bottom row of round buttons and their captions.
constexpr float kRowY = -468;
constexpr float kCaptionY = -582;

// Progress bar of a card: a frame and the fill sprite the controller sizes.
engine::SpriteRenderer* AddProgressBar(engine::GameObject* card, Vec2 position) {
  engine::GameObject* frame =
      AddImage(card, "barFrame", "ui/loaderbar_frame", position, {470, 60})->gameObject();
  frame->transform().localScale = {0.8f, 0.8f, 1};
  engine::GameObject* holder = Node(frame, "bar", {-219, 0});
  auto* fill = holder->AddComponent<engine::SpriteRenderer>(
      "ui/progress_fill",
      Vec2{MenuView::kBarMin, MenuView::kBarMin} * engine::Canvas::kUnitsPerWorldUnit);
  fill->pivot = {0, 0.5f};
  fill->sliceLeft = fill->sliceRight = 18;
  return fill;
}

// A card of the world selection with its name, bar and done/count text.
engine::Button* AddCard(engine::GameObject* parent, MenuView& menu, const std::string& name,
                        const std::string& picture, const std::string& titleKey, int statsIndex) {
  engine::Button* card = AddButton(parent, name, picture, {}, kCardSize);
  engine::GameObject* c = card->gameObject();
  c->transform().localScale = {kCardColumn.scale, kCardColumn.scale, 1};
  AddLabel(c, "name", titleKey, {0, -20}, {540, 52}, {44, kTextLight, 3});
  menu.worldBar[statsIndex] = AddProgressBar(c, {-62, -68});
  menu.worldStats[statsIndex] = AddText(c, "worldStats" + std::to_string(statsIndex), "0/0", {205, -68},
                                        {150, 46}, {38, kGold, 3, engine::HAlign::Center});
  return card;
}

// A round button of the bottom row with its caption below.
engine::Button* AddRowButton(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             float x, const std::string& captionKey, Vec2 size = {120, 124}) {
  engine::Button* button = AddButton(parent, name, sprite, {x, kRowY}, size);
  AddLabel(parent, name + "Caption", captionKey, {x, kCaptionY}, {200, 40}, {28});
  return button;
}

// What the title takes above the cards and the row of round buttons below them.
constexpr kit::Bars kSelectionBars{226, 234};

// Over the locked sandbox card, for a moment after a tap: what opens it.
engine::FadingPanel* BuildSandboxLockedNote(engine::GameObject* parent) {
  engine::FadingPanel* note = AddPanel(parent, "sandboxLocked");
  note->blocksRaycasts = false;  // the card under it still takes the next tap
  // Two pills deep: one alone lets the card's lock show through the words.
  AddImage(note->gameObject(), "sandboxLockedBack", "ui/pill", {}, {600, 96});
  engine::Image* pill = AddImage(note->gameObject(), "sandboxLockedPill", "ui/pill", {}, {600, 96});
  engine::Text* text = AddText(pill->gameObject(), "sandboxLockedText", "", {}, {560, 80}, {34});
  Localize(text, "sandboxLocked", {std::to_string(MenuManager::kSandboxLevels + 1)});
  return note;
}

void BuildWorldSelection(engine::GameObject* canvas, MenuView& menu) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasMenu", true);
  menu.canvasMenu = panel;
  engine::GameObject* p = FollowSafeArea(panel->gameObject());
  PinTop(AddLabel(p, "title", "title", {0, 452}, {640, 76}, {60, kGold, 4})->gameObject());
  // The cards share the room between the title and the row, in a grid where a column would
  // shrink them.
  auto* cards = p->AddComponent<CardGrid>();
  cards->room = {kSelectionBars, kCardSize, kCardColumn};

  const std::vector<World> worlds = BootScene::Instance() ? BootScene::Instance()->Worlds() : std::vector<World>{};
  const int sandboxIndex = static_cast<int>(worlds.size());
  menu.worldStats.resize(worlds.size() + 1);
  menu.worldBar.resize(worlds.size() + 1);
  for (const World& world : worlds) {
    const int w = world.index;
    engine::Button* card = AddCard(p, menu, "world" + std::to_string(w), world.card, world.name, w);
    card->gameObject()->AddComponent<ButtonWorld>()->world = w;
    cards->AddCard(card->gameObject());
  }

  engine::FadingPanel* sandboxGroup = AddPanel(p, "canvasSandbox", true);
  menu.canvasSandbox = sandboxGroup;
  engine::Button* sandbox =
      AddCard(sandboxGroup->gameObject(), menu, "btnSandbox", "menu/sandbox", "sandbox", sandboxIndex);
  auto* openSandbox = sandbox->gameObject()->AddComponent<ButtonMenuSandbox>();
  cards->AddCard(sandbox->gameObject());
  // The lock badge sits on the sandbox card's upper right.
  engine::Image* lock = AddImage(p, "unlockSandbox", "ui/icon_lock", {196, 32}, {80, 80});
  menu.unlockSandbox = lock;
  cards->AddRider(sandbox->gameObject(), lock->gameObject());
  openSandbox->lockedNote = BuildSandboxLockedNote(p);
  for (engine::GameObject* pill : openSandbox->lockedNote->gameObject()->children())
    cards->AddRider(sandbox->gameObject(), pill);

  engine::Button* safe = AddRowButton(p, "btnSafe", "safe/icon_safe01", -210, "safe", {124, 124});
  menu.btnSafe = safe;

  engine::Button* collection = AddRowButton(p, "btnCollection", "ui/btn_book", 0, "collection");
  auto* openCollection = collection->gameObject()->AddComponent<ButtonLoadScene>();
  openCollection->btn = collection;
  openCollection->scene = kSceneCollection;

  engine::Button* ad = BuildWatchAdButton(p, "btnWatchAd", {210, kRowY}, MenuRules::COIN_AD);
  FollowAdAvailability(ad);
  AddLabel(p, "btnWatchAdCaption", "watchAd", {210, kCaptionY}, {200, 40}, {28});
  ad->gameObject()->AddComponent<ButtonMenuWatchAd>();
  for (const char* name : {"btnSafe", "btnSafeCaption", "btnCollection", "btnCollectionCaption", "btnWatchAd",
                           "btnWatchAdCaption"})
    PinBottom(p->Find(name));
}

engine::Text* BuildTopBar(engine::GameObject* canvas, MenuView& menu) {
  engine::GameObject* top = AddSafeLayer(canvas, "topBar");
  engine::Image* band = AddImage(top, "topbarBack", "game/topbar", {0, 568}, {1080, 144});
  band->raycastTarget = true;  // the map under the bar takes no taps there

  engine::Text* textCoins = BuildCoinPill(top, {0, 588}, {{220, 70}, {140, 60}, 38});
  menu.textCoins = textCoins;

  // Both corner buttons end just under the top edge, inside the safe screen.
  engine::Button* back = AddButton(top, "btnBack", "ui/btn_back", {-282, 584}, {108, 111});
  back->gameObject()->AddComponent<ButtonMenuBack>();
  back->gameObject()->SetActive(false);
  menu.btnBack = back;
  engine::Button* settings = AddButton(top, "btnSettings", "ui/btn_settings", {282, 584}, {108, 111});
  menu.btnSettings = settings;
  PinTo(back->gameObject(), {0, 1});
  PinTo(settings->gameObject(), {1, 1});
  PinChildren(top, {0.5f, 1});
  ReachSides(ReachEdge(band->gameObject(), true));
  return textCoins;
}

}  // namespace
}  // namespace menu_layout

void BuildMenuScene(engine::Engine& engine) {
  using namespace menu_layout;
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  engine::GameObject* controller = canvas->AddChild("MenuManager");
  MenuView& menu = *controller->AddComponent<MenuManager>();
  menu.barScale = engine::Canvas::kUnitsPerWorldUnit;

  kit::AddBackground(canvas, "background", "menu/background");
  // The maps lie under the world selection and the top bar; they are built last, once the
  // code panel their safe pins open exists.
  engine::GameObject* maps = kit::AddSafeLayer(canvas, "maps");
  BuildWorldSelection(canvas, menu);
  engine::Text* textCoins = BuildTopBar(canvas, menu);
  engine::FadingPanel* codePanel = BuildSafeCodePanel(canvas);
  BuildKeypad(canvas, menu.btnSafe.get());
  BuildRewardPanel(canvas, menu);
  BuildSettingsPanel(canvas, menu, menu.btnSettings.get());
  // Rises from the balance, 120 below the top of the safe screen.
  engine::GameObject* coinEffect = BuildCoinEffect(canvas->Find("topBar"), {-60, -120});
  menu.coinCounter = AddCoinCounter(controller, textCoins, kit::AnchorTo(coinEffect, {0.5f, 1}));

  LoaderOverlay* loader = BuildLoader(canvas);
  menu.canvasLoader = loader;
  // The ad offer's loader fills over 2 s and closes after 2.5 s; the ad comes at 2 s.
  menu.rewardedOffer = AddRewardedOffer(controller, loader, 2, 2.5f, 2);
  if (engine::GameObject* sandbox = canvas->FindDeep("btnSandbox"))
    sandbox->GetComponent<ButtonMenuSandbox>()->loader = loader;
  BuildMaps(maps, menu, codePanel);
}

}  // namespace game
