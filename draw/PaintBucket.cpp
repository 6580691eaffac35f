// Flood fills of the paint bucket.
#include "draw/PaintBucket.h"

#include <algorithm>

#include "core/StaticUtils.h"
#include "draw/CellGeometry.h"
#include "draw/ColorManager.h"
#include "draw/EditorCanvas.h"
#include "draw/FloodSearch.h"
#include "engine/Time.h"
#include "engine/WorldPointer.h"

void PaintBucket::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  region_.reserve(256);
}

void PaintBucket::Update() {
  if (!isOpen || !canvas || !canvas->color) return;
  // Runs before the edit history: in the frame of the press the history copies the picture with
  // the earlier flood complete, so the new tap's fill becomes a step of its own.
  if (pause && WorldPointer::Down() && board::CellAtWorldPoint(WorldPointer::Position()))
    FinishFlood();
  if (pause || !WorldPointer::Up()) return;
  const auto s = board::CellAtWorldPoint(WorldPointer::Position());
  if (!s) return;
  if (canvas->indexList[*s] == canvas->color->colorIndex) return;  // nothing to fill
  pause = true;
  // The picture is read once, here; the sequence then paints the listed cells as they are.
  FloodSearch(canvas->indexList, *s, region_);
  next_ = 0;
  flood_ = StartRoutine(SetColor());
}

Routine PaintBucket::SetColor() {
  if (audioSource) audioSource->Play();
  // The ripple is paced by the time gone since the release, frame by frame, so it ends on time
  // at any frame rate: a small region still spreads cell by cell, the whole board several cells
  // a frame.
  const size_t n = region_.size();
  const float spread = std::min(kMostSeconds, kCellSeconds * static_cast<float>(n - 1));
  float elapsed = 0.0f;
  for (;;) {
    // Closed by another tool (or by undo, which opens the brush): the rest stays as it is.
    if (!isOpen) break;
    const size_t due = spread <= 0.0f || elapsed >= spread
                           ? n
                           : 1 + static_cast<size_t>((n - 1) * (elapsed / spread));
    for (; next_ < due; ++next_) {
      // Each cell takes the colour selected at this moment, so a swatch chosen mid-flood colours
      // the cells still to come.
      canvas->SetColor(region_[next_].x, region_[next_].y, 0.5f);
    }
    if (next_ >= n) break;
    co_await NextFrame();
    elapsed += Time::deltaTime;
  }
  flood_ = {};
  EndFlood();
}

void PaintBucket::FinishFlood() {
  if (flood_) StopRoutine(flood_);
  flood_ = {};
  for (; next_ < region_.size(); ++next_)
    canvas->SetColor(region_[next_].x, region_[next_].y, 0.5f);
  EndFlood();
}

void PaintBucket::EndFlood() {
  pause = false;
  // A new flood within 0.2 s keeps the sound going.
  StaticUtils::DelayToDo(*this, 0.2f, [this] {
    if (!pause && audioSource) audioSource->Stop();
  });
}
