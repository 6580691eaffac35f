// The hint button: each use marks, for 3 seconds, the cells where a placed piece shows another
// colour than the cell's own, on the board and on the little picture (a piece of the same shape
// in another home of its shape counts too when its colours differ). An entry has three uses in all,
// counted across visits; a use that finds nothing is not counted, and presses while markers show
// are ignored. The count belongs to the game: the button reads it and tells the game when a use
// counts.
#pragma once

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace UI {
class Text;
class Image;
}  // namespace UI
struct FillInGame;
class BoardColours;
class FillInSounds;

class HintButton : public Component {
 public:
  Prefab boardMarker;    // marker on a board cell
  Prefab pictureMarker;  // marker on the matching cell of the little picture
  GameObject* markerParent = nullptr;
  UI::Text* text = nullptr;
  UI::Image* image = nullptr;
  const Sprite* usedUp = nullptr;  // the button's image once every hint is used
  const FillInGame* game = nullptr;
  const BoardColours* colours = nullptr;
  FillInSounds* sounds = nullptr;
  // A use counted: the game takes one hint off and stores it.
  std::function<void()> onUse;
  bool ready = true;  // false while the markers of a use show

  void Start() override;
  void Click();
  // Whether cell (x, y) shows a fault (see the file comment).
  bool IsFault(int x, int y) const;
  // Shows the count the game holds now, and the used-up look when none is left.
  void ShowCount();

 private:
  std::vector<int> found_;
};
