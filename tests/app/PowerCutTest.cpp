// The simulated power cut: what was flushed stays, what was not may be dropped, torn or kept.
// A write that said it reached the disk survives a cut after any of its steps, and a write
// that renames before it flushes would be caught.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "app/PowerCut.h"
#include "engine/Storage.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string l; std::getline(in, l);)
    lines.push_back(l);
  return lines;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines, size_t count) {
  std::ofstream out(path, std::ios::trunc);
  for (size_t i = 0; i < count && i < lines.size(); ++i)
    out << lines[i] << "\n";
}

// What the save file holds after a cut ("<none>" when it is gone).
std::string After(const std::string& dir, const std::string& log, uint32_t seed) {
  std::string report;
  EXPECT_TRUE(PowerCut::Cut(dir, log, seed, &report));
  std::ifstream in(dir + "/KeysData0.json", std::ios::binary);
  if (!in) return "<none>";
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PowerCut, AnAcknowledgedWriteSurvivesACutAfterAnyStep) {
  Harness h;
  const std::string path = h.dataDir() + "/KeysData0.json";
  const std::string log = h.dataDir() + "-power";
  for (const bool hadFile : {true, false}) {
    SCOPED_TRACE(hadFile ? "over an older file" : "the first save");
    fs::remove(path);
    if (hadFile) {
      ASSERT_TRUE(Storage::WriteAllText(path, "the older library"));
    }
    ASSERT_TRUE(Storage::StartPowerLog(log, h.dataDir()));
    const std::string text(3000, 'n');
    ASSERT_TRUE(Storage::WriteAllText(path, text));
    Storage::StopPowerLog();
    const std::vector<std::string> steps = Lines(log + "/log");
    ASSERT_EQ(steps.size(), 5u) << "made, text, flushed, renamed, folder flushed";

    // A cut after each step (as if the game was killed there, and the power then failed).
    std::set<std::string> seen;
    for (size_t k = 0; k <= steps.size(); ++k) {
      WriteLines(log + "/log", steps, k);
      for (uint32_t seed = 1; seed <= 24; ++seed) {
        const std::string got = After(h.dataDir(), log, seed);
        seen.insert(got);
        if (k == steps.size()) {
          EXPECT_EQ(got, text) << "the acknowledged write was lost, seed " << seed;
        } else {
          EXPECT_TRUE(got == text || got == (hadFile ? "the older library" : "<none>"))
              << "after step " << k << ", seed " << seed << ": " << got.size() << " bytes";
        }
      }
    }
    // The cut really drops what was not flushed: both outcomes turn up.
    EXPECT_EQ(seen.size(), 2u);
  }
  fs::remove_all(log);
}

TEST(PowerCut, ARenameBeforeTheFlushIsCaught) {
  // A write that skips the flush of its file: the rename can reach the disk before the text.
  Harness h;
  const std::string dir = h.dataDir();
  const std::string log = dir + "-power";
  ASSERT_TRUE(Storage::StartPowerLog(log, dir));
  Storage::StopPowerLog();
  {
    std::ofstream(log + "/blob-1") << std::string(2000, 'x');
    std::ofstream steps(log + "/log");
    const std::string tmp = dir + "/KeysData0.json.1-1.tmp";
    steps << "create\t" << tmp << "\t\n"
          << "data\t" << tmp << "\tblob-1\n"
          << "rename\t" << tmp << "\t" << dir << "/KeysData0.json\n"
          << "dirsync\t" << dir << "/\t\n";
  }
  std::set<size_t> sizes;
  for (uint32_t seed = 1; seed <= 24; ++seed)
    sizes.insert(After(dir, log, seed).size());
  EXPECT_TRUE(sizes.count(2000)) << "sometimes the text lands";
  EXPECT_GT(sizes.size(), 1u) << "and sometimes it is dropped or torn";
  fs::remove_all(log);
}

}  // namespace
