// The library's import button: it reads a friend's key from the clipboard, refuses the ones
// the library cannot take (with a toast that says why), and otherwise adds the picture as a new
// entry, announces it in its dominant colour and puts its line on top of the list, selected.
//
// The rules live with the key codec (keys/KeyImport.h); this component is the screen's part.
#pragma once

#include "engine/GameObject.h"

class ShowTip;
class ScrollJigsaw;

class AdditionJigsaw : public Component {
 public:
  ShowTip* tip = nullptr;
  ScrollJigsaw* scroll = nullptr;

  void AddJigsawData();
};
