// Showing an entry's bests on its library line.
#include "library/LineBest.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LineBest::Show(const PuzzleBest& best) {
  const bool both = best.hasPintu() && best.hasJigsaw();
  const std::string line = both ? puzzlebest::PintuText(best) + "\n" + puzzlebest::JigsawText(best)
                                : puzzlebest::LineText(best);
  has_ = !line.empty();
  if (text) text->text = line;
  if (pill) UI::RectTransform::Of(*pill).sizeDelta.y = both ? twoLineHeight : oneLineHeight;
  LateUpdate();
}

void LineBest::LateUpdate() {
  if (!pill) return;
  const bool show = has_ && !(highlight && highlight->activeSelf());
  if (pill->activeSelf() != show) pill->SetActive(show);
}
