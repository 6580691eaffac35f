/*
 * Builds the scene objects for a board, then recolours, parks and adds to them as play goes on.
 * Build comes first: it makes the pieces in the board's order, so one index serves both the
 * board's arrays and pieces_, and the tinting and parking rely on that. Colours come from
 * BoardColours, whose tables have to be filled before Build reads them. Trail pieces are pooled
 * apart from the rest and reused once inactive.
 */
#include "fillin/FillInBoard.h"

#include "engine/SpriteRenderer.h"
#include "fillin/BoardCells.h"
#include "fillin/BoardColours.h"
#include "fillin/FillInPiece.h"
#include "fillin/TrailPiece.h"

void FillInBoard::Build(const fillin::Board& board) {
  const BoardColours& c = *colours;
  Scene& scene = gameObject().scene();
  pieces_.clear();
  trails_.reserve(64);

  for (size_t i = 0; i < board.shapes.size(); ++i) {
    const Int2 home = board.homes[i];
    GameObject& o = Instantiate(pieceTemplate, scene, pieceParent, Float3(home.x, home.y, 0.0f));
    o.name = "Piece" + std::to_string(i);
    const PieceShape& shape = bag->shapes[board.shapes[i]];
    FillInPiece& piece = *o.GetComponent<FillInPiece>();
    if (SpriteRenderer* r = piece.Look()) {
      r->sprite = &shape.Picture();
      r->color = c.waiting;
    }
    piece.index = static_cast<int>(i);
    piece.cells.clear();
    for (Int2 p : shape.points) {
      // Colours are looked up at the home cell, and the cell object hangs under its piece, so it
      // carries them wherever the piece moves.
      const Int2 at = home + p;
      GameObject& cell = Instantiate(cellTemplate, scene, &o, Float3(p.x, p.y, 0.0f));
      piece.cells.push_back(&cell);
      auto* look = cell.GetComponent<SpriteRenderer>();
      const bool blank = c.IsBlank(at.x, at.y);
      if (blank && look) look->sprite = blankSprite;
      if (!blank && look) look->color = c.Shown(at.x, at.y);
      if (auto* mark = cell.GetComponent<PieceCell>()) mark->isBlank = blank;
    }
    pieces_.push_back(&piece);
  }

  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      if (board.cells[fillin::Cell(Int2(x, y))] != fillin::kFixed) continue;
      GameObject& cell = Instantiate(fixedTemplate, scene, pieceParent, Float3(x, y, 0.0f));
      auto* look = cell.GetComponent<SpriteRenderer>();
      const bool blank = c.IsBlank(x, y);
      if (blank && look) look->sprite = blankSprite;
      if (!blank && look) look->color = Rgba(Float3(c.Shown(x, y)), 0.5f);
      if (auto* mark = cell.GetComponent<FixedCell>()) mark->isBlank = blank;
    }

  // Pieces were created at their homes; only now do the placed ones move to where they stand.
  for (size_t i = 0; i < pieces_.size(); ++i) {
    if (!board.placed[i]) continue;
    const Int3 at = board.placedAt[i];
    pieces_[i]->transform().localPosition = Float3(at.x, at.y, 0.0f);
    pieces_[i]->Tint(c.placed);
  }
  for (size_t i = 0; i < pieces_.size(); ++i)
    if (!board.placed[i]) pieces_[i]->transform().localPosition = Float3(fillin::kParked);

  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      GameObject& cell =
          Instantiate(pictureCellTemplate, scene, pictureParent, Float3(x + 50, y + 50, 0.0f));
      // Empty picture cells become fully transparent here instead of taking the colour of
      // blankCell.
      if (auto* r = cell.GetComponent<SpriteRenderer>())
        r->color = c.IsBlank(x, y) ? Rgba(1, 1, 1, 0) : c.Shown(x, y);
    }
}

void FillInBoard::TintPlaced(const fillin::Board& board, const std::vector<int>* squeezed) {
  for (size_t i = 0; i < pieces_.size(); ++i) {
    // Unplaced pieces are skipped, so whatever tint they have stays.
    if (!board.placed[i]) continue;
    bool out = false;
    if (squeezed)
      for (int j : *squeezed)
        out = out || j == static_cast<int>(i);
    pieces_[i]->Tint(out ? colours->squeezed : colours->placed);
  }
}

void FillInBoard::ShowParked(int piece) {
  pieces_[piece]->transform().localPosition = Float3(fillin::kParked);
  pieces_[piece]->Tint(colours->waiting);
}

void FillInBoard::LeaveTrail(Float3 at, Rgba colour) {
  GameObject* piece = nullptr;
  for (GameObject* t : trails_)
    if (!t->activeSelf()) {
      piece = t;
      break;
    }
  // The pool grows only when all its pieces are active, so its size is the most ever active at
  // once.
  if (!piece) {
    piece = &Instantiate(trailTemplate, gameObject().scene(), pieceParent, at);
    trails_.push_back(piece);
  }
  // A reused piece may still stand where it was last shown, so it is moved before it becomes
  // active.
  piece->transform.localPosition = at;
  piece->SetActive(true);
  if (auto* t = piece->GetComponent<TrailPiece>()) t->Fade(colour);
}
