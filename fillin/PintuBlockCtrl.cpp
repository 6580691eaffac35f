/*
 * Creates the board's scene objects from the rules' state in the pintu::Board base, then keeps
 * their tints and positions in step as pieces are tested, squeezed out and inserted. Index i means
 * the same piece in ptBlockList, Indexs, oldPoss, nowPoss and isDowns. Init reads PintuData and
 * PintuColorCtrl through their instances, so both must be initialised before it.
 */
#include "fillin/PintuBlockCtrl.h"

#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "fillin/BaseBlock.h"
#include "fillin/PintuBlock.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuData.h"

PintuBlockCtrl* PintuBlockCtrl::Instance = nullptr;

namespace {

// A piece's tint is its outline's; a little-picture cell's is its own.
void Tint(GameObject& o, Rgba c) {
  if (auto* block = o.GetComponent<PintuBlock>()) {
    if (block->Look()) block->Look()->color = c;
  } else if (auto* r = o.GetComponent<SpriteRenderer>()) {
    r->color = c;
  }
}

}  // namespace

void PintuBlockCtrl::Init() {
  Instance = this;
  PintuData& data = *PintuData::Instance;
  PintuColorCtrl& colors = *PintuColorCtrl::Instance;
  if (data.isNew) {
    // Assigns the base part alone, leaving the component's prefabs and parents untouched.
    static_cast<pintu::Board&>(*this) =
        pintu::CutBoard(*bag, [](int lo, int hi) { return Random::Range(lo, hi); });
  } else {
    Indexs = data.Indexs;
    oldPoss = data.oldPoss;
    isDowns = data.isDowns;
    nowPoss = data.nowPoss;
    blockMap = data.blockMap;
  }
  swap_.reserve(8);
  Scene& scene = gameObject().scene();
  ptBlockList.clear();
  blocksArray = Grid2<GameObject*>{};

  for (size_t i = 0; i < Indexs.size(); ++i) {
    const Int2 home = oldPoss[i];
    // Pieces are built at their home cell, placed or not; the loops further down move them once
    // their cells exist.
    GameObject& piece =
        Instantiate(pintuBlockDemo, scene, blockObjects, Float3(home.x, home.y, 0.0f));
    piece.name = "Piece" + std::to_string(i);
    ptBlockList.push_back(&piece);
    const TetrisData& shape = bag->tetrisDatas[Indexs[i]];
    PintuBlock& block = *piece.GetComponent<PintuBlock>();
    if (SpriteRenderer* r = block.Look()) {
      r->sprite = &shape.Picture();
      r->color = colors.pintuStart;
    }
    block.index = static_cast<int>(i);
    block.kids.clear();
    for (Int2 p : shape.points) {
      // For home (5, 2) and shape point (1, 0), the piece-cell sits at local (1, 0) and takes the
      // colour of cell (6, 2).
      const Int2 c = home + p;
      GameObject& kid = Instantiate(pintuKidDemo, scene, &piece, Float3(p.x, p.y, 0.0f));
      block.AddKid(&kid);
      auto* look = kid.GetComponent<SpriteRenderer>();
      auto* mark = kid.GetComponent<PintuKid>();
      const bool blank = colors.IsBlank(c.x, c.y);
      // A blank cell changes only its sprite and a coloured one only its colour; the rest comes
      // from the prefab.
      if (blank && look) look->sprite = defaultSprite;
      if (!blank && look) look->color = colors.GetRawColor(c.x, c.y);
      if (mark) mark->isBlank = blank;
      // Filed under the home cell. The placing operations below do not update this grid, so it
      // tells whose home a cell is, not what covers it.
      blocksArray(c.x, c.y) = &kid;
    }
  }

  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      if (blockMap[pintu::Cell(Int2(x, y))] != pintu::kFixed) continue;
      GameObject& cell = Instantiate(otherBlockDemo, scene, blockObjects, Float3(x, y, 0.0f));
      auto* look = cell.GetComponent<SpriteRenderer>();
      const bool blank = colors.IsBlank(x, y);
      if (blank && look) look->sprite = defaultSprite;
      // The 0.5 replaces the colour's own opacity, so fixed cells look fainter than piece-cells of
      // the same colour.
      if (!blank && look) look->color = Rgba(Float3(colors.GetRawColor(x, y)), 0.5f);
      if (auto* mark = cell.GetComponent<OtherBlock>()) mark->isBlank = blank;
      blocksArray(x, y) = &cell;
    }

  for (size_t i = 0; i < ptBlockList.size(); ++i) {
    if (!isDowns[i]) continue;
    ptBlockList[i]->transform.localPosition = Float3(nowPoss[i].x, nowPoss[i].y, 0.0f);
    Tint(*ptBlockList[i], colors.pintuInsert);
  }
  // Unplaced pieces wait off the board and keep the pintuStart tint they were built with.
  for (size_t i = 0; i < ptBlockList.size(); ++i)
    if (!isDowns[i]) ptBlockList[i]->transform.localPosition = Float3(nowDie);

  litimgList.clear();
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      GameObject& cell = Instantiate(litimg, scene, litimgs, Float3(x + 50, y + 50, 0.0f));
      // Blank cells get an object too, fully transparent, so litimgList holds 256 entries with (x,
      // y) at x * 16 + y.
      Tint(cell, colors.IsBlank(x, y) ? Rgba(1, 1, 1, 0) : colors.GetRawColor(x, y));
      litimgList.push_back(&cell);
    }
}

bool PintuBlockCtrl::GetInsetCanAndSwap(Int2 pos, int index) {
  return pintu::CanDrop(*this, *bag, pos, index, swap_);
}

void PintuBlockCtrl::SetSawpColor(const std::vector<int>* swap) {
  const PintuColorCtrl& colors = *PintuColorCtrl::Instance;
  for (size_t i = 0; i < ptBlockList.size(); ++i) {
    // Skipping unplaced pieces leaves the piece in play with the tint PintuBlock::Move gives it.
    if (!isDowns[i]) continue;
    bool squeezed = false;
    if (swap)
      for (int j : *swap)
        squeezed = squeezed || j == static_cast<int>(i);
    Tint(*ptBlockList[i], squeezed ? colors.pintuSawp : colors.pintuInsert);
  }
}

// The list may be swap_ itself, as in PintuBlock::Down, so no drop test may run while it is being
// read here.
void PintuBlockCtrl::Squeeze(const std::vector<int>& pieces) {
  if (pieces.empty()) return;
  pintu::Squeeze(*this, *bag, pieces);
  for (int j : pieces) {
    ptBlockList[j]->transform.localPosition = Float3(nowDie);
    Tint(*ptBlockList[j], PintuColorCtrl::Instance->pintuStart);
  }
}

void PintuBlockCtrl::Insert(Int2 pos, int index) {
  // Changes the rules' state only; PintuBlock::Down has already moved the object.
  pintu::Insert(*this, *bag, pos, index);
}

void PintuBlockCtrl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
