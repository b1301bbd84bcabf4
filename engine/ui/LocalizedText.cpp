/*
 * Formats a string id with its arguments into the neighbouring Text, on request and, while
 * enabled, on each locale change.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::SetKey(std::string id, std::vector<std::string> arguments) {
  key = std::move(id);
  args = std::move(arguments);
  Refresh();
}

void LocalizedText::Refresh() {
  // Before the component has an object, SetKey only stores its values; OnEnable writes them later.
  if (!gameObject()) return;
  if (Text* text = gameObject()->GetComponent<Text>()) text->text = engine().localization.Format(key, args);
}

void LocalizedText::OnEnable() {
  // The locale may have changed while this text was hidden.
  Refresh();
  // Zero means not subscribed, so enabling twice adds no second listener.
  if (listener_ == 0)
    listener_ = engine().localization.onLocaleChanged.AddListener(this, [this] { Refresh(); });
}

void LocalizedText::Unsubscribe() {
  if (listener_ != 0) engine().localization.onLocaleChanged.RemoveListener(listener_);
  listener_ = 0;
}

}  // namespace engine
