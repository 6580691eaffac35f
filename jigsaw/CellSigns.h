// One cell's sign icons over its picture cell: plus, minus or nothing for its lightness and for
// its saturation.
#pragma once

#include "engine/Math.h"
#include "jigsaw/ColourRules.h"

struct Sprite;
struct DepthQuad;

// The icons of a positive and a negative lightness and saturation.
struct SignIcons {
  const Sprite* lightnessPlus = nullptr;
  const Sprite* lightnessMinus = nullptr;
  const Sprite* saturationPlus = nullptr;
  const Sprite* saturationMinus = nullptr;
};

// The icons are quads in the plate of the piece over the cell (or put away with the sign layer).
class CellSigns {
 public:
  DepthQuad* lightnessIcon = nullptr;
  DepthQuad* saturationIcon = nullptr;

  // The cell's values went from `from` to `to`: an icon is renewed when its value leaves zero,
  // changes sign or becomes zero.
  void Show(colour::CellValues from, colour::CellValues to, const SignIcons& icons);
  // Both icons' tint.
  void Tint(Rgba k);
};
