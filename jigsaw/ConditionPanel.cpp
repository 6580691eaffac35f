#include "jigsaw/ConditionPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ConditionPanel::Start() {
  Press(1);
}

void ConditionPanel::Press(int index) {
  if (index == 0 && conditions_.negate) {
    // A second press of 非 presses the buttons that put back the mode that was set, exactly as
    // taps would; with every button wired to its own index this clears 非.
    for (int press : conditions_.PressesForSecondNegate()) {
      if (press < 0) continue;
      if (buttons[press])
        buttons[press]->Press();
      else
        conditions_.Press(press);
    }
  } else {
    conditions_.Press(index);
  }
  Refresh();
}

void ConditionPanel::Refresh() {
  const bool set[5] = {conditions_.negate, conditions_.all, conditions_.both, conditions_.either,
                       conditions_.same};
  for (int i = 0; i < 5; ++i)
    if (faces[i]) faces[i]->color = set[i] ? on : off;
}
