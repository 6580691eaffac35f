// Showing an entry's bests on its library line.
#include "library/LineBest.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void LineBest::Show(const PuzzleBest& best) {
  const bool both = best.hasFillIn() && best.hasColourClass();
  const std::string line =
      both ? puzzlebest::FillInText(best) + "\n" + puzzlebest::ColourClassText(best)
           : puzzlebest::LineText(best);
  has_ = !line.empty();
  if (text) text->text = line;
  if (pill) UI::RectTransform::Of(*pill).sizeDelta.y = both ? twoLineHeight : oneLineHeight;
  // Settles the pill at once, so a line given another entry does not wait for the next LateUpdate.
  LateUpdate();
}

// Polls the highlight, which can switch without calling Show; SetActive runs only when the wanted
// state differs.
void LineBest::LateUpdate() {
  if (!pill) return;
  const bool show = has_ && !(highlight && highlight->activeSelf());
  if (pill->activeSelf() != show) pill->SetActive(show);
}
