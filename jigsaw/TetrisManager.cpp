/*
 * Lays the pieces on the board and keeps the list, the piece at each cell and the list index at
 * each cell in step. Initialize comes before Creat, since pieces ask Instance for their tint as
 * they are inserted. Creat strews random pieces or rebuilds the stored ones, both through
 * InsertTetris. GetFenshu later has the rules re-decide every piece's class from the cells'
 * classes.
 */
#include "jigsaw/TetrisManager.h"

#include "content/TetrisBag.h"
#include "engine/Random.h"
#include "jigsaw/ChangeBlock.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/Tetris.h"

TetrisManager* TetrisManager::Instance = nullptr;

void TetrisManager::Initialize() {
  Instance = this;
  tetrisDic.fill(nullptr);
  owner_.fill(-1);
}

void TetrisManager::Creat() {
  JigsawGameData* record = JigsawGameData::Instance;
  if (!record || record->isNew)
    CreatTetris();
  else
    LoadTetris();
}

void TetrisManager::CreatTetris() {
  tetrisDic.fill(nullptr);
  owner_.fill(-1);
  if (!bag || bag->tetrisDatas.empty()) return;
  // Counts tries, not pieces: a spot that fails CanInsert is dropped without another try, so fewer
  // pieces may land.
  const int count = Random::Range(80, 240);
  const int shapes = static_cast<int>(bag->tetrisDatas.size());
  for (int i = 0; i < count; ++i) {
    const int x = Random::Range(0, 16);
    const int y = Random::Range(0, 16);
    const int k = Random::Range(0, shapes);
    const TetrisData& data = bag->tetrisDatas[k];
    if (CanInsert(Int2(x, y), data.points))
      InsertTetris(Int2(x, y), data, k, jigsaw::EColor2Tetris::grey);
  }
}

// Inserting into an emptied list in record order gives each piece its record position as list
// index.
void TetrisManager::LoadTetris() {
  tetrisDic.fill(nullptr);
  owner_.fill(-1);
  tetrisList.clear();
  const jigsaw::StateRecord& s = JigsawGameData::Instance->state;
  // The stored board was checked when it was read: every shape exists, every cell lies on the
  // board and no two pieces share one.
  for (size_t k = 0; k < s.tetrisNumbers.size(); ++k) {
    const int n = s.tetrisNumbers[k];
    InsertTetris(s.tetrisPoints[k], bag->tetrisDatas[n], n,
                 static_cast<jigsaw::EColor2Tetris>(s.tetrisColors[k]));
  }
}

bool TetrisManager::CanInsert(Int2 pos, const std::vector<Int2>& points) const {
  return jigsaw::CanInsert(owner_, pos, points);
}

void TetrisManager::InsertTetris(Int2 pos, const TetrisData& data, int n,
                                 jigsaw::EColor2Tetris color) {
  GameObject& o = Instantiate(tetrisDemo, gameObject().scene(), tetrisParente);
  o.transform.localPosition = Float3(pos.x, pos.y, 0.0f);
  o.name = "Tetris" + std::to_string(tetrisList.size());
  Tetris* piece = o.GetComponent<Tetris>();
  if (!piece) piece = &o.AddComponent<Tetris>();
  // This has to come before the loop below, as it fills the piece's cells in board coordinates.
  piece->Initialize(pos, data, n, color);
  // Taken before the push, so it is the new piece's own index: the fourth piece gets 3, and owner_
  // holds 3 at each of its cells.
  const int k = static_cast<int>(tetrisList.size());
  tetrisList.push_back(piece);
  for (Int2 p : piece->piece.points) {
    tetrisDic[jigsaw::CellIndex(p.x, p.y)] = piece;
    owner_[jigsaw::CellIndex(p.x, p.y)] = k;
  }
}

Rgba TetrisManager::GetTetrisColor(jigsaw::EColor2Tetris c) {
  if (!Instance) return Rgba(1.0f);
  const int i = static_cast<int>(c);
  // A class outside 1 to 4 falls back to the grey tint at 0.
  return i >= 1 && i <= 4 ? Instance->colors[i] : Instance->colors[0];
}

float TetrisManager::GetFenshu() {
  std::array<jigsaw::EColor2Tetris, jigsaw::kCells> classes{};
  if (ChangeBlockManager* cb = ChangeBlockManager::Instance)
    for (int x = 0; x < jigsaw::kSize; ++x)
      for (int y = 0; y < jigsaw::kSize; ++y)
        if (ChangeBlock* cell = cb->changeBlocks(x, y))
          classes[jigsaw::CellIndex(x, y)] = cell->TetrisColor();
  // The copies keep the list's order, because owner_ refers to pieces by that index.
  scratch_.clear();
  for (Tetris* t : tetrisList)
    scratch_.push_back(t->piece);
  const float share = jigsaw::GetFenshu(scratch_, owner_, classes);
  newlyComplete_ = 0;
  for (size_t k = 0; k < tetrisList.size(); ++k) {
    Tetris& t = *tetrisList[k];
    // Read before the new class overwrites it: grey to red counts as newly complete, cyan to red
    // does not.
    const bool was = t.piece.color != jigsaw::EColor2Tetris::grey;
    t.piece.color = scratch_[k].color;
    if (!was && t.piece.color != jigsaw::EColor2Tetris::grey) ++newlyComplete_;
    t.ShowColor();
  }
  return share;
}

int TetrisManager::completeCount() const {
  int n = 0;
  for (const Tetris* t : tetrisList)
    if (t->piece.color != jigsaw::EColor2Tetris::grey) ++n;
  return n;
}

std::vector<std::vector<Int2>> TetrisManager::CatalogueShapes() const {
  std::vector<std::vector<Int2>> out;
  if (bag)
    for (const TetrisData& d : bag->tetrisDatas)
      out.push_back(d.points);
  return out;
}

void TetrisManager::OnDestroy() {
  // A manager that has already been replaced must not clear its successor's Instance.
  if (Instance == this) Instance = nullptr;
}
