// Copy and paste between labels and the system clipboard.
#include "library/ClipboardLabels.h"

#include "engine/Clipboard.h"
#include "engine/ui/Text.h"
#include "keys/KeyImport.h"

void ClipboardLabels::Copy() {
  if (copySource) Clipboard::SetText(copySource->text);
}

void ClipboardLabels::Paste() {
  if (pasteTarget) pasteTarget->text = KeyImport::ShortLiteral(Clipboard::GetText(), kPasteChars);
}
