// The status label of the fill-in puzzle: the entry's completeness as a percentage, then the
// playing time as |mm:ss. The clock ticks once a second, from the stored time on, and stops when
// the game ends, so the label keeps the finishing time.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Text;
}

class FenshuTimeText : public Component {
 public:
  int s = 0;
  int m = 0;
  int index = 0;
  UI::Text* text = nullptr;
  std::string max = "<color=#D6DE98>100%</color>";
  bool FenshuIsMax = false;
  std::string t = "00:00";

  // Takes the entry and the stored clock (shown at once) and starts the clock.
  void Init();
  Routine TimeAdd();
  void Update() override;

  // "|03:07": two digits at least for each part.
  static std::string FormatTime(int minutes, int seconds);
  // "52.0%": v / 10, ".", v % 10, "%".
  static std::string FormatPercent(int v);

 private:
  std::string label_;
};
