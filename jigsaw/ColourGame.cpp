/*
 * Builds, stores and plays a board held as one Game value. A board starts from NewLayout or
 * FromRecord, both of which add pieces through AddPiece so that the owner map follows the piece
 * list. Release then changes the game in place, and ToRecord gives its stored form. Progress and
 * releases are not part of that form, so the caller has to carry them separately.
 */
#include "jigsaw/ColourGame.h"

#include <algorithm>

namespace colour {

OwnerMap Game::EmptyOwners() {
  OwnerMap owner;
  owner.fill(-1);
  return owner;
}

int Game::completeCount() const {
  return static_cast<int>(std::count_if(
      pieces.begin(), pieces.end(), [](const Piece& p) { return p.color != ColourClass::grey; }));
}

void Game::AddPiece(Int2 anchor, int shape, const std::vector<Int2>& offsets, ColourClass c) {
  // Taken before the push, so it is the new piece's own index.
  const int k = static_cast<int>(pieces.size());
  pieces.push_back(MakePiece(anchor, offsets, shape, c));
  for (Int2 p : pieces.back().points)
    if (OnBoard(p)) owner[CellIndex(p.x, p.y)] = k;
}

Game NewLayout(const std::vector<std::vector<Int2>>& catalogue,
               const std::function<int(int, int)>& random) {
  Game game;
  game.fresh = true;
  if (catalogue.empty()) return game;
  // The upper bound is excluded and an attempt adds at most one piece, so a layout has at most 239
  // pieces, inside the 256 a stored board may hold.
  const int count = random(80, 240);
  const int shapes = static_cast<int>(catalogue.size());
  for (int i = 0; i < count; ++i) {
    const int x = random(0, kSize);
    const int y = random(0, kSize);
    const int k = random(0, shapes);
    if (Fits(game.owner, Int2(x, y), catalogue[k]))
      game.AddPiece(Int2(x, y), k, catalogue[k], ColourClass::grey);
  }
  return game;
}

// Indexes without bounds tests, so the record must have passed ReadBoard against this same
// catalogue.
Game FromRecord(const BoardRecord& r, const std::vector<std::vector<Int2>>& catalogue) {
  Game game;
  game.fresh = false;
  for (size_t k = 0; k < r.shapes.size(); ++k)
    game.AddPiece(r.anchors[k], r.shapes[k], catalogue[r.shapes[k]],
                  static_cast<ColourClass>(r.classes[k]));
  for (int i = 0; i < kCells; ++i) {
    game.active[i] = r.active[i];
    game.values[i] = CellValues(r.lightness[i], r.saturation[i]);
  }
  return game;
}

BoardRecord ToRecord(const Game& game) {
  BoardRecord r;
  r.isNew = game.fresh;
  for (const Piece& p : game.pieces) {
    r.anchors.push_back(p.position);
    r.shapes.push_back(p.index);
    r.classes.push_back(static_cast<int>(p.color));
  }
  r.active.assign(game.active.begin(), game.active.end());
  r.lightness.resize(kCells);
  r.saturation.resize(kCells);
  for (int i = 0; i < kCells; ++i) {
    r.lightness[i] = game.values[i].lightness;
    r.saturation[i] = game.values[i].saturation;
  }
  return r;
}

ReleaseOutcome Release(Game& game, const CellSet& selection, Operation op, CellValues step,
                       const Conditions& conditions) {
  ReleaseOutcome out;
  const bool any = std::find(selection.begin(), selection.end(), true) != selection.end();
  if (any) {
    // The selection is combined into a copy, so that the result can be compared with the cells lit
    // before.
    CellSet active = game.active;
    CombineActivation(active, selection, conditions.Combination());
    out.changedCells = active != game.active;
    game.active = active;
    for (int i = 0; i < kCells; ++i) {
      if (!selection[i]) continue;
      CellValues v = CellValues::Apply(op, game.values[i], step, conditions);
      // A stored board is read back only with values within the bound; no player gets near it,
      // but holding them there means a board that was played can always be restored.
      v.lightness = std::clamp(v.lightness, -kValueBound, kValueBound);
      v.saturation = std::clamp(v.saturation, -kValueBound, kValueBound);
      // Compared after clamping: a value of 10000 pushed higher stays 10000 and is no change.
      if (!(v == game.values[i])) out.changedCells = true;
      game.values[i] = v;
    }
  }
  const int before = game.progress;
  if (game.progress <= 999) {
    std::array<ColourClass, kCells> classes{};
    for (int i = 0; i < kCells; ++i)
      classes[i] = ClassOf(game.values[i].lightness, game.values[i].saturation);
    // Noted before CompleteShare re-decides the pieces, so that only those that were grey count as
    // newly complete.
    std::vector<bool> was(game.pieces.size());
    for (size_t k = 0; k < game.pieces.size(); ++k)
      was[k] = game.pieces[k].color != ColourClass::grey;
    game.progress = CompletenessOf(CompleteShare(game.pieces, game.owner, classes));
    for (size_t k = 0; k < game.pieces.size(); ++k)
      if (!was[k] && game.pieces[k].color != ColourClass::grey) ++out.newlyComplete;
  }
  ++game.releases;
  // A release that goes from 990 to 1000 gives true; the next one starts at 1000 and gives false.
  out.finishedNow = before < 1000 && game.progress >= 1000;
  return out;
}

}  // namespace colour
