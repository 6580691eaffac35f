// What the colour-class puzzle's tests share: a library entry to play, a stored board made to
// order, and the scene's managers read back.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "content/PieceCatalogue.h"
#include "engine/SceneManager.h"
#include "jigsaw/CellSigns.h"
#include "jigsaw/ColourPuzzle.h"
#include "jigsaw/ConditionPanel.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/OperationPanel.h"
#include "jigsaw/PictureBoard.h"
#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"
#include "jigsaw/SelectionShapes.h"
#include "jigsaw/SignLayer.h"
#include "jigsaw/StepControl.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/SavedLibrary.h"

namespace colourtest {

using namespace libtest;

// The catalogue's single cell.
inline int SingleCell() {
  const auto& shapes = PieceCatalogue::BuiltIn().shapes;
  for (size_t k = 0; k < shapes.size(); ++k)
    if (shapes[k].points == std::vector<Int2>{{0, 0}}) return static_cast<int>(k);
  ADD_FAILURE() << "the catalogue has no single cell";
  return 0;
}

// A stored board with nothing on it yet: every cell inactive and at zero.
inline colour::BoardRecord EmptyBoard() {
  colour::BoardRecord r;
  r.active.assign(256, false);
  r.lightness.assign(256, 0);
  r.saturation.assign(256, 0);
  return r;
}

inline void AddSingle(colour::BoardRecord& r, Int2 at, int cls = 0) {
  r.anchors.push_back(at);
  r.shapes.push_back(SingleCell());
  r.classes.push_back(cls);
}

inline void SetValues(colour::BoardRecord& r, Int2 at, int lum, int sat) {
  r.lightness[at.x * 16 + at.y] = lum;
  r.saturation[at.x * 16 + at.y] = sat;
}

// One library entry (its picture a band of each palette colour), with this puzzle's state and
// progress; the shared slot holds what the fill-in puzzle left.
struct EntrySetup {
  std::string colourState;
  int colourProgress = 0;
  std::string sharedState;
  int sharedProgress = 0;
  std::string key = Key(3, "晚霞", Picture({40, 40, 40, 40, 40, 40}));
};

inline std::string LibraryWith(const EntrySetup& e) {
  auto file = nlohmann::ordered_json::parse(
      LibraryFile({{"晚霞", e.key, e.sharedProgress, e.sharedState, {}}}));
  file["jigsawOutlineData"] = {e.colourState};
  file["jigsawCompleteness"] = {e.colourProgress};
  return file.dump();
}

// Opens the puzzle on entry 0 and runs its first frame.
inline void OpenPuzzle(Harness& h, const EntrySetup& e = {}) {
  h.WriteDataFile("KeysData0.json", LibraryWith(e));
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
}

// The puzzle of the scene running, and what it shows.
inline ColourPuzzle& Puzzle() {
  GameObject* o = SceneManager::Get().Find("ColourPuzzle");
  if (!o || !o->GetComponent<ColourPuzzle>()) throw std::runtime_error("no colour-class puzzle");
  return *o->GetComponent<ColourPuzzle>();
}
inline const colour::Game& Board() {
  return Puzzle().game();
}
inline colour::CellValues Values(int x, int y) {
  return Board().values[colour::CellIndex(x, y)];
}
inline colour::ColourClass ClassAt(int x, int y) {
  const colour::CellValues v = Values(x, y);
  return colour::ClassOf(v.lightness, v.saturation);
}
inline bool Lit(int x, int y) {
  return Board().active[colour::CellIndex(x, y)];
}
inline CellSigns& Signs(int x, int y) {
  return *Puzzle().signs->at(x, y);
}
inline Rgba Shown(int x, int y) {
  return Puzzle().picture->cell(x, y)->color;
}
inline const std::vector<PieceView*>& Pieces() {
  return Puzzle().pieces->views();
}
inline std::vector<std::vector<Int2>> Catalogue() {
  return Puzzle().pieces->Shapes();
}
inline std::string LabelText(Harness& h) {
  return h.Get("CompletenessLabel").GetComponent<UI::Text>()->text;
}
inline nlohmann::json SavedLibrary(Harness& h) {
  return nlohmann::json::parse(saved::LibraryText(h.dataDir()));
}

}  // namespace colourtest
