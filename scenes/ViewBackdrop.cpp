/*
 * Each frame compares the camera's view with the last one fitted and resizes the layers only when
 * they differ.
 */
#include "scenes/ViewBackdrop.h"

namespace {

Float2 ViewSize(const Camera& camera) {
  const float h = camera.orthographicSize * 2.0f;
  return Float2(h * camera.aspect(), h);
}

Float2 ViewCentre(const Camera& camera) {
  const Float3 c = camera.transform().position();
  return Float2(c.x, c.y);
}

}  // namespace

void ViewBackdrop::Start() {
  Fit();
}

void ViewBackdrop::LateUpdate() {
  if (camera && (ViewSize(*camera) != fittedSize_ || ViewCentre(*camera) != fittedCentre_)) Fit();
}

void ViewBackdrop::Fit() {
  // Nothing is recorded without a camera, so the initial size of -1 makes LateUpdate fit once one
  // is set.
  if (!camera) return;
  fittedSize_ = ViewSize(*camera);
  fittedCentre_ = ViewCentre(*camera);
  // The backdrop keeps its own depth, behind the board.
  transform().SetPosition(Float3(fittedCentre_, transform().position().z));
  // A margin of 2 makes a 5 x 10 view 7 x 12, one unit past each edge.
  for (const Layer& l : layers)
    if (l.sprite) l.sprite->size = fittedSize_ + Float2(l.margin);
}
