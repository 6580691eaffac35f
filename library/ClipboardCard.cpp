// The clipboard card's label.
#include "library/ClipboardCard.h"

#include <utility>

#include "core/DataManager.h"
#include "engine/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keys/KeyImport.h"

void ClipboardCard::Start() {
  if (!text) text = GetComponent<UI::Text>();
  // The forced look fills the labels even when the clipboard is empty, which would otherwise equal
  // the initial `seen_` and be skipped.
  Refresh();
}

void ClipboardCard::Update() {
  if (++framesSinceLook < kRefreshFrames) return;
  framesSinceLook = 0;
  Show(::Clipboard::GetText(), false);
}

void ClipboardCard::Refresh() {
  Show(::Clipboard::GetText(), true);
}

void ClipboardCard::Show(std::string now, bool always) {
  if (!always && now == seen_) return;
  seen_ = std::move(now);
  // The cut bounds the work on a huge clipboard: 4096 bytes of UTF-8 still hold at least 1024
  // characters, far more than the label's 40.
  if (text) {
    // Line breaks would make a one-line label grow; they show as spaces.
    std::string oneLine = seen_.size() > 4096 ? seen_.substr(0, 4096) : seen_;
    for (char& c : oneLine)
      if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    text->text = KeyImport::ShortLiteral(oneLine, kShownCharacters);
  }
  // The verdict and the button's face judge the whole text in `seen_`, not the shortened copy with
  // its line breaks replaced.
  if (verdict && data) verdict->text = KeyImport::Preview(*data, seen_);
  if (importFace && data) {
    const bool takes = KeyImport::Check(*data, seen_, true).accepted();
    importFace->color = takes ? readyFace : refusedFace;
  }
}
