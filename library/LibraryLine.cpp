// Tapping, colouring and progress of a library line.
#include "library/LibraryLine.h"

#include <algorithm>

#include "core/ProgressShare.h"
#include "core/Records.h"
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

namespace {

// A share in the toast: the figure, and a gold "100%" for a finished puzzle on the toast's dark
// pill.
std::string ToastShare(int share) {
  return share >= progress::kWhole ? "<color=#fcc307>100%</color>" : progress::ShareText(share);
}

}  // namespace

bool LibraryLine::Complete(const LibraryEntry& entry) {
  return progress::FillInShare(entry.fillIn.progress) >= progress::kWhole &&
         progress::ColourClassShare(entry.colourClass.progress) >= progress::kWhole;
}

std::string LibraryLine::ProgressToast(const LibraryEntry& entry) {
  return "完成度：填补 " + ToastShare(progress::FillInShare(entry.fillIn.progress)) + " · 拼色 " +
         ToastShare(progress::ColourClassShare(entry.colourClass.progress));
}

void LibraryLine::Select() {
  if (text) text->color = stripe == 0 ? selectedColour : selectedShadedColour;
  if (highlight) highlight->SetActive(true);
}

void LibraryLine::Deselect() {
  if (text) text->color = nameColour;
  if (highlight) highlight->SetActive(false);
}

void LibraryLine::Meter::Show(int share) {
  const bool done = share >= progress::kWhole;
  if (face) face->color = done ? finishedFace : playingFace;
  if (fill) {
    // A pill narrower than it is tall would lose its round ends, so a little progress shows as
    // a round dot and none shows nothing.
    UI::RectTransform* rt = fill->rectTransform();
    const float height = rt ? rt->sizeDelta.y : 0.0f;
    fill->gameObject().SetActive(share > 0);
    if (rt)
      rt->sizeDelta.x = std::max(height, width * std::clamp(share, 0, progress::kWhole) /
                                             static_cast<float>(progress::kWhole));
  }
  if (text) {
    text->text = done ? std::string() : progress::ShareText(share);
    text->gameObject().SetActive(!done);
  }
  if (check) check->SetActive(done);
}

void LibraryLine::ShowProgress(const LibraryEntry& entry) {
  fillIn.Show(progress::FillInShare(entry.fillIn.progress));
  colourClass.Show(progress::ColourClassShare(entry.colourClass.progress));
  if (doneMark) doneMark->SetActive(Complete(entry));
  // A picture played in either puzzle is no secret any more.
  if (picture) picture->silhouette = entry.fillIn.progress <= 0 && entry.colourClass.progress <= 0;
}
