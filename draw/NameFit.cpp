#include "draw/NameFit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

void NameFit::LateUpdate() {
  if (!label || (!first_ && label->text == fitted_)) return;
  first_ = false;
  fitted_ = label->text;
  // Measured at the largest size, then scaled: text width grows with the size.
  label->fontSize = largestSize;
  const float needed = label->preferredWidth();
  if (needed <= width) return;
  const int size = static_cast<int>(std::floor(largestSize * width / needed));
  label->fontSize = std::clamp(size, smallestSize, largestSize);
}
