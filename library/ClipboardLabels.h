// Copy and paste buttons: Copy puts a label's text on the system clipboard, Paste shows the
// clipboard's text in a label. The library uses Copy to pass the selected picture's key on.
#pragma once

#include "engine/GameObject.h"

namespace UI {
class Text;
}

class ClipboardLabels : public Component {
 public:
  // Pasted text longer than this shows cut, with "…": a label laying out a pasted book would
  // stall the frame.
  static constexpr int kPasteChars = 200;

  UI::Text* copySource = nullptr;   // whose text is copied
  UI::Text* pasteTarget = nullptr;  // which receives pasted text

  void Copy();
  // The clipboard's text is anybody's text: it shows literally, markup characters included.
  void Paste();
};
