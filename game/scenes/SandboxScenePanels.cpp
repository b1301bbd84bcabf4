// The sandbox's hint panel, recipe book and pig panel.

#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/boot/GenericButtons.h"
#include "game/kit/DialogScreenFit.h"
#include "game/kit/SceneKit.h"
#include "game/parts/AdAvailability.h"
#include "game/parts/AdLayout.h"
#include "game/sandbox/SandboxBook.h"
#include "game/sandbox/SandboxHintButtons.h"
#include "game/sandbox/SandboxItemVertical.h"
#include "game/sandbox/SandboxManager.h"
#include "game/sandbox/SandboxPigButtons.h"
#include "game/scenes/SandboxSceneParts.h"

namespace game::sandbox_scene {
namespace {

using engine::Vec2;
using namespace kit;

// The same values as the scene file's dim colour; both files hold a private copy, so a change of
// shade has to be made in both.
constexpr engine::Color kDim{0.05f, 0.02f, 0.1f, 0.7f};
// Darker: the pig arrives while the result panel of its discovery is still up.
constexpr engine::Color kPigDim{0.05f, 0.02f, 0.1f, 0.85f};
// The row height feeds the row template, the list's item length and the viewport's height
// together. Three cells of 184 with gaps of 8 take 568 units, inside the viewport's 600.
constexpr float kRowHeight = 136, kCellWidth = 184;

engine::Button* AddCloseButton(engine::GameObject* parent, const std::string& name, Vec2 position) {
  return AddButton(parent, name, "ui/btn_close", position, {92, 95});
}

// One book row: three cells, each a button naming the result, the recipe pair kept hidden.
engine::GameObject* BuildBookRow(engine::GameObject* content, engine::FadingPanel* book) {
  engine::GameObject* row = Node(content, "bookRow", {}, {0, kRowHeight});
  engine::Transform& t = row->transform();
  // Stretched across the content's width and hung from its top, so the zero width below means as
  // wide as the content and the list can place rows downwards.
  t.anchorMin = {0, 1};
  t.anchorMax = {1, 1};
  t.pivot = {0.5f, 1};
  t.sizeDelta = {0, kRowHeight};
  auto* view = row->AddComponent<SandboxItemVertical>();
  for (int k = 0; k < SandboxItemVertical::kCells; ++k) {
    // Centres the cells around k = 1, giving x of -192, 0 and 192. This holds for three cells;
    // with another kCells the row would sit off centre.
    float x = (static_cast<float>(k) - 1) * (kCellWidth + 8);
    engine::Button* cell =
        AddButton(row, "bookCell" + std::to_string(k), "ui/btn_blue", {x, 0}, {kCellWidth, 124});
    auto* image = cell->gameObject()->GetComponent<engine::Image>();
    // The slices keep the button's corners unstretched. Together they take 88 of the 184 width and
    // 88 of the 124 height, so a middle part remains to stretch.
    image->sliceLeft = image->sliceRight = 44;
    image->sliceTop = 40;
    image->sliceBottom = 48;
    AddImage(cell->gameObject(), "mark", "ui/icon_hint", {-66, 36}, {28, 28})->raycastTarget = false;
    engine::Text* title =
        AddText(cell->gameObject(), "title", "", {4, 2}, {kCellWidth - 30, 80}, {30, kTextLight, 2.5f});
    engine::Text* label = AddText(cell->gameObject(), "label", "", {}, {10, 10}, {10});
    label->gameObject()->SetActive(false);  // the recipe pair is what the entry buys, not shown
    // The purchase needs the recipe pair and the book it is made from, so the hidden label and the
    // panel are both passed on. The row view gets the same label through SetCell, so the text it
    // writes is the text the button reads.
    auto* buy = cell->gameObject()->AddComponent<ButtonHintBook>();
    buy->SetLabel(label);
    buy->book = book;
    view->SetCell(k, cell, title, label);
  }
  return row;
}

}  // namespace

// Built on the shared drop panel, with offsets taken from the parchment's centre at -200. The
// parchment spans -55 to -345, the pictures stand at -192, and the close button at (292, -80) sits
// on the upper right corner.
void BuildHintPanel(engine::GameObject* canvas, SandboxView& view) {
  constexpr float kBelow = 200;
  engine::FadingPanel* panel = BuildDropPanel(canvas, "canvasHint", {640, 290}, kBelow);
  panel->blocksRaycasts = true;  // for its close control; the parchment lets presses through
  engine::GameObject* p = panel->gameObject();
  AddImage(p, "hintIcon", "ui/icon_hint", {-150, -kBelow + 102}, {44, 44})->color = kTextDark;
  AddText(p, "title", Localized("sandboxHintTitle"), {20, -kBelow + 102}, {300, 50}, OnParchment(34));
  RecipeRow row = BuildRecipeRow(p, "ch", -kBelow + 8, 92, 100, 96);
  view.chItem1 = row.items[0], view.chItem2 = row.items[1], view.chItem3 = row.items[2];
  view.chTxt1 = row.texts[0], view.chTxt2 = row.texts[1], view.chTxt3 = row.texts[2];
  engine::Button* close = AddCloseButton(p, "btnHideHint", {292, -kBelow + 120});
  // The hint has its own hide component instead of the ButtonHideCanvas used by the dialogs,
  // though it takes the same button and panel.
  auto* hide = close->gameObject()->AddComponent<ButtonHideHint>();
  hide->btn = close;
  hide->canvas = panel;
  view.canvasHint = panel;
}

// Assembles the book from a masked scrolling list, a note for the empty state and the closing
// controls. SandboxBook sits on the panel itself and is given the list and the note.
void BuildBookPanel(engine::GameObject* canvas, SandboxView& view, engine::Button* opener) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasBook");
  FitDialog(panel->gameObject());
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", kDim, true);
  AddParchment(p, "parchment", {0, 0}, {660, 1000});
  // The book's badge sits on the parchment's top edge, clear of titles of any length.
  AddImage(p, "bookBadge", "ui/btn_round_orange", {0, 500}, {96, 96})->raycastTarget = false;
  AddImage(p, "bookIcon", "ui/icon_book", {0, 502}, {58, 58})->raycastTarget = false;
  AddText(p, "title", Localized("sandboxBookTitle"), {0, 415}, {540, 70}, OnParchment(46));
  // The text is created empty and then filled by key with the two prices from SandboxRules, so the
  // wording follows the constants.
  Localize(AddText(p, "text", "", {0, 345}, {560, 80}, OnParchment(28)), "sandboxBookText",
           {std::to_string(SandboxRules::COINS_HINT), std::to_string(SandboxRules::COINS_BOOK)});

  // Five whole rows.
  constexpr float kTop = 285, kBottom = kTop - 5 * kRowHeight - 10;
  // Five rows of 136 plus padding of 5 at both ends make 690. The window runs from 285 down to
  // -405, centred on -60, so no row is cut when the list is at its top.
  engine::GameObject* viewport = Node(p, "scrollViewBook", {0, (kTop + kBottom) / 2}, {600, kTop - kBottom});
  viewport->AddComponent<engine::Mask>();
  auto* scroll = viewport->AddComponent<engine::ScrollView>();
  scroll->horizontal = false;
  scroll->vertical = true;
  engine::GameObject* content = viewport->AddChild("content");
  engine::Transform& ct = content->transform();
  // Anchored to the top edge with the pivot there too, so the content grows downwards and the
  // first row stays at the top as entries are added.
  ct.anchorMin = {0, 1};
  ct.anchorMax = {1, 1};
  ct.pivot = {0.5f, 1};
  scroll->SetContent(content);
  engine::GameObject* row = BuildBookRow(content, panel);
  auto* list = viewport->AddComponent<engine::RecyclingList>();
  list->vertical = true;
  list->itemLength = kRowHeight;
  list->padding = 5;
  list->SetScrollView(scroll);
  list->SetItemTemplate(row);

  engine::Text* empty =
      AddText(p, "bookEmpty", Localized("sandboxBookEmpty"), {0, 0}, {520, 120}, OnParchment(32));
  auto* book = p->AddComponent<SandboxBook>();
  book->scrollViewBook = list;
  // The note lies in the same area as the list, so SandboxBook is given its object to switch it
  // according to whether there are entries.
  book->emptyNote = empty->gameObject();

  engine::Button* close = AddCloseButton(p, "btnCloseBook", {298, 468});
  auto* hide = close->gameObject()->AddComponent<ButtonHideCanvas>();
  hide->btn = close;
  hide->canvas = panel;
  // Lets the back key close the book as well as the close button.
  p->AddComponent<HideCanvasOnBack>();
  // The opener is optional. Here the show component is added to the button, unlike the exit
  // button, which already carries one that only lacks its target.
  if (opener) {
    auto* show = opener->gameObject()->AddComponent<ButtonShowCanvas>();
    show->btn = opener;
    show->canvas = panel;
  }
  view.canvasBook = panel;
}

// Holds two stages in one panel: the living pig with its label, and the reward with its buttons.
// The view gets pointers to both stages and to the cloud between them, and the controller moves
// from one to the other.
void BuildPigPanel(engine::GameObject* canvas, SandboxView& view) {
  engine::FadingPanel* panel = AddPanel(canvas, "canvasClaim");
  FitDialog(panel->gameObject());
  engine::GameObject* p = panel->gameObject();
  AddShade(p, "shade", kPigDim, true);
  AddImage(p, "rays", "ui/light_rays", {0, -40}, {760, 760})->color.a = 0.55f;
  AddText(p, "title", Localized("sandboxPigTitle"), {0, 170}, {600, 90}, {62, kGold, 4});

  engine::GameObject* alive = Node(p, "pigAlive", {0, -50}, {400, 320});
  engine::Button* pig = AddButton(alive, "btnPig", "sandbox/sandbox_swiniak_alive", {}, {400, 320});
  // Without this the button would fade as soon as it is disabled.
  pig->disabledOpacity = 1;  // a pig being smashed stays in full colour
  pig->gameObject()->AddComponent<ButtonPig>();
  engine::Image* label = AddImage(alive, "pigLabel", "sandbox/pig_label", {10, -150}, {210, 99});
  label->raycastTarget = false;
  AddText(label->gameObject(), "text", Localized("sandboxPigText"), {0, -80}, {560, 50},
          {30, kTextLight, 2.5f});
  view.btnPig = pig;
  // Stored separately from the pig so that it can be changed alone. The label and its caption
  // reach down to about -305, past the top of the reward parchment at -230.
  view.pigLabel = label;
  view.pigAlive = alive;

  engine::Image* cloud = AddImage(p, "animationCloud", "game/cloud0", {0, -50}, {440, 440});
  cloud->raycastTarget = false;
  auto* animator = cloud->gameObject()->AddComponent<engine::Animator>();
  // Four pictures make up the cloud. The state is named as the default below, so activating the
  // object is enough to start it.
  animator->AddState({"cloud", {"game/cloud0", "game/cloud1", "game/cloud2", "game/cloud3"}, 8, true});
  animator->defaultState = "cloud";
  cloud->gameObject()->SetActive(false);
  view.animationCloud = cloud->gameObject();

  // Placed under the pig: the parchment's top at -230 is 20 below the pig picture's foot at -210,
  // so the picture and the reward can be on screen together.
  engine::GameObject* dead = Node(p, "pigDead", {0, -420}, {620, 400});
  auto* deadPanel = dead->AddComponent<engine::FadingPanel>();
  AddParchment(dead, "parchment", {}, {620, 380});
  AddText(dead, "won", Localized("sandboxPigWon"), {0, 125}, {500, 56}, OnParchment(36));
  AddImage(dead, "coin", "game/coin", {-62, 50}, {72, 75})->raycastTarget = false;
  // The text is a placeholder until the reward is known; it is left-aligned beside the coin, so
  // longer amounts grow to the right.
  view.txtPigReward =
      AddText(dead, "txtPigReward", "x 0", {82, 48}, {200, 84}, {60, kGold, 3.5f, engine::HAlign::Left});
  engine::Button* retry =
      AddWideButton(dead, "btnPigRetry", "purple", {-145, -95}, 270, Localized("sandboxPigRetry"));
  AddImage(retry->gameObject(), "adIcon", "ui/icon_ad", {-98, 4}, {44, 44})->raycastTarget = false;
  // The caption keeps to the right of the ad icon.
  engine::GameObject* caption = retry->gameObject()->Find("caption");
  // The width left is 270 - 40 - 64 = 166, centred on 24, so the caption spans -59 to 107. The ad
  // icon ends at -76, which leaves 17 units between them.
  caption->transform().localPosition.x = 24;
  caption->transform().sizeDelta.x = 270 - 40 - 64;
  caption->GetComponent<engine::Text>()->wrap = false;  // one line, shrunk to fit
  retry->gameObject()->AddComponent<ButtonPigRetry>();
  // The retry is paid for with an ad, so the button follows whether one is available; the return
  // button beside it doesn't depend on that.
  FollowAdAvailability(retry);
  engine::Button* back =
      AddWideButton(dead, "btnPigReturn", "green", {145, -95}, 270, Localized("sandboxPigReturn"));
  // One press serves two components: this one handles the return to the sandbox, and the one added
  // next hides the panel.
  back->gameObject()->AddComponent<ButtonSandboxReturn>();
  auto* close = back->gameObject()->AddComponent<ButtonHideCanvas>();
  close->btn = back;
  close->canvas = panel;
  // The reward starts transparent and inactive, like the dropping panels, so it takes no presses
  // before its fading panel shows it.
  dead->opacity = 0;
  dead->SetActive(false);
  view.pigDead = deadPanel;
  view.canvasClaim = panel;
}

}  // namespace game::sandbox_scene
