// The selection shapes: the chosen shape is laid from the cell where the drag began to the cell
// under the finger, and the release takes the cells inside it.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "jigsaw/ColourRules.h"

struct Sprite;
class SpriteRenderer;
class AudioSource;
struct AudioClip;
namespace UI {
class Image;
}  // namespace UI

class SelectionShapes : public Component {
 public:
  // The four shape objects in shape order (line, triangle, square, circle), each turned and
  // scaled as laid, with its look on a renderer and its small and big looks.
  std::array<GameObject*, 4> objects{};
  std::array<SpriteRenderer*, 4> looks{};
  std::array<const Sprite*, 4> small{};
  std::array<const Sprite*, 4> big{};
  // The shape buttons' faces, and their looks chosen and not.
  std::array<UI::Image*, 4> faces{};
  Rgba chosen{1.0f};
  Rgba other{1.0f};
  AudioSource* audioSource = nullptr;
  const AudioClip* layClip = nullptr;

  void Awake() override;
  void Start() override;
  // A shape button: 0 line, 1 triangle, 2 square, 3 circle; anything else is ignored.
  void Choose(int x);
  colour::ShapeKind current() const { return remembered_; }
  // Lays the current shape between the two cells.
  void Lay(Int2 origin, Int2 destination);
  // The cells whose centres lie inside the shape as it lies (none when it was not laid since
  // the last release); the shape goes back off the board.
  colour::CellSet Take();
  // Where the current shape lies; far off the board when none is laid.
  const colour::LaidShape& laid() const { return laid_; }

 private:
  void RefreshFaces();
  // Kept for the whole run: the puzzle opens with the last shape chosen.
  static colour::ShapeKind remembered_;
  colour::LaidShape laid_;
};
