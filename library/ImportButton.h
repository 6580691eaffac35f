// The library's import button: it reads a friend's key from the clipboard, refuses the ones
// the library cannot take (with a toast that says why), and otherwise adds the picture as a new
// entry, selected, announces it in its dominant colour and puts its line on top of the list.
//
// A link the game was opened with (keys/OpenedLink.h) is imported the same way when the library
// starts, as if it had been pasted.
//
// The rules live with the key codec (keys/KeyImport.h); this component is the screen's part.
#pragma once

#include <string>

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

  // Waits for the scene change to uncover the library before a link it was opened with is
  // taken in, so that the answer shows on a screen the player can see.
  static constexpr float kOpenedLinkDelay = 0.5f;

  void Start() override;
  // The import of the clipboard's text.
  void ImportClipboard();
  // The import of a text as if it were on the clipboard: a key, or a link to one.
  void Import(const std::string& text);
};
