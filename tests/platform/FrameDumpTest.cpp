// The frame probe's two halves: a frame of the game written out as the SDL backend draws it and
// read back by the bare program exactly as it was, a damaged dump refused rather than drawn,
// and a probed run drawing every frame it times, a still one included.
#include "platform/sdl/FrameDump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/Game.h"
#include "engine/Resources.h"
#include "tests/support/Harness.h"
#include "tests/support/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

fs::path ScratchFolder(const char* name) {
  const fs::path dir = fs::temp_directory_path() / (std::string("tessera-frame-dump-") + name +
                                                    "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}

void ExpectSameFrame(const FrameDump& d, const RenderList& list, const Image& atlas, Int2 size) {
  EXPECT_EQ(d.size, size);
  EXPECT_EQ(d.clear[0], ColorByte(list.clearColor.r));
  EXPECT_EQ(d.clear[3], ColorByte(list.clearColor.a));
  ASSERT_EQ(d.vertices.size(), list.vertices.size());
  EXPECT_EQ(
      std::memcmp(d.vertices.data(), list.vertices.data(), list.vertices.size() * sizeof(Vertex)),
      0);
  EXPECT_EQ(d.indices, list.indices);
  ASSERT_EQ(d.batches.size(), list.batches.size());
  for (size_t i = 0; i < d.batches.size(); ++i) {
    EXPECT_EQ(d.batches[i].blend, list.batches[i].blend);
    EXPECT_EQ(d.batches[i].vertexStart, list.batches[i].vertexStart);
    EXPECT_EQ(d.batches[i].vertexCount, list.batches[i].vertexCount);
    EXPECT_EQ(d.batches[i].indexStart, list.batches[i].indexStart);
    EXPECT_EQ(d.batches[i].indexCount, list.batches[i].indexCount);
  }
  EXPECT_EQ(d.atlas.width, atlas.width);
  EXPECT_EQ(d.atlas.height, atlas.height);
  EXPECT_TRUE(d.atlas.rgba == atlas.rgba);
}

TEST(FrameDump, AFrameOfTheGameComesBackAsItWasDrawn) {
  // The menu: an opaque backdrop, blended widgets and additive sparkles, so several batches.
  Harness h(5, Int2(540, 1080));
  h.Load("Start");
  h.Step(1.0f);
  const RenderList& frame = h.game().lastFrame();
  ASSERT_GT(frame.batches.size(), 1u);
  const fs::path dir = ScratchFolder("menu");
  std::string why;
  ASSERT_TRUE(
      WriteFrameDump(dir.string(), frame, Resources::Atlas().image(), Int2(540, 1080), &why))
      << why;
  FrameDump read;
  ASSERT_TRUE(ReadFrameDump(dir.string(), read, &why)) << why;
  ExpectSameFrame(read, frame, Resources::Atlas().image(), Int2(540, 1080));
  fs::remove_all(dir);
}

TEST(FrameDump, ADamagedDumpIsRefused) {
  Harness h(5, Int2(540, 1080));
  h.Load("Start");
  h.Step(0.5f);
  const struct {
    const char* what;
    std::function<void(const fs::path&)> damage;
  } cases[] = {
      {"vertices cut short", [](const fs::path& d) { fs::resize_file(d / "vertices.bin", 40); }},
      {"indices missing", [](const fs::path& d) { fs::remove(d / "indices.bin"); }},
      {"no atlas", [](const fs::path& d) { std::ofstream(d / "atlas.png") << "not a picture"; }},
      {"a batch past the end",
       [](const fs::path& d) {
         std::ofstream(d / "frame.txt", std::ios::app) << "batch alpha 0 4 999999 6\n";
       }},
      {"an unknown blend",
       [](const fs::path& d) {
         std::ofstream(d / "frame.txt", std::ios::app) << "batch glow 0 4 0 6\n";
       }},
      {"no counts", [](const fs::path& d) { std::ofstream(d / "frame.txt") << "size 540 1080\n"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = ScratchFolder("damaged");
    std::string why;
    ASSERT_TRUE(WriteFrameDump(dir.string(), h.game().lastFrame(), Resources::Atlas().image(),
                               Int2(540, 1080), &why));
    FrameDump read;
    ASSERT_TRUE(ReadFrameDump(dir.string(), read, &why)) << "whole, it reads: " << why;
    c.damage(dir);
    why.clear();
    EXPECT_FALSE(ReadFrameDump(dir.string(), read, &why));
    EXPECT_FALSE(why.empty());
    fs::remove_all(dir);
  }
}

TEST(FrameDump, AProbedFrameIsDrawnEvenWhenItIsTheOneOnScreen) {
  // The editor on a new picture has no ambient motion: its frames are kept, as the same as the
  // one on screen, until the probe asks for every frame to be drawn.
  Harness h(5, Int2(540, 1080));
  h.backend().drawEveryFrame = false;
  h.Load("Draw");
  h.Step(1.0f);
  const int drawn = h.backend().DrawCount();
  const int64_t kept = h.game().keptFrames();
  h.Frames(30);
  EXPECT_EQ(h.game().keptFrames() - kept, 30);
  EXPECT_EQ(h.backend().DrawCount(), drawn);
  h.game().keepSameFrames = false;
  h.Frames(30);
  EXPECT_EQ(h.game().keptFrames() - kept, 30);
  EXPECT_EQ(h.backend().DrawCount() - drawn, 30);
}

TEST(FrameDump, AReplayTimesItsFramesAndDumpsTheLast) {
  ReplayRun run("probe-start\nwait 0.5\nprobe-stop\ndump-frame frame\n", "Start");
  ASSERT_EQ(run.code, 0) << run.errors;
  FrameDump read;
  std::string why;
  ASSERT_TRUE(ReadFrameDump((run.dir / "frame").string(), read, &why)) << why;
  EXPECT_FALSE(read.vertices.empty());
  EXPECT_EQ(read.size, Int2(1080, 2160));

  ReplayRun unstarted("wait 0.1\nprobe-stop\n", "Start");
  EXPECT_EQ(unstarted.code, 1);
  EXPECT_EQ(unstarted.errors.rfind("line 2: ", 0), 0u) << unstarted.errors;
}

}  // namespace
