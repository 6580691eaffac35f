// Comparing the editor's picture with the bank.
#include "draw/UnsavedChanges.h"

#include <algorithm>

#include "core/Records.h"
#include "keys/KeyManager.h"

bool HasUnsavedChanges(const LibraryRecord& data, int dataIndex, int palette, std::string_view name,
                       const Grid2<int>& picture) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(data.drawData.size())) {
    // A picture never saved: a palette tab tried on an empty board loses nothing.
    const bool painted =
        std::any_of(picture.cells.begin(), picture.cells.end(), [](int v) { return v != -1; });
    return painted || !name.empty();
  }
  const DecodedKey stored = KeyManager::Decode(data.drawData[dataIndex].key);
  if (stored.status != KeyManager::noError || !stored.map) return true;
  return stored.colorIndex != palette || stored.name != name || stored.map->cells != picture.cells;
}
