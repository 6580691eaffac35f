// Keeps the colour-class puzzle's controls a finger's target apart on every shape. The panel's
// rows are laid out for phones; in the 3:4 column (a short phone, a tablet, a wide window's
// centred column) the canvas is drawn smaller, and there the rows stand further apart down the
// panel, the conditions and the two step controls spread along the width the column has to
// spare, and the rules button and the guide's buttons move clear of their neighbours, so every
// control keeps 44 CSS pixels (scenes/TouchSize.h). On phones where the design already leaves
// that room, nothing moves.
#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace UI {
class Canvas;
class RectTransform;
}  // namespace UI

class ColourFit : public Component {
 public:
  UI::Canvas* canvas = nullptr;
  // The panel's rows from the top: shapes, operations, conditions, and the step controls with
  // the undo button between them. Each row moves down as one.
  std::vector<std::vector<UI::RectTransform*>> rows;
  std::vector<UI::RectTransform*> conditions;  // spread to a target's pitch
  UI::RectTransform* lightness = nullptr;      // the step controls, either side of undo
  UI::RectTransform* saturation = nullptr;
  UI::RectTransform* panel = nullptr;  // the panel behind the rows, which reaches under them
  UI::RectTransform* back = nullptr;   // the back button and the rules button beside it
  UI::RectTransform* rules = nullptr;
  UI::RectTransform* guideNext = nullptr;  // the guide's two buttons, side by side
  UI::RectTransform* guideSkip = nullptr;
  // The board frame's lower edge (canvas units from the centre), and how far a step control's
  // plus and minus stand from its middle.
  float boardBottom = -159.0f;
  float stepHalfSpan = 135.0f;

  void Start() override;
  void Update() override;
  void Fit();

 private:
  struct Design {
    std::vector<std::vector<float>> rowY;
    std::vector<float> conditionX;
    float lightnessX = 0.0f, saturationX = 0.0f, panelBottom = 0.0f, panelTop = 0.0f;
    float panelWidth = 0.0f;
    float rulesX = 0.0f, guideX = 0.0f;
  };
  Design design_;
  bool remembered_ = false;
  int fittedWidth_ = -1;
  int fittedHeight_ = -1;
};
