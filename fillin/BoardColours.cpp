#include "fillin/BoardColours.h"

#include "core/Records.h"
#include "keys/KeyManager.h"

std::string BoardColours::ReadPicture(const std::string& key, const ColorsData& palettes) {
  picture.fill(blankCell);
  blank.fill(true);
  shown.fill(blankCell);
  const DecodedKey decoded = KeyManager::Decode(key);
  if (decoded.status != KeyManager::noError) return decoded.status;
  const auto& vessels = palettes.vessels;
  if (decoded.colorIndex < 0 || decoded.colorIndex >= static_cast<int>(vessels.size()) ||
      vessels[decoded.colorIndex].colors.size() < 6)
    return "游戏版本低于对方";
  const auto& palette = vessels[decoded.colorIndex].colors;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      const int v = (*decoded.map)(x, y);
      const int i = x * 16 + y;
      blank[i] = !(v >= 0 && v <= 5);
      picture[i] = blank[i] ? blankCell : palette[v];
      shown[i] = blank[i] ? picture[i] : picture[i] * dim;
    }
  return "no";
}
