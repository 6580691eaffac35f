/*
 * Makes one view per piece and keeps them in the game's piece order, so an index into game.pieces,
 * or an owner number from the board, also finds the view. Build must therefore run before
 * ShowClasses or Covering has anything to work on.
 */
#include "jigsaw/PieceLayer.h"

#include <string>

#include "content/PieceCatalogue.h"
#include "jigsaw/PieceView.h"

std::vector<std::vector<Int2>> PieceLayer::Shapes() const {
  std::vector<std::vector<Int2>> out;
  if (catalogue)
    for (const PieceShape& d : catalogue->shapes)
      out.push_back(d.points);
  return out;
}

void PieceLayer::Build(const colour::Game& game) {
  views_.clear();
  // Without a catalogue the list stays empty and Covering answers null for each cell.
  if (!catalogue) return;
  for (const colour::Piece& piece : game.pieces) {
    GameObject& o = Instantiate(pieceTemplate, gameObject().scene(), parent);
    o.transform.localPosition = Float3(piece.position.x, piece.position.y, 0.0f);
    o.name = "Tetris" + std::to_string(views_.size());
    PieceView* view = o.GetComponent<PieceView>();
    if (!view) view = &o.AddComponent<PieceView>();
    // The index is not checked here: the piece must name a catalogue shape.
    view->Build(piece, catalogue->shapes[piece.index]);
    view->ShowClass(piece.color, Tint(piece.color));
    views_.push_back(view);
  }
}

void PieceLayer::ShowClasses(const colour::Game& game) {
  for (size_t k = 0; k < views_.size() && k < game.pieces.size(); ++k)
    views_[k]->ShowClass(game.pieces[k].color, Tint(game.pieces[k].color));
}

Rgba PieceLayer::Tint(colour::ColourClass c) const {
  const int i = static_cast<int>(c);
  // Grey and numbers outside the classes share the first tint.
  return i >= 1 && i <= 4 ? tints[i] : tints[0];
}

PieceView* PieceLayer::Covering(const colour::Game& game, int x, int y) const {
  const int k = game.owner[colour::CellIndex(x, y)];
  return k >= 0 && k < static_cast<int>(views_.size()) ? views_[k] : nullptr;
}
