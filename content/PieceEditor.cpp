/*
 * Turns the drawn grid into offsets, afresh on each call, to test it against the board.
 */
#include "content/PieceEditor.h"

#include "engine/Log.h"

const std::vector<Int2>& PieceEditor::Points() {
  _points = PieceCatalogue::Shape2Points(shape);
  return _points;
}

void PieceEditor::Save() {
  if (bag) bag->AddData(shape, sprite);
}

bool PieceEditor::CanInsert(Int2 pos) {
  const std::vector<Int2>& points = Points();
  if (points.empty()) Log::Info("NUll");
  for (Int2 p : points) {
    Log::Info("检测");
    const Int2 c = pos + p;
    // Anchor (15, 3) with offset (1, 0) gives x = 16, off the board.
    if (c.x < 0 || c.x > 15 || c.y < 0 || c.y > 15) return false;
  }
  return true;
}
