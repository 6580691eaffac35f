/*
 * Swaps and tints the two sign icons of one cell, each on its own, skipping an icon that is not
 * set.
 */
#include "jigsaw/CellSigns.h"

#include "jigsaw/DepthSprite.h"

namespace {

// Zero gives a null sprite, so an icon whose value returns to 0 loses its old sign.
const Sprite* IconOf(int v, const Sprite* plus, const Sprite* minus) {
  return v > 0 ? plus : (v < 0 ? minus : nullptr);
}

}  // namespace

void CellSigns::Show(colour::CellValues from, colour::CellValues to, const SignIcons& icons) {
  if (lightnessIcon && colour::SignNeedsRenewal(from.lightness, to.lightness))
    lightnessIcon->sprite = IconOf(to.lightness, icons.lightnessPlus, icons.lightnessMinus);
  if (saturationIcon && colour::SignNeedsRenewal(from.saturation, to.saturation))
    saturationIcon->sprite = IconOf(to.saturation, icons.saturationPlus, icons.saturationMinus);
}

void CellSigns::Tint(Rgba k) {
  if (lightnessIcon) lightnessIcon->color = k;
  if (saturationIcon) saturationIcon->color = k;
}
