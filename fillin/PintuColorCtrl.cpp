/*
 * Decodes the current entry's key into three tables indexed x * 16 + y: plain colours, blank flags
 * and dimmed colours. Each failure returns before the first decoded cell is written, so the blank
 * fill stands.
 */
#include "fillin/PintuColorCtrl.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "keys/KeyManager.h"

PintuColorCtrl* PintuColorCtrl::Instance = nullptr;

std::string PintuColorCtrl::Init() {
  Instance = this;
  olds.fill(defaultColor);
  isDefault.fill(true);
  raws.fill(defaultColor);
  DataManager& dm = *DataManager::Instance;
  if (dm.dataIndex < 0 || dm.dataIndex >= dm.data->EntryCount()) {
    Log::Error("DataIndexError");
    return "还未选择目标";
  }
  const DecodedKey key = KeyManager::Decode(dm.data->entries[dm.dataIndex].key);
  if (key.status != KeyManager::noError) return key.status;
  const auto& vessels = dm.colorsData->vessels;
  // Cell values 0 to 5 index the palette, hence at least six colours.
  if (key.colorIndex < 0 || key.colorIndex >= static_cast<int>(vessels.size()) ||
      vessels[key.colorIndex].colors.size() < 6)
    return "游戏版本低于对方";
  const auto& palette = vessels[key.colorIndex].colors;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      const int v = (*key.map)(x, y);
      const int i = x * 16 + y;
      // Values outside 0 to 5 mean blank; such a cell keeps defaultColor undimmed in both colour
      // tables.
      isDefault[i] = !(v >= 0 && v <= 5);
      olds[i] = isDefault[i] ? defaultColor : palette[v];
      raws[i] = isDefault[i] ? olds[i] : olds[i] * raw;
    }
  return "no";
}

void PintuColorCtrl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
