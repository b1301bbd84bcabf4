#include "engine/ui/EventSystem.h"

namespace engine {
void EventSystem::Process() { (void)engine_; }
}  // namespace engine
