// The library file keeps what it always held: files of every earlier form load, their boards
// move out into board files, and the files together save back what the game always saved, byte
// for byte; older files without the colour-class lists or the bests read as they always did.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/SaveTransaction.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "jigsaw/ColourPuzzle.h"
#include "library/LibraryLine.h"
#include "library/LibraryList.h"
#include "tests/support/Harness.h"
#include "tests/support/ReplayRun.h"
#include "tests/support/SavedLibrary.h"

namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  return ReadTextFile(fs::path(TESSERA_SOURCE_DIR) / "tests/core/fixtures" / name);
}

// Starts a data manager on `file` as the library file, the way the first scene does.
LibraryRecord& LoadLibrary(Harness& h, const std::string& file) {
  h.WriteDataFile("KeysData0.json", file);
  SceneManager::Get().Register(
      "Store", [](Scene& s) { s.CreateObject("DataManager").AddComponent<DataManager>(); });
  h.Load("Store");
  EXPECT_NE(DataManager::Instance, nullptr);
  return *DataManager::Instance->data;
}

// The fixtures were written by the game: six entries (one with earlier keys, fill-in boards,
// colour-class boards, progress and bests of both puzzles) and four drawings (two with earlier
// keys). The older forms are the same library without the bests, and without the colour-class
// lists as well; beside each lies what the game saved after loading it.
TEST(LibraryFile, FilesOfEveryFormLoadAndSaveBackAsTheGameAlwaysWroteThem) {
  const struct {
    const char* file;
    const char* saved;
  } cases[] = {
      {"library.json", "library.json"},
      {"library-before-bests.json", "library-before-bests.saved.json"},
      {"library-one-puzzle.json", "library-one-puzzle.saved.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Harness h;
    LibraryRecord& data = LoadLibrary(h, Fixture(c.file));
    ASSERT_EQ(data.EntryCount(), 6);
    ASSERT_EQ(data.drawData.size(), 4u);
    // Loading moved the boards out into their files; together the files hold what the game
    // always saved from this file, to the byte.
    EXPECT_EQ(nlohmann::json::parse(h.ReadDataFile("KeysData0.json")).count("outlineData"), 0u);
    EXPECT_EQ(saved::LibraryText(h.dataDir()), Fixture(c.saved));
    ASSERT_TRUE(data.Save());
    EXPECT_EQ(saved::LibraryText(h.dataDir()), Fixture(c.saved));
  }
}

// Each list of the file is the right field of the entries: read from the file, and written back
// to the right place when one entry changes.
TEST(LibraryFile, EachListOfTheFileIsOneFieldOfTheEntries) {
  Harness h;
  LibraryRecord& data = LoadLibrary(h, Fixture("library.json"));
  const nlohmann::json file = nlohmann::json::parse(Fixture("library.json"));
  ASSERT_EQ(data.EntryCount(), 6);
  for (int i = 0; i < data.EntryCount(); ++i) {
    SCOPED_TRACE(i);
    const LibraryEntry& e = data.entries[i];
    EXPECT_EQ(e.name, file["jigsawData"][i]["name"]);
    EXPECT_EQ(e.key, file["jigsawData"][i]["key"]);
    EXPECT_EQ(e.history, file["jigsawData"][i]["oldeList"]);
    EXPECT_EQ(e.fillIn.state, file["outlineData"][i]);
    EXPECT_EQ(e.fillIn.progress, file["completeness"][i]);
    EXPECT_EQ(e.colourClass.state, file["jigsawOutlineData"][i]);
    EXPECT_EQ(e.colourClass.progress, file["jigsawCompleteness"][i]);
    EXPECT_EQ(e.best.fillInSeconds, file["bests"][i]["pintuSeconds"]);
    EXPECT_EQ(e.best.colourClassReleases, file["bests"][i]["jigsawReleases"]);
    EXPECT_EQ(e.best.releasesSoFar, file["bests"][i]["jigsawCount"]);
  }
  // The fixture holds what the cases below tell apart.
  EXPECT_EQ(data.entries[2].fillIn.progress, 1000);
  EXPECT_EQ(data.entries[2].best.fillInSeconds, 192);
  EXPECT_EQ(data.entries[1].colourClass.progress, 10);
  EXPECT_EQ(data.entries[1].best.colourClassReleases, 13);
  EXPECT_FALSE(data.entries[5].history.empty());
  EXPECT_NE(data.entries[1].fillIn.state, data.entries[1].colourClass.state);

  // The boards change by moves, the key by a record save.
  ASSERT_TRUE(SaveEntryChange(data, 3, PuzzleKind::FillIn, [](LibraryRecord& r) {
    r.entries[3].fillIn = {"{\"fill\":1}", 104};
  }));
  ASSERT_TRUE(SaveEntryChange(data, 3, PuzzleKind::ColourClass, [](LibraryRecord& r) {
    r.entries[3].colourClass = {"{\"colour\":1}", 33};
    r.entries[3].best.colourClassReleases = 7;
  }));
  ASSERT_TRUE(SaveChange(data, [](LibraryRecord& r) { r.entries[3].AddKey("new-key", "新名字"); }));
  nlohmann::json expected = file;
  expected["outlineData"][3] = "{\"fill\":1}";
  expected["completeness"][3] = 104;
  expected["jigsawOutlineData"][3] = "{\"colour\":1}";
  expected["jigsawCompleteness"][3] = 33;
  expected["bests"][3]["jigsawReleases"] = 7;
  expected["jigsawData"][3]["oldeList"].push_back(file["jigsawData"][3]["key"]);
  expected["jigsawData"][3]["key"] = "new-key";
  expected["jigsawData"][3]["name"] = "新名字";
  EXPECT_EQ(nlohmann::json::parse(saved::LibraryText(h.dataDir())), expected);
}

// A file from the days when both puzzles kept their board in one slot per entry: a colour-class
// board found in the fill-in's slot, with the progress beside it, is read into the colour-class
// puzzle's own slot, which then opens it as it was; the fill-in puzzle starts afresh. Files the
// game saved from such a file before it knew to move the board (both lists, the board still in
// the fill-in's) read the same; a colour-class slot that holds a board of its own keeps it, and
// a fill-in board stays where it is.
TEST(LibraryFile, AColourClassBoardInTheFillInSlotMovesToItsOwn) {
  const nlohmann::ordered_json current = nlohmann::ordered_json::parse(Fixture("library.json"));
  const std::string board = current["jigsawOutlineData"][3];  // a board the game wrote
  const std::string otherBoard = current["jigsawOutlineData"][1];
  const std::string fillInBoard = current["outlineData"][1];

  nlohmann::ordered_json oneSlot =
      nlohmann::ordered_json::parse(Fixture("library-one-puzzle.json"));
  oneSlot["outlineData"][3] = board;
  oneSlot["completeness"][3] = 1010;
  nlohmann::ordered_json savedBefore = current;
  savedBefore["outlineData"][3] = board;
  savedBefore["completeness"][3] = 1010;
  savedBefore["jigsawOutlineData"][3] = "";
  savedBefore["jigsawCompleteness"][3] = 0;
  // Entry 1 keeps its colour-class board; a second one in its fill-in slot is left alone.
  savedBefore["outlineData"][1] = otherBoard;

  const struct {
    const char* form;
    std::string file;
    std::string entry1FillIn;
  } cases[] = {{"one slot", oneSlot.dump(), fillInBoard},
               {"saved from one slot", savedBefore.dump(), otherBoard}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    Harness h;
    LibraryRecord& data = LoadLibrary(h, c.file);
    ASSERT_EQ(data.EntryCount(), 6);
    EXPECT_EQ(data.entries[3].colourClass, (PuzzleProgress{board, 1010}));
    EXPECT_EQ(data.entries[3].fillIn, PuzzleProgress{});
    EXPECT_EQ(data.entries[1].fillIn.state, c.entry1FillIn);
    EXPECT_EQ(data.entries[2].fillIn.progress, 1000) << "a fill-in board keeps its progress";
    EXPECT_FALSE(data.entries[2].fillIn.state.empty());
    ASSERT_TRUE(data.Save());
    const nlohmann::json stored = nlohmann::json::parse(saved::LibraryText(h.dataDir()));
    EXPECT_EQ(stored["jigsawOutlineData"][3], board);
    EXPECT_EQ(stored["jigsawCompleteness"][3], 1010);
    EXPECT_EQ(stored["outlineData"][3], "");
    EXPECT_EQ(stored["completeness"][3], 0);

    // The library shows it as the colour-class puzzle's, finished, and that puzzle opens the
    // board rather than cutting a new one.
    h.Load("Library");
    DataManager::Instance->dataIndex = -1;
    h.Frame();
    LibraryLine* line = h.Get("JigsawList").GetComponent<LibraryList>()->LineOf(3);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->colourClass.check->activeSelf());
    EXPECT_EQ(line->fillIn.text->text, "0.0%");
    DataManager::Instance->dataIndex = 3;
    h.Load("Jigsaw");
    GameObject* puzzle = SceneManager::Get().Find("ColourPuzzle");
    ASSERT_NE(puzzle, nullptr);
    EXPECT_FALSE(puzzle->GetComponent<ColourPuzzle>()->game().fresh);
    EXPECT_EQ(DataManager::Instance->data->entries[3].colourClass.state, board);
  }
}

}  // namespace
