// The status label of the fill-in puzzle: the entry's completeness as a percentage, then the
// playing time as |mm:ss. The game tells it both whenever one changes.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Text;
}

class StatusLabel : public Component {
 public:
  UI::Text* text = nullptr;
  // Shown in place of the percentage from the first completeness of 1000 or more on.
  std::string fullText = "<color=#D6DE98>100%</color>";

  void Show(int completeness, int minutes, int seconds);

  // "|03:07": two digits at least for each part.
  static std::string FormatTime(int minutes, int seconds);
  // "52.0%": v / 10, ".", v % 10, "%".
  static std::string FormatPercent(int v);

 private:
  bool full_ = false;
  std::string label_;
};
