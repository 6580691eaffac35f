/*
 * Gathers the faults of the grey pieces into one flag per cell, then switches on the ready-made
 * marks of the flagged cells. The marks are a snapshot: a later change of the game needs another
 * Show.
 */
#include "jigsaw/FaultMarks.h"

#include <array>

#include "engine/SpriteRenderer.h"
#include "jigsaw/ColourRules.h"

void FaultMarks::Show(const colour::Game& game) {
  // The loops below only switch marks on and count up, so old marks and counts must go first.
  Hide();
  shown_ = true;
  std::array<colour::ColourClass, colour::kCells> classes{};
  for (int i = 0; i < colour::kCells; ++i)
    classes[i] = colour::ClassOf(game.values[i].lightness, game.values[i].saturation);
  // Flags rather than direct switching, so a cell reported by two pieces is counted once.
  std::array<bool, colour::kCells> ring{}, dot{};
  for (const colour::Piece& piece : game.pieces) {
    if (piece.color != colour::ColourClass::grey) continue;
    const colour::PieceFaults f = colour::FaultsOf(piece, game.owner, classes);
    for (Int2 p : f.wrongCells)
      if (colour::OnBoard(p)) ring[colour::CellIndex(p.x, p.y)] = true;
    for (Int2 q : f.clashingNeighbours)
      dot[colour::CellIndex(q.x, q.y)] = true;
  }
  for (int i = 0; i < colour::kCells; ++i) {
    if (ring[i] && i < static_cast<int>(rings.size()) && rings[i]) {
      rings[i]->gameObject().SetActive(true);
      ++ringCount_;
    }
    if (dot[i] && i < static_cast<int>(dots.size()) && dots[i]) {
      dots[i]->gameObject().SetActive(true);
      ++dotCount_;
    }
  }
}

void FaultMarks::Hide() {
  shown_ = false;
  ringCount_ = dotCount_ = 0;
  for (SpriteRenderer* r : rings)
    if (r) r->gameObject().SetActive(false);
  for (SpriteRenderer* d : dots)
    if (d) d->gameObject().SetActive(false);
}
