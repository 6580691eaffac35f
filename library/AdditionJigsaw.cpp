// Importing a key from the clipboard.
#include "library/AdditionJigsaw.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "keys/KeyImport.h"
#include "keys/OpenedLink.h"
#include "library/ScrollJigsaw.h"

void AdditionJigsaw::Start() {
  if (!OpenedLink::Waiting()) return;
  StaticUtils::DelayToDo(*this, kOpenedLinkDelay, [this] {
    if (std::optional<std::string> text = OpenedLink::Take()) Import(*text);
  });
}

void AdditionJigsaw::AddJigsawData() {
  Import(Clipboard::GetText());
}

void AdditionJigsaw::Import(const std::string& text) {
  DataManager* dm = DataManager::Instance;
  if (!dm) {
    Log::Error("AdditionJigsaw: there is no data manager");
    return;
  }
  ShowTip* toast = tip ? tip : ShowTip::Instance;
  const KeyCheck check = KeyImport::Check(*dm, text);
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
  if (scroll) {
    scroll->AddContent();
  } else {
    // Without a list nothing would move dataIndex off one past the end, where the start
    // buttons would read past the library.
    dm->dataIndex = entry;
  }
}
