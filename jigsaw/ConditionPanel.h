// The five condition buttons 非, 全, 与, 或 and 同: each shows whether its condition is set. The
// panel starts with 全 alone at every visit.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "jigsaw/ColourRules.h"

namespace UI {
class Button;
class Image;
}  // namespace UI

class ConditionPanel : public Component {
 public:
  // The buttons and their faces in index order (非, 全, 与, 或, 同), and their looks set and not.
  std::array<UI::Button*, 5> buttons{};
  std::array<UI::Image*, 5> faces{};
  Rgba on{1.0f};
  Rgba off{1.0f};

  void Start() override;
  // A condition button: 0 非, 1 全, 2 与, 3 或, 4 同.
  void Press(int index);
  const colour::Conditions& conditions() const { return conditions_; }

 private:
  void Refresh();
  colour::Conditions conditions_;
};
