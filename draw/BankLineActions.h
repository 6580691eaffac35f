// The two small buttons of a drawing bank line: copy the drawing's key to the clipboard again
// (to resend an old picture without opening it) and export it as a PNG. They act on whatever
// drawing the line shows at the moment of the press, so a line that is reused for another
// drawing needs nothing but its new index.
#pragma once

#include "engine/GameObject.h"

class ExportSheet;
class BankLine;
class ShowTip;

class BankLineActions : public Component {
 public:
  BankLine* line = nullptr;
  ExportSheet* sheet = nullptr;
  ShowTip* toast = nullptr;

  // The copy button's press action.
  void CopyKey();
  // The export button's press action: opens the export sheet for the line's drawing.
  void Export();

 private:
  void Tell(const std::string& message);
};
