// The hint button: each use marks, for 3 seconds, the cells where a placed piece of another
// shape than the cell's own piece shows the wrong colour, on the board and on the little
// picture. An entry has three uses in all, counted across visits; a use that finds nothing is
// not counted, and presses while markers show are ignored. The count belongs to the game: the
// button reads it and tells the game when a use counts.
#pragma once

#include <functional>
#include <vector>

#include "content/TetrisBag.h"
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
  const TetrisBag* bag = &TetrisBag::BuiltIn();
  FillInSounds* sounds = nullptr;
  // A use counted: the game takes one hint off and stores it.
  std::function<void()> onUse;
  bool ready = true;  // false while the markers of a use show

  void Start() override;
  void Click();
  // Whether cell (x, y) shows a fault (see the file comment), given which piece's home each cell
  // is (fillin::HomeOwners).
  bool IsFault(int x, int y, const std::array<int, 256>& homeOwners) const;

 private:
  void ShowCount();
  std::vector<int> found_;
};
