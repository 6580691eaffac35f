/*
 * Copies the two material colours to whichever targets are set, so either backdrop form works.
 */
#include "scenes/BackdropTint.h"

void BackdropTint::LateUpdate() {
  if (backdrop) {
    backdrop->top = material.GetColor("_WhiteColor");
    backdrop->bottom = material.GetColor("_BlackColor");
  }
  if (top) top->color = material.GetColor("_WhiteColor");
  if (bottom) bottom->color = material.GetColor("_BlackColor");
}
