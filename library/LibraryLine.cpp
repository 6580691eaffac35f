// Tapping, colouring and progress of a library line.
#include "library/LibraryLine.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PicturePreview.h"

void LibraryLine::Start() {
  if (!button) button = GetComponent<UI::Button>();
}

void LibraryLine::Tap() {
  if (onTap) onTap(index);
}

std::string LibraryLine::ProgressText(int v) {
  if (v > 999) return "<color=#fcc307>100%</color>";
  // Progress is never negative; an edited save file that says so shows as not started.
  v = std::max(v, 0);
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

void LibraryLine::Select() {
  if (text) text->color = stripe == 0 ? selectedColour : selectedShadedColour;
  if (highlight) highlight->SetActive(true);
}

void LibraryLine::Deselect() {
  if (text) text->color = nameColour;
  if (highlight) highlight->SetActive(false);
}

void LibraryLine::ShowProgress(int v) {
  const bool done = v >= 1000;
  const float share = std::clamp(v, 0, 1000) / 1000.0f;
  if (progressFill) {
    // A pill narrower than it is tall would lose its round ends, so a little progress shows as
    // a round dot and none shows nothing.
    UI::RectTransform* rt = progressFill->rectTransform();
    const float height = rt ? rt->sizeDelta.y : 0.0f;
    progressFill->gameObject().SetActive(v > 0);
    if (rt) rt->sizeDelta.x = std::max(height, progressWidth * share);
  }
  // The gold of the toast's "100%" is for its dark pill; on a card the check badge says it.
  if (progressText) progressText->text = done ? std::string("100%") : ProgressText(v);
  if (doneMark) doneMark->SetActive(done);
  if (picture) picture->silhouette = v <= 0;
}

void LibraryLine::ShowColourClassProgress(int v) {
  // Not started shows nothing, so the line stays quiet until this puzzle has been played.
  if (colourClassChip) colourClassChip->SetActive(v > 0);
  // A picture played in either puzzle is no secret any more.
  if (picture && v > 0) picture->silhouette = false;
  if (colourClassProgressText)
    colourClassProgressText->text = v >= 1000 ? std::string("100%") : ProgressText(v);
}
