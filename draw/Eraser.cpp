// Erasing, the see-through empty cells and shifting the picture.
#include "draw/Eraser.h"

#include <cassert>

#include "core/StaticUtils.h"
#include "draw/CanvasCell.h"
#include "draw/CellGeometry.h"
#include "draw/EditorCanvas.h"
#include "draw/PictureShift.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WorldPointer.h"
#include "engine/ui/Button.h"

void Eraser::Awake() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  list_.reserve(256);
}

void Eraser::Open() {
  isOpen = true;
  if (gridding) gridding->sprite = griddingY;
  alpha.a = 0.0f;
  StopRoutine(fadeOut_);
  fadeOut_ = StartRoutine(SetAlpha());
  if (dirs) dirs->SetActive(true);
}

void Eraser::Close() {
  isOpen = false;
  if (gridding) gridding->sprite = griddingX;
  alpha.a = 1.0f;
  StopRoutine(fadeOut_);
  fadeOut_ = {};
  if (dirs) dirs->SetActive(false);
  if (!canvas || !canvas->built()) return;
  // The eraser's own cell fades read `alpha` at every step, so they end opaque too. A cell's own
  // colour fade (paint that was still coming in when the cell was erased or shifted away) reads
  // the cell's target, which is set here as well, or it would end see-through after the close.
  for (int x = 0; x < board::kSize; ++x)
    for (int y = 0; y < board::kSize; ++y)
      if (canvas->indexList(x, y) == -1)
        if (CanvasCell* c = canvas->Cell(x, y)) {
          c->target = alpha;
          c->Show(alpha);
        }
}

Routine Eraser::SetAlpha() {
  if (!canvas || !canvas->built()) co_return;
  canvas->SetColor();
  list_.clear();
  for (int x = 0; x < board::kSize; ++x)
    for (int y = 0; y < board::kSize; ++y)
      if (canvas->indexList(x, y) == -1)
        if (CanvasCell* c = canvas->Cell(x, y); c && !CanvasCell::SameColor(c->shown(), alpha))
          list_.emplace_back(x, y);
  const int n = static_cast<int>(list_.size());
  for (int i = 0; i < n; ++i) {
    // From i up to n - i while that range is not empty; past the middle the range turns round,
    // and then j is drawn from n - i up to i, both ends included (each is a valid entry).
    int j;
    if (i < n - i)
      j = Random::Range(i, n - i);
    else
      j = Random::Range(n - i, i + 1);
    std::swap(list_[i], list_[j]);
  }
  // Eight new fades per frame: the empty cells vanish in a scattered order, and the work of up
  // to 256 fades is spread over frames.
  for (int i = 0; i < n; i += 8) {
    for (int k = i; k < i + 8 && k < n; ++k)
      StartRoutine(Change(list_[k], Random::Range(0.25f, 0.5f)));
    co_await NextFrame();
  }
}

Routine Eraser::Change(Int2 pos, float time) {
  CanvasCell* cell = canvas ? canvas->Cell(pos.x, pos.y) : nullptr;
  if (!cell) co_return;
  const int steps = static_cast<int>(time * 50.0f) + 1;
  const Rgba old = cell->shown();
  for (int i = 1; i < steps; ++i) {
    cell->Show(glm::mix(old, alpha, static_cast<float>(i) / steps));
    co_await Wait(0.02f);
    // Undo may paint the cell again while it fades out; the paint must win, or the cell would
    // show the empty colour over an index that holds paint.
    if (canvas->indexList[pos] != -1) co_return;
  }
  cell->Show(alpha);
}

void Eraser::Update() {
  if (!isOpen || !canvas) return;
  if (WorldPointer::Held()) {
    if (const auto cell = board::CellAtWorldPoint(WorldPointer::Position()))
      Scrape(cell->x, cell->y);
  } else if (audioSource && audioSource->isPlaying() && soundStarted) {
    soundStarted = false;
    StaticUtils::DelayToDo(*this, 0.25f, [this] {
      if (!soundStarted && audioSource) audioSource->Stop();
    });
  }
}

void Eraser::Scrape(int x, int y) {
  if (canvas->indexList(x, y) == -1) return;
  if (audioSource && !audioSource->isPlaying()) {
    audioSource->Play();
    soundStarted = true;
  }
  Scrape(x, y, 0.5f);
}

void Eraser::Scrape(int x, int y, float time) {
  if (!canvas || !canvas->built()) return;
  canvas->indexList(x, y) = -1;
  CanvasCell* cell = canvas->Cell(x, y);
  if (!cell) return;
  if (cell->sprite) cell->sprite->sprite = canvas->RandomEmptySprite();
  // Set directly: a colour fade of the cell itself that is still running follows it to the
  // empty colour instead of finishing the paint.
  cell->target = alpha;
  StartRoutine(Change(Int2(x, y), time));
}

void Eraser::SetDirsInteractable(bool on) {
  if (!dirs) return;
  for (UI::Button* b : dirs->GetComponentsInChildren<UI::Button>(true))
    b->interactable = on;
}

void Eraser::Move(int index) {
  assert(index >= 0 && index <= 3 && "the direction buttons pass 0 right, 1 up, 2 left, 3 down");
  if (index < 0 || index > 3 || !canvas || !canvas->built()) {
    Log::Error("Eraser.Move: no direction " + std::to_string(index));
    return;
  }
  StopAllRoutines();
  fadeOut_ = {};
  SetDirsInteractable(false);
  ShiftPicture(canvas->indexList, index, list_);
  for (const Int2& c : list_)
    Scrape(c.x, c.y, 0.11f);
  canvas->SetColor();
  SetDirsInteractable(true);
}
