// The harness's taps on interface widgets: down and up at the centre of the widget's rectangle.
#include <gtest/gtest.h>

#include "tests/support/Harness.h"

void Harness::Tap(GameObject& widget) {
  ADD_FAILURE() << "Tap(widget) needs the interface layer: " << widget.Path();
}
