// The pointer in the world: where it stands through the scene's camera, and the board cell that
// holds a world point.
#pragma once

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class MouseCtrl : public Component {
 public:
  static MouseCtrl* Instance;
  Camera* cm = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  Float2 GetMousePos() const;
  Int2 GetMousePosInt() const { return PosFlot2Int(GetMousePos()); }
  // (trunc(x + 0.5), trunc(y + 0.5)), truncating toward zero: (-0.9, 2.4) gives (0, 2).
  static Int2 PosFlot2Int(Float2 pos);
  Float2 GetMouseTarget(Float3 pos) const { return GetMousePos() - Float2(pos.x, pos.y); }
};
