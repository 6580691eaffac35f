// The press of a button.
#include "engine/ui/Button.h"

namespace UI {

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace UI
