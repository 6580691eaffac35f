// What the colour-class puzzle's tests share: a library entry to play, a stored board made to
// order, and the scene's managers read back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/TetrisBag.h"
#include "jigsaw/BlockManager.h"
#include "jigsaw/ChangeBlock.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawOperation.h"
#include "jigsaw/JigsawShape.h"
#include "jigsaw/JigswaIf.h"
#include "jigsaw/Tetris.h"
#include "jigsaw/TetrisManager.h"
#include "tests/library/LibraryTestSupport.h"

namespace jigtest {

using namespace libtest;

// The catalogue's single cell.
inline int SingleCell() {
  const auto& shapes = TetrisBag::BuiltIn().tetrisDatas;
  for (size_t k = 0; k < shapes.size(); ++k)
    if (shapes[k].points == std::vector<Int2>{{0, 0}}) return static_cast<int>(k);
  ADD_FAILURE() << "the catalogue has no single cell";
  return 0;
}

// A stored board with nothing on it yet: every cell inactive and at zero.
inline jigsaw::StateRecord EmptyBoard() {
  jigsaw::StateRecord r;
  r.blockActivate.assign(256, false);
  r.lums.assign(256, 0);
  r.sats.assign(256, 0);
  return r;
}

inline void AddSingle(jigsaw::StateRecord& r, Int2 at, int cls = 0) {
  r.tetrisPoints.push_back(at);
  r.tetrisNumbers.push_back(SingleCell());
  r.tetrisColors.push_back(cls);
}

inline void SetValues(jigsaw::StateRecord& r, Int2 at, int lum, int sat) {
  r.lums[at.x * 16 + at.y] = lum;
  r.sats[at.x * 16 + at.y] = sat;
}

// One library entry (its picture a band of each palette colour), with this puzzle's state and
// progress; the shared slot holds what the fill-in puzzle left.
struct EntrySetup {
  std::string jigsawState;
  int jigsawProgress = 0;
  std::string sharedState;
  int sharedProgress = 0;
  std::string key = Key(3, "晚霞", Picture({40, 40, 40, 40, 40, 40}));
};

inline std::string LibraryWith(const EntrySetup& e) {
  auto file = nlohmann::ordered_json::parse(
      LibraryFile({{"晚霞", e.key, e.sharedProgress, e.sharedState, {}}}));
  file["jigsawOutlineData"] = {e.jigsawState};
  file["jigsawCompleteness"] = {e.jigsawProgress};
  return file.dump();
}

// Opens the puzzle on entry 0 and runs its first frame.
inline void OpenJigsaw(Harness& h, const EntrySetup& e = {}) {
  h.WriteDataFile("KeysData0.json", LibraryWith(e));
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
}

inline ChangeBlock& Cell(int x, int y) {
  return *ChangeBlockManager::Instance->changeBlocks(x, y);
}
inline Rgba Shown(int x, int y) {
  return BlockManager::Instance->blocks(x, y)->color;
}
inline std::vector<Tetris*>& Pieces() {
  return TetrisManager::Instance->tetrisList;
}
inline std::string LabelText(Harness& h) {
  return h.Get("CompletenessLabel").GetComponent<UI::Text>()->text;
}
inline nlohmann::json SavedLibrary(Harness& h) {
  return nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
}

}  // namespace jigtest
