// The status label of the fill-in puzzle: the entry's progress as a percentage of the fill-in's
// own whole (a stored completeness of 520 is the finished picture, shown as 100%), then the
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
  // Shown in place of the percentage from the first finished completeness (520 or more) on.
  std::string fullText = "<color=#D6DE98>100%</color>";

  void Show(int completeness, int minutes, int seconds);

  // "|03:07": two digits at least for each part.
  static std::string FormatTime(int minutes, int seconds);
  // The share of the whole that a stored completeness is, in tenths of a percent, as every
  // screen shows the fill-in's progress: 260 gives 500 (50.0%), 7 gives 13 (1.3%); 520 and
  // more give 1000.
  static int Tenths(int completeness);
  // "52.0%": v / 10, ".", v % 10, "%".
  static std::string FormatPercent(int v);

 private:
  bool full_ = false;
  std::string label_;
};
