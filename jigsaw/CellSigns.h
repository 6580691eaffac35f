// One cell's sign icons over its picture cell: plus, minus or nothing for its lightness and for
// its saturation.
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/ColourRules.h"

struct Sprite;
class DepthSprite;

// The icons of a positive and a negative lightness and saturation.
struct SignIcons {
  const Sprite* lightnessPlus = nullptr;
  const Sprite* lightnessMinus = nullptr;
  const Sprite* saturationPlus = nullptr;
  const Sprite* saturationMinus = nullptr;
};

class CellSigns : public Component {
 public:
  DepthSprite* lightnessIcon = nullptr;
  DepthSprite* saturationIcon = nullptr;

  // The cell's values went from `from` to `to`: an icon is renewed when its value leaves zero,
  // changes sign or becomes zero.
  void Show(colour::CellValues from, colour::CellValues to, const SignIcons& icons);
  // Both icons' tint.
  void Tint(Rgba k);
};
