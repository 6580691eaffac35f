// The library from outside: a replay script opens a library of five entries, selects one,
// imports a key and dumps what an outside tool would read. (It takes no screenshot: drawing
// every frame in software would make it the slowest test by far.)
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/ReplayRun.h"

namespace {

using namespace libtest;

TEST(LibraryReplay, FiveEntriesOneSelectedThenAnImport) {
  const std::string library = LibraryFile(Entries({1010, 523, 0, 1000, 87}));
  const std::string key = Key(1, "春天的小鸭子", Picture({0, 2, 0, 30}));
  const ReplayRun run(
      "load Library\n"
      "wait 0.3\n"
      "press JigsawLine3\n"
      "wait 0.3\n"
      "dump selected.json\n"
      "clipboard " +
          key +
          "\n"
          "wait 2.1\n"
          "press ImportButton\n"
          "wait 0.3\n"
          "dump imported.json\n",
      "Boot", {{"KeysData0.json", library}});
  ASSERT_EQ(run.code, 0);

  const OrderedJson selected = run.Dump("selected.json");
  EXPECT_EQ(selected["scene"], "Library");
  ASSERT_NE(ReplayRun::Object(selected, "StartButton"), nullptr);
  EXPECT_EQ((*ReplayRun::Object(selected, "StartButton"))["interactable"], true);
  EXPECT_EQ((*ReplayRun::Object(selected, "ToastText"))["text"],
            "完成度：填补 <color=#fcc307>100%</color> · 拼色 0.0%");

  const OrderedJson imported = run.Dump("imported.json");
  EXPECT_EQ(imported["KeysData0.json"]["jigsawData"].size(), 6u);
  EXPECT_EQ(imported["KeysData0.json"]["jigsawData"][5]["key"], key);
  EXPECT_EQ((*ReplayRun::Object(imported, "ToastText"))["text"],
            "新画「<color=#F7E98EFF>春天的小鸭子</color>」已加入拼图库，用春日色板");
  EXPECT_EQ((*ReplayRun::Object(imported, "ClipboardText"))["text"],
            "「春天的小鸭子」已经在拼图库里了");
  EXPECT_EQ((*ReplayRun::Object(imported, "LibraryCount"))["text"], "6 幅");
}

}  // namespace
