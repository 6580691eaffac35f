// Flood fills of the paint bucket.
#include "draw/Buket.h"

#include "core/StaticUtils.h"
#include "draw/BumfsManage.h"
#include "draw/CellGeometry.h"
#include "draw/ColorManager.h"
#include "draw/FloodSearch.h"
#include "engine/WorldPointer.h"

void Buket::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  region_.reserve(256);
}

void Buket::Update() {
  if (!on_off || pause || !WorldPointer::Up() || !bumfs || !bumfs->color) return;
  const auto s = board::CellAtWorldPoint(WorldPointer::Position());
  if (!s) return;
  if (bumfs->indexList[*s] == bumfs->color->colorIndex) return;  // nothing to fill
  pause = true;
  // The picture is read once, here; the sequence then paints the listed cells as they are.
  FloodSearch(bumfs->indexList, *s, region_);
  StartRoutine(SetColor(region_));
}

Routine Buket::SetColor(std::vector<Int2> list) {
  if (audioSource) audioSource->Play();
  int cnt = 0;
  for (const Int2& c : list) {
    // Closed by another tool (or by undo, which opens the brush): the rest stays as it is.
    if (!on_off) break;
    // Each cell takes the colour selected at this moment, so a swatch chosen mid-flood colours
    // the cells still to come.
    bumfs->SetColor(c.x, c.y, 0.5f);
    if (++cnt == 8) {
      cnt = 0;
      co_await Wait(0.12f);
    }
    co_await Wait(0.05f);
  }
  pause = false;
  // A new flood within 0.2 s keeps the sound going.
  StaticUtils::DelayToDo(*this, 0.2f, [this] {
    if (!pause && audioSource) audioSource->Stop();
  });
}
