// The library's import button: it reads a friend's key from the clipboard, refuses the ones
// the library cannot take (with a toast that says why), and otherwise adds the picture as a new
// entry, selected, announces it in its dominant colour and puts its line on top of the list.
//
// The rules live with the key codec (keys/KeyImport.h); this component is the screen's part.
#pragma once

#include "engine/GameObject.h"

class DataManager;
class ShowTip;
class LibraryList;

class ImportButton : public Component {
 public:
  DataManager* data = nullptr;
  ShowTip* tip = nullptr;
  // Optional: the list that shows the new entry.
  LibraryList* list = nullptr;

  void Import();
};
