// Copying and exporting a saved drawing from its bank line.
#include "draw/BankLineActions.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "core/ShownName.h"
#include "draw/BankLine.h"
#include "draw/ExportSheet.h"
#include "engine/Clipboard.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "keys/LinkBase.h"

namespace {

// Looks the drawing up afresh on each press, and gives null for an index outside the list, such as
// a new picture's -1. The pointer leads into the list itself, so use it before the list changes.
const KeyRecord* Drawing(const BankLine* line) {
  DataManager* dm = DataManager::Instance;
  if (!dm || !line) return nullptr;
  const auto& drawings = dm->data->drawData;
  if (line->index < 0 || line->index >= static_cast<int>(drawings.size())) return nullptr;
  return &drawings[line->index];
}

}  // namespace

void BankLineActions::CopyKey() {
  const KeyRecord* d = Drawing(line);
  if (!d || d->key.empty()) return;
  // A link where the game knows the address links start with, else the key as it is.
  const std::string shared = LinkBase::ShareText(d->key);
  Clipboard::SetText(shared);
  // Escaping makes markup typed in a name show as plain text; an unchanged key selects the wording
  // for a key instead of a link.
  Tell("“" + UI::Text::EscapeRichText(NameOnOneLine(d->name)) +
       (shared == d->key ? "”的密匙" : "”的链接") + "已复制到剪贴板");
}

void BankLineActions::Export() {
  const KeyRecord* d = Drawing(line);
  if (!d || !sheet) return;
  const DecodedKey k = KeyManager::Decode(d->key);
  const auto& vessels = DataManager::Instance->colorsData->vessels;
  // The failed decode's status is itself the message shown.
  if (k.status != KeyManager::noError || !k.map) {
    Tell(k.status);
    return;
  }
  // A key can decode and still name a colour set beyond this game's list, so the range is tested
  // before indexing.
  if (k.colorIndex < 0 || k.colorIndex >= static_cast<int>(vessels.size())) {
    Tell("游戏版本低于对方");
    return;
  }
  sheet->Open(*k.map, vessels[k.colorIndex].colors, k.name, d->key);
}

void BankLineActions::Tell(const std::string& message) {
  // The line's own toast wins over the shared one; with neither, the message is dropped.
  ShowTip* t = toast ? toast : ShowTip::Instance;
  if (t) t->Show(message);
}
