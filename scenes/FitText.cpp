/*
 * Fits a label by measuring it, shrinking the font and then cutting the text. source_ holds the
 * full text and shown_ what Fit last left on the label, so a label that differs from shown_ has
 * been given new text from outside. Each fit starts again from source_ and baseSize_, so repeated
 * fits do not shrink or cut the text further, and a wider box brings the full text back.
 */
#include "scenes/FitText.h"

#include <algorithm>
#include <cmath>

#include "core/ShownName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace {

// The first `count` code points of `s`.
std::string Prefix(const std::string& s, int count) {
  size_t at = 0;
  for (int i = 0; i < count && at < s.size(); ++i)
    UI::Utf8::Decode(s, at);
  return s.substr(0, at);
}

}  // namespace

void FitText::Awake() {
  label_ = GetComponent<UI::Text>();
  if (label_) baseSize_ = label_->fontSize;
}

void FitText::LateUpdate() {
  if (!label_) return;
  const float width = UI::RectTransform::Of(gameObject()).rect().width;
  if (label_->text == shown_ && width == fittedWidth_) return;
  Refit();
}

void FitText::Refit() {
  if (!label_) Awake();
  if (!label_) return;
  // When the label still reads shown_, only the box has changed. Taking the cut form as the source
  // would lose the end of the text for good.
  if (label_->text != shown_) source_ = label_->text;
  Fit(UI::RectTransform::Of(gameObject()).rect().width);
}

void FitText::Show(const std::string& text) {
  if (!label_) Awake();
  if (!label_) return;
  const float width = UI::RectTransform::Of(gameObject()).rect().width;
  if (text == source_ && label_->text == shown_ && width == fittedWidth_) return;
  // The text to fit, even when it reads like the cut form of the one before (a name that itself
  // ends in "…").
  source_.assign(text);
  Fit(width);
}

void FitText::Fit(float width) {
  fittedWidth_ = width;
  label_->horizontalOverflow = UI::HorizontalWrapMode::Overflow;
  label_->text = source_;
  label_->fontSize = baseSize_;
  float need = label_->preferredWidth();
  if (need > width && need > 0.0f) {
    // For base size 40, width 300 and need 500, the ratio 0.6 is raised to a minScale of 0.75 and
    // the size becomes 30. The text is then still too wide and goes on to the cut.
    const float scale = std::max(minScale, width / need);
    label_->fontSize = std::max(1, static_cast<int>(std::floor(baseSize_ * scale)));
    need = label_->preferredWidth();
  }
  if (ellipsis && need > width) {
    // The longest whole-character prefix that fits with the ellipsis after it.
    int lo = 0, hi = UI::Utf8::CountCodePoints(source_);
    while (lo < hi) {
      // Rounding up keeps the search moving: with lo 3 and hi 4, rounding down would try 3 again
      // and never end.
      const int mid = (lo + hi + 1) / 2;
      label_->text = Prefix(source_, mid) + "…";
      if (label_->preferredWidth() <= width)
        lo = mid;
      else
        hi = mid - 1;
    }
    // The last length tried may have been too wide, so the best one is written again. At lo 0 only
    // the ellipsis is left.
    label_->text = Prefix(source_, lo) + "…";
  }
  shown_ = label_->text;
}

void ShowName(UI::Text& label, const std::string& name, std::string& scratch) {
  UI::Text::EscapeRichText(name, scratch);
  PutNameOnOneLine(scratch);
  if (auto* fit = label.GetComponent<FitText>())
    fit->Show(scratch);
  else if (label.text != scratch)
    label.text.assign(scratch);
}
