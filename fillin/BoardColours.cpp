/*
 * Turns an entry's key into per-cell colour tables and checks boards against them. ReadPicture
 * fills the tables and has to succeed first. The checks then compare a covered cell with the home
 * cell whose colour its piece carries.
 */
#include "fillin/BoardColours.h"

#include "core/Records.h"
#include "keys/KeyManager.h"

namespace {

bool SameColour(Rgba a, Rgba b) {
  const Rgba d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

bool BoardColours::ShowsWrongColour(const fillin::Board& board, int x, int y) const {
  const int j = board.cells[fillin::Cell(Int2(x, y))];
  if (j < 0) return false;
  // The cell's offset within the placed piece, added to the home: with home (3, 4) and the piece
  // at (5, 4), cell (6, 4) shows the colour of (4, 4).
  const Int2 from = board.homes[j] + (Int2(x, y) - Int2(board.placedAt[j].x, board.placedAt[j].y));
  if (!fillin::OnBoard(from)) return true;
  return IsBlank(from.x, from.y) != IsBlank(x, y) ||
         !SameColour(Shown(from.x, from.y), Shown(x, y));
}

bool BoardColours::PictureIsRight(const fillin::Board& board) const {
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      if (ShowsWrongColour(board, x, y)) return false;
  return true;
}

std::string BoardColours::ReadPicture(const std::string& key, const ColorsData& palettes) {
  picture.fill(blankCell);
  blank.fill(true);
  shown.fill(blankCell);
  const DecodedKey decoded = KeyManager::Decode(key);
  if (decoded.status != KeyManager::noError) return decoded.status;
  const auto& vessels = palettes.vessels;
  // Map values 0 to 5 index the palette, so a shorter one is refused here.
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
