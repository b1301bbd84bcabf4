/*
 * Shows a long list by binding a small pool of template copies to the item indices near the
 * viewport. Each update, Bind sizes the content, works out the first index from the scroll offset,
 * keeps views whose index is still in range and hands the remaining indices to the others. A view
 * is notified when its index is newly assigned, or when Refresh or SetCount asks for a full
 * rebind. Scrolling itself belongs to the ScrollView, whose content position is read here.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

ScrollView* RecyclingList::scrollView() const {
  if (ScrollView* s = scrollView_.Get(gameObject())) return s;
  return gameObject() ? gameObject()->GetComponent<ScrollView>() : nullptr;
}

void RecyclingList::SetCount(int count) {
  count_ = std::max(0, count);
  Refresh();
}

void RecyclingList::Refresh() { Bind(true); }

std::vector<GameObject*> RecyclingList::views() const {
  std::vector<GameObject*> out;
  for (const View& v : views_)
    if (GameObject* o = v.object.get()) out.push_back(o);
  return out;
}

GameObject* RecyclingList::ViewFor(int index) const {
  for (const View& v : views_)
    if (v.index == index && v.object && v.object->activeSelf()) return v.object.get();
  return nullptr;
}

float RecyclingList::NormalizedPositionFor(int index) const {
  ScrollView* scroll = scrollView();
  GameObject* viewport = scroll ? scroll->viewport() : nullptr;
  GameObject* content = scroll ? scroll->content() : nullptr;
  if (!viewport || !content) return vertical ? 1.f : 0.f;
  const int axis = vertical ? 1 : 0;
  Rect view = RectIn(*viewport, *content);
  const float viewLength = Axis(Vec2{view.w, view.h}, axis);
  // Ten items of 100 in a view of 400 without padding hide 600. Item 5 has its centre at 550, so
  // the offset is (550 - 200) / 600 = 0.58, and a vertical list returns 0.42.
  const float hidden = padding * 2 + itemLength * static_cast<float>(count_) - viewLength;
  if (hidden <= 0) return vertical ? 1.f : 0.f;
  const float centre = padding + itemLength * (static_cast<float>(index) + 0.5f);
  const float offset = std::clamp(centre - viewLength / 2, 0.f, hidden) / hidden;
  // Normalised positions count from the bottom, a vertical list from the top.
  return vertical ? 1 - offset : offset;
}

void RecyclingList::LayoutContent(GameObject* content) {
  int axis = vertical ? 1 : 0;
  Transform& t = content->transform();
  // The list owns its content's placement along the axis: it starts at the top (or left).
  float edge = vertical ? 1.f : 0.f;
  // Bind runs each update, so the position is reset just when the anchors or pivot differ.
  // Resetting it unconditionally would undo the scrolling.
  if (Axis(t.anchorMin, axis) != edge || Axis(t.anchorMax, axis) != edge || Axis(t.pivot, axis) != edge) {
    SetAxis(t.anchorMin, axis, edge);
    SetAxis(t.anchorMax, axis, edge);
    SetAxis(t.pivot, axis, edge);
    (vertical ? t.localPosition.y : t.localPosition.x) = 0;
  }
  SetRectSizeAxis(t, axis, padding * 2 + itemLength * static_cast<float>(count_));
}

void RecyclingList::Place(GameObject* view, int index) const {
  Transform& t = view->transform();
  float along = padding + itemLength * static_cast<float>(index);
  if (vertical) {
    // With anchor and pivot at the top, positions run downwards: item 3 with padding 10 and length
    // 100 sits at -310. The cross axis keeps the template's layout.
    t.anchorMin.y = t.anchorMax.y = t.pivot.y = 1;
    t.localPosition.y = -along;
  } else {
    t.anchorMin.x = t.anchorMax.x = t.pivot.x = 0;
    t.localPosition.x = along;
  }
}

GameObject* RecyclingList::NewView(GameObject* content) {
  GameObject* pattern = itemTemplate();
  if (!pattern) return nullptr;
  GameObject* view = engine().Instantiate(pattern, content, false);
  if (view) view->SetActive(true);
  return view;
}

void RecyclingList::Notify(GameObject* view, int index) {
  // An item's handler may destroy the view or change its components, so the reference and the
  // component count are checked again on each pass.
  Ref<GameObject> guard(view);
  for (size_t i = 0; guard && i < view->components().size(); ++i)
    if (auto* item = dynamic_cast<RecyclingListItem*>(view->components()[i].get())) item->onUpdateItem(index);
}

void RecyclingList::Bind(bool rebindAll) {
  ScrollView* scroll = scrollView();
  GameObject* content = scroll ? scroll->content() : nullptr;
  GameObject* viewport = scroll ? scroll->viewport() : nullptr;
  if (!content || !viewport || itemLength <= 0) return;
  if (GameObject* pattern = itemTemplate(); pattern && pattern->parent() == content && pattern->activeSelf())
    pattern->SetActive(false);
  // Must come before the measurements below, which depend on the content's new size and pivot.
  LayoutContent(content);

  // Which items the viewport shows, measured from the content's leading edge.
  int axis = vertical ? 1 : 0;
  Rect view = RectIn(*viewport, *content);
  Rect own = content->transform().LocalRect();
  float scrolled = vertical ? (own.y + own.h) - (view.y + view.h) : view.x - own.x;
  float viewLength = Axis(Vec2{view.w, view.h}, axis);
  // The extra view covers a window that cuts through items at both ends: a view of 450 over items
  // of 100 gets 5 + 1 = 6.
  int pool = std::min(count_, static_cast<int>(std::ceil(viewLength / itemLength)) + 1);
  int first = static_cast<int>(std::floor((scrolled - padding) / itemLength));
  // Keeps the window inside the list when the content is pulled past an end: 20 items with a pool
  // of 6 give a first index from 0 to 14.
  first = std::clamp(first, 0, std::max(0, count_ - pool));

  std::erase_if(views_, [](const View& v) { return !v.object; });
  while (static_cast<int>(views_.size()) < pool) {
    GameObject* v = NewView(content);
    if (!v) break;
    views_.push_back({Ref<GameObject>(v), -1});
  }
  // Keep views already showing an index in range; the others take the missing indices.
  std::vector<bool> shown(static_cast<size_t>(std::max(pool, 0)), false);
  // When first goes from 0 to 1 with a pool of 6, the view of item 0 is released and takes item 6,
  // while items 1 to 5 keep their views and are not notified.
  for (View& v : views_) {
    if (v.index >= first && v.index < first + pool && !shown[v.index - first])
      shown[v.index - first] = true;
    else
      v.index = -1;
  }
  int next = 0;
  for (View& v : views_) {
    GameObject* o = v.object.get();
    bool fresh = false;
    if (v.index < 0) {
      while (next < pool && shown[next]) ++next;
      // Surplus views are hidden but stay in the pool with index -1, so a longer list can reuse
      // them.
      if (next >= pool) {
        o->SetActive(false);
        continue;
      }
      v.index = first + next;
      shown[next] = true;
      fresh = true;
    }
    if (!o->activeSelf()) o->SetActive(true);
    Place(o, v.index);
    if (fresh || rebindAll) Notify(o, v.index);
  }
}

}  // namespace engine
