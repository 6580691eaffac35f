// The one-of-many button row.
#include "draw/ChoiceRow.h"

#include "engine/ui/Image.h"

namespace {

void ShowLook(UI::Button* button, const std::vector<const Sprite*>& looks, int i) {
  // A look list shorter than the row, or a null entry, leaves that button's picture unchanged.
  if (i >= static_cast<int>(looks.size()) || !looks[i]) return;
  if (auto* image = button->GetComponent<UI::Image>()) image->sprite = looks[i];
}

}  // namespace

void ChoiceRow::Open(int index) {
  selected_ = index;
  for (int a = 0; a < static_cast<int>(buttons.size()); ++a) {
    UI::Button* b = buttons[a];
    if (!b) continue;
    // An index that matches no button, such as -1, leaves the whole row pressable.
    const bool on = a == index;
    ShowLook(b, on ? onSprites : offSprites, a);
    b->interactable = !on;
  }
}
