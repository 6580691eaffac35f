/*
 * Turns presses of plus and minus into one step through colour::StepAfterPress, then redraws both
 * button faces and the number from that step alone, so the three cannot disagree.
 */
#include "jigsaw/StepControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jigsaw/ColourRules.h"

namespace {

void Light(UI::Button* b, bool lit) {
  if (!b) return;
  if (auto* image = b->GetComponent<UI::Image>())
    image->color = lit ? colour::kStepLit : colour::kStepDim;
}

}  // namespace

void StepControl::Start() {
  step_ = 0;
  Refresh();
}

void StepControl::Press(int x) {
  step_ = colour::StepAfterPress(step_, x);
  Refresh();
}

void StepControl::Refresh() {
  Light(plus, step_ == 1);
  Light(minus, step_ == -1);
  // Zero lights neither button and reads "0".
  if (value) value->text = step_ > 0 ? "+1" : (step_ < 0 ? "−1" : "0");
}
