// The content cache beside the saves: what it gives back is exactly what drawing gives, and a
// cache that is missing, stale, damaged or unwritable costs only a slow start, never the content.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentCache.h"

namespace fs = std::filesystem;

namespace {

// Loads the content through a cache file and compares the result, sprite by sprite and sample by
// sample, with content drawn without any cache. Each test gets its own empty folder, and Load runs
// the real loading code on the cache path in it. What ContentLoad reports (read from the cache or
// not, the state found, written or not) is checked beside the content itself, because a load that
// falls back to drawing yields the same pixels and would hide a cache that never works.
struct Made {
  std::unique_ptr<SpriteAtlas> atlas = std::make_unique<SpriteAtlas>();
  std::vector<AudioClip> clips;
};

// The content as drawing makes it, once for the whole suite.
const Made& Drawn() {
  // Built on the first call and kept until the program ends; callers get a const reference, so no
  // test can alter the reference copy the others compare with.
  static const Made drawn = [] {
    Made m;
    MakeContent(*m.atlas, m.clips);
    return m;
  }();
  return drawn;
}

// Binary mode keeps the bytes as they are. A file that is empty or cannot be opened reads as an
// empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  // Truncation makes a shorter text replace a longer file completely, and the unnamed stream is
  // closed before the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every sprite's record and the whole sprite region's bytes (pictures and gutters), and every
// clip's samples, the same in both.
void ExpectSameContent(const Made& expected, const Made& actual) {
  const SpriteAtlas& a = *expected.atlas;
  const SpriteAtlas& b = *actual.atlas;
  // The sizes are asserted, not just expected, because the loop indexes both lists by the first
  // one's size. A failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(a.sprites().size(), b.sprites().size());
  for (size_t i = 0; i < a.sprites().size(); ++i) {
    const Sprite& s = *a.sprites()[i];
    const Sprite& t = *b.sprites()[i];
    EXPECT_EQ(s.name, t.name);
    EXPECT_TRUE(s.x == t.x && s.y == t.y && s.w == t.w && s.h == t.h) << s.name;
    EXPECT_TRUE(s.pivot == t.pivot && s.pixelsPerUnit == t.pixelsPerUnit && s.border == t.border &&
                s.uv0 == t.uv0 && s.uv1 == t.uv1)
        << s.name;
  }
  EXPECT_EQ(a.skyline(), b.skyline());
  ASSERT_EQ(a.spriteRows(), b.spriteRows());
  // Four bytes a pixel over full-width rows, and only the rows that hold sprites; the rest of the
  // image is not compared.
  const size_t bytes = static_cast<size_t>(a.spriteRows()) * a.image().width * 4;
  EXPECT_EQ(std::memcmp(a.image().rgba.data(), b.image().rgba.data(), bytes), 0)
      << "the atlas's pixels differ";
  ASSERT_EQ(expected.clips.size(), actual.clips.size());
  for (size_t i = 0; i < expected.clips.size(); ++i) {
    EXPECT_EQ(expected.clips[i].name, actual.clips[i].name);
    EXPECT_EQ(expected.clips[i].sampleRate, actual.clips[i].sampleRate);
    EXPECT_EQ(expected.clips[i].samples, actual.clips[i].samples) << expected.clips[i].name;
  }
}

class ContentCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // The process id keeps test programs running side by side apart, and the counter separates the
    // tests within one process.
    folder_ = fs::temp_directory_path() / ("tessera-content-cache-" + std::to_string(::getpid()) +
                                           "-" + std::to_string(++counter));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    path_ = (folder_ / content_cache::kFileName).string();
  }
  void TearDown() override {
    // The overload with an error code does not throw, so a failed clean-up cannot fail a test.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  ContentLoad Load(Made& into) { return LoadContentInto(path_, *into.atlas, into.clips); }

  fs::path folder_;
  std::string path_;
};

TEST_F(ContentCacheTest, TheCacheGivesBackExactlyTheDrawnPixelsAndSamples) {
  Made first;
  const ContentLoad made = Load(first);
  EXPECT_FALSE(made.fromCache);
  EXPECT_STREQ(made.cache, "missing");
  EXPECT_TRUE(made.cacheWritten);
  ExpectSameContent(Drawn(), first);

  Made second;
  const ContentLoad read = Load(second);
  EXPECT_TRUE(read.fromCache);
  EXPECT_STREQ(read.cache, "restored");
  EXPECT_FALSE(read.cacheWritten) << "a good cache is not written again";
  ExpectSameContent(Drawn(), second);
  // Restored rows are sent to the texture like drawn ones.
  int top = 0, bottom = 0;
  // The dirty range includes both ends: with 100 sprite rows it must be 0 to 99.
  ASSERT_TRUE(second.atlas->TakeDirty(top, bottom));
  EXPECT_EQ(top, 0);
  EXPECT_EQ(bottom, second.atlas->spriteRows() - 1);
}

TEST_F(ContentCacheTest, AMissingStaleOrDamagedCacheIsDrawnAndWrittenAgain) {
  ASSERT_TRUE(content_cache::Store(path_, *Drawn().atlas, Drawn().clips));
  const std::string good = ReadFile(path_);
  // Where the records begin: magic, format, byte order, the stamp's length and the stamp, the
  // three sizes and the hash.
  const size_t records = 8 + 4 + 4 + 4 + content_cache::BuildStamp().size() + 24;
  ASSERT_GT(good.size(), records + 1000);
  // The text is taken by value, so the good bytes stay intact for the next case. XOR with one set
  // bit always changes the byte, whatever it held.
  auto flip = [](std::string bytes, size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
    return bytes;
  };

  struct Case {
    const char* what;
    std::function<void(const std::string& path)> spoil;
    const char* found;
    // Also tells what the second load must do: a cache that was written again is read, one that
    // could not be is drawn once more.
    bool rewritten;
  };
  const std::vector<Case> cases = {
      {"missing", [](const std::string& p) { fs::remove(p); }, "missing", true},
      {"empty", [](const std::string& p) { WriteFile(p, ""); }, "damaged", true},
      {"cut inside the header", [&](const std::string& p) { WriteFile(p, good.substr(0, 10)); },
       "damaged", true},
      {"cut inside the pixels",
       [&](const std::string& p) { WriteFile(p, good.substr(0, good.size() - 100)); }, "damaged",
       true},
      {"a byte too many", [&](const std::string& p) { WriteFile(p, good + "x"); }, "damaged", true},
      {"a sprite record changed",
       [&](const std::string& p) { WriteFile(p, flip(good, records + 40)); }, "damaged", true},
      {"a sample changed",
       [&](const std::string& p) { WriteFile(p, flip(good, records + 300000)); }, "damaged", true},
      {"a pixel changed",
       [&](const std::string& p) { WriteFile(p, flip(good, good.size() - 5000)); }, "damaged",
       true},
      {"the hash changed", [&](const std::string& p) { WriteFile(p, flip(good, records - 1)); },
       "damaged", true},
      {"not a cache at all", [](const std::string& p) { WriteFile(p, "{\"pictures\": []}\n"); },
       "damaged", true},
      {"another format", [&](const std::string& p) { WriteFile(p, flip(good, 8)); }, "stale", true},
      {"another build's",
       [](const std::string& p) {
         // The file is whole and differs only in its stamp, so it must be reported as stale, not
         // damaged.
         ASSERT_TRUE(content_cache::Store(p, *Drawn().atlas, Drawn().clips, "another build"));
       },
       "stale", true},
      // A folder in its place cannot be read or replaced: the content is drawn all the same.
      {"a folder in its place",
       [](const std::string& p) {
         // The file has to go first, since a folder cannot be created over it. The inner folder
         // keeps this one from being empty, so a plain remove or a rename over it fails.
         fs::remove(p);
         fs::create_directories(fs::path(p) / "inside");
       },
       "damaged", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    // Clears whatever the case before left at the path, even a folder with contents, which
    // WriteFile could not open as a file.
    fs::remove_all(path_, ec);
    WriteFile(path_, good);
    c.spoil(path_);

    Made started;
    const ContentLoad load = Load(started);
    EXPECT_FALSE(load.fromCache);
    EXPECT_STREQ(load.cache, c.found);
    EXPECT_EQ(load.cacheWritten, c.rewritten);
    ExpectSameContent(Drawn(), started);

    Made next;
    // A second load proves that the rewritten file is really usable, not merely that a write was
    // reported.
    EXPECT_EQ(Load(next).fromCache, c.rewritten);
    ExpectSameContent(Drawn(), next);
  }
}

}  // namespace
