// The clipboard card's label.
#include "keys/Clipboard.h"

#include <utility>

#include "core/DataManager.h"
#include "engine/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keys/KeyImport.h"

namespace keys {

void Clipboard::Start() {
  if (!text) text = GetComponent<UI::Text>();
  Renewal();
}

void Clipboard::Update() {
  if (++cnt < kRefreshFrames) return;
  cnt = 0;
  // The leading :: reaches the engine's clipboard, as the plain name means this class here.
  Show(::Clipboard::GetText(), false);
}

// Forces a redraw even for the same text, whose verdict can change when the library does.
void Clipboard::Renewal() {
  Show(::Clipboard::GetText(), true);
}

void Clipboard::Show(std::string now, bool always) {
  // Unchanged text ends here, sparing the periodic look a repeated decoding of the key.
  if (!always && now == seen_) return;
  seen_ = std::move(now);
  if (text) {
    // Line breaks would make a one-line label grow; they show as spaces.
    std::string oneLine = seen_.size() > 4096 ? seen_.substr(0, 4096) : seen_;
    for (char& c : oneLine)
      if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    text->text = KeyImport::ShortLiteral(oneLine, kShownCharacters);
  }
  if (verdict && DataManager::Instance)
    verdict->text = KeyImport::Preview(*DataManager::Instance, seen_);
  if (importFace && DataManager::Instance) {
    // Preview returns only words, so a second quiet check supplies the yes or no for the face's
    // colour.
    const bool takes = KeyImport::Check(*DataManager::Instance, seen_, true).accepted();
    importFace->color = takes ? readyFace : refusedFace;
  }
}

}  // namespace keys
