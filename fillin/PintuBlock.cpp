/*
 * Runs one piece through its time in play. Entry places it, Move shifts its cell and asks the
 * board whether it could drop there, and Down commits the drop. The cell in point is the truth,
 * while the transform may lag a quarter step behind it until Update or FinishQuarter catches up.
 * The drop test and the squeeze share the board's swap list.
 */
#include "fillin/PintuBlock.h"

#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "fillin/PintuBlockCtrl.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuGameCtrl.h"
#include "fillin/PintuRules.h"
#include "fillin/TianbuAudioCtrl.h"

namespace {
constexpr float kInPlay = 6.0f;
constexpr float kQuarterDelay = 0.12f;
constexpr float kFlash = 0.12f;
}  // namespace

void PintuBlock::Awake() {
  look_ = GetComponentInChildren<SpriteRenderer>();
}

void PintuBlock::LateUpdate() {
  const float z = transform().localPosition.z;
  if (z == drawnDepth_) return;
  drawnDepth_ = z;
  // A picture on the piece's own object is skipped, since writing its depth would move the piece
  // itself.
  if (look_ && &look_->gameObject() != &gameObject()) {
    Float3& p = look_->transform().localPosition;
    // With the piece at 6, a child at -12 ends up at 6 - 12 = -6, the mirrored depth.
    p.z = -2.0f * z;
  }
  for (GameObject* kid : kids)
    kid->transform.localPosition.z = -2.0f * z;
}

void PintuBlock::Entry() {
  FinishQuarter();
  // Until a piece has entered play sprite is null, and the tint and flash code skips it.
  sprite = look_;
  if (sprite) sprite->color = PintuColorCtrl::Instance->pintuStart;
  const int x = Random::Range(3, 13);
  const int y = Random::Range(3, 13);
  transform().localPosition = Float3(x, y, kInPlay);
  point = Int2(x, y);
}

void PintuBlock::Park() {
  // A quarter left pending would let Update pull the parked piece back over the board.
  FinishQuarter();
  transform().localPosition = Float3(pintu::kNowDie);
}

void PintuBlock::Move(Int2 dir) {
  PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  const std::vector<Int2>& shape = board.bag->tetrisDatas[board.Indexs[index]].points;
  int x = dir.x, y = dir.y;
  // Each axis is cut on its own, so a piece with a cell at x = 15 stepping (1, 1) still slides up
  // by (0, 1).
  for (Int2 p : shape)
    if (point.x + p.x + x < 0 || point.x + p.x + x > 15) {
      x = 0;
      break;
    }
  for (Int2 p : shape)
    if (point.y + p.y + y < 0 || point.y + p.y + y > 15) {
      y = 0;
      break;
    }
  if (x == 0 && y == 0) return;

  // The piece first stands where its cell says, then leaves its trail there.
  FinishQuarter();
  const PintuColorCtrl& colors = *PintuColorCtrl::Instance;
  if (PintuGameCtrl* ctrl = PintuGameCtrl::Instance)
    for (Int2 p : shape) {
      const Int2 c = point + p;
      ctrl->LeaveTrail(Float3(c.x, c.y, 3.0f), colors.olds[pintu::Cell(c)]);
    }

  const Float3 at = transform().localPosition;
  point += Int2(x, y);
  if (x != 0 && y != 0) {
    // From (4, 4) a step of (1, 1) shows (4.75, 4.75) while point is already (5, 5).
    transform().localPosition = at + Float3(0.75f * x, 0.75f * y, 0.0f);
    quarter_ = Float2(point);
    quarterLeft_ = kQuarterDelay;
  } else {
    transform().localPosition = Float3(point.x, point.y, at.z);
  }

  const bool can = board.GetInsetCanAndSwap(point, index);
  board.SetSawpColor(can ? &board.swap() : nullptr);
  if (sprite) sprite->color = can ? colors.pintuCan : colors.pintuStart;
  StartFlash();
  if (TianbuAudioCtrl::Instance) TianbuAudioCtrl::Instance->PlayMove();
}

bool PintuBlock::Down() {
  PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  // Tests again because a piece can be dropped before any step; this also refills swap() for the
  // squeeze below.
  if (!board.GetInsetCanAndSwap(point, index)) return false;
  FinishQuarter();
  transform().localPosition = Float3(point.x, point.y, 0.0f);
  board.Squeeze(board.swap());
  board.Insert(point, index);
  return true;
}

void PintuBlock::FinishQuarter() {
  if (quarterLeft_ <= 0.0f) return;
  quarterLeft_ = 0.0f;
  const Float3 at = transform().localPosition;
  // Only x and y land; the depth stays as it was.
  transform().localPosition = Float3(quarter_.x, quarter_.y, at.z);
}

// The flash: the piece's tint fades to 0.2 for 0.12 s and comes back to the opacity of the tint
// it was just given, so a step during a flash never leaves the piece faint.
void PintuBlock::StartFlash() {
  if (!sprite) return;
  flashAlpha_ = sprite->color.a;
  sprite->color.a = 0.2f;
  flashLeft_ = kFlash;
}

void PintuBlock::Update() {
  if (quarterLeft_ > 0.0f) {
    quarterLeft_ -= Time::deltaTime;
    if (quarterLeft_ <= 1e-5f) {
      // FinishQuarter ignores a timer that is not positive, so it is given a positive value first.
      quarterLeft_ = 1.0f;  // lands now
      FinishQuarter();
    }
  }
  if (flashLeft_ > 0.0f) {
    flashLeft_ -= Time::deltaTime;
    if (flashLeft_ <= 1e-5f) {
      flashLeft_ = 0.0f;
      if (sprite) sprite->color.a = flashAlpha_;
    }
  }
}
