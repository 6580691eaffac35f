/*
 * Steps the piece in play at once, then counts down 0.24 seconds before the next step.
 */
#include "fillin/PintuMoveAsix.h"

#include "engine/Time.h"
#include "fillin/PintuBlock.h"
#include "fillin/PintuGameCtrl.h"

void PintuMoveAsix::Move() {
  if (t > 0.0f) {
    t -= Time::deltaTime;
    return;
  }
  if (PintuGameCtrl::Instance && PintuGameCtrl::Instance->block)
    PintuGameCtrl::Instance->block->Move(dir);
  t = 0.24f;
}
