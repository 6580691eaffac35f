// What saving the library costs at 5000 entries, the save that once took three frames: the
// file's text made through a JSON tree against the streamed text (both in each iteration, so
// the ratio is of the same moment of a shared machine), and the whole save with the durable
// write (temporary file, its flush, the rename and the folder's flush).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/LibraryFileWriter.h"
#include "core/Records.h"
#include "engine/Storage.h"
#include "keys/KeyManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// A library like a long-played one: real keys (a few dozen pictures), every entry's fill-in
// and colour-class boards saved part-way on some entries (boards as the puzzles store them, quoted
// JSON text), some earlier keys, bests on most entries, and a drawing bank of 40.
LibraryRecord BigLibrary(int entries) {
  std::vector<std::string> keys;
  for (int k = 0; k < 48; ++k) {
    Grid2<int> map;
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 16; ++y)
        map(x, y) = (x * (k + 3) + y * (k % 5 + 1) + x * y) % 7 - 1;
    const EncodedKey made =
        KeyManager::Encode(k % 8, "画" + std::to_string(k), map, 0, KeySeeds{k + 1, 7});
    if (made.status != KeyManager::noError) {
      std::fprintf(stderr, "save bench: picture %d makes no key\n", k);
      std::abort();
    }
    keys.push_back(made.key);
  }
  std::string board = "{\"pieces\":[";
  for (int p = 0; p < 24; ++p)
    board += (p ? "," : "") + std::string("{\"x\":") + std::to_string(p % 16) +
             ",\"y\":" + std::to_string(p / 2) + ",\"r\":" + std::to_string(p % 4) + "}";
  board += "],\"seconds\":95}";
  LibraryRecord data;
  for (int i = 0; i < 40; ++i)
    data.drawData.push_back({"画" + std::to_string(i), {}, keys[i % keys.size()]});
  for (int i = 0; i < entries; ++i) {
    LibraryEntry e;
    e.name = "拼图 " + std::to_string(i);
    e.key = keys[(i * 7) % keys.size()];
    if (i % 10 == 0) e.history = {keys[(i + 1) % keys.size()], keys[(i + 2) % keys.size()]};
    e.fillIn = {i % 5 == 1 ? board : "", (i * 37) % 1000};
    e.colourClass = {i % 7 == 3 ? board : "", (i * 53) % 1001};
    if (i % 4) e.best = {60 + i % 500, 10 + i % 40, i % 12};
    data.entries.push_back(std::move(e));
  }
  return data;
}

// Both writers in every iteration; the time reported is the pair's.
void LibraryFileText(benchmark::State& state) {
  const LibraryRecord data = BigLibrary(static_cast<int>(state.range(0)));
  double tree = 0, stream = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    std::string a = WriteLibraryFileThroughTree(data);
    tree += Seconds(t0);
    t0 = Clock::now();
    std::string b = WriteLibraryFile(data);
    stream += Seconds(t0);
    if (a != b) state.SkipWithError("the writers disagree");
    bytes = b.size();
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["tree_ms"] = tree / n * 1e3;
  state.counters["stream_ms"] = stream / n * 1e3;
  state.counters["tree:stream"] = tree / stream;
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(LibraryFileText)->Arg(5000)->Unit(benchmark::kMillisecond);

// The whole save as the editor's drop makes it: the text, then the durable write into a
// scratch data folder, timed apart.
void LibrarySave(benchmark::State& state) {
  LibraryRecord data = BigLibrary(static_cast<int>(state.range(0)));
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tessera-save-bench-" + std::to_string(getpid()));
  Storage::SetFolder(folder.string() + "/");
  const std::string path = folder.string() + "/KeysData0.json";
  double text = 0, write = 0;
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    const std::string file = data.ToPrettyJson();
    text += Seconds(t0);
    t0 = Clock::now();
    if (!Storage::WriteAllText(path, file)) state.SkipWithError("the save did not reach the disk");
    write += Seconds(t0);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["text_ms"] = text / n * 1e3;
  state.counters["write_ms"] = write / n * 1e3;
  std::filesystem::remove_all(folder);
}
BENCHMARK(LibrarySave)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
