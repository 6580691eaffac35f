// Importing a key from the clipboard.
#include "library/AdditionJigsaw.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "keys/KeyImport.h"
#include "library/ScrollJigsaw.h"

void AdditionJigsaw::AddJigsawData() {
  DataManager* dm = DataManager::Instance;
  if (!dm) {
    Log::Error("AdditionJigsaw: there is no data manager");
    return;
  }
  ShowTip* toast = tip ? tip : ShowTip::Instance;
  const KeyCheck check = KeyImport::Check(*dm, Clipboard::GetText());
  if (!check.accepted()) {
    if (toast) toast->Show(check.tip);
    return;
  }
  const int entry = KeyImport::Append(*dm, check);
  if (entry < 0) {
    if (toast) toast->Show(KeyImport::NotSaved(check.decoded));
    return;
  }
  if (toast) toast->Show(KeyImport::Announcement(*dm, check));
  if (scroll) scroll->AddContent();
}
