#include "scenes/BackdropTint.h"

void BackdropTint::LateUpdate() {
  if (top) top->color = material.GetColor("_WhiteColor");
  if (bottom) bottom->color = material.GetColor("_BlackColor");
}
