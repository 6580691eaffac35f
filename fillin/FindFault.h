// The hint button: each use marks, for 3 seconds, the cells where a placed piece of another
// shape than the cell's own piece shows the wrong colour, on the board and on the little
// picture. An entry has three uses in all, counted across visits; a use that finds nothing is
// not counted, and presses while markers show are ignored.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace UI {
class Text;
class Image;
class Button;
}  // namespace UI

class FindFault : public Component {
 public:
  static int cnt;  // hints left, 0..3

  Prefab faultA;  // marker on a board cell
  Prefab faultB;  // marker on the matching cell of the little picture
  GameObject* faultParent = nullptr;
  UI::Text* text = nullptr;
  UI::Image* image = nullptr;
  bool can = true;
  const Sprite* end = nullptr;  // the button's image once every hint is used

  void Start() override;
  void Click();
  // Whether cell (x, y) shows a fault (see the file comment); public for the tests.
  static bool IsFault(int x, int y);

 private:
  void ShowCount();
  std::vector<int> found_;
};
