#include "jigsaw/Tetris.h"

#include <algorithm>

#include "content/TetrisBag.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/TetrisManager.h"

void Tetris::Initialize(Int2 pos, const TetrisData& data, int n, jigsaw::EColor2Tetris c) {
  piece = jigsaw::MakePiece(pos, data.points, n, c);
  if (sprite) {
    sprite->sprite = &data.Picture();
    sprite->size = sprite->sprite->WorldSize();
  }
  // The outline: a bar along every edge of a cell that does not touch another cell of the
  // piece, each a little longer than its edge so the corners close.
  if (sprite) {
    sprite->rims.clear();
    const Int2 dirs[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (Int2 p : piece.points)
      for (Int2 d : dirs) {
        if (std::find(piece.points.begin(), piece.points.end(), p + d) != piece.points.end())
          continue;
        const Float2 o(p - pos);
        const Float2 c = o + Float2(d) * (0.5f - kRim * 0.5f);
        const Float2 extent = d.x != 0 ? Float2(kRim, 1.0f) : Float2(1.0f, kRim);
        sprite->rims.emplace_back(c.x, c.y, extent.x, extent.y);
      }
  }
  ShowColor();
}

void Tetris::ShowColor() {
  if (!sprite) return;
  const Rgba tint = TetrisManager::GetTetrisColor(piece.color);
  // The catalogue picture lends its bevel faintly; the outline carries the class.
  sprite->color = Rgba(Float3(tint), tint.a * 0.4f);
  sprite->rimColor = Rgba(Float3(tint), 1.0f);
  // A complete piece stands out with a light edge around its outline.
  sprite->rimHalo =
      piece.color == jigsaw::EColor2Tetris::grey ? Rgba(0.0f) : Rgba(1.0f, 1.0f, 1.0f, 0.45f);
}

void Tetris::Update() {
  if (piece.color != jigsaw::EColor2Tetris::grey) return;
  Shake();
  Rock();
}

void Tetris::Shake() {
  const float dt = Time::deltaTime;
  if (f1 <= 0.0f) {
    const float d = Random::Range(0.25f, 0.45f);
    f1 = x1 = d;
    const float u = Random::Range(-0.1f, 0.1f);
    const float w = Random::Range(-0.1f, 0.1f);
    target1 = Float3(piece.position.x + u, piece.position.y + w, 0.0f) - transform().localPosition;
  }
  transform().localPosition += target1 * (dt / x1);
  f1 -= dt;
}

void Tetris::Rock() {
  const float dt = Time::deltaTime;
  if (f2 <= 0.0f) {
    const float d = Random::Range(0.45f, 0.75f);
    f2 = x2 = d;
    const float r = Random::Range(0.0f, 1.0f);
    const float a = Random::Range(-28.0f, 28.0f);
    const Float3 goal = r > 0.5f ? Float3(a, 0.0f, 0.0f) : Float3(0.0f, a, 0.0f);
    targer2 = goal - temptarger2;
  }
  temptarger2 += targer2 * (dt / x2);
  transform().localEulerAngles = Float3(temptarger2.x, temptarger2.y, 0.0f);
  f2 -= dt;
}
