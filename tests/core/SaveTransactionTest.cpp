// The one save transaction: a change that does not reach the disk leaves memory as it was.
#include <gtest/gtest.h>

#include "core/Records.h"
#include "core/SaveTransaction.h"
#include "engine/Storage.h"
#include "tests/support/Harness.h"

namespace {

TEST(SaveTransaction, AChangeStaysOnlyWhenItReachedTheDiskAndARefusedOneWritesNothing) {
  Harness h;
  LibraryRecord record;
  record.drawData.push_back({"a", {}, "key-a"});
  ASSERT_TRUE(SaveChange(record, [](LibraryRecord& r) { r.drawData[0].name = "b"; }));
  EXPECT_EQ(record.drawData[0].name, "b");
  const std::string saved = h.ReadDataFile("KeysData0.json");
  EXPECT_NE(saved.find("\"b\""), std::string::npos);

  Storage::faults = Storage::Faults{Storage::Step::Write};
  EXPECT_FALSE(SaveChange(record, [](LibraryRecord& r) {
    r.drawData[0].name = "c";
    r.drawData.push_back({"d", {}, "key-d"});
  }));
  Storage::faults = {};
  ASSERT_EQ(record.drawData.size(), 1u);
  EXPECT_EQ(record.drawData[0].name, "b");
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), saved);

  // A change that refuses itself is taken back and nothing is written, even half-done.
  EXPECT_FALSE(SaveChange(record, [](LibraryRecord& r) {
    r.drawData[0].name = "e";
    return false;
  }));
  EXPECT_EQ(record.drawData[0].name, "b");
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), saved);
}

}  // namespace
