// What the content costs at start-up: drawing every sprite and synthesising every sound, against
// reading them from the content cache beside the saves (content/ContentCache.h), each into a
// fresh atlas as at a start.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentCache.h"

namespace {

std::string CachePath() {
  static const std::string path = [] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tessera-bench-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / content_cache::kFileName).string();
    SpriteAtlas atlas;
    std::vector<AudioClip> clips;
    MakeContent(atlas, clips);
    if (!content_cache::Store(file, atlas, clips)) return std::string();
    return file;
  }();
  return path;
}

void ContentDrawn(benchmark::State& state) {
  for (auto _ : state) {
    SpriteAtlas atlas;
    std::vector<AudioClip> clips;
    MakeContent(atlas, clips);
    benchmark::DoNotOptimize(atlas.image().rgba.data());
  }
}
BENCHMARK(ContentDrawn)->Unit(benchmark::kMillisecond);

void ContentFromCache(benchmark::State& state) {
  const std::string path = CachePath();
  if (path.empty()) {
    state.SkipWithError("the content cache could not be written");
    return;
  }
  for (auto _ : state) {
    SpriteAtlas atlas;
    std::vector<AudioClip> clips;
    if (content_cache::Restore(path, atlas, clips) != content_cache::Outcome::Restored) {
      state.SkipWithError("the content cache was not read");
      return;
    }
    benchmark::DoNotOptimize(atlas.image().rgba.data());
  }
}
BENCHMARK(ContentFromCache)->Unit(benchmark::kMillisecond);

}  // namespace
