#include "tests/screens/ScreenAudit.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/ScreenGeometry.h"
#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ClipStack.h"
#include "engine/ui/FadingPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

constexpr float kTolerance = 0.5f;  // pixels: rounding of layouts that sit exactly on an edge
// A control may overhang the safe edge by a sliver of its picture's margin and still be
// tapped anywhere a player aims at it.
constexpr float kInsideShare = 0.95f;
// A raycast target this large that lies over a control is a modal layer (a panel's shade):
// what it hides is meant to be out of reach while it shows.
constexpr float kModalShare = 0.4f;

float Area(const Rect& r) { return r.w * r.h; }
bool Inside(const Rect& inner, const Rect& outer, float tolerance = kTolerance) {
  return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
         inner.x + inner.w <= outer.x + outer.w + tolerance && inner.y + inner.h <= outer.y + outer.h + tolerance;
}
std::string Box(const Rect& r) {
  std::ostringstream s;
  s << "[" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.w) << "x" << std::lround(r.h) << "]";
  return s.str();
}
bool IsDescendant(const GameObject* o, const GameObject* of) {
  for (; o; o = o->parent())
    if (o == of) return true;
  return false;
}

// One active object as the frame draws it.
struct Seen {
  GameObject* object;
  Rect screen;   // its rectangle in screen pixels
  Rect visible;  // the part no mask above it hides
  float opacity;
  bool takesInput;  // the pointer may reach it (opaque enough, under no pass-through panel)
  bool scrollsX, scrollsY;  // in a scroll view's content: the player scrolls it into view
};

void Walk(engine::Engine& engine, GameObject* o, const Rect& clip, float opacity, bool input, bool scrollsX,
          bool scrollsY, std::vector<Seen>& out) {
  if (!o->activeSelf() || o->IsDestroyPending()) return;
  opacity *= o->opacity;
  if (opacity <= engine::kMinInputOpacity) input = false;
  for (auto& c : o->components())
    if (auto* p = dynamic_cast<engine::FadingPanel*>(c.get()); p && p->enabled() && !p->blocksRaycasts) input = false;
  Rect screen = app::ScreenRectOf(*o);
  out.push_back({o, screen, engine::Intersect(screen, clip), opacity, input, scrollsX, scrollsY});
  if (auto* scroll = o->GetComponent<engine::ScrollView>()) {
    scrollsX = scrollsX || scroll->horizontal;
    scrollsY = scrollsY || scroll->vertical;
  }
  Rect childClip = clip;
  for (auto& c : o->components())
    if (c->ClipsSubtree() && c->isActiveAndEnabled()) {
      engine::Affine toScreen = engine.WorldToScreen() * o->transform().LocalToWorld();
      childClip = engine::Intersect(clip, engine::MapRect(toScreen, c->SubtreeClip()));
      break;
    }
  for (GameObject* child : o->children()) Walk(engine, child, childClip, opacity, input, scrollsX, scrollsY, out);
}

// A control the player can use now: a usable button or slider, a picked-up icon's collider,
// anything else that claims a drag (shelf slots). Scroll views are the windows other
// controls sit in, not controls of their own.
bool IsControl(const GameObject& o) {
  for (auto& c : o.components()) {
    engine::Behaviour* b = c.get();
    if (!b->enabled()) continue;
    if (auto* button = dynamic_cast<engine::Button*>(b)) {
      if (button->IsInteractable()) return true;
    } else if (auto* slider = dynamic_cast<engine::Slider*>(b)) {
      if (slider->IsInteractable()) return true;
    } else if (dynamic_cast<engine::Collider2D*>(b) || dynamic_cast<engine::DragClaimHandler*>(b)) {
      return true;
    }
  }
  return false;
}
bool IsCollider(const GameObject& o) { return o.GetComponent<engine::Collider2D>() != nullptr; }

bool TakesPointer(const GameObject& o) {
  for (auto& c : o.components())
    if (c->enabled())
      if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->raycastTarget) return true;
  return o.GetComponent<engine::Button>() != nullptr;
}

class Auditor {
 public:
  Auditor(engine::Engine& engine, engine::render::SdlPainter& painter, const AuditRules& rules)
      : engine_(engine), painter_(painter), rules_(rules) {
    const float big = 1e7f;
    for (GameObject* root : engine.events.DrawOrder()) Walk(engine, root, {-big, -big, 2 * big, 2 * big}, 1, true, false, false, seen_);
    screenArea_ = static_cast<float>(engine.screenWidth()) * engine.screenHeight();
  }

  void Controls() {
    for (size_t i = 0; i < seen_.size(); ++i) {
      const Seen& s = seen_[i];
      if (!s.takesInput || !IsControl(*s.object) || Area(s.visible) <= 0 || UnderModal(i)) continue;
      // A full-screen catcher (a tap beside a card closes it) may reach into the edges, and
      // what is drawn over it is what it is there for.
      if (Inside(rules_.safe, s.visible)) continue;
      Vec2 centre = s.visible.Center();
      const Rect reach = Reach(s);
      if (!reach.Contains(centre) || Area(engine::Intersect(s.visible, reach)) < kInsideShare * Area(s.visible))
        Add("outside", s.object, Box(s.visible) + " leaves the safe screen " + Box(rules_.safe));
      if (!Screen().Contains(centre)) continue;
      GameObject* hit = engine::RaycastTop(engine_, engine_.ScreenToWorld(centre));
      bool reached = IsCollider(*s.object) ? !hit || IsDescendant(hit, s.object) : hit && IsDescendant(hit, s.object);
      if (!reached) Add("covered", s.object, "its centre takes " + (hit ? hit->Path() : std::string("nothing")));
    }
  }

  void Texts() {
    for (const Seen& s : seen_) {
      auto* text = s.object->GetComponent<engine::Text>();
      if (!text || !text->enabled() || text->text.empty() || s.opacity <= 0.05f || Area(s.visible) <= 0) continue;
      CheckText(s, *text);
    }
  }

  // A picture reaching past both sides of the layout's column is a band meant to span the
  // screen (a bar's backdrop): on a screen wider than the band was drawn for it must still
  // reach both sides, not stop short and leave the background showing beside it.
  void Bands() {
    const Rect column = engine::MapRect(
        engine_.WorldToScreen() * engine::Affine::Scale(Vec2{1, 1} * (1 / engine::Canvas::kUnitsPerWorldUnit)),
        engine_.SafeCanvasRect());
    const Rect screen = Screen();
    for (const Seen& s : seen_) {
      auto* image = s.object->GetComponent<engine::Image>();
      if (!image || !image->enabled() || s.opacity * image->color.a <= 0.05f || Area(s.visible) <= 0) continue;
      const Rect& v = s.visible;
      bool spans = v.x < column.x - kTolerance && v.x + v.w > column.x + column.w + kTolerance;
      bool reaches = v.x <= screen.x + kTolerance && v.x + v.w >= screen.x + screen.w - kTolerance;
      if (spans && !reaches) Add("short band", s.object, Box(v) + " ends inside the screen " + Box(screen));
    }
  }

  std::vector<ScreenFault> faults;

 private:
  // Where the object must be to be reached: the safe screen, without bounds along the axes
  // its scroll view moves it on.
  Rect Reach(const Seen& s) const {
    Rect r = rules_.safe;
    const float far = 1e7f;
    if (s.scrollsX) r.x = -far, r.w = 2 * far;
    if (s.scrollsY) r.y = -far, r.h = 2 * far;
    return r;
  }

  Rect Screen() const {
    return {0, 0, static_cast<float>(engine_.screenWidth()), static_cast<float>(engine_.screenHeight())};
  }

  // Some big raycast target drawn later lies over all of it that is on the screen.
  bool UnderModal(size_t index) const {
    const Seen& s = seen_[index];
    const Rect shown = engine::Intersect(s.visible, Screen());
    for (size_t j = index + 1; j < seen_.size(); ++j) {
      const Seen& over = seen_[j];
      if (over.takesInput && !IsDescendant(over.object, s.object) && Area(over.visible) >= kModalShare * screenArea_ &&
          TakesPointer(*over.object) && Inside(shown, over.visible))
        return true;
    }
    return false;
  }

  void CheckText(const Seen& s, const engine::Text& text) {
    engine::Affine toScreen = engine_.WorldToScreen() * s.object->transform().LocalToWorld();
    float scale = toScreen.ScaleFactor();
    if (scale <= 1e-6f) return;
    Rect rect = s.object->transform().LocalRect();
    // The painter's own layout, as this screen's pixels draw it.
    auto fitted = painter_.FitText(text.text, {rect.w, rect.h}, text.Style(), scale);
    if (fitted.size <= 0) return;
    const std::string quoted = "\"" + text.text + "\"";
    Vec2 block{fitted.extent.x * scale, fitted.extent.y * scale};
    Rect r = s.screen;  // the rectangle on screen: y down
    // A line's box holds leading above and below the letters: a block a little over its box
    // draws nothing outside it.
    const float slack = 1 + 0.25f * fitted.size * scale;
    if (block.x > r.w + slack || block.y > r.h + slack)
      Add("text overflow", s.object, quoted + " needs " + Size(block) + " px in a box of " + Size({r.w, r.h}));
    float units = fitted.size * scale / CanvasScale(*s.object);
    if (units < rules_.minTextSize - 0.5f)
      Add("small text", s.object, quoted + " drawn at " + std::to_string(std::lround(units)) + " units");
    // Where the lines land: placed in the rectangle as the painter aligns them; a block too
    // tall for it starts at its top and runs on below.
    float x = text.hAlign == engine::HAlign::Left     ? r.x
              : text.hAlign == engine::HAlign::Center ? r.x + (r.w - block.x) / 2
                                                      : r.x + r.w - block.x;
    float y = block.y > r.h || text.vAlign == engine::VAlign::Top ? r.y
              : text.vAlign == engine::VAlign::Middle             ? r.y + (r.h - block.y) / 2
                                                                  : r.y + r.h - block.y;
    Rect lines = engine::Intersect({x, y, block.x, block.y}, s.visible);
    if (Area(lines) <= 0) return;
    if (!Inside(lines, Reach(s)))
      Add("outside", s.object, quoted + " at " + Box(lines) + " leaves the safe screen " + Box(rules_.safe));
    // A title on a ribbon may overhang its card by a hair; a text reaching past the frame may not.
    const float hair = 2 * CanvasScale(*s.object);
    if (const GameObject* panel = PanelAround(*s.object); panel && !Inside(lines, app::ScreenRectOf(*panel), hair))
      Add("text overflow", s.object, quoted + " at " + Box(lines) + " spills out of " + panel->Path() + " " +
                                          Box(app::ScreenRectOf(*panel)));
  }

  // The nearest frame a text is drawn on: a nine-sliced picture (panel, card, button) above it.
  static const GameObject* PanelAround(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
      if (auto* image = p->GetComponent<engine::Image>();
          image && image->enabled() && !image->sprite.empty() &&
          image->sliceLeft + image->sliceRight + image->sliceTop + image->sliceBottom > 0)
        return p;
    return nullptr;
  }

  // Screen pixels per canvas unit where the object is drawn.
  float CanvasScale(const GameObject& o) const {
    for (const GameObject* p = &o; p; p = p->parent())
      if (p->GetComponent<engine::Canvas>())
        return (engine_.WorldToScreen() * p->transform().LocalToWorld()).ScaleFactor();
    return engine_.WorldToScreen().ScaleFactor() / engine::Canvas::kUnitsPerWorldUnit;
  }

  static std::string Size(Vec2 v) { return std::to_string(std::lround(v.x)) + "x" + std::to_string(std::lround(v.y)); }
  // Two copies stacked on one place (a level slot's icons) make one fault, not two.
  void Add(std::string kind, const GameObject* o, std::string detail) {
    ScreenFault f{std::move(kind), o->Path(), std::move(detail)};
    for (const ScreenFault& seen : faults)
      if (seen.kind == f.kind && seen.object == f.object && seen.detail == f.detail) return;
    faults.push_back(std::move(f));
  }

  engine::Engine& engine_;
  engine::render::SdlPainter& painter_;
  const AuditRules& rules_;
  std::vector<Seen> seen_;
  float screenArea_ = 1;
};

// The frame drawn over an underlay of one colour, as the screen holds it.
std::vector<uint32_t> DrawOver(engine::Engine& engine, engine::render::SdlPainter& painter,
                               engine::render::OffscreenScreen& screen, engine::Color underlay) {
  painter.textures().BeginFrame();
  screen.BeginFrame();
  painter.FillRect({0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())}, underlay, {});
  engine.Render(painter);
  screen.EndFrame();
  SDL_Surface* s = engine::render::OffscreenScreen::SurfaceOf(screen.renderer());
  std::vector<uint32_t> pixels(static_cast<size_t>(screen.width()) * screen.height());
  for (int y = 0; y < screen.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
    std::copy(row, row + screen.width(), pixels.begin() + static_cast<ptrdiff_t>(y) * screen.width());
  }
  return pixels;
}

// A pixel no opaque drawing covers shows the underlay through: over magenta it comes out
// clearly redder and bluer and less green than over green. Pictures drawn again may come
// out a shade different (the painter keeps scaled copies of pictures drawn twice at one
// size), never in that pattern.
bool ShowsUnderlay(uint32_t overMagenta, uint32_t overGreen) {
  constexpr int kClearly = 24;
  auto channel = [](uint32_t argb, int shift) { return static_cast<int>((argb >> shift) & 0xff); };
  return channel(overMagenta, 16) - channel(overGreen, 16) > kClearly &&
         channel(overGreen, 8) - channel(overMagenta, 8) > kClearly &&
         channel(overMagenta, 0) - channel(overGreen, 0) > kClearly;
}

void Unpainted(engine::Engine& engine, engine::render::SdlPainter& painter, engine::render::OffscreenScreen& screen,
               std::vector<ScreenFault>& faults) {
  std::vector<uint32_t> a = DrawOver(engine, painter, screen, engine::Color::Hex(0xff00ff));
  std::vector<uint32_t> b = DrawOver(engine, painter, screen, engine::Color::Hex(0x00ff00));
  int w = screen.width(), count = 0, x0 = w, y0 = screen.height(), x1 = -1, y1 = -1;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!ShowsUnderlay(a[i], b[i])) continue;
    int x = static_cast<int>(i % w), y = static_cast<int>(i / w);
    ++count;
    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  }
  if (count > 0)
    faults.push_back({"unpainted", "", std::to_string(count) + " pixels within " +
                                           Box({static_cast<float>(x0), static_cast<float>(y0),
                                                static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)})});
}

}  // namespace

std::string ScreenFault::ToString() const { return kind + " " + (object.empty() ? "screen" : object) + ": " + detail; }

std::vector<ScreenFault> AuditScreen(engine::Engine& engine, engine::render::SdlPainter& painter,
                                     engine::render::OffscreenScreen& screen, const AuditRules& rules) {
  Auditor auditor(engine, painter, rules);
  auditor.Controls();
  auditor.Texts();
  auditor.Bands();
  if (rules.checkPaint) Unpainted(engine, painter, screen, auditor.faults);
  return std::move(auditor.faults);
}

}  // namespace screens
