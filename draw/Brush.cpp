// Painting with the brush.
#include "draw/Brush.h"

#include "core/StaticUtils.h"
#include "draw/BrushModeButton.h"
#include "draw/CellGeometry.h"
#include "draw/CellLine.h"
#include "draw/EditorCanvas.h"
#include "draw/MirrorCells.h"
#include "engine/Random.h"
#include "engine/WorldPointer.h"

void Brush::Start() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
}

void Brush::Open() {
  isOpen = true;
  // Every time the brush is chosen it starts plain: no mirror, no pixel-perfect mode.
  for (BrushModeButton* s : {mirrorXButton, mirrorYButton, pixelButton})
    if (s) s->Close();
  ShowModes(true);
}

void Brush::Close() {
  isOpen = false;
  for (BrushModeButton* s : {mirrorXButton, mirrorYButton, pixelButton})
    if (s) s->Close();
  ShowModes(false);
}

void Brush::ShowModes(bool on) {
  for (BrushModeButton* s : {mirrorXButton, mirrorYButton, pixelButton})
    if (s) s->gameObject().SetActive(on);
}

void Brush::OpenMode(char16_t mod) {
  if (mod == u'Z')
    pixelPerfect = true;
  else if (mod == u'Y')
    symmetryY = true;
  else if (mod == u'X')
    symmetryX = true;
}

void Brush::CloseMode(char16_t mod) {
  if (mod == u'Z')
    pixelPerfect = false;
  else if (mod == u'Y')
    symmetryY = false;
  else if (mod == u'X')
    symmetryX = false;
}

void Brush::LateUpdate() {
  if (!isOpen || !canvas) {
    strokeHeld = false;
    return;
  }
  if (WorldPointer::Held()) {
    const Float2 world = WorldPointer::Position();
    const Int2 here = board::CellNearWorldPoint(world);
    const bool hereOnBoard = board::CellAtWorldPoint(world).has_value();
    if (strokeHeld && here != strokeCell) {
      // A fast swipe moves several cells between two frames; the finger passed over every cell
      // of the line between them, so each is painted in turn, through the mirrors and the
      // pixel-perfect filter just as if the stroke had been slow. Cells of the line off the
      // board are skipped, so a swipe that enters or leaves the board in one frame still paints
      // the cells up to its edge. A move to a neighbouring cell crosses that cell alone.
      board::ForEachCellOnLine(strokeCell, here, [&](Int2 c) {
        if (c == here ? hereOnBoard : board::OnBoard(c)) Cross(c);
      });
    } else if (hereOnBoard) {
      // The stroke's first frame, or the finger still in its cell: painting an unchanged cell
      // does nothing, and the filter holds it back.
      Cross(here);
    }
    strokeCell = here;
    strokeHeld = true;
  } else {
    strokeHeld = false;
  }
  if (!WorldPointer::Held() && audioSource && audioSource->isPlaying() && soundStarted) {
    soundStarted = false;
    StaticUtils::DelayToDo(*this, 0.25f, [this] {
      if (!soundStarted && audioSource) audioSource->Stop();
    });
  }
  if (WorldPointer::Up() && pixelPerfect && filter.first != PixelPerfectFilter::dead) {
    // The filter holds the stroke's last cell back; the release paints it.
    if (filter.now != PixelPerfectFilter::dead) PaintWithMirrors(filter.now);
    filter = PixelPerfectFilter();
  }
}

void Brush::Cross(Int2 cell) {
  if (pixelPerfect) {
    const Int2 v = filter.Add(cell.x, cell.y);
    if (v != PixelPerfectFilter::dead) PaintWithMirrors(v);
  } else {
    PaintWithMirrors(cell);
  }
}

void Brush::PaintWithMirrors(Int2 cell) {
  std::array<Int2, 4> cells;
  const int n = MirrorCells(cell, symmetryX, symmetryY, cells);
  for (int i = 0; i < n; ++i)
    Paint(cells[i].x, cells[i].y);
}

void Brush::Paint(int x, int y) {
  if (!canvas->SetColor(x, y, 0.5f)) return;
  if (audioSource && !audioSource->isPlaying()) {
    if (!clips.empty()) audioSource->clip = clips[Random::Range(0, static_cast<int>(clips.size()))];
    audioSource->Play();
    soundStarted = true;
  }
  // Mirrored copies turn relative to the copy painted just before them, and a stroke's first
  // cell relative to the last cell of the stroke before.
  if (CanvasCell* c = canvas->Cell(x, y)) c->SetRotation(lastCell.x, lastCell.y, 0.5f);
  lastCell = Int2(x, y);
}
