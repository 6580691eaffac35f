// A puzzle's rules, any time: the button RulesButton opens the panel RulesPanel over the screen
// with a title, a few short paragraphs and a small picture of one move that plays as a loop of
// frames. The panel's close button and the back key close it; while it is open the back key
// closes only the panel, never the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/UpdateOrder.h"

class Scene;
class PanelToggle;
namespace UI {
class Button;
}

// Shows the children of its object one at a time, each for `seconds`, over and over: the
// frames of the rules panel's little move.
class FrameLoop : public Component {
 public:
  float seconds = 0.9f;
  void OnEnable() override;
  void Update() override;
  int frame() const { return frame_; }

 private:
  void ShowFrame();
  float elapsed_ = 0.0f;
  int frame_ = 0;
};

namespace kit {

struct RulesPanelParts {
  UI::Button* button = nullptr;
  GameObject* panel = nullptr;
  PanelToggle* show = nullptr;
  // The picture's frames go under this object (each a child filling it); FrameLoop plays them.
  GameObject* picture = nullptr;
};

// The button, at `anchor` + `pos` of `canvas`, and the closed panel. `drawFrames` fills the
// picture's area: one child object per frame of the move.
RulesPanelParts MakeRulesPanel(Scene& scene, GameObject& canvas, Float2 anchor, Float2 pos,
                               const std::string& title, const std::vector<std::string>& paragraphs,
                               const std::function<void(GameObject& picture)>& drawFrames);

}  // namespace kit
