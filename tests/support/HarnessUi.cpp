// The harness's taps on interface widgets: down and up at the centre of the widget's rectangle.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

void Harness::Tap(GameObject& widget) {
  if (!widget.activeInHierarchy()) {
    ADD_FAILURE() << "Tap on an inactive widget: " << widget.Path();
    return;
  }
  const UI::RectTransform* rt = widget.GetComponent<UI::RectTransform>();
  if (!rt) {
    ADD_FAILURE() << "Tap on an object without a RectTransform: " << widget.Path();
    return;
  }
  PointerDown(rt->ScreenRect().center());
  PointerUp();
}
