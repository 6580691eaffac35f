#include "jigsaw/PieceView.h"

#include <algorithm>

#include "content/PieceCatalogue.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "jigsaw/DepthSprite.h"

void PieceView::Build(const colour::Piece& piece, const PieceShape& shape) {
  anchor_ = piece.position;
  if (!sprite) return;
  sprite->sprite = &shape.Picture();
  sprite->size = sprite->sprite->WorldSize();
  // Room for what the piece carries: each of its picture cells and that cell's two sign icons.
  sprite->ReservePlate(3 * piece.points.size());
  // The outline: a bar along every edge of a cell that does not touch another cell of the
  // piece, each a little longer than its edge so the corners close.
  sprite->rims.clear();
  const Int2 dirs[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (Int2 p : piece.points)
    for (Int2 d : dirs) {
      if (std::find(piece.points.begin(), piece.points.end(), p + d) != piece.points.end())
        continue;
      const Float2 o(p - piece.position);
      const Float2 c = o + Float2(d) * (0.5f - kRim * 0.5f);
      const Float2 extent = d.x != 0 ? Float2(kRim, 1.0f) : Float2(1.0f, kRim);
      sprite->rims.emplace_back(c.x, c.y, extent.x, extent.y);
    }
}

void PieceView::ShowClass(colour::ColourClass c, Rgba tint) {
  shown_ = c;
  if (!sprite) return;
  // The catalogue picture lends its bevel faintly; the outline carries the class.
  sprite->color = Rgba(Float3(tint), tint.a * 0.4f);
  sprite->rimColor = Rgba(Float3(tint), 1.0f);
  // A complete piece stands out with a light edge around its outline.
  sprite->rimHalo = c == colour::ColourClass::grey ? Rgba(0.0f) : Rgba(1.0f, 1.0f, 1.0f, 0.45f);
}

void PieceView::Update() {
  if (shown_ != colour::ColourClass::grey) return;
  Drift();
  Swing();
}

// Straight drifts to random points within 0.1 of the anchor cell, each 0.25 to 0.45 s long.
void PieceView::Drift() {
  const float dt = Time::deltaTime;
  if (driftLeft_ <= 0.0f) {
    driftLeft_ = driftLength_ = Random::Range(0.25f, 0.45f);
    const float u = Random::Range(-0.1f, 0.1f);
    const float w = Random::Range(-0.1f, 0.1f);
    drift_ = Float3(anchor_.x + u, anchor_.y + w, 0.0f) - transform().localPosition;
  }
  transform().localPosition += drift_ * (dt / driftLength_);
  driftLeft_ -= dt;
}

// Swings in depth about one board axis at a time, to at most 28 degrees, each 0.45 to 0.75 s.
void PieceView::Swing() {
  const float dt = Time::deltaTime;
  if (swingLeft_ <= 0.0f) {
    swingLeft_ = swingLength_ = Random::Range(0.45f, 0.75f);
    const float r = Random::Range(0.0f, 1.0f);
    const float a = Random::Range(-28.0f, 28.0f);
    const Float3 goal = r > 0.5f ? Float3(a, 0.0f, 0.0f) : Float3(0.0f, a, 0.0f);
    swing_ = goal - tilt_;
  }
  tilt_ += swing_ * (dt / swingLength_);
  transform().localEulerAngles = Float3(tilt_.x, tilt_.y, 0.0f);
  swingLeft_ -= dt;
}
