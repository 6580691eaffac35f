#include "jigsaw/SignLayer.h"

#include "jigsaw/PictureBoard.h"
#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"

void SignLayer::Build(const colour::Game& game, const PictureBoard& board,
                      const PieceLayer& pieces) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      CellSigns& signs = cells_(x, y);
      std::array<DepthQuad, 2>& away = putAway_(x, y);
      away = {iconLook, iconLook};
      signs.lightnessIcon = &away[0];
      signs.saturationIcon = &away[1];
      PieceView* piece = pieces.Covering(game, x, y);
      // Put away rather than moved off the board: nothing to draw, and nothing lost.
      if (!piece || !piece->sprite) continue;
      const DepthQuad* cell = board.cell(x, y);
      DepthQuad q = iconLook;
      // Over its picture cell, at the same place in the piece.
      q.offset = cell ? cell->offset : piece->transform().InverseTransformPoint(Float3(x, y, 0.0f));
      DepthQuad* lightness = piece->sprite->Carry(q);
      DepthQuad* saturation = piece->sprite->Carry(q);
      if (lightness) signs.lightnessIcon = lightness;
      if (saturation) signs.saturationIcon = saturation;
    }
}

void SignLayer::Show(int x, int y, colour::CellValues from, colour::CellValues to, Rgba tint) {
  CellSigns& signs = cells_(x, y);
  signs.Show(from, to, icons);
  signs.Tint(tint);
}
