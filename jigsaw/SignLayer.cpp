#include "jigsaw/SignLayer.h"

#include "jigsaw/DepthSprite.h"
#include "jigsaw/PictureBoard.h"
#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"

void SignLayer::Build(const colour::Game& game, const PictureBoard& board,
                      const PieceLayer& pieces) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      DepthSprite* cell = board.cell(x, y);
      GameObject& o =
          Instantiate(cellTemplate, gameObject().scene(), cell ? &cell->gameObject() : nullptr);
      o.transform.SetPosition(Float3(x, y, 0.0f));
      CellSigns* signs = o.GetComponent<CellSigns>();
      if (!signs) signs = &o.AddComponent<CellSigns>();
      cells_(x, y) = signs;
      PieceView* piece = pieces.Covering(game, x, y);
      if (!piece) {
        // Put away rather than moved off the board: nothing to draw, and nothing lost.
        o.SetActive(false);
        continue;
      }
      for (DepthSprite* s : {signs->lightnessIcon, signs->saturationIcon})
        if (s) {
          s->pivot = &piece->transform();
          if (piece->sprite) s->HangUnder(*piece->sprite);
        }
    }
}

void SignLayer::Show(int x, int y, colour::CellValues from, colour::CellValues to, Rgba tint) {
  CellSigns* signs = cells_(x, y);
  if (!signs) return;
  signs->Show(from, to, icons);
  signs->Tint(tint);
}
