// Keeps the editor's controls a finger's target apart on every shape. The rows are laid out for
// phones; in the 3:4 column (a short phone, a tablet, a wide window's centred column) the canvas
// is drawn smaller, and there the rows spread along the width the column has to spare, the
// palette tabs stand larger, and the board moves down a little, so every control keeps 44 CSS
// pixels (scenes/TouchSize.h) without reaching into its neighbour or the board. On phones where
// the design already leaves that room, nothing moves.
#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace UI {
class Canvas;
class RectTransform;
}  // namespace UI

class EditorFit : public Component {
 public:
  UI::Canvas* canvas = nullptr;
  Transform* camera = nullptr;
  UI::RectTransform* leave = nullptr;
  UI::RectTransform* save = nullptr;
  UI::RectTransform* export_ = nullptr;
  UI::RectTransform* nameField = nullptr;
  UI::RectTransform* tabs = nullptr;  // the palettes' window, drawn at `tabsScale`
  UI::RectTransform* pageLeft = nullptr;
  UI::RectTransform* pageRight = nullptr;
  UI::RectTransform* swatchRow = nullptr;
  UI::RectTransform* tray = nullptr;
  std::vector<UI::RectTransform*> swatches;
  UI::RectTransform* toolRow = nullptr;
  std::vector<UI::RectTransform*> tools;  // the tool buttons and the divider, spread as one row
  UI::RectTransform* tip = nullptr;       // the message under the board, which moves with it
  // The design: the board frame's top above the camera's centre (canvas units), the tabs' scale,
  // and the pitch of the swatches, the tabs and the tools.
  float boardTop = 717.0f;
  float tabsScale = 0.8f;
  float swatchPitch = 160.0f;
  float tabPitch = 200.0f;
  float toolPitch = 148.0f;

  void Start() override;
  void Update() override;

  // Lays the rows out for the current screen.
  void Fit();

 private:
  struct Design {
    float cameraY = 0.0f;
    float leaveX = 0.0f, saveX = 0.0f, tabsY = 0.0f, pageX = 0.0f, swatchRowY = 0.0f;
    float trayWidth = 0.0f, tipY = 0.0f;
    std::vector<float> swatchX, toolX;
  };
  Design design_;
  bool remembered_ = false;
  int fittedWidth_ = -1;
  int fittedHeight_ = -1;
};
