// The fill-in puzzle's controller: starts the scene's parts in their order (the record, the
// label, the colours, the board, the input, then the first piece or the closing sequence) and
// plays the closing sequence when the last piece is placed.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Text;
}
class PintuData;
class FenshuTimeText;
class PintuColorCtrl;
class PintuBlockCtrl;
class PintuGameCtrl;
class BackgroudColorChange;

class TianbuManager : public Component {
 public:
  static TianbuManager* Instance;

  PintuData* data = nullptr;
  FenshuTimeText* fenshu = nullptr;
  PintuColorCtrl* color = nullptr;
  PintuBlockCtrl* blockCtrl = nullptr;
  PintuGameCtrl* pintu = nullptr;
  BackgroudColorChange* pintuBackground = nullptr;
  UI::Text* pintuEndTip = nullptr;
  // Where the player goes when the entry cannot be played.
  std::string backScene = "Library";

  void Start() override;
  void OnDestroy() override;
  // The closing sequence: the end sound after 0.6 s, the scene-change animation after 1.6 s,
  // "未完待续..." from 2.1 s to 5.1 s, all counted from the call.
  void PintuEnd();
  // False when the entry's key could not give a picture (the scene then only leads back).
  bool playable() const { return playable_; }

 private:
  bool playable_ = false;
};
