// Whole-file writes: whatever fails, the old file stays whole, no empty or temporary file is
// left behind, and the caller is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Storage.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

struct Fault {
  const char* what;
  Storage::Faults faults;
  // Only a failed flush of the folder comes after the rename: the new text is then in place.
  bool newTextInPlace = false;
};

const Fault kFaults[] = {
    {"creating the temporary file", {Storage::Step::Open}},
    {"writing", {Storage::Step::Write}},
    {"flushing the file", {Storage::Step::Flush}},
    {"closing the file", {Storage::Step::Close}},
    {"renaming", {Storage::Step::Rename}},
    {"flushing the folder", {Storage::Step::FolderFlush}, true},
    {"a full disk", {Storage::Step::None, true}},
    {"a read-only folder", {Storage::Step::None, false, true}},
};

std::vector<std::string> FolderListing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Storage, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothingBehind) {
  Harness h;
  const std::string path = h.dataDir() + "/KeysData0.json";
  for (const bool hadFile : {true, false}) {
    for (const Fault& f : kFaults) {
      SCOPED_TRACE(std::string(f.what) + (hadFile ? ", with a file" : ", first save"));
      fs::remove(path);
      if (hadFile) {
        ASSERT_TRUE(Storage::WriteAllText(path, "old content"));
      }
      Storage::faults = f.faults;
      EXPECT_FALSE(Storage::WriteAllText(path, "new content that may not land"));
      EXPECT_FALSE(Storage::LastError().empty());
      Storage::faults = {};
      const std::string expected = f.newTextInPlace ? "new content that may not land"
                                   : hadFile        ? "old content"
                                                    : "";
      if (expected.empty()) {
        EXPECT_FALSE(Storage::Occupied(path)) << "a first save that failed leaves no file";
      } else {
        EXPECT_EQ(Storage::ReadAllText(path).value_or("<none>"), expected);
      }
      EXPECT_FALSE(Storage::Occupied(Storage::TemporaryPath(path)));
    }
  }
  ASSERT_TRUE(Storage::WriteAllText(path, "new"));
  EXPECT_EQ(*Storage::ReadAllText(path), "new");
  EXPECT_EQ(FolderListing(h.dataDir()), std::vector<std::string>{"KeysData0.json"});
}

TEST(Storage, AFolderAtThePathIsNeitherReadNorWrittenOver) {
  Harness h;
  const std::string path = h.dataDir() + "/KeysData0.json";
  fs::create_directory(path);
  std::ofstream(path + "/inside") << "x";
  EXPECT_FALSE(Storage::Exists(path));
  EXPECT_TRUE(Storage::Occupied(path));
  EXPECT_FALSE(Storage::ReadAllText(path).has_value());
  EXPECT_FALSE(Storage::WriteAllText(path, "text"));
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_TRUE(fs::exists(path + "/inside"));
  EXPECT_FALSE(Storage::Occupied(Storage::TemporaryPath(path)));
  EXPECT_FALSE(Storage::ReadAllText(h.dataDir() + "/missing.json").has_value());
}

TEST(Storage, TemporaryFilesOfAKilledWriteAreRemovedAtStart) {
  Harness h;
  const std::string dir = h.dataDir() + "/";
  std::ofstream(dir + "KeysData0.json") << "{}";
  std::ofstream(dir + "KeysData0.json.tmp") << "{\"drawData\": [";
  std::ofstream(dir + "DrawQualityData0.json.tmp");
  std::ofstream(dir + "KeysData0.json.bad-1") << "kept";
  Storage::SetFolder(h.dataDir());
  EXPECT_EQ(FolderListing(h.dataDir()),
            (std::vector<std::string>{"KeysData0.json", "KeysData0.json.bad-1"}));
}

}  // namespace
