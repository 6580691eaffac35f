// The fill-in puzzle's input: the eight-way pad with the drop button at its centre, the choice of
// the next piece, the drop and what follows it, and the change-piece button.
//
// A press must begin on the pad or on the drop button. While it lasts, the piece steps toward the
// pad marker nearest to the finger, wherever the finger is, except while it rests on the drop
// button; releasing on the drop button drops the piece, releasing anywhere else only ends the
// press.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"

namespace UI {
class Image;
}
class PintuBlock;
class PintuMoveAsix;

class PintuGameCtrl : public Component {
 public:
  static PintuGameCtrl* Instance;

  bool gameEnd = false;
  GameObject* moveRay = nullptr;        // the pad area
  UI::Image* moveButton = nullptr;      // the pad's picture
  GameObject* stopButton = nullptr;     // the drop button
  const Sprite* enterSprite = nullptr;  // the pad while the finger rests on the drop button
  const Sprite* oriSprite = nullptr;    // the pad at rest
  Prefab trail;                         // one trail piece: SpriteRenderer + PintuTrail
  bool inMove = false;
  std::vector<Float2> dirVectors;  // world positions of the markers
  std::vector<PintuMoveAsix*> asixs;
  PintuBlock* block = nullptr;  // the piece in play

  void Init();
  // Brings the unplaced piece with the lowest index into play, or ends the game.
  void InsertBlock();
  // Swaps the piece in play for a random other unplaced piece.
  void ReBlock();
  void Update() override;
  void OnDestroy() override;

  // A trail piece at a world point, from the pool.
  void LeaveTrail(Float3 at, Rgba color);
  // Tints the piece in play by whether it may drop where it stands, and the placed pieces by
  // what it would squeeze out.
  void Retint();

 private:
  int InButton();
  int GetAsixIndex(Float2 mousePos) const;
  void Dropped();
  // At the end of a game: keeps the finishing time when it is the entry's best and says so.
  void TakeFinishingTime();
  std::vector<UI::RaycastResult> hits_;
  std::vector<GameObject*> trails_;
  std::vector<int> candidates_;
};
