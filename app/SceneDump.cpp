/*
 * Builds a JSON snapshot of the scene as one string. DumpScene writes the header fields, then
 * hands each root, in draw order, to DumpObject, which appends one entry and recurses into the
 * children. The result is a flat list in which a parent comes before its children. Two things
 * travel down the recursion: the alpha inherited from the ancestors, and a shared flag that places
 * the commas.
 */
#include "app/SceneDump.h"

#include <cmath>
#include <cstdio>

#include "app/ScreenGeometry.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

std::string Number(double v) {
  // JSON has no way to write infinity or NaN, so they become null.
  if (!std::isfinite(v)) return "null";
  char buf[32];
  // Rounding residue such as 3e-17 prints as 0, and so does negative zero.
  std::snprintf(buf, sizeof buf, "%.6g", std::fabs(v) < 1e-9 ? 0.0 : v);
  return buf;
}

void DumpObject(const engine::GameObject& o, float parentAlpha, bool pretty, std::string& out, bool& first) {
  // Opacity multiplies down the tree: 0.5 under a parent at 0.5 gives 0.25. An inactive object
  // passes 0 to its whole subtree.
  float alpha = parentAlpha * (o.activeSelf() ? o.opacity : 0);
  // `first` is shared by reference across the whole recursion, so only the very first entry goes
  // without a comma.
  out += first ? "" : ",";
  out += pretty ? "\n  " : "";
  first = false;
  engine::Rect r = ScreenRectOf(o);
  out += "{\"path\":" + engine::JsonString(o.Path()) + ",\"name\":" + engine::JsonString(o.name);
  out += std::string(",\"active\":") + (o.activeInHierarchy() ? "true" : "false");
  out += std::string(",\"activeSelf\":") + (o.activeSelf() ? "true" : "false");
  out += ",\"rect\":[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.w) + "," + Number(r.h) + "]";
  out += ",\"opacity\":" + Number(o.opacity) + ",\"alpha\":" + Number(alpha);
  if (auto* text = o.GetComponent<engine::Text>()) out += ",\"text\":" + engine::JsonString(text->text);
  if (auto* image = o.GetComponent<engine::Image>(); image && !image->sprite.empty()) {
    out += ",\"picture\":" + engine::JsonString(image->sprite);
    // A picture dimmed on its own (a settings switch that is off) says so.
    if (image->color.a < 1) out += ",\"pictureAlpha\":" + Number(image->color.a);
  } else if (auto* sprite = o.GetComponent<engine::SpriteRenderer>(); sprite && !sprite->sprite.empty())
    out += ",\"picture\":" + engine::JsonString(sprite->sprite);
  if (auto* button = o.GetComponent<engine::Button>())
    out += std::string(",\"interactable\":") + (button->IsInteractable() ? "true" : "false");
  out += "}";
  for (const engine::GameObject* child : o.children()) DumpObject(*child, alpha, pretty, out, first);
}

}  // namespace

std::string DumpScene(const engine::Engine& engine, bool pretty) {
  std::string out = "{\"scene\":" + std::to_string(engine.scenes.ActiveBuildIndex()) +
                    ",\"frame\":" + std::to_string(engine.time.frameCount) +
                    ",\"time\":" + Number(engine.time.time) + ",\"objects\":[";
  bool first = true;
  for (const engine::GameObject* root : engine::RootsInDrawOrder(engine))
    if (!root->IsDestroyPending()) DumpObject(*root, 1, pretty, out, first);
  out += pretty ? "\n]}\n" : "]}";
  return out;
}

}  // namespace app
