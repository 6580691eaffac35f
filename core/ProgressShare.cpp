/*
 * Turns stored puzzle progress into per-mille shares and their text; both conversions hold an
 * unfinished board to 999 at most.
 */
#include "core/ProgressShare.h"

#include <algorithm>

namespace progress {

int FillInShare(int stored) {
  if (stored >= kFillInWhole) return kWhole;
  if (stored <= 0) return 0;
  // Adding half the divisor rounds to nearest: 1 gives 1260 / 520 = 2.
  const int rounded = (stored * kWhole + kFillInWhole / 2) / kFillInWhole;
  return std::min(rounded, kWhole - 1);
}

int ColourClassShare(int stored) {
  if (stored >= kWhole) return kWhole;
  return std::clamp(stored - kColourClassPlayed, 0, kWhole - 1);
}

std::string ShareText(int share) {
  if (share >= kWhole) return "100%";
  share = std::max(share, 0);
  return std::to_string(share / 10) + "." + std::to_string(share % 10) + "%";
}

}  // namespace progress
