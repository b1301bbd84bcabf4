/*
 * Builds the sandbox screen in code and hands its parts to the controller. The SandboxManager
 * component is bound as a SandboxView, and the builders fill that view's pointers as they create
 * objects, while SandboxMove receives the scroll view, shelf line and board limits it works with.
 * Layers go in from back to front: background, tool bar, board, shelf, dropping panels, dialogs,
 * then the loader. Order matters, because later builders use buttons made by earlier ones, and
 * pinning applies to children that already exist. The drop panel and recipe row builders are
 * shared with the other sandbox panels.
 */
#include "game/scenes/SandboxScene.h"

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenEdges.h"
#include "game/parts/AdAvailability.h"
#include "game/parts/AdLayout.h"
#include "game/parts/CoinLayout.h"
#include "game/parts/ItemCollection.h"
#include "game/parts/LoaderLayout.h"
#include "game/sandbox/ButtonClear.h"
#include "game/sandbox/SandboxHintButtons.h"
#include "game/sandbox/SandboxItemHorizontal.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/ShelfReveal.h"
#include "game/sandbox/SandboxMove.h"
#include "game/sandbox/SandboxTap.h"
#include "game/sandbox/SandboxPigButtons.h"
#include "game/sandbox/ScrollSlider.h"
#include "game/sandbox/ShelfSlot.h"
#include "game/scenes/SandboxSceneParts.h"

namespace game {
namespace {

using engine::Vec2;
using namespace kit;
using sandbox_scene::BuildDropPanel;

// Canvas y of the shelf line (world y -1.9): below it lies the shelf.
constexpr float kShelfTop = SandboxManager::kShelfLine * 128;
// Serves as both the column template's width and the list's item length, so a change here keeps
// drawing and scrolling in step.
constexpr float kColumnWidth = 150;
// The rows are 160 apart; a slot plate is 121 high, which leaves 39 between plates for the upper
// row's caption.
constexpr float kTopRowY = -330, kBottomRowY = -490;  // shelf slot picture centres
// The shelf's viewport: from the shelf's top edge down to its slider.
constexpr float kViewTop = kShelfTop - 8, kViewBottom = -590;
// The viewport is centred here, and slot positions are made relative to it by subtraction. With
// the shelf line at -1.9 the top is -243.2, the view runs from -251.2 to -590, and the middle is
// -420.6.
constexpr float kViewMid = (kViewTop + kViewBottom) / 2;
constexpr engine::Color kDim{0.05f, 0.02f, 0.1f, 0.7f};

// The template for item icons: shadow, glow, picture and name under one root, with the picture and
// name handed to ItemCollection so a copy can be given its item. It stays inactive, being a
// pattern and not an item on the board.
engine::GameObject* BuildIconTemplate(engine::GameObject* canvas) {
  engine::GameObject* t = Node(canvas, "itemPrefab", {}, {100, 140});
  AddImage(t, "shadow", "game/shadow", {0, -22}, {110, 40})->raycastTarget = false;
  engine::Image* glow = AddImage(t, "stroke", "game/stroke", {0, 18}, {130, 130});
  glow->color.a = 0.45f;
  // Shadow, glow and picture are decoration as far as input goes: none of the three catches a
  // press.
  glow->raycastTarget = false;
  engine::Image* picture = AddImage(t, "img", "", {0, 18}, {100, 100});
  picture->raycastTarget = false;
  // Room for a long name on two lines at the readable size.
  engine::Text* name = AddText(t, "label", "", {0, -60}, {170, 60}, {24});
  // The box spans -30 to -90 and the picture's foot is at -32, so top alignment keeps a one-line
  // name right under the picture and lets a second line grow downwards.
  name->vAlign = engine::VAlign::Top;
  name->lineSpacing = 0.9f;
  t->AddComponent<ItemCollection>()->SetViews(picture, name);
  t->SetActive(false);
  return t;
}

// The shelf's column template: two slots, each a picture that lifts out and a caption.
engine::GameObject* BuildColumnTemplate(engine::GameObject* content) {
  engine::GameObject* column = Node(content, "column", {}, {kColumnWidth, 0});
  // Anchored to the content's left edge and stretched over its height. With the pivot on the left,
  // the column's x is its left edge, which suits placing columns one after another.
  column->transform().anchorMin = {0, 0};
  column->transform().anchorMax = {0, 1};
  column->transform().pivot = {0, 0.5f};
  // Set again after the anchors: under a vertical stretch the y value is an addition to the
  // parent's height, so 0 means exactly as tall as the content.
  column->transform().sizeDelta = {kColumnWidth, 0};
  auto slot = [&](const std::string& which, float y) {
    // Relative to the column's centre, which sits mid-viewport.
    engine::Image* plate = AddImage(column, "plate_" + which, "game/slot", {0, y - 4}, {118, 121});
    plate->raycastTarget = false;
    engine::Image* icon = AddImage(column, "icon_" + which, "game/blank", {0, y}, {96, 96});
    // The icon is the slot's one press target. It carries ShelfSlot, while the plate behind it is
    // switched off so that it can't take the press instead.
    icon->raycastTarget = true;
    icon->gameObject()->AddComponent<ShelfSlot>();
    // A long name takes a second line over the picture's foot, keeping off the row below.
    engine::Text* title = AddText(column, "title_" + which, "", {0, y - 50}, {kColumnWidth, 64}, {22});
    // The caption box ends 82 below the picture's centre and the next row's plate starts 103.5
    // below it, so text resting on the bottom keeps about 21 units of gap and grows upwards when
    // it wraps.
    title->vAlign = engine::VAlign::Bottom;
    title->lineSpacing = 0.9f;
    return std::tuple{icon, title, plate};
  };
  // Screen heights become offsets from the viewport's middle: with the middle at -420.6, the top
  // row lands at 90.6 and the bottom row at -69.4.
  auto [iconTop, titleTop, plateTop] = slot("top", kTopRowY - kViewMid);
  auto [iconBottom, titleBottom, plateBottom] = slot("bottom", kBottomRowY - kViewMid);
  auto* view = column->AddComponent<SandboxItemHorizontal>();
  view->SetViews(iconTop, titleTop, iconBottom, titleBottom);
  // The bottom plate is passed as well as its icon and title, so the view can treat the lower
  // slot's backing separately; the top plate is not handed over.
  view->SetBottomPlate(plateBottom);
  return column;
}

// Builds the shelf from back to front: backing, masked viewport, scrolling content, recycled
// columns, then the slider. The list goes to the view for filling, and the scroll view to
// SandboxMove, which shares the same touches.
void BuildShelf(engine::GameObject* canvas, SandboxView& view, SandboxMove& move) {
  // The height and centre are chosen so the top edge falls exactly on kShelfTop while the bottom
  // passes -640 by 12. At -243.2 the picture is 408.8 high, centred on -447.6, and spans -243.2 to
  // -652.
  engine::Image* back = AddImage(canvas, "shelfBack", "sandbox/shelf", {0, (kShelfTop - 640) / 2 - 6},
                                 {1080, 640 + kShelfTop + 12});
  back->raycastTarget = true;  // a press on the shelf never reaches the board
  engine::GameObject* viewport =
      Node(canvas, "scrollViewBottom", {0, kViewMid}, {720, kViewTop - kViewBottom});
  viewport->AddComponent<engine::Mask>();  // columns scrolled out of the window neither show nor take taps
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->horizontal = true;
  scroll->vertical = false;
  engine::GameObject* content = viewport->AddChild("content");
  engine::Transform& ct = content->transform();
  // The content hangs from the viewport's left edge at full height, so added length extends it to
  // the right, the direction the list lays out its columns.
  ct.anchorMin = {0, 0};
  ct.anchorMax = {0, 1};
  ct.pivot = {0, 0.5f};
  scroll->SetContent(content);
  engine::GameObject* column = BuildColumnTemplate(content);
  // One template column is enough here: the list reuses columns as they scroll, so code must not
  // keep a column and expect it to go on showing the same items.
  auto* list = viewport->AddComponent<engine::RecyclingList>();
  list->vertical = false;
  list->itemLength = kColumnWidth;
  list->padding = 10;
  list->SetScrollView(scroll);
  list->SetItemTemplate(column);
  viewport->AddComponent<ShelfReveal>();
  view.scrollViewBottom = list;
  move.scrollRect = scroll;

  // The slider under the shelf scrolls it and follows it.
  engine::GameObject* bar = Node(canvas, "shelfSlider", {0, -614}, {560, 26});
  engine::Image* track = AddImage(bar, "track", "ui/pill", {}, {560, 22});
  // Half of the 22 height, so the round ends keep their shape while the middle stretches. The
  // other pills and the fill below are sliced for the same reason.
  track->sliceLeft = track->sliceRight = 11;
  track->color.a = 0.8f;
  auto* slider = bar->AddComponent<engine::Slider>();
  engine::GameObject* area = Stretched(bar, "HandleArea");
  engine::Image* handle = AddImage(area, "Handle", "ui/btn_round_orange", {}, {44, 44});
  handle->raycastTarget = false;
  slider->SetHandle(handle->gameObject());
  // Ties slider and scroll view together in both directions; it needs both pointers, which is why
  // it is added after the shelf's viewport exists.
  auto* link = bar->AddComponent<ScrollSlider>();
  link->slider = slider;
  link->scrollView = scroll;
}

// Coin pill, found/all counter and exit button; returns the exit button.
engine::Button* BuildTopBar(engine::GameObject* canvas, SandboxView& view, engine::Text*& coins) {
  // Handed back through the reference parameter because the return value is the exit button; the
  // coin counter is attached to this text at the end of the scene build.
  coins = BuildCoinPill(canvas, {-215, 588});
  coins->gameObject()->name = "txtCoins";
  engine::Image* pill = AddImage(canvas, "counterPill", "ui/pill", {30, 588}, {230, 64});
  pill->sliceLeft = pill->sliceRight = 36;
  AddImage(canvas, "counterIcon", "ui/icon_hammer", {-55, 590}, {44, 44});
  // Right-aligned up to x 35, with the total left-aligned from x 60, so both numbers grow away
  // from the slash at 47 and the slash never has to move.
  view.txtDone =
      AddText(canvas, "txtDone", "0", {0, 588}, {70, 56}, {34, kTextLight, 2.5f, engine::HAlign::Right});
  AddText(canvas, "counterSlash", "/", {47, 588}, {20, 56}, {34});
  view.txtAll =
      AddText(canvas, "txtAll", "0", {95, 588}, {70, 56}, {34, kTextLight, 2.5f, engine::HAlign::Left});
  engine::Button* exit = AddButton(canvas, "btnExit", "ui/btn_back", {282, 588}, {100, 103});
  // The canvas to show is still unset at this point, because the exit panel doesn't exist yet;
  // BuildExitPanel fills it in.
  exit->gameObject()->AddComponent<ButtonShowCanvas>()->btn = exit;
  return exit;
}

// The pig progress bar and the round buttons under the top bar.
void BuildToolRow(engine::GameObject* canvas, SandboxView& view) {
  constexpr float y = 470;
  // The pig progress bar sits between the book button and the ad button.
  constexpr float kBarX = 52, kBarWidth = 270;
  // The hint button is also stored in the view, and the scene build later pins it to the left
  // corner through that pointer.
  engine::Button* hint = AddButton(canvas, "btnHint", "ui/btn_hint", {-292, y}, {96, 99});
  hint->gameObject()->AddComponent<ButtonSandboxHint>();
  view.btnHint = hint;
  // The book panel takes this button as its opener.
  engine::Button* book = AddButton(canvas, "btnBook", "ui/btn_book", {-188, y}, {96, 99});
  view.btnBook = book;

  AddImage(canvas, "progressFrame", "ui/loaderbar_frame", {kBarX, y}, {kBarWidth + 26, 54});
  engine::GameObject* sliderObj = Node(canvas, "slider", {kBarX, y}, {kBarWidth, 32});
  auto* slider = sliderObj->AddComponent<engine::Slider>();
  // The slider serves as a progress display, so the player can't drag it.
  slider->interactable = false;
  engine::GameObject* fillArea = Stretched(sliderObj, "FillArea");
  engine::Image* fill = AddImage(fillArea, "Fill", "ui/progress_fill", {}, {kBarWidth, 32});
  fill->sliceLeft = fill->sliceRight = 18;
  fill->gameObject()->transform().StretchToParent();
  slider->SetFill(fill->gameObject());
  // Sets the empty bar without raising a change event, as nothing has progressed yet.
  slider->SetValueWithoutNotify(0);
  view.slider = slider;
  AddImage(canvas, "progressPig", "sandbox/sandbox_swiniak_alive", {kBarX - kBarWidth / 2 - 8, y + 4},
           {90, 72});

  // A burst over the bar for every new discovery.
  engine::Image* burst =
      AddImage(canvas, "animationDiscovery", "ui/light_rays", {kBarX - kBarWidth / 2 - 8, y}, {220, 220});
  burst->raycastTarget = false;
  auto* animator = burst->gameObject()->AddComponent<engine::Animator>();
  animator->AddState({"pig", {"ui/light_rays"}, 1.5f, false});
  // The burst object is inactive between discoveries: it is switched off below, activated through
  // the view, and hidden again when its animation ends.
  animator->hideOnEnd = true;
  AddText(burst->gameObject(), "text", Localized("sandboxDiscovery"), {0, -8}, {200, 50}, {34, kGold, 3});
  burst->gameObject()->SetActive(false);
  view.animationDiscovery = burst->gameObject();

  // The caption takes its amount from the manager's constant, so the promised coins follow that
  // value.
  engine::Button* ad = BuildWatchAdButton(canvas, "btnWatchAd", {275, y - 6}, SandboxManager::COINS_AD, 0.85f);
  ad->gameObject()->AddComponent<ButtonSandboxWatchAd>()->btn = ad;
  FollowAdAvailability(ad);
}

// Positions inside the panel are measured from the root, with the parchment's centre at -190. It
// spans -70 to -310: the pictures sit at -170, the names at -268, and the ribbon at -68 straddles
// the top edge.
void BuildResultPanel(engine::GameObject* canvas, SandboxView& view) {
  constexpr float kBelow = 190;
  engine::FadingPanel* panel = BuildDropPanel(canvas, "canvasResult", {640, 240}, kBelow);
  engine::GameObject* p = panel->gameObject();
  sandbox_scene::RecipeRow row = sandbox_scene::BuildRecipeRow(p, "cr", -kBelow + 20, 96, 104, 98);
  // Slots 0 and 1 are the ingredients and slot 2 the result, the order BuildRecipeRow lays them
  // out in.
  view.crItem1 = row.items[0], view.crItem2 = row.items[1], view.crItem3 = row.items[2];
  view.crTxt1 = row.texts[0], view.crTxt2 = row.texts[1], view.crTxt3 = row.texts[2];
  // Over the panel's top edge while the result is a new discovery.
  engine::Image* ribbon = AddImage(p, "crNew", "ui/ribbon", {0, -kBelow + 122}, {340, 74});
  ribbon->raycastTarget = false;
  AddText(ribbon->gameObject(), "text", Localized("sandboxNewDiscovery"), {0, 4}, {280, 48},
          {30, kTextLight, 2.5f});
  // Starts hidden, since a result can also be a recipe found before; the view's pointer lets the
  // controller switch it.
  ribbon->gameObject()->SetActive(false);
  view.crNew = ribbon->gameObject();
  view.canvasResult = panel;
}

// A plain drop panel with fixed text. Its parchment spans -60 to -340, and the title's left edge
// at -40 leaves 12 units after the icon.
void BuildTipPanel(engine::GameObject* canvas, SandboxView& view) {
  constexpr float kBelow = 200;
  engine::FadingPanel* panel = BuildDropPanel(canvas, "canvasTip", {620, 280}, kBelow);
  engine::GameObject* p = panel->gameObject();
  AddImage(p, "tipIcon", "ui/icon_hint", {-80, -kBelow + 92}, {56, 56})->color = kTextDark;
  AddText(p, "title", Localized("sandboxTipTitle"), {110, -kBelow + 92}, {300, 50},
          {38, kTextDark, 0, engine::HAlign::Left});
  AddText(p, "text", Localized("sandboxTipText"), {0, -kBelow - 28}, {540, 150}, OnParchment(29));
  view.canvasTip = panel;
}

// A small pill that sits in the board's own layer. It neither blocks nor catches presses, so play
// goes on beneath it, and it begins transparent and inactive, ready for the fading panel to bring
// it in.
void BuildTriedMark(engine::GameObject* board, SandboxView& view) {
  engine::GameObject* mark = Node(board, "triedMark", {}, {230, 54});
  auto* panel = mark->AddComponent<engine::FadingPanel>();
  panel->blocksRaycasts = false;
  engine::Image* pill = AddImage(mark, "pill", "ui/pill", {}, {230, 54});
  pill->sliceLeft = pill->sliceRight = 27;
  pill->raycastTarget = false;
  AddText(mark, "text", Localized("sandboxTried"), {0, 2}, {210, 44}, {26, kTextLight, 2});
  mark->opacity = 0;
  mark->SetActive(false);
  view.triedMark = panel;
}

// The closing panel has one way on, a button that hides it and leaves the player in the sandbox.
// The panel is also stored in the view, which is how the controller shows it.
engine::FadingPanel* BuildFinalPanel(engine::GameObject* canvas, SandboxView& view) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasFinal");
  FitDialog(panel->gameObject());
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", kDim, true);
  AddImage(p, "rays", "ui/light_rays", {0, 190}, {560, 560})->color.a = 0.7f;
  AddParchment(p, "parchment", {0, -40}, {600, 560});
  AddImage(p, "trophy", "game/trophy", {0, 200}, {220, 220});
  AddText(p, "title", Localized("sandboxFinalTitle"), {0, 50}, {540, 80}, OnParchment(48));
  AddText(p, "text", Localized("sandboxFinalText"), {0, -50}, {500, 110}, OnParchment(30));
  engine::Button* stay = AddWideButton(p, "btnFinalContinue", "green", {0, -200}, 320, Localized("continue"));
  // The hide component needs both its button and its target panel; the other dialogs' closing
  // buttons are wired the same way.
  auto* hide = stay->gameObject()->AddComponent<ButtonHideCanvas>();
  hide->btn = stay;
  hide->canvas = panel;
  view.canvasFinal = panel;
  return panel;
}

// Must run after BuildTopBar, which makes the opener. The balance text comes back through the
// reference so that the caller can add it to the coin counter.
void BuildExitPanel(engine::GameObject* canvas, SandboxView& view, engine::Button* opener,
                    engine::Text*& coins) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasExit");
  FitDialog(panel->gameObject());
  view.canvasExit = panel;
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", kDim, true);
  // Tall enough that the lower button keeps clear of the bottom frame.
  AddParchment(p, "parchment", {0, -25}, {580, 620});
  AddText(p, "title", Localized("sandboxLeaveTitle"), {0, 180}, {520, 80}, OnParchment(44));
  AddText(p, "text", Localized("sandboxLeaveText"), {0, 100}, {500, 70}, OnParchment(28));
  // The balance the player leaves with.
  AddImage(p, "coin", "game/coin", {-45, 30}, {48, 50});
  coins = AddText(p, "txtCoinsWhite", "0", {50, 28}, {120, 56}, {38, kGold, 2.5f, engine::HAlign::Left});
  engine::Button* stay = AddWideButton(p, "btnContinue", "green", {0, -75}, 380, Localized("continue"));
  auto* hide = stay->gameObject()->AddComponent<ButtonHideCanvas>();
  hide->btn = stay;
  hide->canvas = panel;
  engine::Button* menu = AddWideButton(p, "btnMenu", "red", {0, -195}, 380, Localized("toMenu"));
  auto* load = menu->gameObject()->AddComponent<ButtonLoadScene>();
  load->btn = menu;
  load->scene = kSceneMenu;
  // Completes the link begun in the top bar. An opener without the component is left as it is, and
  // then nothing here opens the panel.
  if (auto* show = opener->gameObject()->GetComponent<ButtonShowCanvas>()) show->canvas = panel;
}

}  // namespace

namespace sandbox_scene {
// The root is a zero-height line anchored to the top middle, and the body is placed under it, so
// moving the root alone moves the panel. Callers place their contents around -below, the
// parchment's centre.
engine::FadingPanel* BuildDropPanel(engine::GameObject* canvas, const std::string& name, Vec2 size,
                                    float below) {
  engine::GameObject* p = AnchorTo(Node(canvas, name, {0, SandboxManager::kPanelAboveY}, {size.x, 0}), {0.5f, 1});
  auto* panel = p->AddComponent<engine::FadingPanel>();
  // Presses pass through to the board by default, so a message doesn't interrupt play. A panel
  // with a control of its own has to turn this back on, as the hint panel does.
  panel->blocksRaycasts = false;
  p->opacity = 0;
  p->SetActive(false);
  AddParchment(p, "parchment", {0, -below}, size)->raycastTarget = false;
  return panel;
}

// Columns stand 220 apart and captions are 200 wide, which leaves 20 between neighbouring names.
// The pictures begin blank and the texts empty; the caller keeps the returned pointers to fill
// them later.
RecipeRow BuildRecipeRow(engine::GameObject* panel, const std::string& prefix, float y, float ingredientSize,
                         float resultSize, float captionBelow) {
  RecipeRow row{};
  const float xs[3] = {-220, 0, 220};
  for (int k = 0; k < 3; ++k) {
    float x = xs[k], size = k == 2 ? resultSize : ingredientSize;
    // Object names count from 1 while the arrays count from 0: items[2] is the object ending in
    // "Item3".
    std::string n = std::to_string(k + 1);
    AddImage(panel, prefix + "Plate" + n, "game/slot", {x, y - 4}, {size * 1.18f, size * 1.21f})
        ->raycastTarget = false;
    row.items[k] = AddImage(panel, prefix + "Item" + n, "game/blank", {x, y}, {size, size});
    row.items[k]->raycastTarget = false;
    row.texts[k] = AddText(panel, prefix + "Txt" + n, "", {x, y - captionBelow}, {200, 56}, OnParchment(26));
    // Signs follow the first two pictures, halfway to the next: the plus at -110 and the equals
    // sign at 110.
    if (k < 2)
      AddImage(panel, k == 0 ? "plus" : "equals", k == 0 ? "ui/icon_plus" : "ui/icon_equals", {x + 110, y},
               {46, 46})
          ->color = kTextDark;
  }
  return row;
}
}  // namespace sandbox_scene

void BuildSandboxScene(engine::Engine& engine) {
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  engine::GameObject* controller = canvas->AddChild("SandboxManager");
  // The builder wires the view; the controller's logic state starts from the database.
  SandboxView& view = *controller->AddComponent<SandboxManager>();
  // Created before the builders run, because they store the scroll view, the shelf line and the
  // board's limits in it.
  SandboxMove& move = *controller->AddComponent<SandboxMove>();
  controller->AddComponent<SandboxTap>();

  AddBackground(canvas, "background", "sandbox/background")->raycastTarget = false;
  view.itemPrefab = BuildIconTemplate(canvas);
  // The bar and the tools hang from the top of the safe screen, the shelf stands on its
  // bottom; the board between them is as tall as the screen allows.
  engine::GameObject* top = AddSafeLayer(canvas, "safeTop");
  engine::Text* coins = nullptr;
  engine::Button* exit = BuildTopBar(top, view, coins);
  BuildToolRow(top, view);
  // The two outer buttons go to the corners of the safe screen, while the row as a whole is pinned
  // to the top middle. Both calls need the bar and tools to be built already.
  PinTo(exit->gameObject(), {1, 1});
  PinTo(view.btnHint->gameObject(), {0, 1});
  PinChildren(top, {0.5f, 1});
  // A released icon rests below the tool row.
  for (const char* name : {"btnHint", "btnBook", "progressFrame", "btnWatchAd"})
    move.boardTop.emplace_back(top->Find(name));

  engine::FadingPanel* board = AddPanel(canvas, "board", true);
  // The board panel lets presses through, so its area doesn't swallow touches meant for the icons.
  board->blocksRaycasts = false;
  view.board = board;
  engine::GameObject* boardLayer = Node(canvas, "boardMarks");
  BuildTriedMark(boardLayer, view);
  engine::GameObject* shelf = AddSafeLayer(canvas, "safeShelf");
  BuildShelf(shelf, view, move);
  engine::Button* clear = AddButton(shelf, "btnClear", "sandbox/btn_clear", {285, kShelfTop + 62}, {96, 99});
  clear->gameObject()->AddComponent<ButtonClear>()->board = board;
  move.boardControls.emplace_back(clear->gameObject());
  // An empty marker at the shelf's edge. It is made before the shelf's children are pinned, so it
  // moves with them and gives SandboxMove the real line on screens of other heights.
  move.shelfLine = Node(shelf, "shelfLine", {0, kShelfTop});
  PinChildren(shelf, {0.5f, 0});
  ReachSides(ReachEdge(shelf->Find("shelfBack"), false));

  engine::GameObject* drops = AddSafeLayer(canvas, "safeDrops");
  BuildResultPanel(drops, view);
  BuildTipPanel(drops, view);
  sandbox_scene::BuildHintPanel(drops, view);
  // The opener comes from the view, so BuildToolRow has to have run by now.
  sandbox_scene::BuildBookPanel(canvas, view, view.btnBook.get());
  sandbox_scene::BuildPigPanel(canvas, view);
  BuildFinalPanel(canvas, view);
  sandbox_scene::BuildSandboxHelpPanel(canvas);
  engine::Text* coinsWhite = nullptr;
  BuildExitPanel(canvas, view, exit, coinsWhite);

  // Rises from the balance, 140 below the top of the safe screen.
  engine::GameObject* coinEffect = AnchorTo(BuildCoinEffect(top, {-215, -140}), {0.5f, 1});
  // One counter drives both balances, the top bar's and the exit panel's, so the two can't drift
  // apart. The effect is anchored by itself because it joins the top layer after that layer's
  // children were pinned.
  CoinCounter* counter = AddCoinCounter(controller, coins, coinEffect);
  counter->texts.emplace_back(coinsWhite);
  view.coinCounter = counter;
  LoaderOverlay* loader = BuildLoader(canvas);
  view.canvasLoader = loader;
  // Built last because it takes the loader, which has to exist first.
  view.rewardedOffer = AddRewardedOffer(controller, loader);
}

}  // namespace game
