/*
 * Lays the remembered shape between two cells and later gives up the cells inside it. Lay stores
 * the geometry in laid_ and moves the matching object onto the board; Take consumes both, so each
 * selection needs its own Lay first. The choice is static and outlives the component.
 */
#include "jigsaw/SelectionShapes.h"

#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"

colour::ShapeKind SelectionShapes::remembered_ = colour::ShapeKind::line;

namespace {

const Float3 kAway(999.0f, 999.0f, 0.0f);

}  // namespace

void SelectionShapes::Awake() {
  for (GameObject* o : objects)
    if (o) o->transform.localPosition = kAway;
  laid_ = colour::LaidShape{};
}

void SelectionShapes::Start() {
  RefreshFaces();
}

void SelectionShapes::Choose(int x) {
  // Lay and Take index their arrays with the choice unchecked, so it must stay within 0..3.
  if (x < 0 || x > 3) return;
  remembered_ = static_cast<colour::ShapeKind>(x);
  RefreshFaces();
}

void SelectionShapes::RefreshFaces() {
  for (int i = 0; i < 4; ++i)
    if (faces[i]) faces[i]->color = i == static_cast<int>(remembered_) ? chosen : other;
}

void SelectionShapes::Lay(Int2 origin, Int2 destination) {
  const int k = static_cast<int>(remembered_);
  laid_ = colour::LayShape(origin, destination);
  // Only the current shape is out on the board.
  for (int i = 0; i < 4; ++i)
    if (objects[i] && i != k) objects[i]->transform.localPosition = kAway;
  if (GameObject* o = objects[k]) {
    o->transform.localPosition = Float3(laid_.centre, 0.0f);
    o->transform.localEulerAngles = Float3(0.0f, 0.0f, laid_.angle);
    // Size 4 scales a line to (1, 4, 1), keeping its width, and another shape to (4, 4, 1).
    const float s = laid_.size;
    o->transform.localScale =
        remembered_ == colour::ShapeKind::line ? Float3(1.0f, s, 1.0f) : Float3(s, s, 1.0f);
  }
  if (looks[k]) looks[k]->sprite = laid_.big() ? big[k] : small[k];
  if (audioSource && layClip) audioSource->PlayOneShot(layClip);
}

colour::CellSet SelectionShapes::Take() {
  // Selected before the reset below, which wipes the geometry the markers come from.
  const colour::CellSet inside =
      colour::SelectCells(remembered_, colour::ShapeMarkers(remembered_, laid_));
  const int k = static_cast<int>(remembered_);
  if (objects[k]) objects[k]->transform.localPosition = kAway;
  laid_ = colour::LaidShape{};
  return inside;
}
