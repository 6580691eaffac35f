#include "engine/Clipboard.h"

#include "engine/Backend.h"
#include "engine/ui/Utf8.h"

namespace {
Backend* current = nullptr;
std::string fallback;  // before any backend exists
}  // namespace

void Clipboard::SetBackend(Backend* backend) {
  current = backend;
}

std::string Clipboard::GetText() {
  // Whatever another app put there, the game only ever sees valid UTF-8.
  return UI::Utf8::MakeValid(current ? current->GetClipboardText() : fallback);
}

void Clipboard::SetText(std::string_view text) {
  if (current)
    current->SetClipboardText(text);
  else
    fallback = std::string(text);
}
