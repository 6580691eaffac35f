/*
 * Holds one step value and lights the two buttons from it. Each press goes through StepAfterPress,
 * and Refresh redraws both buttons from the result, so they cannot both be lit.
 */
#include "jigsaw/AddOrSubButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "jigsaw/JigsawRules.h"

namespace {

void Light(UI::Button* b, bool lit) {
  if (!b) return;
  if (auto* image = b->GetComponent<UI::Image>())
    image->color = lit ? jigsaw::kStepLit : jigsaw::kStepDim;
}

}  // namespace

void AddOrSubButton::Start() {
  AddOrSubOrZero = 0;
  Refresh();
}

void AddOrSubButton::SetValue(int x) {
  AddOrSubOrZero = jigsaw::StepAfterPress(AddOrSubOrZero, x);
  Refresh();
}

void AddOrSubButton::Refresh() {
  Light(Add, AddOrSubOrZero == 1);
  Light(Sub, AddOrSubOrZero == -1);
}
