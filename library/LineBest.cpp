// Showing an entry's bests on its library line.
#include "library/LineBest.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LineBest::Show(const PuzzleBest& best) {
  const std::string line = puzzlebest::LineText(best);
  has_ = !line.empty();
  if (text) text->text = line;
  if (pill) {
    UI::RectTransform::Of(*pill).sizeDelta.x =
        best.hasPintu() && best.hasJigsaw() ? bothWidth : oneWidth;
  }
  LateUpdate();
}

void LineBest::LateUpdate() {
  if (!pill) return;
  const bool show = has_ && !(highlight && highlight->activeSelf());
  if (pill->activeSelf() != show) pill->SetActive(show);
}
