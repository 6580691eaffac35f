// Showing the selected entry's name on a puzzle screen.
#include "keys/JigsawNameText.h"

#include "core/DataManager.h"
#include "core/ShownName.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyManager.h"

void JigsawNameText::Start() {
  auto* label = GetComponent<UI::Text>();
  DataManager* dm = DataManager::Instance;
  if (!label || !dm) return;
  const auto& entries = dm->data->jigsawData;
  // A puzzle opened without a selected entry (only a test or a replay can do that) shows no
  // name rather than reading past the list.
  if (dm->dataIndex < 0 || dm->dataIndex >= static_cast<int>(entries.size())) {
    Log::Error("JigsawNameText: no library entry " + std::to_string(dm->dataIndex));
    return;
  }
  const DecodedKey decoded = KeyManager::Decode(entries[dm->dataIndex].key);
  if (decoded.status != KeyManager::noError) return;
  // Another player's text: any markup in it shows as typed.
  label->text = UI::Text::EscapeRichText(NameOnOneLine(decoded.name));
  if (UI::Utf8::CountCodePoints(decoded.name) < kCentreBelow)
    label->alignment = UI::TextAnchor::MiddleCenter;
}
