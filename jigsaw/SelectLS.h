// The step selector: the two step controls (lightness and saturation) and the sign icons the
// board's cells show.
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

struct Sprite;
class AddOrSubButton;

class SelectLS : public Component {
 public:
  static SelectLS* select;
  AddOrSubButton* lum = nullptr;
  AddOrSubButton* sat = nullptr;
  const Sprite* lumAdd = nullptr;
  const Sprite* lumSub = nullptr;
  const Sprite* satAdd = nullptr;
  const Sprite* satSub = nullptr;

  void Awake() override;
  void OnDestroy() override;
  jigsaw::LS2 value() const;
  // The icon of a value: plus when positive, minus when negative, none at 0.
  static const Sprite* GetLum(int l);
  static const Sprite* GetSat(int s);
};
