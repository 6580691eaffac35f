/*
 * Holds one cell's values and passes a change on to its icons and the board.
 */
#include "jigsaw/ChangeBlock.h"

#include "jigsaw/BlockManager.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/SelectLS.h"

void ChangeBlock::Initialized(int l, int s, int cx, int cy, Int2) {
  _ls = jigsaw::LS2(l, s);
  x = cx;
  y = cy;
}

void ChangeBlock::SetLS(int l, int s) {
  if (l == _ls.lum && s == _ls.sat) return;
  // Both tests need the old values, so they run before _ls is overwritten; _ls is then already new
  // when Refresh is called.
  const bool renewLum = jigsaw::IconNeedsRenewal(_ls.lum, l);
  const bool renewSat = jigsaw::IconNeedsRenewal(_ls.sat, s);
  _ls = jigsaw::LS2(l, s);
  if (renewLum && lumSprite) lumSprite->sprite = SelectLS::GetLum(l);
  if (renewSat && satSprite) satSprite->sprite = SelectLS::GetSat(s);
  if (BlockManager::Instance) BlockManager::Instance->Refresh(x, y);
}

void ChangeBlock::Tint(Rgba k) {
  if (lumSprite) lumSprite->color = k;
  if (satSprite) satSprite->color = k;
}
