// The fill-in puzzle's frame on the headless null backend (updates, layout and collecting the
// frame's quads): a board of 128 pieces, most of them placed, while the player holds the pad and
// the piece in play steps to and fro with its trails fading behind it. Beside it, a plain engine
// frame with the same number of sprite quads, so "pintu/engine" says what the puzzle's own code
// costs on top of drawing that many quads. A steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/SceneRig.h"
#include "core/DataManager.h"
#include "engine/Camera.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "fillin/FillInController.h"
#include "fillin/FillInGame.h"
#include "fillin/FillInRules.h"
#include "fillin/TrailPiece.h"
#include "keys/KeyManager.h"

namespace {

using bench::SceneRig;

constexpr int kWarmUpFrames = 240;
constexpr int kClockWarmUpFrames = 62 * 60;
// Frames a direction is held before the finger slides to the opposite marker.
constexpr int kSwing = 45;

double pintuNanos = 0.0;
int pintuQuads = 0;

// Dominoes over the whole board, two columns each: 128 pieces, all placed at home but the last
// eight.
std::string BigBoard() {
  const PieceCatalogue& bag = PieceCatalogue::BuiltIn();
  fillin::Board b;
  for (int x = 0; x < 16; x += 2)
    for (int y = 0; y < 16; ++y) {
      b.shapes.push_back(1);
      b.homes.emplace_back(x, y);
      b.placed.push_back(false);
      b.placedAt.push_back(fillin::kParked);
      b.cells[fillin::Cell(Int2(x, y))] = fillin::kEmpty;
      b.cells[fillin::Cell(Int2(x + 1, y))] = fillin::kEmpty;
    }
  for (int i = 0; i < 120; ++i)
    fillin::Insert(b, bag, b.homes[i], i);
  FillInGame game;
  game.board = b;
  game.freshBoard = false;
  return Json::ToString(RecordOf(game));
}

// A picture in all six colours of palette 3.
std::string PictureKey() {
  Grid2<int> map;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      map(x, y) = (x * 3 + y * 5 + x * y) % 6;
  return KeyManager::Encode(3, "长廊", map, 0, KeySeeds{3, 9}).key;
}

int TrailsRunning(SceneRig& rig) {
  int n = 0;
  for (const auto& o : SceneManager::Get().activeScene()->objects())
    if (auto* t = o->GetComponent<TrailPiece>(); t && t->running()) ++n;
  return n;
}

void PintuFrame(benchmark::State& state) {
  SceneRig rig;
  rig.WriteLibrary(1, 0);
  rig.Load("Start");
  DataManager::Instance->data->entries[0].fillIn.state = BigBoard();
  DataManager::Instance->data->entries[0].key = PictureKey();
  DataManager::Instance->dataIndex = 0;
  rig.Load("Pintu");
  const Float2 right = rig.CentreOf("PadRight"), left = rig.CentreOf("PadLeft");
  auto at = [&](int f) { return (f / kSwing) % 2 == 0 ? right : left; };
  rig.PointerDown(right);
  int f = 1;
  // Past the clock's first minute, so every digit it shows has been drawn into the glyph atlas
  // once (a first drawing of a glyph is the atlas's warm-up, not a frame's cost).
  for (; f < kClockWarmUpFrames; ++f)
    rig.PointerMove(at(f));
  const auto start = std::chrono::steady_clock::now();
  bench::MeasureFrames(state, rig, [&](int) {
    rig.PointerMove(at(f++));
    return true;
  });
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  pintuNanos = elapsed * 1e9 / static_cast<double>(state.iterations());
  pintuQuads = static_cast<int>(rig.game().lastFrame().vertices.size() / 4);
  state.counters["quads"] = pintuQuads;
  state.counters["trails"] = TrailsRunning(rig);
  const GameObject* game = SceneManager::Get().Find("FillIn");
  const FillInController* controller = game ? game->GetComponent<FillInController>() : nullptr;
  state.counters["pieces"] =
      controller ? static_cast<double>(controller->game().board.shapes.size()) : 0.0;
}
BENCHMARK(PintuFrame)->Unit(benchmark::kMicrosecond);

// The same number of quads as the puzzle's last frame, as plain sprites with nothing to update.
void PlainFrameOfPintuQuads(benchmark::State& state) {
  const int quads = pintuQuads > 0 ? pintuQuads : 1500;
  SceneManager::Get().Register("PintuBenchPlain", [quads](Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform.localPosition = Float3(7.5f, 2.5f, -10.0f);
    cam.AddComponent<Camera>();
    for (int i = 0; i < quads; ++i) {
      GameObject& o = scene.CreateObject("Quad", nullptr);
      o.transform.localPosition = Float3(i % 18, (i / 18) % 36 - 15.0f, 0.0f);
      SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
      r.sprite = &Resources::GetSprite("piece_cell");
      r.size = Float2(1.0f);
    }
  });
  SceneRig rig;
  rig.Load("PintuBenchPlain");
  rig.Frames(kWarmUpFrames);
  const auto start = std::chrono::steady_clock::now();
  bench::MeasureFrames(state, rig);
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double plainNanos = elapsed * 1e9 / static_cast<double>(state.iterations());
  state.counters["quads"] = static_cast<double>(rig.game().lastFrame().vertices.size() / 4);
  if (pintuNanos > 0.0) state.counters["pintu/engine"] = pintuNanos / plainNanos;
}
BENCHMARK(PlainFrameOfPintuQuads)->Unit(benchmark::kMicrosecond);

}  // namespace
