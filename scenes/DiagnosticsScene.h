// "Diagnostics": a developer screen outside the game flow (`tessera --scene Diagnostics`). It
// shows which glyphs the text face covers, how rich text looks and escapes, a field of spinning
// sprites to load the renderer, and buttons that log, toast and go back.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace diagnostics {

// The rich-text line: a red span, then the two phrases players see most often after saving.
inline constexpr const char* kRichLine =
    "<color=#FF0000FF>红色</color> 保存成功  密匙已复制到剪贴板";
inline constexpr const char* kLogLine = "Diagnostics button pressed";
inline constexpr int kSpriteCount = 300;

// Turns its object in the drawing plane at a steady rate, so every sprite of the field changes
// every frame and the renderer never gets an easy frame.
class Spin : public Component {
 public:
  float degreesPerSecond = 90.0f;
  void Update() override;
};

}  // namespace diagnostics

void BuildDiagnosticsScene(Scene& scene);
