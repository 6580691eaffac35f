// Best results per library entry.
#include "core/PuzzleBest.h"

#include <algorithm>
#include <cstdio>

#include "core/Records.h"

void PuzzleBest::Bound() {
  // No result (-1) stays none; anything below it reads as none too.
  fillInSeconds = std::clamp(fillInSeconds, -1, kMostSeconds);
  colourClassReleases = std::clamp(colourClassReleases, -1, kMostReleases);
  // The running count has no "none" value, so its floor is 0 rather than -1.
  releasesSoFar = std::clamp(releasesSoFar, 0, kMostReleases);
}

bool PuzzleBest::OfferFillInSeconds(int seconds) {
  // Without the hasFillIn() check the first result would lose to the stored -1. A tie is refused,
  // so equalling the best is no new record.
  if (seconds < 0 || (hasFillIn() && seconds >= fillInSeconds)) return false;
  fillInSeconds = seconds;
  return true;
}

bool PuzzleBest::OfferColourClassReleases(int releases) {
  if (releases < 0 || (hasColourClass() && releases >= colourClassReleases)) return false;
  colourClassReleases = releases;
  return true;
}

namespace puzzlebest {

std::string TimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[24];
  // Minutes are not split into hours: 7205 gives 7205 / 60 = 120 and 7205 % 60 = 5, so "120:05".
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::string FillInText(const PuzzleBest& best) {
  return best.hasFillIn() ? "最佳 " + TimeText(best.fillInSeconds) : std::string();
}

std::string ColourClassText(const PuzzleBest& best) {
  return best.hasColourClass() ? "最少 " + std::to_string(best.colourClassReleases) + " 次"
                               : std::string();
}

std::string LineText(const PuzzleBest& best) {
  const std::string a = FillInText(best), b = ColourClassText(best);
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " · " + b;
}

std::string FillInFinishText(int seconds, const PuzzleBest& best, bool newBest) {
  const std::string run = "用时 " + TimeText(seconds);
  // The caller must pass newBest because FillInFinished has already stored a winning time; by then
  // `best` equals this run, just as it does after a tie.
  if (newBest || !best.hasFillIn()) return run + " · 新纪录！";
  return run + " · " + FillInText(best);
}

std::string ColourClassFinishText(int releases, const PuzzleBest& best, bool newBest) {
  const std::string run = "用了 " + std::to_string(releases) + " 次";
  if (newBest || !best.hasColourClass()) return run + " · 新纪录！";
  return run + " · " + ColourClassText(best);
}

PuzzleBest Of(const LibraryRecord& data, int entry) {
  const LibraryEntry* e = data.Entry(entry);
  return e ? e->best : PuzzleBest();
}

// The pointer reaches into data.entries, so adding or removing entries can leave it dangling.
PuzzleBest* For(LibraryRecord& data, int entry) {
  LibraryEntry* e = data.Entry(entry);
  return e ? &e->best : nullptr;
}

bool FillInFinished(LibraryRecord& data, int entry, int seconds) {
  PuzzleBest* best = For(data, entry);
  return best && best->OfferFillInSeconds(seconds);
}

void ColourClassStarted(LibraryRecord& data, int entry, bool freshBoard) {
  PuzzleBest* best = For(data, entry);
  // A resumed board keeps its count, so the final result covers every sitting.
  if (best && freshBoard) best->releasesSoFar = 0;
}

bool ColourClassReleased(LibraryRecord& data, int entry, int progressBefore, int progressAfter) {
  PuzzleBest* best = For(data, entry);
  if (!best) return false;
  if (best->releasesSoFar < 0) best->releasesSoFar = 0;
  // Counted before the offer below, so the finishing release is included; at the limit the count
  // stays put.
  if (best->releasesSoFar < PuzzleBest::kMostReleases) ++best->releasesSoFar;
  // Only the crossing offers a result: with 13 counted, a release from 985 to 1000 offers 14,
  // while later ones at 1000 are counted but not offered.
  return progressBefore < 1000 && progressAfter >= 1000 &&
         best->OfferColourClassReleases(best->releasesSoFar);
}

}  // namespace puzzlebest
