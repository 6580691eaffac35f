// The scene-change overlay: three wipes (closing shutters, a slanted band, a wave of mosaic tiles)
// picked by the loader's "number" and started by its "Cut" trigger. Each covers the screen by
// 0.45 s and uncovers it in the second half of its clip, so freezing it at 0.51 s holds the
// screen covered while the next scene builds.
#pragma once

#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Scene.h"

namespace UI {
class RectTransform;
}

class TransitionOverlay : public Component {
 public:
  static constexpr int kVariants = 3;
  static constexpr float kClipLength = 1.0f;

  // Builds the overlay's canvas under `parent` (the object that survives scene changes) and
  // returns its animator.
  static Animator& Build(Scene& scene, GameObject& parent);

  // How much of the screen the variant covers at a normalized time (0 clear, 1 covered); the
  // clips and the tests share it.
  static float Coverage(float normalizedTime);

 private:
  void Sample(int variant, float normalizedTime);
  std::unique_ptr<AnimatorController> controller_;
  GameObject* root_ = nullptr;
  UI::RectTransform* shutterTop_ = nullptr;
  UI::RectTransform* shutterBottom_ = nullptr;
  UI::RectTransform* band_ = nullptr;
  std::vector<UI::RectTransform*> tiles_;
  GameObject* tileRoot_ = nullptr;
};
