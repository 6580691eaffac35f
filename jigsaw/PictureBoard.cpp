#include "jigsaw/PictureBoard.h"

#include "jigsaw/DepthSprite.h"
#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"

void PictureBoard::SetPicture(const Grid2<int>& picture, const std::vector<Rgba>& palette) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      const int v = picture(x, y);
      picture_(x, y) =
          v >= 0 && v <= 5 && v < static_cast<int>(palette.size()) ? palette[v] : neutral;
    }
}

void PictureBoard::Build(const colour::Game& game, const PieceLayer& pieces) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      PieceView* piece = pieces.Covering(game, x, y);
      GameObject* parent = piece ? &piece->gameObject() : looseParent;
      GameObject& o = Instantiate(cellTemplate, gameObject().scene(), parent);
      o.transform.SetPosition(Float3(x, y, 0.0f));
      o.transform.localEulerAngles = Float3(0.0f);
      DepthSprite* sprite = o.GetComponent<DepthSprite>();
      if (sprite && piece) {
        // The piece draws the cells it carries, over the flat cells around it.
        sprite->pivot = &piece->transform();
        if (piece->sprite) sprite->HangUnder(*piece->sprite);
      }
      cells_(x, y) = sprite;
    }
}

Rgba PictureBoard::Show(int x, int y, bool lit, colour::CellValues v) {
  const Rgba tinted = colour::TintedColour(picture_(x, y), v.lightness, v.saturation);
  if (DepthSprite* s = cells_(x, y)) s->color = lit ? tinted : neutral;
  return tinted;
}
