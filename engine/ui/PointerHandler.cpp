// A handler that goes away stops being the target of the pointer's press or drag.
#include "engine/ui/PointerHandler.h"

#include "engine/EventSystem.h"

namespace UI {

void PointerHandler::OnDisable() {
  EventSystem::Forget(this);
}

}  // namespace UI
