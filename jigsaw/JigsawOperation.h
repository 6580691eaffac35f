// The current operation (add, subtract, reverse, zero) and its four buttons.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

namespace UI {
class Image;
}

class JigsawOperation : public Component {
 public:
  // Kept for the whole run: the puzzle opens with the last operation chosen.
  static jigsaw::EOp op;
  // The four buttons' faces in operation order, and their looks chosen and not.
  std::vector<UI::Image*> faces;
  Rgba chosen{1.0f};
  Rgba other{1.0f};

  void Start() override;
  // 0..3; anything else is ignored.
  void SetOp(int x);
  // The current operation with the step controls' steps and the conditions.
  static jigsaw::LS2 Call(jigsaw::LS2 block);
  void Refresh();
};
