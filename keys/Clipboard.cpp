// The clipboard card's label.
#include "keys/Clipboard.h"

#include "core/DataManager.h"
#include "engine/Clipboard.h"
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
  Renewal();
}

void Clipboard::Renewal() {
  std::string now = ::Clipboard::GetText();
  // The library may have changed since the last look (an import or a renewal), so the verdict
  // is worked out again when asked outside the frame count, even for the same text.
  if (seenOnce_ && now == seen_ && cnt != 0) return;
  seen_ = std::move(now);
  seenOnce_ = true;
  if (!text || !DataManager::Instance) return;
  text->text = KeyImport::Preview(*DataManager::Instance, seen_);
}

}  // namespace keys
