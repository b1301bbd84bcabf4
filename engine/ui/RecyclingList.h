#pragma once
// A long list shown through a scroll view with only as many item views as fit in the
// viewport plus one. Views are copies of a template; as the list scrolls, a view that
// leaves one end is moved to the other and rebound with onUpdateItem(index).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SubtreeRef.h"

namespace engine {

class GameObject;

// Implemented by the component on an item view's root that fills the view for an index.
class RecyclingListItem {
 public:
  virtual ~RecyclingListItem() = default;
  virtual void onUpdateItem(int index) = 0;
};

class RecyclingList : public Behaviour {
 public:
  RecyclingList() = default;
  // A copy makes views of its own.
  RecyclingList(const RecyclingList& o)
      : Behaviour(o),
        vertical(o.vertical),
        itemLength(o.itemLength),
        padding(o.padding),
        count_(o.count_),
        scrollView_(o.scrollView_),
        template_(o.template_) {}

  bool vertical = true;  // false: a horizontal row from the left
  // Space each item takes along the list (the template's size plus spacing).
  float itemLength = 100;
  float padding = 0;  // before the first and after the last item

  // The scroll view; when unset, the one on this object.
  ScrollView* scrollView() const;
  void SetScrollView(ScrollView* s) { scrollView_.Set(s, gameObject()); }
  // The item view pattern; a template inside the content is hidden.
  GameObject* itemTemplate() const { return template_.Get(gameObject()); }
  void SetItemTemplate(GameObject* t) { template_.Set(t, gameObject()); }

  int count() const { return count_; }
  // Sets the number of items and rebinds every visible view.
  void SetCount(int count);
  // Rebinds every visible view (the data behind them changed).
  void Refresh();

  // The live item views (some may be inactive when the list is short).
  std::vector<GameObject*> views() const;
  // The view bound to `index`, or null when it is not shown.
  GameObject* ViewFor(int index) const;
  // The scroll view's normalised position along the list that brings item `index` to the
  // middle of the view, as far as the list's ends allow.
  float NormalizedPositionFor(int index) const;

  void Start() override { Refresh(); }
  void Update() override { Bind(false); }

 private:
  struct View {
    Ref<GameObject> object;
    int index = -1;
  };
  void Bind(bool rebindAll);
  void LayoutContent(GameObject* content);
  void Place(GameObject* view, int index) const;
  GameObject* NewView(GameObject* content);
  static void Notify(GameObject* view, int index);

  int count_ = 0;
  SubtreeRef<ScrollView> scrollView_;
  SubtreeRef<GameObject> template_;
  std::vector<View> views_;
};

}  // namespace engine
