// Importing a key from the clipboard.
#include "library/ImportButton.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "keys/KeyImport.h"
#include "keys/OpenedLink.h"
#include "library/LibraryList.h"

void ImportButton::Start() {
  if (!OpenedLink::Waiting()) return;
  StaticUtils::DelayToDo(*this, kOpenedLinkDelay, [this] {
    // The link is taken only after the delay; if none is left by then, nothing is imported.
    if (std::optional<std::string> text = OpenedLink::Take()) Import(*text);
  });
}

void ImportButton::ImportClipboard() {
  Import(Clipboard::GetText());
}

void ImportButton::Import(const std::string& text) {
  if (!data || !tip) {
    Log::Error("ImportButton: the scene gave it no data or no toast");
    return;
  }
  const KeyCheck check = KeyImport::Check(*data, text);
  if (!check.accepted()) {
    tip->Show(check.tip);
    return;
  }
  // A negative result means the entry was not stored, so the announcement and the list update are
  // skipped.
  if (KeyImport::Append(*data, check) < 0) {
    tip->Show(KeyImport::NotSaved(check.decoded));
    return;
  }
  tip->Show(KeyImport::Announcement(*data, check));
  // Must follow Append, because the list counts the entries again: with 5 of them, its top line
  // binds index 4.
  if (list) list->ShowNewEntry();
}
