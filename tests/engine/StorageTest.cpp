// Whole-file writes must never leave a half-written save behind.
#include <gtest/gtest.h>

#include "engine/Storage.h"
#include "tests/support/Harness.h"

TEST(Storage, AnInterruptedWriteLeavesTheOldFileWhole) {
  Harness h;
  const std::string path = h.dataDir() + "/KeysData0.json";
  ASSERT_TRUE(Storage::WriteAllText(path, "old content"));
  for (int step : {1, 2, 3}) {
    Storage::failWriteAtStep = step;
    EXPECT_FALSE(Storage::WriteAllText(path, "new content that never lands")) << step;
    Storage::failWriteAtStep = 0;
    EXPECT_EQ(*Storage::ReadAllText(path), "old content") << step;
  }
  ASSERT_TRUE(Storage::WriteAllText(path, "new"));
  EXPECT_EQ(*Storage::ReadAllText(path), "new");
  EXPECT_FALSE(Storage::ReadAllText(h.dataDir() + "/missing.json").has_value());
}
