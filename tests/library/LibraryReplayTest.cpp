// The library from outside: a replay script opens a library of five entries, selects one,
// imports a key and dumps what an outside tool would read. (It takes no screenshot: drawing
// every frame in software would make it the slowest test by far.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/Replay.h"
#include "engine/Json.h"
#include "tests/library/LibraryTestSupport.h"

namespace fs = std::filesystem;

namespace {

using namespace libtest;

const OrderedJson* Object(const OrderedJson& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(LibraryReplay, FiveEntriesOneSelectedThenAnImport) {
  const fs::path dir =
      fs::temp_directory_path() / ("tessera-library-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  std::vector<Entry> entries = Entries({1010, 523, 0, 1000, 87});
  std::ofstream(dir / "data" / "KeysData0.json") << LibraryFile(entries);
  const std::string key = Key(1, "春天的小鸭子", Picture({0, 2, 0, 30}));
  std::ofstream(dir / "script.txt") << "load Library\n"
                                       "wait 0.3\n"
                                       "press JigsawLine3\n"
                                       "wait 0.3\n"
                                       "dump selected.json\n"
                                       "clipboard "
                                    << key
                                    << "\n"
                                       "wait 2.1\n"
                                       "press ImportButton\n"
                                       "wait 0.3\n"
                                       "dump imported.json\n";
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  ReplayOptions options;
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "script.txt").string();
  const int code = RunReplay(options);
  fs::current_path(cwd);
  ASSERT_EQ(code, 0);

  const OrderedJson selected = OrderedJson::parse(std::ifstream(dir / "selected.json"));
  EXPECT_EQ(selected["scene"], "Library");
  ASSERT_NE(Object(selected, "StartButton"), nullptr);
  EXPECT_EQ((*Object(selected, "StartButton"))["interactable"], true);
  EXPECT_EQ((*Object(selected, "ToastText"))["text"], "完成度：<color=#fcc307>100%</color>");

  const OrderedJson imported = OrderedJson::parse(std::ifstream(dir / "imported.json"));
  EXPECT_EQ(imported["KeysData0.json"]["jigsawData"].size(), 6u);
  EXPECT_EQ(imported["KeysData0.json"]["jigsawData"][5]["key"], key);
  EXPECT_EQ((*Object(imported, "ToastText"))["text"],
            "自春日的<color=#F7E98EFF>春天&&</color>加入");
  EXPECT_EQ((*Object(imported, "ClipboardText"))["text"], "「春天的小鸭子」已经在拼图库里了");
  EXPECT_EQ((*Object(imported, "LibraryCount"))["text"], "6 幅");
  fs::remove_all(dir);
}

}  // namespace
