// What saving the library costs at 5000 entries, the save that once took three frames: the
// file's text made through a JSON tree against the streamed text (both in each iteration, so
// the ratio is of the same moment of a shared machine), and the whole save with the durable
// write (temporary file, its flush, the rename and the folder's flush). Then what a move costs
// with 10, 1,000 and 20,000 played entries side by side, and the library's opening with 20,000.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/SceneRig.h"
#include "core/DataManager.h"
#include "core/LibraryFileWriter.h"
#include "core/LibraryStore.h"
#include "core/Records.h"
#include "core/SaveTransaction.h"
#include "engine/Storage.h"
#include "keys/KeyManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

// The calling thread's processor time so far.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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

// A board the size a played fill-in board stores (about 20 KB of quoted JSON text).
std::string PlayedBoard(int seed) {
  std::string board = "{\"isNew\":false,\"Indexs\":[";
  for (int i = 0; i < 240; ++i)
    board += (i ? "," : "") + std::to_string((i * 7 + seed) % 26);
  board += "],\"oldPoss\":[";
  for (int i = 0; i < 240; ++i)
    board += std::string(i ? "," : "") + "{\"x\":" + std::to_string(i % 16) +
             ",\"y\":" + std::to_string((i + seed) % 16) + "}";
  board += "],\"nowPoss\":[";
  for (int i = 0; i < 240; ++i)
    board += std::string(i ? "," : "") + "{\"x\":-100,\"y\":-100,\"z\":0}";
  board += "],\"s\":" + std::to_string(seed % 60) + ",\"m\":1}";
  return board;
}

// A data folder with the library record of `entries` played entries as the game leaves it: the
// record, and both boards of every entry in files of their own (written plainly; only the first
// eight, the ones played, at full size and read into memory, the others short: only their
// presence in the folder matters to what is measured).
struct PlayedFolder {
  std::filesystem::path folder;
  LibraryRecord data;
  PlayedFolder(int entries, const std::string& name) {
    folder = std::filesystem::temp_directory_path() /
             ("tessera-move-bench-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    data = BigLibrary(entries);
    const std::string board = PlayedBoard(1);
    for (int i = 0; i < entries; ++i) {
      LibraryEntry& e = data.entries[static_cast<size_t>(i)];
      e.stateId = i + 1;
      e.fillIn.state = e.colourClass.state = i < 8 ? board : "{\"isNew\":false}";
      for (PuzzleKind which : {PuzzleKind::FillIn, PuzzleKind::ColourClass})
        std::ofstream(folder / library_store::StateFileName(e.stateId, which))
            << library_store::StateText(e, which, 0);
      if (i >= 8) {
        e.fillIn = {"", e.fillIn.progress, false};
        e.colourClass = {"", e.colourClass.progress, false};
      }
    }
    data.nextStateId = entries + 1;
    std::ofstream(folder / "KeysData0.json") << data.ToPrettyJson();
  }
  ~PlayedFolder() { std::filesystem::remove_all(folder); }
};

// One fill-in drop on each of three libraries in every iteration (10, 1,000 and 20,000 played
// entries), each timed apart: its board file and the changes file, written durably. The moves
// go round eight entries, as a player going back and forth between a few puzzles.
void MoveSave(benchmark::State& state) {
  const int sizes[] = {10, 1000, 20000};
  std::vector<std::unique_ptr<PlayedFolder>> folders;
  for (int n : sizes)
    folders.push_back(std::make_unique<PlayedFolder>(n, std::to_string(n)));
  double seconds[3] = {0, 0, 0}, cpu[3] = {0, 0, 0};
  int move = 0;
  const std::string boards[2] = {PlayedBoard(2), PlayedBoard(3)};
  for (auto _ : state) {
    for (size_t f = 0; f < folders.size(); ++f) {
      Storage::SetFolder(folders[f]->folder.string() + "/");
      LibraryRecord& data = folders[f]->data;
      const int index = move % 8;
      const Clock::time_point t0 = Clock::now();
      const double c0 = ThreadSeconds();
      const bool saved = SaveEntryChange(data, index, PuzzleKind::FillIn, [&](LibraryRecord& r) {
        r.entries[static_cast<size_t>(index)].fillIn = {boards[move % 2], 100 + move % 800};
      });
      seconds[f] += Seconds(t0);
      cpu[f] += ThreadSeconds() - c0;
      if (!saved) state.SkipWithError("the move did not reach the disk");
    }
    ++move;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["move10_ms"] = seconds[0] / n * 1e3;
  state.counters["move1000_ms"] = seconds[1] / n * 1e3;
  state.counters["move20000_ms"] = seconds[2] / n * 1e3;
  state.counters["1000:10"] = seconds[1] / seconds[0];
  state.counters["20000:10"] = seconds[2] / seconds[0];
  // The processor's share, without the waits on the disk's flushes.
  state.counters["cpu10_ms"] = cpu[0] / n * 1e3;
  state.counters["cpu1000_ms"] = cpu[1] / n * 1e3;
  state.counters["cpu20000_ms"] = cpu[2] / n * 1e3;
}
BENCHMARK(MoveSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 5000-entry editor save as the game makes it, against a frame's budget: the record
// copied for the transaction, streamed and written durably, with the entries as a start leaves
// them (boards still in their files).
void EditorSave(benchmark::State& state) {
  PlayedFolder played(static_cast<int>(state.range(0)), "editor");
  Storage::SetFolder(played.folder.string() + "/");
  LibraryRecord& data = played.data;
  int n = 0;
  for (auto _ : state) {
    const bool saved = SaveChange(data, [&](LibraryRecord& r) {
      r.drawData[0].AddKey(r.drawData[static_cast<size_t>(1 + n % 30)].key, "画");
    });
    if (!saved) state.SkipWithError("the save did not reach the disk");
    ++n;
  }
}
BENCHMARK(EditorSave)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The library opening with 20,000 played entries: the record read (the changes file laid over
// it, no board read), the library screen built and its first two frames.
void LibraryOpening(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  bench::SceneRig rig;
  rig.Load("Start");
  PlayedFolder played(entries, "opening");
  for (const auto& e : std::filesystem::directory_iterator(played.folder))
    std::filesystem::copy_file(e.path(), rig.dataDir() + "/" + e.path().filename().string(),
                               std::filesystem::copy_options::overwrite_existing);
  for (auto _ : state) {
    LibraryRecord::BuiltIn().ResetToBuiltIn();
    LibraryRecord::BuiltIn().Load();
    rig.Load("Library");
    rig.Frames(2);
    if (LibraryRecord::BuiltIn().EntryCount() != entries) state.SkipWithError("entries lost");
    state.PauseTiming();
    rig.Load("Start");
    state.ResumeTiming();
  }
}
BENCHMARK(LibraryOpening)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
