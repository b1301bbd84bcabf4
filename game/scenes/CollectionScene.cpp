#include "game/scenes/CollectionScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/BootScene.h"
#include "game/boot/GenericButtons.h"
#include "game/collection/ButtonCollectionLetter.h"
#include "game/collection/CollectionGrid.h"
#include "game/collection/CollectionLetters.h"
#include "game/collection/CollectionManager.h"
#include "game/collection/CollectionReads.h"
#include "game/collection/ItemCard.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/FlowBoard.h"
#include "game/kit/SceneKit.h"
#include "game/kit/ScreenEdges.h"
#include "game/parts/ItemCollection.h"
#include "game/scenes/SettingsPanel.h"

namespace game {
namespace {

using engine::Vec2;
using namespace kit;

constexpr int kLetterColumns = 7;
constexpr float kLetterPitchX = 94, kLetterPitchY = 84;
constexpr float kLettersTop = 470;
constexpr Vec2 kLetterSize{84, 80};
constexpr float kShortLetterScale = 0.8f;

constexpr int kGridColumns = 3;
constexpr float kGridY = -290;
constexpr Vec2 kGridView{640, 640};
constexpr float kCellPitch = 210, kRowLength = 194;
constexpr float kParchmentBorder = 22;  // around the grid's window
constexpr float kRibbonY = 124;
constexpr Vec2 kRibbonSize{360, 96};

// An item view: a brass plate, the picture on it and the name below.
ItemCollection* AddItemView(engine::GameObject* parent, float plate, float picture, float nameY,
                            Vec2 nameSize, float nameFont) {
  AddImage(parent, "plate", "game/slot", {0, 0}, {plate, plate * 140 / 136});
  engine::Image* image = AddImage(parent, "picture", "game/blank", {0, 2}, {picture, picture});
  image->preserveAspect = true;
  engine::Text* name = AddText(parent, "name", "", {0, nameY}, nameSize, OnParchment(nameFont));
  auto* view = parent->AddComponent<ItemCollection>();
  view->SetViews(image, name);
  return view;
}

engine::Text* BuildTopBar(engine::GameObject* canvas) {
  auto* back = AddButton(canvas, "btnCollectionBack", "ui/btn_back", {-290, 572}, {104, 108});
  auto* load = back->gameObject()->AddComponent<ButtonLoadScene>();
  load->btn = back;
  load->scene = kSceneMenu;
  AddText(canvas, "collectionTitle", Localized("collection"), {-52, 576}, {320, 84}, {54, kGold, 4});
  engine::Image* pill = AddImage(canvas, "collectionPill", "ui/pill", {176, 572}, {128, 58});
  pill->sliceLeft = pill->sliceRight = 28;
  return AddText(canvas, "collectionCount", "", {176, 572}, {112, 50}, {28});
}

// The gear beside the count, under every panel of the scene.
engine::Button* BuildSettingsButton(engine::GameObject* canvas) {
  return AddButton(canvas, "btnCollectionSettings", "ui/btn_settings", {294, 572}, {100, 104});
}

// The settings (language, music, privacy) the gear opens; built last, on top.
void BuildSettings(engine::GameObject* canvas, engine::Button* gear) {
  auto* open = gear->gameObject()->AddComponent<ButtonShowCanvas>();
  open->btn = gear;
  open->canvas = BuildSettingsPanel(canvas).canvasSettings;
}

// The letters of the stored language's names; `startKey` is listed at start, "A" when the
// language has no such letter. A board built before is replaced; `flow` lays the new one out.
void BuildLetterButtons(engine::GameObject* canvas, engine::Text* heading, CollectionGrid* grid,
                        BootScene& boot, std::string startKey, FlowBoard& flow) {
  if (engine::GameObject* old = canvas->FindDeep("letters")) {
    old->name = "lettersGone";  // destroyed at the end of the frame; the new board takes the name
    old->SetActive(false);
    canvas->engine().Destroy(old);
  }
  const std::vector<std::string> letters = LettersOf(CollectionNames(boot, boot.DBGetLanguage()));
  if (std::find(letters.begin(), letters.end(), startKey) == letters.end()) startKey = kFirstLetter;
  // Hangs from the top of the safe screen, as the bar above it.
  engine::GameObject* board = PinTop(Node(canvas, "letters"));
  for (const std::string& key : letters) {
    engine::Button* button = AddButton(board, "letter" + key, "ui/btn_round_blue", {}, kLetterSize, key, 40);
    auto* letter = button->gameObject()->AddComponent<ButtonCollectionLetter>();
    letter->key = key;
    letter->btn = button;
    letter->letter = heading;
    letter->grid = grid;
    letter->startKey = startKey;
  }
  flow.SetBoard(board);
}

// The letters' rows, drawn smaller and more to a row on a short screen (a tablet) so the grid
// below them keeps room for more than a row and a half.
FlowBoard* AddLetterFlow(engine::GameObject* safe) {
  auto* flow = safe->AddComponent<FlowBoard>();
  flow->columns = kLetterColumns;
  flow->pitch = {kLetterPitchX, kLetterPitchY};
  flow->top = kLettersTop;
  flow->shortScale = kShortLetterScale;
  return flow;
}

// The grid: a scroll view whose content the recycling list fills with rows of cells.
CollectionGrid* BuildGrid(engine::GameObject* canvas) {
  // The grid takes whatever height the screen has below the letters.
  StretchTall(
      AddParchment(canvas, "gridBack", {0, kGridY}, kGridView + Vec2{2, 2} * kParchmentBorder)->gameObject());
  engine::GameObject* view = StretchTall(Node(canvas, "scrollView", {0, kGridY}, kGridView));
  view->AddComponent<engine::Mask>();  // rows half out of view are cut at the window's edge
  auto* scroll = view->AddComponent<engine::ScrollView>();
  scroll->horizontal = false;
  engine::GameObject* content = view->AddChild("scrollContent");
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};

  engine::GameObject* row = Node(content, "itemPrefab", {}, {kGridView.x, kRowLength});
  auto* rowView = row->AddComponent<CollectionRow>();
  for (int c = 0; c < kGridColumns; ++c) {
    engine::GameObject* cell = Node(row, "cell", {(c - 1) * kCellPitch, 0}, {200, 188});
    auto* tap = cell->AddComponent<engine::Image>();
    tap->color.a = 0;  // the whole cell takes the tap
    cell->AddComponent<engine::Button>();
    AddItemView(cell, 136, 100, -74, {196, 60}, 26);
    // The view's own children sit 30 units up so the name fits under the plate.
    for (engine::GameObject* part : cell->children()) part->transform().localPosition.y += 30;
    cell->AddComponent<CollectionCell>();
  }

  auto* list = view->AddComponent<engine::RecyclingList>();
  list->itemLength = kRowLength;
  list->padding = 6;
  list->SetScrollView(scroll);
  list->SetItemTemplate(row);
  auto* grid = view->AddComponent<CollectionGrid>();
  grid->columns = kGridColumns;
  rowView->grid = grid;
  return grid;
}

ItemCard* BuildItemCard(engine::GameObject* canvas) {
  engine::FadingPanel* panel = AddPanel(canvas, "itemCard");
  engine::GameObject* root = panel->gameObject();
  FitDialog(root);
  auto* card = root->AddComponent<ItemCard>();
  engine::Image* shade = AddShade(root, "cardShade", engine::Color{0, 0, 0, 0.6f}, true);
  shade->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(card, [card] { card->Close(); });

  // Wide enough for three ingredients, a result and their signs with every name readable.
  engine::GameObject* body = AddParchment(root, "cardBody", {0, 10}, {660, 780})->gameObject();
  // The ribbon leaves the corner to the close button.
  AddImage(body, "cardRibbon", "ui/ribbon", {0, 352}, {460, 120});
  AddImage(body, "cardGlow", "game/stroke", {0, 190}, {280, 280});
  engine::Image* picture = AddImage(body, "cardPicture", "game/blank", {0, 190}, {210, 210});
  picture->preserveAspect = true;
  engine::Text* name = AddText(body, "cardName", "", {0, 352}, {370, 64}, {44});
  auto* item = body->AddComponent<ItemCollection>();
  item->SetViews(picture, name);
  card->item = item;

  engine::Text* desc = AddText(body, "cardDesc", "", {0, 10}, {520, 128}, OnParchment(32));
  card->description = desc;
  AddImage(body, "cardRule", "ui/progress_fill", {0, -80}, {440, 6})->color.a = 0.35f;
  AddText(body, "cardRecipeTitle", Localized("cardRecipe"), {0, -112}, {440, 48}, OnParchment(28));

  engine::GameObject* recipe = Node(body, "cardRecipe", {0, -222}, {620, 170});
  // A name may reach under the signs beside its picture, never under a neighbour's picture.
  card->itemWidth = 126;
  card->signWidth = 38;
  for (size_t i = 0; i < card->ingredients.size(); ++i) {
    engine::GameObject* slot = Node(recipe, "ingredient" + std::to_string(i + 1), {}, {128, 160});
    card->ingredients[i] = AddItemView(slot, 104, 76, -78, {164, 62}, 22);
    for (engine::GameObject* part : slot->children()) part->transform().localPosition.y += 16;
    if (i + 1 < card->ingredients.size())
      card->plusSigns[i] =
          AddImage(recipe, "plus" + std::to_string(i + 1), "ui/icon_plus", {}, {34, 34})->gameObject();
  }
  card->equalsSign = AddImage(recipe, "equals", "ui/icon_equals", {}, {34, 34})->gameObject();
  engine::GameObject* made = Node(recipe, "recipeResult", {}, {128, 160});
  card->result = AddItemView(made, 104, 76, -78, {164, 62}, 22);
  for (engine::GameObject* part : made->children()) part->transform().localPosition.y += 16;
  card->recipe = recipe;
  card->noRecipe =
      AddText(body, "cardNoRecipe", Localized("cardNoRecipe"), {0, -210}, {500, 100}, OnParchment(28))
          ->gameObject();

  engine::Button* close = AddButton(body, "btnCardClose", "ui/btn_close", {292, 372}, {88, 90});
  close->onClick.AddListener(card, [card] { card->Close(); });
  return card;
}

}  // namespace

void BuildCollectionScene(engine::Engine& engine) {
  BootScene* boot = BootScene::Instance();
  engine::GameObject* canvas = engine::CreateCanvas(engine, "Canvas");
  AddBackground(canvas, "background", "menu/background");
  auto* manager = Node(canvas, "CollectionManager")->AddComponent<CollectionManager>();

  // Bar, letters and grid keep to the safe screen; the card and the settings cover it all.
  engine::GameObject* safe = AddSafeLayer(canvas, "safeArea");
  engine::Text* count = BuildTopBar(safe);
  engine::Button* gear = BuildSettingsButton(safe);
  PinTo(gear->gameObject(), {1, 1});
  PinTo(safe->Find("btnCollectionBack"), {0, 1});
  CollectionGrid* grid = BuildGrid(safe);
  engine::Image* ribbon = AddImage(safe, "headingRibbon", "ui/ribbon", {0, kRibbonY}, kRibbonSize);
  engine::Text* heading = AddText(ribbon->gameObject(), "letterHeading", "", {0, 6}, {200, 80}, {60});
  manager->emptyText = AddText(safe, "emptyText", Localized("collectionEmpty"), {0, kGridY + 180},
                               {520, 140}, OnParchment(32));
  manager->emptyText->gameObject()->SetActive(false);

  FlowBoard* flow = AddLetterFlow(safe);
  if (boot) {
    CollectionProgress progress = ReadCollectionProgress(*boot);
    count->text = std::to_string(progress.collected) + "/" + std::to_string(progress.total);
    BuildLetterButtons(safe, heading, grid, *boot, kFirstLetter, *flow);
    engine::Ref<engine::GameObject> canvasRef(safe);
    engine::Ref<engine::Text> headingRef(heading);
    engine::Ref<CollectionGrid> gridRef(grid);
    engine::Ref<FlowBoard> flowRef(flow);
    manager->rebuildLetters = [canvasRef, headingRef, gridRef, flowRef](const std::string& chosen) {
      BootScene* live = BootScene::Instance();
      if (canvasRef && live && flowRef)
        BuildLetterButtons(canvasRef.get(), headingRef.get(), gridRef.get(), *live, chosen, *flowRef);
    };
  }
  // Everything above the grid hangs from the top edge (the grid stretched already).
  PinChildren(safe, {0.5f, 1});
  // The heading and the grid follow the letters up where they take fewer rows. On a short
  // screen the heading shrinks with the letters, the parchment tucks under it up to its
  // middle and the window reaches up to its lower edge.
  const float ribbonTop = kRibbonY + kRibbonSize.y / 2, ribbonShort = kRibbonSize.y * kShortLetterScale;
  const float windowTop = kGridY + kGridView.y / 2;
  const float toRibbonFoot = ribbonTop - ribbonShort - windowTop;
  flow->Below(ribbon->gameObject(), 0, true);
  flow->Below(manager->emptyText->gameObject(), toRibbonFoot);
  flow->BelowStretched(safe->Find("gridBack"), ribbonTop - ribbonShort / 2 - (windowTop + kParchmentBorder));
  flow->BelowStretched(safe->Find("scrollView"), toRibbonFoot);
  manager->card = BuildItemCard(canvas);
  BuildSettings(canvas, gear);
}

}  // namespace game
