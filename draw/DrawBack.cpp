// Leaving the editor.
#include "draw/DrawBack.h"

#include "core/StaticUtils.h"
#include "draw/SaveCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/GoToScene.h"

void DrawBack::Back() {
  // Disabled at once, so a second press during the wait cannot queue another return.
  if (UI::Button* b = GetComponent<UI::Button>()) b->interactable = false;
  if (tip) tip->text = savetext::kLeaving;
  StaticUtils::DelayToDo(*this, 1.5f, [this] {
    // A save message shown meanwhile stays.
    if (tip && tip->text == savetext::kLeaving) tip->text.clear();
  });
  StaticUtils::DelayToDo(*this, 2.0f, [this] {
    // The leading :: is needed because inside this class plain Back names the method, not the
    // component.
    if (auto* back = GetComponent<::Back>()) back->BackScene("DrawBank");
  });
}
