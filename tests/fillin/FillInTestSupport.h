// What the fill-in tests share: an entry with a known picture, stored boards made by hand, opening
// the puzzle on an entry, reading the stored state back from the save file, and a finger on the
// pad.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/PieceCatalogue.h"
#include "core/DataManager.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "fillin/BoardColours.h"
#include "fillin/FillInBoard.h"
#include "fillin/FillInController.h"
#include "fillin/FillInGame.h"
#include "fillin/FillInPad.h"
#include "fillin/FillInPiece.h"
#include "fillin/FillInRules.h"
#include "fillin/FillInScene.h"
#include "keys/KeyManager.h"
#include "tests/support/Harness.h"
#include "tests/support/SavedLibrary.h"

namespace fillintest {

// Catalogue shapes the hand-made boards use.
constexpr int kMono = 0;    // one cell
constexpr int kDomino = 1;  // (0, 0), (1, 0)
constexpr int kSquare = 9;  // (0, 1), (0, 0), (1, 1), (1, 0)
constexpr int kI4 = 10;     // (-1, 0) .. (2, 0)

// A picture in which neighbouring cells differ: colour (x + 2y) mod 6, with column 0 empty.
inline Grid2<int> Picture() {
  Grid2<int> map;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      map(x, y) = x == 0 ? -1 : (x + 2 * y) % 6;
  return map;
}

inline std::string Key(int palette = 3, const Grid2<int>& map = Picture()) {
  const EncodedKey k = KeyManager::Encode(palette, "小花园", map, 0, KeySeeds{11, 29});
  EXPECT_EQ(k.status, "no");
  return k.key;
}

// The library file with one entry (written compactly; the game always saves it indented).
inline std::string LibraryFile(const std::string& key, const std::string& state,
                               int completeness = 0) {
  nlohmann::ordered_json f;
  f["drawData"] = nlohmann::ordered_json::array();
  f["jigsawData"] = {
      {{"name", "小花园"}, {"oldeList", nlohmann::ordered_json::array()}, {"key", key}}};
  f["outlineData"] = {state};
  f["completeness"] = {completeness};
  return f.dump();
}

// A board made by hand: pieces of the given shapes at the given homes, all unplaced.
struct Piece {
  int shape;
  Int2 home;
};
inline fillin::Board MakeBoard(const std::vector<Piece>& pieces) {
  fillin::Board b;
  const PieceCatalogue& bag = PieceCatalogue::BuiltIn();
  for (const Piece& p : pieces) {
    b.shapes.push_back(p.shape);
    b.homes.push_back(p.home);
    b.placed.push_back(false);
    b.placedAt.push_back(fillin::kParked);
    for (Int2 q : bag.shapes[p.shape].points)
      b.cells[fillin::Cell(p.home + q)] = fillin::kEmpty;
  }
  return b;
}
inline void Place(fillin::Board& b, int piece, Int2 at) {
  fillin::Insert(b, PieceCatalogue::BuiltIn(), at, piece);
}

// The stored text of a board, as the game writes it.
inline std::string State(const fillin::Board& b, int findCnt = 0, int s = 0, int m = 0) {
  FillInGame g;
  g.board = b;
  g.freshBoard = false;
  // The game judges the picture from its colours; a piece at its home always shows them, and the
  // tests' picture has no two neighbouring cells alike, so here every piece at home is right.
  g.pictureRight = true;
  for (size_t i = 0; i < b.placed.size(); ++i)
    if (b.placed[i] && Int2(b.placedAt[i].x, b.placedAt[i].y) != b.homes[i]) g.pictureRight = false;
  g.hintsLeft = kHintsPerEntry - findCnt;
  g.seconds = s;
  g.minutes = m;
  return Json::ToString(RecordOf(g));
}

// Opens the puzzle on the one entry of `file`, as the library does.
inline void Open(Harness& h, const std::string& file) {
  h.WriteDataFile("KeysData0.json", file);
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Pintu");
}

inline nlohmann::json Saved(Harness& h) {
  return nlohmann::json::parse(saved::LibraryText(h.dataDir()), nullptr, false);
}
// The entry's stored state, read back from the file on disk.
inline nlohmann::json StoredState(Harness& h) {
  const nlohmann::json file = Saved(h);
  if (file.is_discarded()) return file;
  const std::string text = file["outlineData"][0].get<std::string>();
  return text.empty() ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
}
inline int StoredCompleteness(Harness& h) {
  return Saved(h)["completeness"][0].get<int>();
}

// The scene's parts, found by their objects' names.
template <typename T>
inline T& Part(const char* object) {
  GameObject* o = SceneManager::Get().Find(object);
  T* part = o ? o->GetComponent<T>() : nullptr;
  EXPECT_NE(part, nullptr) << object;
  return *part;
}
inline FillInController& Controller() {
  return Part<FillInController>("FillIn");
}
// The game's board, as the game holds it.
inline const fillin::Board& Board() {
  return Controller().game().board;
}
inline FillInBoard& BoardView() {
  return Part<FillInBoard>("Board");
}
inline FillInPad& Pad() {
  return Part<FillInPad>("Pad");
}
inline const BoardColours& Colours() {
  return Part<BoardColours>("FillIn");
}
inline FillInPiece& InPlay() {
  return *Controller().inPlay();
}

inline Float2 Centre(Harness& h, const std::string& widget) {
  const UI::Rect r = h.Get(widget).GetComponent<UI::RectTransform>()->ScreenRect();
  return Float2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

// The marker for a step.
inline const char* Marker(Int2 dir) {
  for (int k = 0; k < 8; ++k)
    if (fillin::kPadSteps[k] == dir) return fillinscene::kPadNames[k];
  return "none";
}

// One step: the finger goes down on the marker, is held one frame (the step) and lifts.
inline void StepOnce(Harness& h, Int2 dir) {
  const Float2 c = Centre(h, Marker(dir));
  h.PointerDown(c);
  h.PointerMove(c);
  h.PointerUp();
}

// A tap on the drop button.
inline void Drop(Harness& h) {
  h.Tap("DropButton");
}

// Walks the piece in play to `target` with the pad, diagonally where it can.
inline void WalkTo(Harness& h, Int2 target) {
  for (int guard = 0; guard < 40 && InPlay().point != target; ++guard) {
    const Int2 d = target - InPlay().point;
    StepOnce(h, Int2((d.x > 0) - (d.x < 0), (d.y > 0) - (d.y < 0)));
  }
}

}  // namespace fillintest
