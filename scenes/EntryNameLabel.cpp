// Showing the selected entry's name on a puzzle screen.
#include "scenes/EntryNameLabel.h"

#include "core/DataManager.h"
#include "core/ShownName.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyManager.h"

void EntryNameLabel::Start() {
  auto* label = GetComponent<UI::Text>();
  DataManager* dm = DataManager::Instance;
  if (!label || !dm) return;
  const LibraryEntry* entry = dm->data->Entry(dm->dataIndex);
  // A puzzle opened without a selected entry (only a test or a replay can do that) shows no
  // name rather than reading past the list.
  if (!entry) {
    Log::Error("EntryNameLabel: no library entry " + std::to_string(dm->dataIndex));
    return;
  }
  const DecodedKey decoded = KeyManager::Decode(entry->key);
  if (decoded.status != KeyManager::noError) return;
  // Another player's text: any markup in it shows as typed.
  label->text = UI::Text::EscapeRichText(NameOnOneLine(decoded.name));
  if (UI::Utf8::CountCodePoints(decoded.name) < kCentreBelow)
    label->alignment = UI::TextAnchor::MiddleCenter;
}
