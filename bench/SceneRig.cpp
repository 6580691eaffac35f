// The benchmarks' saved library and frame counting, on the headless game the tests use too.
#include "bench/SceneRig.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/GameObject.h"
#include "keys/KeyManager.h"

namespace bench {

namespace {

// A few dozen different pictures in different palettes: enough that lines differ, few enough
// that making them costs nothing next to the scene. Every cell is empty (-1) or one of a
// palette's six colours (0-5), as in a picture the editor saves; each key is read back before it
// is used, so a key the game would refuse stops the bench instead of leaving its lines blank.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (int k = 0; k < 48; ++k) {
      Grid2<int> map;
      for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
          map(x, y) = (x * (k + 3) + y * (k % 5 + 1) + x * y) % 7 - 1;
      const int palette = k % 8;
      const std::string name = "画" + std::to_string(k);
      const EncodedKey made = KeyManager::Encode(palette, name, map, 0, KeySeeds{k + 1, 7});
      const DecodedKey read = made.status == KeyManager::noError ? KeyManager::Decode(made.key)
                                                                 : DecodedKey{made.status};
      if (read.status != KeyManager::noError || read.colorIndex != palette || read.name != name ||
          !read.map || read.map->cells != map.cells) {
        std::fprintf(stderr, "bench library: picture %d makes no readable key: %s\n", k,
                     read.status.c_str());
        std::abort();
      }
      out.push_back(made.key);
    }
    return out;
  }();
  return keys;
}

nlohmann::ordered_json Vessel(const std::string& name, const std::string& key) {
  return {{"name", name}, {"oldeList", nlohmann::ordered_json::array()}, {"key", key}};
}

}  // namespace

void SceneRig::WriteLibrary(int entries, int drawings) {
  const auto& keys = Keys();
  nlohmann::ordered_json file;
  file["drawData"] = nlohmann::ordered_json::array();
  for (int i = 0; i < drawings; ++i)
    file["drawData"].push_back(Vessel("画" + std::to_string(i), keys[i % keys.size()]));
  file["jigsawData"] = nlohmann::ordered_json::array();
  file["outlineData"] = nlohmann::ordered_json::array();
  file["completeness"] = nlohmann::ordered_json::array();
  for (int i = 0; i < entries; ++i) {
    file["jigsawData"].push_back(Vessel("拼图 " + std::to_string(i), keys[(i * 7) % keys.size()]));
    file["outlineData"].push_back("");
    file["completeness"].push_back(i % 3 == 0 ? 1000 : (i * 37) % 1000);
  }
  std::ofstream(dataDir() + "/KeysData0.json", std::ios::binary | std::ios::trunc) << file.dump();
}

Float2 Wave::At(int frame) const {
  // A triangle wave: out and back at an even speed, like a finger sweeping.
  const float phase = static_cast<float>(frame % period) / static_cast<float>(period);
  const float t = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
  return from + reach * (t - 0.5f);
}

void MeasureFrames(benchmark::State& state, SceneRig& rig,
                   const std::function<bool(int frame)>& before) {
  int frame = 0;
  const AllocationScope allocations;
  for (auto _ : state) {
    if (!before || !before(frame)) rig.Frame();
    ++frame;
  }
  state.counters["allocs/frame"] = allocations.PerFrame(static_cast<double>(frame));
}

void CompareKeptMatrices(benchmark::State& state, SceneRig& rig) {
  using Clock = std::chrono::steady_clock;
  double rebuilt = 0.0, kept = 0.0;
  int64_t pairs = 0;
  // In runs of frames, so that each way runs warm as it would on its own; the first frame of a
  // run is left out of the sums for the same reason.
  constexpr int kRun = 16;
  for (auto _ : state) {
    for (const bool keep : {false, true}) {
      Transform::keepsWorldMatrices = keep;
      rig.Frame();
      const Clock::time_point start = Clock::now();
      for (int i = 1; i < kRun; ++i)
        rig.Frame();
      (keep ? kept : rebuilt) +=
          std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    pairs += kRun - 1;
  }
  Transform::keepsWorldMatrices = true;
  if (pairs == 0) return;
  state.counters["rebuilt us"] = rebuilt / static_cast<double>(pairs);
  state.counters["kept us"] = kept / static_cast<double>(pairs);
  if (kept > 0.0) state.counters["rebuilt/kept"] = rebuilt / kept;
}

}  // namespace bench
