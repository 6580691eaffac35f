/*
 * Shows one piece's moves. The cell changes at once while the drawn position may lag by a quarter
 * step; two countdowns in the frame update finish that quarter and the flash, and the late update
 * passes a changed depth on to the pictures.
 */
#include "fillin/FillInPiece.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "fillin/FillInRules.h"

namespace {
constexpr float kInPlay = 6.0f;
constexpr float kQuarterDelay = 0.12f;
constexpr float kFlash = 0.12f;
}  // namespace

void FillInPiece::Awake() {
  look_ = GetComponentInChildren<SpriteRenderer>();
}

void FillInPiece::LateUpdate() {
  const float z = transform().localPosition.z;
  if (z == drawnDepth_) return;
  drawnDepth_ = z;
  // A picture on the piece's own object shares its transform, so writing here would change the
  // very depth being read.
  if (look_ && &look_->gameObject() != &gameObject()) {
    Float3& p = look_->transform().localPosition;
    // This is added to the piece's own depth: 6 and -12 give -6, the mirrored value.
    p.z = -2.0f * z;
  }
  for (GameObject* cell : cells)
    cell->transform.localPosition.z = -2.0f * z;
}

void FillInPiece::Tint(Rgba c) {
  if (look_) look_->color = c;
}

void FillInPiece::Enter(Int2 cell, Rgba tint) {
  FinishQuarter();
  Tint(tint);
  transform().localPosition = Float3(cell.x, cell.y, kInPlay);
  point = cell;
}

void FillInPiece::Park() {
  FinishQuarter();
  // The flash ends without restoring the opacity, so the caller tints the piece afterwards.
  flashLeft_ = 0.0f;
  transform().localPosition = Float3(fillin::kParked);
}

void FillInPiece::StepBy(Int2 step) {
  FinishQuarter();
  const Float3 at = transform().localPosition;
  point += step;
  if (step.x != 0 && step.y != 0) {
    // From (4,5) a step of (1,-1) draws the piece at (4.75,4.25), while its cell is already (5,4).
    transform().localPosition = at + Float3(0.75f * step.x, 0.75f * step.y, 0.0f);
    quarter_ = Float2(point);
    quarterLeft_ = kQuarterDelay;
  } else {
    transform().localPosition = Float3(point.x, point.y, at.z);
  }
}

void FillInPiece::Settle() {
  FinishQuarter();
  // The drop wins over a flash still running: the tint it gives stays.
  flashLeft_ = 0.0f;
  transform().localPosition = Float3(point.x, point.y, 0.0f);
}

// Moves that set a new position call this first; a quarter left pending would later pull the piece
// back to an old cell.
void FillInPiece::FinishQuarter() {
  if (quarterLeft_ <= 0.0f) return;
  quarterLeft_ = 0.0f;
  const Float3 at = transform().localPosition;
  transform().localPosition = Float3(quarter_.x, quarter_.y, at.z);
}

// The tint comes back to the opacity it was just given, so a step during a flash never leaves
// the piece faint.
void FillInPiece::Flash() {
  if (!look_) return;
  // Takes the current opacity as the one to return to, so the tint has to be set before the flash
  // starts.
  flashAlpha_ = look_->color.a;
  look_->color.a = 0.2f;
  flashLeft_ = kFlash;
}

void FillInPiece::Update() {
  if (quarterLeft_ > 0.0f) {
    quarterLeft_ -= Time::deltaTime;
    if (quarterLeft_ <= 1e-5f) {
      // The call below does nothing once the countdown is at or under zero, so it is made positive
      // first.
      quarterLeft_ = 1.0f;  // lands now
      FinishQuarter();
    }
  }
  if (flashLeft_ > 0.0f) {
    flashLeft_ -= Time::deltaTime;
    if (flashLeft_ <= 1e-5f) {
      flashLeft_ = 0.0f;
      if (look_) look_->color.a = flashAlpha_;
    }
  }
}
