// Best results per library entry.
#include "core/PuzzleBest.h"

#include <algorithm>

#include <cstdio>

#include "core/Records.h"

void PuzzleBest::Bound() {
  // No result (-1) stays none; anything below it reads as none too.
  pintuSeconds = std::clamp(pintuSeconds, -1, kMostSeconds);
  jigsawReleases = std::clamp(jigsawReleases, -1, kMostReleases);
  jigsawCount = std::clamp(jigsawCount, 0, kMostReleases);
}

bool PuzzleBest::OfferPintuSeconds(int seconds) {
  if (seconds < 0 || (hasPintu() && seconds >= pintuSeconds)) return false;
  pintuSeconds = seconds;
  return true;
}

bool PuzzleBest::OfferJigsawReleases(int releases) {
  if (releases < 0 || (hasJigsaw() && releases >= jigsawReleases)) return false;
  jigsawReleases = releases;
  return true;
}

namespace puzzlebest {

std::string TimeText(int seconds) {
  if (seconds < 0) seconds = 0;
  char text[24];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

std::string PintuText(const PuzzleBest& best) {
  return best.hasPintu() ? "最佳 " + TimeText(best.pintuSeconds) : std::string();
}

std::string JigsawText(const PuzzleBest& best) {
  return best.hasJigsaw() ? "最少 " + std::to_string(best.jigsawReleases) + " 次" : std::string();
}

std::string LineText(const PuzzleBest& best) {
  const std::string a = PintuText(best), b = JigsawText(best);
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + " · " + b;
}

std::string PintuFinishText(int seconds, const PuzzleBest& best, bool newBest) {
  const std::string run = "用时 " + TimeText(seconds);
  if (newBest || !best.hasPintu()) return run + " · 新纪录！";
  return run + " · " + PintuText(best);
}

std::string JigsawFinishText(int releases, const PuzzleBest& best, bool newBest) {
  const std::string run = "用了 " + std::to_string(releases) + " 次";
  if (newBest || !best.hasJigsaw()) return run + " · 新纪录！";
  return run + " · " + JigsawText(best);
}

PuzzleBest Of(const KeysData& data, int entry) {
  if (entry < 0 || entry >= static_cast<int>(data.bests.size())) return PuzzleBest();
  return data.bests[entry];
}

PuzzleBest* For(KeysData& data, int entry) {
  if (entry < 0 || entry >= static_cast<int>(data.jigsawData.size())) return nullptr;
  if (data.bests.size() < data.jigsawData.size()) data.bests.resize(data.jigsawData.size());
  return &data.bests[entry];
}

bool PintuFinished(KeysData& data, int entry, int seconds) {
  PuzzleBest* best = For(data, entry);
  return best && best->OfferPintuSeconds(seconds);
}

void JigsawStarted(KeysData& data, int entry, bool freshBoard) {
  PuzzleBest* best = For(data, entry);
  if (best && freshBoard) best->jigsawCount = 0;
}

bool JigsawReleased(KeysData& data, int entry, int progressBefore, int progressAfter) {
  PuzzleBest* best = For(data, entry);
  if (!best) return false;
  if (best->jigsawCount < 0) best->jigsawCount = 0;
  if (best->jigsawCount < PuzzleBest::kMostReleases) ++best->jigsawCount;
  return progressBefore < 1000 && progressAfter >= 1000 &&
         best->OfferJigsawReleases(best->jigsawCount);
}

}  // namespace puzzlebest
