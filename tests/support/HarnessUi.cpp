// The harness's taps on interface widgets: down and up at the centre of the widget's rectangle.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

// The centre of a widget's screen rectangle, where a finger lands on it.
bool WidgetCentre(GameObject& widget, Float2& out) {
  if (!widget.activeInHierarchy()) {
    ADD_FAILURE() << "Tap on an inactive widget: " << widget.Path();
    return false;
  }
  const UI::RectTransform* rt = widget.GetComponent<UI::RectTransform>();
  if (!rt) {
    ADD_FAILURE() << "Tap on an object without a RectTransform: " << widget.Path();
    return false;
  }
  out = rt->ScreenRect().center();
  return true;
}

}  // namespace

Float2 Harness::CentreOf(const std::string& objectName) {
  Float2 centre(0.0f);
  WidgetCentre(Get(objectName), centre);
  return centre;
}

void Harness::TapTogether(const std::string& objectName) {
  Float2 centre;
  if (WidgetCentre(Get(objectName), centre)) TapScreenTogether(centre);
}

void Harness::Tap(GameObject& widget) {
  Float2 centre;
  if (!WidgetCentre(widget, centre)) return;
  PointerDown(centre);
  PointerUp();
}
