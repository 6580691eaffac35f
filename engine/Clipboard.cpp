#include "engine/Clipboard.h"

#include "engine/Backend.h"

namespace {
Backend* current = nullptr;
std::string fallback;  // before any backend exists
}  // namespace

void Clipboard::SetBackend(Backend* backend) {
  current = backend;
}

std::string Clipboard::GetText() {
  return current ? current->GetClipboardText() : fallback;
}

void Clipboard::SetText(std::string_view text) {
  if (current)
    current->SetClipboardText(text);
  else
    fallback = std::string(text);
}
