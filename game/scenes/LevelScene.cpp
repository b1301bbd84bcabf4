/*
 * Builds the level scene in code and hands its widgets to the GameManager that runs it.
 * BuildLevelScene creates the manager first and passes its LevelView part to the helpers, which
 * create one bar, popup or dialog each and store the pointers the controller needs. A shared
 * MiddleFit moves the anvil and what belongs to it into the room between the bars. Build order
 * matters: siblings made later lie over earlier ones, and some helpers return a widget that a
 * later step needs, such as the exit button that BuildExitPanel links to its panel.
 */
#include "game/scenes/LevelScene.h"

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/boot/LoaderBar.h"
#include "game/kit/SceneKit.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/MiddleFit.h"
#include "game/kit/ScreenEdges.h"
#include "game/level/GameManager.h"
#include "game/level/Icon.h"
#include "game/level/LevelButtons.h"
#include "game/level/RatingButtons.h"
#include "game/parts/AdAvailability.h"
#include "game/parts/AdLayout.h"
#include "game/parts/CoinLayout.h"
#include "game/parts/LoaderLayout.h"

namespace game {
namespace {

using engine::Vec2;
using namespace kit;

// Taken from the controller, so layout and game logic agree on one anvil height.
constexpr float kAnvilY = GameManager::kAnvilY;
// What the bars take from the top and bottom of the safe screen: the ring keeps clear of them.
constexpr float kTopBarHeight = 151;
// Both heights agree with a screen edge 640 units from the centre. The mana frame's lower edge is
// at 516 - 27 = 489, which leaves 151; the bottom buttons' upper edge is at -530 + 62 = -468,
// which leaves 172. Moving either row means changing its constant as well.
constexpr float kBottomBarHeight = 172;
constexpr engine::Color kManaCostRed = engine::Color::Hex(0xff5a4a);

// The pattern for the icons, kept as view.iconPrefab and left inactive so that it never shows
// itself. Its panel blocks no raycasts, and its picture starts with neither sprite nor alpha, so
// both have to be set before an icon shows its item.
engine::GameObject* BuildIconTemplate(engine::GameObject* canvas) {
  engine::GameObject* t = Node(canvas, "iconPrefab", {}, {120, 150});
  t->AddComponent<engine::FadingPanel>()->blocksRaycasts = false;
  t->AddComponent<Icon>();
  engine::Image* stroke = AddImage(t, "stroke", "game/stroke", {0, 0}, {140, 140});
  stroke->color.a = 0.35f;
  engine::Image* picture =
      AddImage(t, "icon", "", {0, 0}, {GameManager::kMarkerSize, GameManager::kMarkerSize});
  picture->color.a = 0;  // a slot still to craft shows its marker through the icon
  // A long name wraps at the readable size and its first line rises over the picture's
  // foot, so the name never reaches down into the slot below.
  engine::Text* label = AddText(t, "label", "", {0, -49}, {176, 66}, {24});
  // The box spans -82 to -16 (-49 plus and minus 33). Aligned to the bottom, a single line rests
  // on -82 and a second one pushes the first up towards -16 instead of growing downwards.
  label->vAlign = engine::VAlign::Bottom;
  label->lineSpacing = 0.9f;
  t->SetActive(false);
  return t;
}

// Returns the balance text for the coin counter.
engine::Text* BuildTopBar(engine::GameObject* canvas, LevelView& view) {
  engine::FadingPanel* bar = AddPanel(canvas, "canvasTopBar", true);
  // The bar starts fully transparent and stays unseen until something raises this object's
  // opacity; the bottom bar does the same.
  bar->gameObject()->opacity = 0;
  view.canvasTopBar = bar;
  engine::GameObject* top = bar->gameObject();
  AddImage(top, "topbarBack", "game/topbar", {0, 568}, {1080, 144});

  engine::Text* textCoins = BuildCoinPill(top, {-225, 592});

  engine::GameObject* badge =
      AddImage(top, "levelBadge", "ui/badge_level", {0, 584}, {104, 108})->gameObject();
  view.textLevel = AddText(badge, "textLevel", "1", {0, 2}, {90, 60}, {40});

  engine::Image* counterPill = AddImage(top, "counterPill", "ui/pill", {225, 592}, {200, 64});
  counterPill->sliceLeft = counterPill->sliceRight = 36;
  // One number is right-aligned in a box that ends at 183 + 30 = 213, the other left-aligned from
  // 267 - 30 = 237, so both stay close to the slash at 225 whether they have one digit or two.
  view.textCounter =
      AddText(top, "textCounter", "0", {183, 592}, {60, 56}, {34, kTextLight, 2.5f, engine::HAlign::Right});
  AddText(top, "counterSlash", "/", {225, 592}, {20, 56}, {34});
  view.textIconsCounter = AddText(top, "textIconsCounter", "0", {267, 592}, {60, 56},
                                  {34, kTextLight, 2.5f, engine::HAlign::Left});

  // Mana bar: frame, a slider whose fill the controller tints, the potion at its left end.
  AddImage(top, "manaFrame", "game/mana_frame", {24, 516}, {432, 54});
  // Shares the frame's centre. 403 by 32 inside 432 by 54 leaves a rim of 14.5 units at each end
  // and 11 above and below, so frame and slider must be moved or resized together.
  engine::GameObject* sliderObj = Node(top, "slider", {24, 516}, {403, 32});
  auto* slider = sliderObj->AddComponent<engine::Slider>();
  // The bar only displays the mana; a touch must not drag it.
  slider->interactable = false;
  engine::GameObject* fillArea = Stretched(sliderObj, "FillArea");
  engine::Image* fill = AddImage(fillArea, "Fill", "game/mana_fill", {}, {403, 32});
  fill->sliceLeft = fill->sliceRight = 18;
  fill->color = LevelView::kSliderColor;
  fill->gameObject()->transform().StretchToParent();
  slider->SetFill(fill->gameObject());
  // Set without notifying, so the starting value reaches no listener while the scene is still
  // being wired.
  slider->SetValueWithoutNotify(1);
  view.slider = slider;
  view.sliderImage = fill;
  AddImage(top, "manaIcon", "game/mana_icon", {-212, 516}, {64, 64});
  // What a wrong try cost, rising to the bar's end from under it.
  engine::Text* cost = AddText(top, "textManaCost", "\u2212" "1", {212, 462}, {90, 56}, {44, kManaCostRed, 3});
  cost->gameObject()->SetActive(false);
  view.textManaCost = cost;
  engine::Text* nextTry = AddText(top, "textNextTry", "", {24, 474}, {420, 34}, {24});
  nextTry->gameObject()->SetActive(false);
  view.textNextTry = nextTry;
  // Runs once the bar's widgets exist, so that they hang from the top edge of the safe screen. The
  // coin effect joins this bar later, in BuildLevelScene, and is therefore anchored there by a
  // call of its own.
  PinChildren(FollowSafeArea(top), {0.5f, 1});
  // The backing strip goes on past the safe area to the screen's edge and sides, so no gap shows
  // around it. The flag picks the edge: true here for the top, false in the bottom bar.
  ReachSides(ReachEdge(top->Find("topbarBack"), true));
  return textCoins;
}

// Hangs the tag over the button's lower edge: it spans -86 to -46, and a button 124 high ends at
// -62, so 16 units overlap and 24 stick out. The tag only displays the price; callers pass the
// GameManager constants, so a changed price shows here without another edit.
void AddPriceTag(engine::GameObject* button, int price) {
  engine::Image* pill = AddImage(button, "price", "ui/pill", {0, -66}, {104, 40});
  pill->sliceLeft = pill->sliceRight = 20;
  AddImage(pill->gameObject(), "coin", "game/coin", {-32, 0}, {28, 29});
  AddText(pill->gameObject(), "amount", std::to_string(price), {12, 0}, {64, 36}, {24, kGold, 2});
}

// Returns the exit button, which opens the exit panel.
engine::Button* BuildBottomBar(engine::GameObject* canvas, LevelView& view) {
  engine::FadingPanel* bar = AddPanel(canvas, "canvasBottomButtons", true);
  bar->gameObject()->opacity = 0;
  view.canvasBottomButtons = bar;
  engine::GameObject* bottom = bar->gameObject();
  AddImage(bottom, "bottombarBack", "game/bottombar", {0, -540}, {1080, 200});

  // Hint and skip share a holder of their own, so the controller can hide both at once through
  // view.canvasButtons and leave the rest of the bar in place.
  engine::GameObject* paid = Stretched(bottom, "canvasButtons");
  view.canvasButtons = paid;
  engine::Button* hint = AddButton(paid, "buttonHint", "ui/btn_hint", {-250, -530}, {120, 124});
  AddPriceTag(hint->gameObject(), GameManager::COINS_HINT);
  hint->gameObject()->AddComponent<ButtonHint>();
  view.buttonHint = hint;
  engine::Button* skip = AddButton(paid, "buttonSkip", "ui/btn_skip", {-85, -530}, {120, 124});
  AddPriceTag(skip->gameObject(), GameManager::COINS_SKIP);
  skip->gameObject()->AddComponent<ButtonSkip>();
  view.buttonSkip = skip;

  // Takes exactly the place and size of the skip button, so only one of the two may be visible at
  // a time. It is a child of the bar and not of the paid holder, which lets it show while that
  // holder is hidden.
  engine::Button* next = AddButton(bottom, "buttonNext", "ui/btn_next", {-85, -530}, {120, 124});
  next->gameObject()->AddComponent<ButtonNextLevel>();
  next->gameObject()->AddComponent<ButtonNext>();
  next->gameObject()->SetActive(false);
  view.buttonNext = next;

  engine::Button* ad = BuildWatchAdButton(bottom, "btnWatchAd", {85, -530}, GameManager::COINS_AD);
  // No flag is set here. The finish layer's ad button sets isDoubleReward and the mana panel's
  // sets isMana, which is how the three uses of ButtonWatchAd are told apart.
  ad->gameObject()->AddComponent<ButtonWatchAd>();
  FollowAdAvailability(ad);

  engine::Button* pause = AddButton(bottom, "btnExit", "ui/btn_back", {250, -530}, {120, 124});
  // The exit panel it opens is wired when that panel is built.
  pause->gameObject()->AddComponent<ButtonShowCanvas>()->btn = pause;
  PinChildren(FollowSafeArea(bottom), {0.5f, 0});
  ReachSides(ReachEdge(bottom->Find("bottombarBack"), false));
  return pause;
}

// Lays out a recipe message: ingredients with plus signs between them, an equals sign and the
// result. It is made for 2 or 3 ingredients; any number but 2 takes the spacing and item numbers
// of the three-part recipe.
engine::FadingPanel* BuildPopup(engine::GameObject* layer, LevelView& view, const std::string& name,
                                int ingredients) {
  // Parked at the controller's hidden height and scale, and inactive as well, until the controller
  // brings it in.
  engine::GameObject* popup = Node(layer, name, {0, GameManager::kPopupHiddenY}, {620, 190});
  popup->transform().localScale = {GameManager::kPopupScale, GameManager::kPopupScale, 1};
  auto* panel = popup->AddComponent<engine::FadingPanel>();
  panel->blocksRaycasts = false;
  popup->SetActive(false);
  // Neither the panel nor its parchment takes touches, so a message passing over the field does
  // not interrupt play.
  AddParchment(popup, "parchment", {0, 0}, {620, 190})->raycastTarget = false;
  float step = ingredients == 2 ? 150.f : 130.f;
  float x = ingredients == 2 ? -225.f : -240.f;
  // Item numbers in the names count from 1, the array from 0. The popup for two fills crItem[0] to
  // crItem[2], with the result at 2; the one for three fills crItem[3] to crItem[6], with the
  // result at 6. The ranges must not overlap, since both popups share the array.
  int first = ingredients == 2 ? 1 : 4;
  constexpr float kResultX = 215;
  float last = x;
  for (int k = 0; k < ingredients; ++k) {
    view.crItem[first - 1 + k] =
        AddImage(popup, "crItem" + std::to_string(first + k), "game/blank", {x, 0}, {104, 104});
    last = x;
    // Half a step leads to the plus sign, the other half to the next picture. Two ingredients sit
    // at -225 and -75 with a plus at -150; three sit at -240, -110 and 20 with pluses at -175 and
    // -45.
    x += step / 2;
    if (k + 1 < ingredients)
      AddImage(popup, "plus" + std::to_string(k), "ui/icon_plus", {x, 0}, {46, 46})->color = kTextDark;
    x += step / 2;
  }
  // Midway between the last ingredient and the result, which is why `last` is kept: x has already
  // moved on by then. That gives (-75 + 215) / 2 = 70 for two ingredients and (20 + 215) / 2 =
  // 117.5 for three.
  AddImage(popup, "equals", "ui/icon_equals", {(last + kResultX) / 2, 0}, {46, 46})->color = kTextDark;
  view.crItem[first - 1 + ingredients] = AddImage(popup, "crItem" + std::to_string(first + ingredients),
                                                  "game/blank", {kResultX, 0}, {124, 124});
  return panel;
}

void BuildFinishLayer(engine::GameObject* canvas, LevelView& view) {
  engine::FadingPanel* blocker = AddPanel(canvas, "canvasBlocker");
  FitDialog(blocker->gameObject());
  view.canvasBlocker = blocker;
  engine::GameObject* b = blocker->gameObject();
  AddShade(b, "shade", {0.05f, 0.02f, 0.1f, 0.6f}, true);
  AddText(b, "title", Localized("levelDone"), {0, 330}, {640, 90}, {60, kGold, 3.5f});
  // "Next level" is the big way on and comes first; the ad offer sits smaller below it,
  // in a holder that keeps its pulse smaller than "Next level" at its largest.
  engine::Button* next = AddWideButton(b, "nextLevel", "green", {0, -140}, 460, Localized("next"));
  next->gameObject()->AddComponent<ButtonNextLevel>();
  // This button, the rays and the ad button all start inactive, so showing the panel alone brings
  // up just the shade and the title. The controller has to turn on the others through their view
  // fields.
  next->gameObject()->SetActive(false);
  view.nextLevel = next;

  engine::GameObject* offer = Node(b, "nextOffer", {0, -292});
  // At 0.68 the 360-wide offer is drawn about 245 wide, against 460 for "Next level". The rays are
  // in the same holder and shrink with it, from 420 to about 286.
  offer->transform().localScale = {0.68f, 0.68f, 1};
  engine::Image* rays = AddImage(offer, "nextLevelShadow", "ui/light_rays", {}, {420, 420});
  rays->color.a = 0.45f;
  rays->gameObject()->SetActive(false);  // comes with the offer
  view.nextLevelShadow = rays;
  engine::Button* ad = AddWideButton(offer, "nextRewardedAd", "purple", {}, 360,
                                     "+" + std::to_string(GameManager::COINS_DOUBLE));
  AddImage(ad->gameObject(), "adIcon", "ui/icon_ad", {-120, 4}, {64, 64});
  AddImage(ad->gameObject(), "coinIcon", "game/coin", {110, 4}, {52, 55});
  auto* watch = ad->gameObject()->AddComponent<ButtonWatchAd>();
  watch->isDoubleReward = true;
  FollowAdAvailability(ad);
  ad->gameObject()->SetActive(false);
  view.nextRewardedAd = ad;
}

// Used for both final panels, which differ in their object name only. The panel is returned so
// that the caller can put each in its own view field.
engine::FadingPanel* BuildWorldFinalPanel(engine::GameObject* canvas, const std::string& name) {
  engine::FadingPanel* panel = AddPanel(canvas, name);
  FitDialog(panel->gameObject());
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", {0.05f, 0.02f, 0.1f, 0.75f}, true);
  AddImage(p, "rays", "ui/light_rays", {0, 170}, {560, 560})->color.a = 0.7f;
  AddParchment(p, "parchment", {0, -60}, {600, 520});
  AddImage(p, "trophy", "game/trophy", {0, 200}, {220, 220});
  AddText(p, "title", Localized("worldDone"), {0, 40}, {540, 80}, OnParchment(52));
  AddText(p, "text", Localized("worldDoneText"), {0, -60}, {500, 110}, OnParchment(32));
  engine::Button* menu = AddWideButton(p, "btnFinalMenu", "green", {0, -220}, 320, Localized("toMenu"));
  // Unlike the menu buttons of the mana and exit panels, this one carries ButtonNextLevel instead
  // of ButtonLoadScene, so that component settles where it leads and no scene is named here.
  menu->gameObject()->AddComponent<ButtonNextLevel>();
  return panel;
}

void BuildManaPanel(engine::GameObject* canvas, LevelView& view) {
  engine::FadingPanel* panel = AddPanel(canvas, "manaCanvas");
  FitDialog(panel->gameObject());
  view.manaCanvas = panel;
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", {0.05f, 0.02f, 0.1f, 0.7f}, true);
  AddParchment(p, "parchment", {0, -20}, {600, 860});
  AddText(p, "title", Localized("outOfMana"), {0, 355}, {540, 80}, OnParchment(52));
  AddImage(p, "potion", "game/mana_empty", {0, 245}, {120, 130});
  AddText(p, "text", Localized("outOfManaText"), {0, 135}, {500, 110}, OnParchment(30));
  engine::Text* nextTry = AddText(p, "textManaNextTry", "", {0, 42}, {500, 50}, OnParchment(32));
  nextTry->gameObject()->SetActive(false);
  view.textManaNextTry = nextTry;
  engine::Button* buy = AddWideButton(p, "btnBuyMana", "green", {0, -55}, 420, Localized("refill"));
  // Relies on AddWideButton naming its label child "caption", as does the ad button below.
  engine::GameObject* caption = buy->gameObject()->Find("caption");
  // Moves the text left to make room for the price: the coin covers 73 to 117 and the amount's box
  // 110 to 190, inside a button half that ends at 210.
  caption->transform().localPosition.x = -50;
  AddImage(buy->gameObject(), "coin", "game/coin", {95, 4}, {44, 46});
  AddText(buy->gameObject(), "price", std::to_string(GameManager::COINS_MANA), {150, 4}, {80, 50},
          {38, kGold});
  buy->gameObject()->AddComponent<ButtonBuyMana>();
  view.btnBuyMana = buy;
  engine::Button* ad = AddWideButton(p, "btnManaAd", "purple", {0, -180}, 420, Localized("watchAd"));
  AddImage(ad->gameObject(), "adIcon", "ui/icon_ad", {-165, 4}, {56, 56});
  // The caption keeps to the right of the icon ("Obejrzyj reklamę" is long).
  engine::GameObject* adCaption = ad->gameObject()->Find("caption");
  adCaption->transform().localPosition.x = 30;
  // Centred at 30 and 300 wide, the box runs from -120 to 180. The icon ends at -165 + 28 = -137,
  // so 17 units stay free between them.
  adCaption->transform().SetSize({300, adCaption->transform().Size().y});
  adCaption->GetComponent<engine::Text>()->wrap = false;  // one line, shrunk to fit
  ad->gameObject()->AddComponent<ButtonWatchAd>()->isMana = true;
  engine::Text* noAd = AddText(p, "noAdNote", Localized("noAdNow"), {0, -258}, {520, 44}, OnParchment(26));
  // The note goes along with the button here, unlike at the other ad buttons, so that the panel
  // can tell the player when there is no advertisement to watch.
  FollowAdAvailability(ad, noAd->gameObject());
  // Without coins or an advertisement the player still has a way out.
  engine::Button* menu = AddWideButton(p, "btnManaMenu", "red", {0, -364}, 320, Localized("toMenu"));
  menu->gameObject()->AddComponent<ButtonLoadScene>()->scene = kSceneMenu;
}

void BuildExitPanel(engine::GameObject* canvas, LevelView& view, engine::Button* opener) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasExit");
  FitDialog(panel->gameObject());
  view.canvasExit = panel;
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", {0.05f, 0.02f, 0.1f, 0.7f}, true);
  // Tall enough that the lower button keeps clear of the bottom frame.
  AddParchment(p, "parchment", {0, -25}, {580, 540});
  AddText(p, "title", Localized("leaveTitle"), {0, 140}, {520, 80}, OnParchment(48));
  AddText(p, "text", Localized("leaveText"), {0, 60}, {500, 70}, OnParchment(30));
  engine::Button* stay = AddWideButton(p, "btnContinue", "green", {0, -50}, 380, Localized("continue"));
  auto* hide = stay->gameObject()->AddComponent<ButtonHideCanvas>();
  hide->canvas = panel;
  engine::Button* menu = AddWideButton(p, "btnMenu", "red", {0, -170}, 380, Localized("toMenu"));
  menu->gameObject()->AddComponent<ButtonLoadScene>()->scene = kSceneMenu;
  // Completes the link begun in BuildBottomBar, which put ButtonShowCanvas on the button before
  // this panel existed. An opener without that component is left as it is and would not open the
  // panel.
  if (auto* show = opener->gameObject()->GetComponent<ButtonShowCanvas>()) show->canvas = panel;
}

// The puff of cloud over the anvil. It stays inactive until wanted, and BuildLevelScene makes it
// follow the field so that it stays on the anvil when the layout shifts.
engine::GameObject* BuildCloud(engine::GameObject* parent) {
  engine::Image* cloud = AddImage(parent, "poof", "game/cloud0", {0, kAnvilY}, {320, 320});
  auto* animator = cloud->gameObject()->AddComponent<engine::Animator>();
  animator->AddState({"cloud", {"game/cloud0", "game/cloud1", "game/cloud2", "game/cloud3"}, 8, false});
  cloud->gameObject()->SetActive(false);
  return cloud->gameObject();
}

// Stacks the tutorial from back to front: dimming, blocker strip, greeting, speech panel, hand.
// The order keeps the speech panel and its OK button above the shades. Of these only the hand's
// parent follows the field, since the hand points at things on it; the rest keeps to the screen.
void BuildTutorialLayer(engine::GameObject* canvas, LevelView& view, MiddleFit& field) {
  engine::GameObject* layer = AddSafeLayer(canvas, "canvasTutorial");
  view.canvasTutorial = layer->AddComponent<engine::FadingPanel>();
  layer->SetActive(false);

  // Dims the bottom of the screen behind the speech panel; icons stay bright and free.
  engine::FadingPanel* shadow = AddPanel(layer, "canvasTutorialShadow", true);
  shadow->blocksRaycasts = false;
  engine::GameObject* dim = ReachSides(PinBottom(Node(shadow->gameObject(), "dim", {0, -560}, {1200, 400})));
  dim->AddComponent<engine::Image>()->color = {0.05f, 0.02f, 0.1f, 0.45f};
  // Together with the panel's own setting this lets touches through the dimming, which reaches up
  // to -360 and so over part of the field.
  dim->GetComponent<engine::Image>()->raycastTarget = false;
  view.canvasTutorialShadow = shadow;

  // Keeps the bottom bar's controls out of reach while the tutorial runs.
  engine::FadingPanel* blocker = AddPanel(layer, "canvasTutorialBlocker", true);
  blocker->gameObject()->opacity = 0;
  // The strip's upper edge, -560 + 120 = -440, matches that of the bottom bar's backing, -540 +
  // 100. It therefore covers the bar without taking touches from the field above. Raycasts stay on
  // for it, unlike for the dimming.
  engine::GameObject* strip = ReachSides(PinBottom(Node(blocker->gameObject(), "strip", {0, -560}, {1200, 240})));
  strip->AddComponent<engine::Image>()->color = {0.05f, 0.02f, 0.1f, 0.35f};
  view.canvasTutorialBlocker = blocker;

  engine::GameObject* greeting = Stretched(layer, "tutorialGreeting");
  AddShade(greeting, "shade", {0.05f, 0.02f, 0.1f, 0.35f}, true);

  engine::GameObject* popup =
      AnchorTo(Node(layer, "canvasTutorialPopup", {0, GameManager::kTutorialHiddenY}, {640, 312}), {0.5f, 0});
  AddImage(popup, "bubble", "game/speech_bubble", {0, 20}, {640, 312});
  // The panel rests with its lower edge below the screen: the text fills the visible body
  // between its rim and the OK button, a margin from both, and shrinks to fit it there.
  view.textTutorial = AddText(popup, "textTutorial", "", {0, 60}, {540, 112}, OnParchment(34));
  view.canvasTutorialPopup = popup;
  engine::Button* ok = AddWideButton(popup, "btnTutorialNext", "green", {0, -58}, 240, Localized("ok"));
  ok->gameObject()->transform().localScale = {0.72f, 0.72f, 1};
  auto* next = ok->gameObject()->AddComponent<ButtonTutorialNext>();
  next->btn = ok;
  next->panel = greeting;
  next->info = view.textTutorial;

  // The hand's parent puts the anvil centre at (65, -45) of hand space.
  engine::GameObject* handSpace = Node(layer, "handSpace", {-65, kAnvilY + 45});
  // Keeps hand positions true on other screens: a point given in hand space moves along with the
  // anvil.
  field.Follow(handSpace);
  engine::Image* hand = AddImage(handSpace, "hand", "game/hand", {}, {150, 224});
  // Sets which point of the picture lands on the hand's position: about 56 units from its left
  // side (0.373 of 150) and 8 below its top (0.036 of 224). A new picture needs its own pivot.
  hand->gameObject()->transform().pivot = {0.373f, 0.964f};
  hand->gameObject()->opacity = 0;
  hand->gameObject()->SetActive(false);
  view.hand = hand;
}

void BuildRatingPanel(engine::GameObject* canvas, LevelView& view) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasRate");
  FitDialog(panel->gameObject());
  view.canvasRate = panel;
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", {0.05f, 0.02f, 0.1f, 0.7f}, true);
  AddParchment(p, "parchment", {0, -40}, {640, 600});
  // Holds all that belongs to the question, while the thanks text below is a child of the panel
  // itself. Hiding this one node therefore leaves the thanks standing alone on the parchment.
  engine::GameObject* choices = Node(p, "rateChoices", {}, {640, 600});
  // Narrow enough to stay clear of the close button in the corner.
  AddText(choices, "title", Localized("rateTitle"), {0, 160}, {420, 110}, OnParchment(44));
  engine::Button* confirm = AddWideButton(choices, "btnRate", "green", {0, -100}, 300, Localized("rate"));
  std::vector<engine::Ref<engine::Button>> stars;
  for (int i = 0; i < 5; ++i) {
    // The stars sit at -240, -120, 0, 120 and 240; at 110 wide they leave 10 units between
    // neighbours, so their tap areas do not overlap.
    engine::GameObject* star = Node(choices, "star" + std::to_string(i + 1), {-240.f + i * 120, 30}, {110, 112});
    auto* hit = star->AddComponent<engine::Image>();
    hit->color.a = 0;  // the picture is the child; this only takes the tap
    engine::Button* button = star->AddComponent<engine::Button>();
    // The button's graphic is the child picture, because a change of look on the transparent tap
    // area would not be seen.
    button->SetTargetGraphic(AddImage(star, "picture", kStarOff, {}, {110, 112}));
    stars.emplace_back(button);
  }
  // A second loop, because each star receives the whole row and so all five buttons must exist
  // first. `pos` counts from 0, although the object names count from 1.
  for (int i = 0; i < 5; ++i) {
    auto* s = stars[i]->gameObject()->AddComponent<ButtonStar>();
    s->btn = stars;
    s->pos = i;
    s->rate = confirm;
  }
  engine::Text* thanks = AddText(p, "rateThanks", Localized("rateThanks"), {0, -40}, {520, 110}, OnParchment(44));
  thanks->gameObject()->SetActive(false);
  auto* rate = confirm->gameObject()->AddComponent<ButtonRate>();
  // `rate` is the panel here and in ButtonRateLater, but the confirm button in ButtonStar.
  rate->rate = panel;
  rate->choices = choices;
  rate->thanks = thanks->gameObject();
  // Hidden at the start, when no star is chosen yet; each star holds this button and can bring it
  // up.
  confirm->gameObject()->SetActive(false);
  engine::Button* later = AddWideButton(choices, "btnRateLater", "blue", {0, -222}, 300, Localized("rateNotNow"));
  engine::Button* close = AddButton(choices, "btnRateClose", "ui/btn_close", {270, 210}, {88, 91});
  for (engine::Button* b : {later, close}) b->gameObject()->AddComponent<ButtonRateLater>()->rate = panel;
}

}  // namespace

void BuildLevelScene(engine::Engine& engine) {
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  engine::GameObject* controller = canvas->AddChild("GameManager");
  // The builder wires the view; the controller's logic state starts from the database.
  GameManager* manager = controller->AddComponent<GameManager>();
  // The helpers write straight into the manager's LevelView part, so it has to exist before any
  // widget. The manager's constructor has thus run with an empty view and cannot use these fields.
  LevelView& view = *manager;

  view.background = AddBackground(canvas, "background", "game/bg00");
  view.sliderMask = AddBackground(canvas, "sliderMask", "game/mask00");
  // The anvil and its ring between the bars; what lies on the anvil is sought at its scale,
  // and on a short screen the slots spread over the room.
  auto* field = controller->AddComponent<MiddleFit>();
  field->bars = {kTopBarHeight, kBottomBarHeight};
  // The callback holds a Ref and tests it on each call, so a placement that comes after the
  // manager is gone does nothing.
  engine::Ref<GameManager> managerRef(manager);
  field->onPlace = [managerRef](const MiddlePlacement& p) {
    GameManager* m = managerRef.get();
    if (!m) return;
    const engine::Rect safe = m->engine().SafeCanvasRect();
    const float anvil = p.Y(kAnvilY);
    // Heights are passed relative to the placed anvil. The room's bottom is derived as twice the
    // middle minus the top: top 400 and middle 50 give -300, and with the anvil at 20 the manager
    // receives 380 and -320. The last value is the narrower half of the safe width: edges at -360
    // and 340 give 340, so the ring fits on both sides.
    m->FitField({p.scale, p.heightBound, p.roomTop - anvil, 2 * p.roomMiddle - p.roomTop - anvil,
                 std::min(-safe.x, safe.x + safe.w)});
  };
  view.anvil = AddImage(canvas, "anvil", "game/anvil", {0, kAnvilY}, {380, 300});
  field->FollowBySize(view.anvil->gameObject());
  view.iconPrefab = BuildIconTemplate(canvas);
  // Icons and hints get parents centred on the anvil, so positions under them are counted from it,
  // like the heights given to FitField.
  view.iconsTransform = Node(canvas, "iconsTransform", {0, kAnvilY});
  view.hintCanvas = Node(canvas, "hintCanvas", {0, kAnvilY});
  view.poof = BuildCloud(canvas);
  for (engine::GameObject* o : {view.iconsTransform.get(), view.hintCanvas.get(), view.poof.get()}) field->Follow(o);

  engine::Text* textCoins = BuildTopBar(canvas, view);
  engine::Button* btnExit = BuildBottomBar(canvas, view);

  // The messages keep to the band between the ring's lowest slots and the bottom bar.
  engine::GameObject* messages = Node(canvas, "messages");
  field->Follow(messages);
  view.result2Canvas = BuildPopup(messages, view, "result2Canvas", 2);
  view.result3Canvas = BuildPopup(messages, view, "result3Canvas", 3);
  // Drawn over a popup it may meet in the same band: the newer message.
  engine::Image* banner =
      AddImage(messages, "tripleHint", "game/banner", {0, GameManager::kBannerY}, {466, 96});
  auto* tripleHint = banner->gameObject()->AddComponent<engine::FadingPanel>();
  tripleHint->blocksRaycasts = false;
  AddText(banner->gameObject(), "text", Localized("thirdItem"), {26, 3}, {340, 66}, {28});
  // Hidden twice, by opacity and by being inactive; both have to be undone before the banner
  // shows.
  banner->gameObject()->opacity = 0;
  banner->gameObject()->SetActive(false);
  view.tripleHint = tripleHint;

  // Full-screen layers come after the field and the bars so that they cover them. Among the
  // dialogs the exit panel is the topmost, and the loader, built later still, lies over them all.
  BuildTutorialLayer(canvas, view, *field);
  BuildFinishLayer(canvas, view);
  view.canvasFinalSimply = BuildWorldFinalPanel(canvas, "canvasFinalSimply");
  view.canvasFinal = BuildWorldFinalPanel(canvas, "canvasFinal");
  BuildManaPanel(canvas, view);
  BuildRatingPanel(canvas, view);
  BuildExitPanel(canvas, view, btnExit);
  // Rises from the balance, at the top of the safe screen: 140 below its edge.
  engine::GameObject* coinEffect = BuildCoinEffect(view.canvasTopBar->gameObject(), {-250, -140});
  view.coinCounter = AddCoinCounter(controller, textCoins, AnchorTo(coinEffect, {0.5f, 1}));

  view.loaderCanvas = BuildLoader(canvas);
  // Needs the loader's panel, so it has to follow BuildLoader.
  view.rewardedOffer = AddRewardedOffer(controller, view.loaderCanvas.get());

  // The canvas's last child, so a text written here shows even over the loader; while empty it
  // draws nothing.
  view.debugError = AddText(canvas, "debugError", "", {0, -380}, {700, 60}, {20});
}

}  // namespace game
