// The colour-class puzzle keeps its own progress in the library record: two lists aligned with
// the library, appended by an import, cleared by a reset, and missing from older files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/PicturePreview.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/SavedLibrary.h"

using namespace libtest;

TEST(ColourLibraryRecord, OlderFilesHaveNoProgressAndImportsAppend) {
  Harness h;
  std::vector<Entry> entries = Entries({300, 1000});
  entries[0].state = "{\"Indexs\":[1]}";
  OpenLibrary(h, LibraryFile(entries));  // written before the lists existed
  EXPECT_EQ(columns::ColourClassStates(Data()), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(columns::ColourClassProgress(Data()), (std::vector<int>{0, 0}));
  EXPECT_EQ(columns::FillInProgress(Data()), (std::vector<int>{300, 1000}));

  h.backend().SetClipboardText(Key(2, "新来的", KeySeeds{91, 5}));
  h.Tap("ImportButton");
  ASSERT_EQ(Data().entries.size(), 3u);
  const auto stored = nlohmann::json::parse(saved::LibraryText(h.dataDir()));
  EXPECT_EQ(stored["jigsawOutlineData"], nlohmann::json::array({"", "", ""}));
  EXPECT_EQ(stored["jigsawCompleteness"], nlohmann::json::array({0, 0, 0}));
}

TEST(ColourLibraryRecord, ListsOfOtherLengthsAreRealignedAndResetClearsBoth) {
  Harness h;
  auto file = nlohmann::ordered_json::parse(LibraryFile(Entries({1010, 40})));
  // One entry too many and one too few: the record keeps one per library entry.
  file["jigsawOutlineData"] = {"{\"isNew\":true}"};
  file["jigsawCompleteness"] = {1010, 500, 77};
  OpenLibrary(h, file.dump());
  EXPECT_EQ(columns::ColourClassStates(Data()), (std::vector<std::string>{"{\"isNew\":true}", ""}));
  EXPECT_EQ(columns::ColourClassProgress(Data()), (std::vector<int>{1010, 500}));
  // Each line shows this puzzle's progress beside the fill-in puzzle's, each on its own scale.
  EXPECT_TRUE(Line(h, 0)->colourClass.check->activeSelf());
  EXPECT_EQ(Line(h, 1)->colourClass.text->text, "49.0%");
  EXPECT_EQ(Line(h, 1)->fillIn.text->text, "7.7%");
  EXPECT_FALSE(Line(h, 1)->picture->silhouette) << "played in this puzzle, so shown";

  h.Tap("JigsawLine0");
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  EXPECT_EQ(Data().entries[0].fillIn.progress, 0);
  EXPECT_EQ(Data().entries[0].colourClass.progress, 0);
  EXPECT_EQ(Data().entries[0].colourClass.state, "");
  EXPECT_EQ(Data().entries[1].colourClass.progress, 500) << "the other entry keeps its progress";
  EXPECT_FALSE(Line(h, 0)->colourClass.check->activeSelf());
  EXPECT_EQ(Line(h, 0)->colourClass.text->text, "0.0%");
  const auto stored = nlohmann::json::parse(saved::LibraryText(h.dataDir()));
  EXPECT_EQ(stored["jigsawCompleteness"], nlohmann::json::array({0, 500}));
  EXPECT_EQ(stored["jigsawOutlineData"], nlohmann::json::array({"", ""})) << "reset clears both";
}
