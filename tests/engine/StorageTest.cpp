// Whole-file writes: whatever fails, the old file stays whole, no empty or temporary file is
// left behind, and the caller is told.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// Whether a write's temporary file (under any name) is in the folder.
bool AnyTemporaryFile(const std::string& dir) {
  for (const std::string& n : FolderListing(dir))
    if (Storage::IsTemporaryName(n)) return true;
  return false;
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
      EXPECT_FALSE(AnyTemporaryFile(h.dataDir()));
    }
  }
  ASSERT_TRUE(Storage::WriteAllText(path, "new"));
  EXPECT_EQ(*Storage::ReadAllText(path), "new");
  EXPECT_EQ(FolderListing(h.dataDir()),
            (std::vector<std::string>{"KeysData0.json", Storage::kLockName}));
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
  EXPECT_FALSE(AnyTemporaryFile(h.dataDir()));
  EXPECT_FALSE(Storage::ReadAllText(h.dataDir() + "/missing.json").has_value());
}

TEST(Storage, TemporaryFilesOfAKilledWriteAreRemovedAtStart) {
  Harness h;
  const std::string dir = h.dataDir() + "/";
  std::ofstream(dir + "KeysData0.json") << "{}";
  std::ofstream(dir + "KeysData0.json.tmp") << "{\"drawData\": [";
  std::ofstream(dir + "DrawQualityData0.json.tmp");
  std::ofstream(dir + "KeysData0.json.4242-7.tmp") << "{\"drawData\": [";
  std::ofstream(dir + "KeysData0.json.bad-1") << "kept";
  Storage::SetFolder(h.dataDir());
  EXPECT_EQ(
      FolderListing(h.dataDir()),
      (std::vector<std::string>{"KeysData0.json", "KeysData0.json.bad-1", Storage::kLockName}));
}

// What a second copy of the game, started on a folder the first one holds, got from each
// thing it tried.
struct SecondCopy {
  bool sawItHeld = false;
  bool wrote = false;        // a write of the save file said it reached the disk
  bool moved = false;        // a move in the folder said it worked
  bool wroteBeside = false;  // a write of a file of its own said it reached the disk
  bool tempNamed = false;    // its temporary files are named apart from the first copy's
};

// Runs the second copy in a process of its own on `dir` while this one holds it.
SecondCopy RunSecondCopy(const std::string& dir, const std::string& firstCopysTemporary) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    Storage::SetFolder(dir);
    SecondCopy r;
    r.sawItHeld = Storage::OpenElsewhere();
    r.wrote = Storage::WriteAllText(dir + "/KeysData0.json", "the second copy's drawing");
    r.moved = Storage::Move(dir + "/KeysData0.json", dir + "/KeysData0.json.bad-2");
    r.wroteBeside = Storage::WriteAllText(dir + "/second.json", "x");
    r.tempNamed = Storage::TemporaryPath(dir + "/KeysData0.json") != firstCopysTemporary;
    ssize_t ignored = ::write(pipeFds[1], &r, sizeof r);
    (void)ignored;
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  SecondCopy r;
  const bool got = ::read(pipeFds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(got) << "the second copy did not answer";
  return r;
}

TEST(Storage, ASecondCopyOnTheSameFolderWritesNothing) {
  Harness h;  // the first copy: it holds the folder from its start
  const std::string path = h.dataDir() + "/KeysData0.json";
  ASSERT_TRUE(Storage::WriteAllText(path, "the first copy's library"));
  EXPECT_FALSE(Storage::OpenElsewhere());

  const SecondCopy second = RunSecondCopy(h.dataDir(), Storage::TemporaryPath(path));
  EXPECT_TRUE(second.sawItHeld);
  // Had the second copy's save been acknowledged, the first copy's next save (an import, say)
  // would write its own record over it and lose it without a word.
  EXPECT_FALSE(second.wrote);
  EXPECT_FALSE(second.moved);
  EXPECT_FALSE(second.wroteBeside);
  EXPECT_TRUE(second.tempNamed);
  EXPECT_EQ(*Storage::ReadAllText(path), "the first copy's library");
  EXPECT_EQ(FolderListing(h.dataDir()),
            (std::vector<std::string>{"KeysData0.json", Storage::kLockName}));

  // The first copy writes on, and once it has gone a later copy takes the folder over.
  ASSERT_TRUE(Storage::WriteAllText(path, "the first copy's import"));
  Storage::SetFolder(h.dataDir() + "/elsewhere");
  const SecondCopy later = RunSecondCopy(h.dataDir(), "");
  EXPECT_FALSE(later.sawItHeld);
  EXPECT_TRUE(later.wrote);
  EXPECT_TRUE(later.moved);
  EXPECT_EQ(Storage::ReadAllText(path + ".bad-2").value_or(""), "the second copy's drawing");
}

TEST(Storage, TemporaryNamesAreNeverShared) {
  Harness h;
  const std::string path = h.dataDir() + "/KeysData0.json";
  const std::string a = Storage::TemporaryPath(path), b = Storage::TemporaryPath(path);
  EXPECT_NE(a, b);
  EXPECT_NE(a.find("." + std::to_string(::getpid()) + "-"), std::string::npos) << a;
  EXPECT_TRUE(Storage::IsTemporaryName(fs::path(a).filename().string()));
  EXPECT_FALSE(Storage::IsTemporaryName("KeysData0.json"));
}

}  // namespace
