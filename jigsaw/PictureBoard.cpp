/*
 * Colours the picture cells and hangs each one on the sprite that draws it. The pieces' views must
 * exist before Build asks which one covers a cell, and SetPicture must precede Show, which tints
 * the colours it stored.
 */
#include "jigsaw/PictureBoard.h"

#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"

void PictureBoard::SetPicture(const Grid2<int>& picture, const std::vector<Rgba>& palette) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      const int v = picture(x, y);
      // A value past the palette's end falls back too: with four colours, 4 shows neutral.
      picture_(x, y) =
          v >= 0 && v <= 5 && v < static_cast<int>(palette.size()) ? palette[v] : neutral;
    }
}

void PictureBoard::Build(const colour::Game& game, const PieceLayer& pieces) {
  DepthSprite* loose = nullptr;
  if (looseParent) {
    loose = looseParent->GetComponent<DepthSprite>();
    if (!loose) loose = &looseParent->AddComponent<DepthSprite>();
    loose->ReservePlate(colour::kSize * colour::kSize);
  }
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      PieceView* piece = pieces.Covering(game, x, y);
      // The piece draws the cells it carries, over the flat cells around it.
      DepthSprite* host = piece ? piece->sprite : loose;
      DepthQuad* cell = nullptr;
      if (host) {
        DepthQuad q = cellLook;
        // Converted to the host's own space, so the cell starts at board position (x, y) however
        // its piece is placed.
        q.offset = host->transform().InverseTransformPoint(Float3(x, y, 0.0f));
        cell = host->Carry(q);
      }
      cells_(x, y) = cell;
    }
}

Rgba PictureBoard::Show(int x, int y, bool lit, colour::CellValues v) {
  // Worked out for unlit cells as well, because the caller gets it either way.
  const Rgba tinted = colour::TintedColour(picture_(x, y), v.lightness, v.saturation);
  if (DepthQuad* s = cells_(x, y)) s->color = lit ? tinted : neutral;
  return tinted;
}
