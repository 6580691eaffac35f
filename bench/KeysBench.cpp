// How long making and reading a share key takes: both run inside a single button press, and
// the library decodes every entry's key when it lists them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Log.h"
#include "keys/KeyManager.h"

namespace {

Grid2<int> BenchPicture() {
  Grid2<int> map;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      map(x, y) = (x * 7 + y * 3 + x * y) % 7 - 1;
  return map;
}

void KeyEncode(benchmark::State& state) {
  const Grid2<int> map = BenchPicture();
  for (auto _ : state) {
    benchmark::DoNotOptimize(KeyManager::Encode(3, "小猫 Tessera", map, 5, KeySeeds{123, 45}));
  }
}
BENCHMARK(KeyEncode);

void KeyEncodeDrawnSeeds(benchmark::State& state) {
  const Grid2<int> map = BenchPicture();
  for (auto _ : state)
    benchmark::DoNotOptimize(KeyManager::Encode(3, "小猫 Tessera", map, 5));
}
BENCHMARK(KeyEncodeDrawnSeeds);

void KeyDecode(benchmark::State& state) {
  const std::string key = KeyManager::Encode(3, "小猫 Tessera", BenchPicture(), 5, {123, 45}).key;
  for (auto _ : state)
    benchmark::DoNotOptimize(KeyManager::Decode(key));
}
BENCHMARK(KeyDecode);

// The worst a paste can do: a megabyte that is no key, read to the end in search of separators.
void KeyDecodeMegabyteOfText(benchmark::State& state) {
  Log::SetEcho(false);
  const std::string text(1 << 20, 'k');
  for (auto _ : state) {
    benchmark::DoNotOptimize(KeyManager::Decode(text));
    Log::Clear();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(KeyDecodeMegabyteOfText);

void KeyShuffle(benchmark::State& state) {
  int seed = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(KeyManager::Shuffle(seed++ % 65026));
}
BENCHMARK(KeyShuffle);

}  // namespace
