// Importing a key from the clipboard.
#include "library/ImportButton.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "keys/KeyImport.h"
#include "library/LibraryList.h"

void ImportButton::Import() {
  if (!data || !tip) {
    Log::Error("ImportButton: the scene gave it no data or no toast");
    return;
  }
  const KeyCheck check = KeyImport::Check(*data, Clipboard::GetText());
  if (!check.accepted()) {
    tip->Show(check.tip);
    return;
  }
  if (KeyImport::Append(*data, check) < 0) {
    tip->Show(KeyImport::NotSaved(check.decoded));
    return;
  }
  tip->Show(KeyImport::Announcement(*data, check));
  if (list) list->ShowNewEntry();
}
