// Shows and hides a panel (help, rules, the name); the panel's buttons call it. While the panel is
// open the back key closes it, and the screen's own back button does not see that press.
#pragma once

#include "engine/GameObject.h"
#include "engine/UpdateOrder.h"

class PanelToggle : public Component {
 public:
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::PanelsBeforeBack;

  GameObject* panel = nullptr;
  void Show();
  void Hide();
  void Update() override;
};
