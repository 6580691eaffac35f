// Copy and paste between labels and the system clipboard.
#include "keys/CtrlCV.h"

#include "engine/Clipboard.h"
#include "engine/ui/Text.h"
#include "keys/KeyImport.h"

void CtrlCV::Copy() {
  if (copytext) Clipboard::SetText(copytext->text);
}

void CtrlCV::Paster() {
  if (pastetext) pastetext->text = KeyImport::ShortLiteral(Clipboard::GetText(), kPasteChars);
}
