// Keeps the picture's name inside its field: the label's letters shrink as the name grows, down
// to a size that still reads on a phone, so the longest name the field takes stays whole.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Text;
}  // namespace UI

class NameFit : public Component {
 public:
  UI::Text* label = nullptr;
  int largestSize = 48;
  int smallestSize = 28;
  float width = 380.0f;  // canvas units the name may take

  void LateUpdate() override;

 private:
  std::string fitted_;
  bool first_ = true;
};
