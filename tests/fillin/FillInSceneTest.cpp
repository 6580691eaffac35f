// The fill-in screen from start to leave: a new entry stored at once, a stored board shown as it
// was, the closing sequence of an ended game, what a damaged slot or key leads to, and the clock
// and completeness on the status label.
#include <gtest/gtest.h>

#include <string>

#include "core/ShowTip.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "fillin/FillInSounds.h"
#include "fillin/StatusLabel.h"
#include "scenes/LoadScene.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

std::string Status(Harness& h) {
  return h.Get("StatusLabel").GetComponent<UI::Text>()->text;
}
std::string SceneName() {
  Scene* s = SceneManager::Get().activeScene();
  return s ? s->name() : "";
}

TEST(FillInScene, NewEntryIsStoredAtOnceAndComesBackTheSame) {
  Harness h;
  Open(h, LibraryFile(Key(), ""));
  const nlohmann::json st = StoredState(h);
  ASSERT_TRUE(st.is_object());
  EXPECT_EQ(st["isNew"], true);
  EXPECT_EQ(st["pintuEnd"], false);
  EXPECT_EQ(st["findCnt"], 0);
  EXPECT_EQ(st["s"], 0);
  EXPECT_EQ(st["m"], 0);
  EXPECT_EQ(st["blockMap"].size(), 256u);
  const size_t pieces = st["Indexs"].size();
  EXPECT_GT(pieces, 0u);
  EXPECT_LE(pieces, 119u);
  std::string why;
  EXPECT_TRUE(ReadFillInGame(st.dump(), PieceCatalogue::BuiltIn(), &why)) << why;
  // A piece is in play, entered at depth 6 over (3..12, 3..12).
  const Float3 at = InPlay().transform().position();
  EXPECT_EQ(at.z, 6.0f);
  EXPECT_TRUE(at.x >= 3 && at.x <= 12 && at.y >= 3 && at.y <= 12);

  // Back to the library (the back key presses the back button) and in again: the same board.
  const std::vector<int> shapes = Board().shapes;
  const std::vector<Int2> homes = Board().homes;
  h.Key(KeyCode::Escape);
  h.Step(1.0f);
  EXPECT_EQ(SceneName(), "Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Pintu");
  EXPECT_EQ(Board().shapes, shapes);
  EXPECT_EQ(Board().homes, homes);
  EXPECT_FALSE(Controller().game().freshBoard);
  EXPECT_EQ(InPlay().index, 0);
}

TEST(FillInScene, StoredBoardStandsAsItWasSaved) {
  fillin::Board b = MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kSquare, {4, 6}}});
  Place(b, 1, {4, 4});  // the second domino on the first one's home
  Harness h;
  Open(h, LibraryFile(Key(), State(b, 1, 12, 2), 173));
  const BoardColours& colors = Colours();
  EXPECT_EQ(h.Get("Piece1").transform.position(), Float3(4, 4, 0));
  EXPECT_EQ(h.Get("Piece1").GetComponent<FillInPiece>()->Look()->color, colors.placed);
  // Piece 0 came into play (the lowest unplaced); piece 2 waits off the board.
  EXPECT_EQ(Controller().inPlay()->index, 0);
  EXPECT_EQ(h.Get("Piece2").transform.position(), Float3(-100, -100, 0));
  EXPECT_EQ(h.Get("Piece2").GetComponent<FillInPiece>()->Look()->color, colors.waiting);
  // The stored time shows from the first frame.
  // 173 of the fill-in's whole of 520.
  EXPECT_EQ(Status(h), "33.3%|02:12");
}

TEST(FillInScene, EndedGameRevealsThePictureAndEndsOnTheCardWithoutSaving) {
  fillin::Board b = MakeBoard({{kDomino, {4, 4}}, {kMono, {9, 9}}});
  Place(b, 0, {4, 4});
  Place(b, 1, {9, 9});
  Harness h;
  Open(h, LibraryFile(Key(), State(b, 0, 5, 1), 520));
  const auto files = saved::LibraryFiles(h.dataDir());  // as the start left them
  EXPECT_EQ(Controller().inPlay(), nullptr);
  EXPECT_TRUE(Controller().game().Ended());
  EXPECT_EQ(Harness::LogCount("拼图结束"), 1);
  AudioSource& source = *Part<FillInSounds>("FillIn").source;
  const BoardColours& colours = Colours();
  SpriteRenderer& cell =
      *h.Get("Piece0").GetComponent<FillInPiece>()->cells[0]->GetComponent<SpriteRenderer>();
  const Rgba picture = colours.picture[fillin::Cell(Int2(4, 4))];
  EXPECT_EQ(cell.color, colours.Shown(4, 4)) << "the board's dimmed look until the reveal";
  h.Step(0.55f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(SceneManager::Get().Find("FinishCard"), nullptr);
  h.Step(0.1f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(source.clip, Part<FillInSounds>("FillIn").finish);
  h.Step(1.3f);  // 1.95 s: the picture stands clean, the outlines and seams are gone
  EXPECT_EQ(cell.color, picture);
  EXPECT_EQ(h.Get("Piece0").GetComponent<FillInPiece>()->Look()->color.a, 0.0f);
  EXPECT_EQ(h.Get("Grid").GetComponent<SpriteRenderer>()->color.a, 0.0f);
  EXPECT_EQ(SceneManager::Get().Find("FinishCard"), nullptr);
  h.Step(0.2f);  // 2.15 s: the card, with the picture's name and this run's time
  ASSERT_NE(SceneManager::Get().Find("FinishCard"), nullptr);
  EXPECT_EQ(h.Get("FinishName").GetComponent<UI::Text>()->text, "小花园");
  EXPECT_EQ(h.Get("RunFigure").GetComponent<UI::Text>()->text, "01:05");
  EXPECT_EQ(h.Get("BestFigure").GetComponent<UI::Text>()->text, "--:--");
  EXPECT_EQ(SceneManager::Get().Find("NewBest"), nullptr) << "no new best on a replayed end";
  // It stays until the player chooses; the clock stopped with the game, and nothing was written.
  h.Step(5.0f);
  EXPECT_NE(SceneManager::Get().Find("FinishCard"), nullptr);
  EXPECT_EQ(SceneName(), "Pintu");
  EXPECT_EQ(Status(h), h.Get("StatusLabel").GetComponent<StatusLabel>()->fullText + "|01:05");
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files);
}

TEST(FillInScene, ASlotThatIsNoBoardStartsAFreshOneAndKeepsTheRest) {
  for (const std::string& bad :
       {std::string(R"({"isNew":false,"tetrisNumbers":[1,2],"score":40})"),
        std::string(R"({"isNew":false,"Indexs":[0],"oldPoss":[{"x":99,"y":0}],"isDowns":[false],)"
                    R"("nowPoss":[{"x":-100,"y":-100,"z":0}],"blockMap":[],"pintuEnd":false})")}) {
    Harness h;
    Open(h, LibraryFile(Key(), bad, 40));
    EXPECT_TRUE(Controller().game().freshBoard) << bad;
    EXPECT_FALSE(Board().shapes.empty());
    const nlohmann::json file = Saved(h);
    EXPECT_EQ(file["jigsawData"][0]["key"], Key());
    EXPECT_EQ(file["completeness"][0], 40);
    EXPECT_EQ(StoredState(h)["isNew"], true);
    bool logged = false;
    for (const auto& l : Log::Lines())
      logged = logged || (l.error && l.text.find("is not a fill-in board") != std::string::npos);
    EXPECT_TRUE(logged);
  }
}

TEST(FillInScene, AnEntryThatGivesNoPictureLeadsBackToTheLibrary) {
  const std::string key = Key();
  // Half of the key, cut between two characters.
  size_t half = key.size() / 2;
  while ((static_cast<unsigned char>(key[half]) & 0xC0) == 0x80)
    --half;
  struct Case {
    const char* what;
    std::string key;
    std::string toast;
  };
  const std::vector<Case> cases = {
      {"a damaged key", key.substr(0, half), ""},
      {"a palette this game lacks", Key(200), "游戏版本低于对方"},
  };
  for (const Case& c : cases) {
    Harness h;
    const std::string file = LibraryFile(c.key, "", 0);
    Open(h, file);
    EXPECT_TRUE(BoardView().pieces().empty()) << c.what;
    ASSERT_NE(ShowTip::Instance, nullptr);
    const std::string shown = ShowTip::Instance->text->text;
    EXPECT_FALSE(shown.empty()) << c.what;
    if (!c.toast.empty()) {
      EXPECT_EQ(shown, c.toast);
    }
    h.Step(3.0f);
    EXPECT_EQ(SceneName(), "Library") << c.what;
    EXPECT_EQ(h.ReadDataFile("KeysData0.json"), file) << c.what;
    EXPECT_EQ(saved::LibraryFiles(h.dataDir()).size(), 1u) << c.what << ": no board file either";
  }
}

TEST(FillInScene, ClockAndCompletenessOnTheLabel) {
  const fillin::Board b = MakeBoard({{kDomino, {4, 4}}, {kMono, {9, 9}}});
  {
    Harness h;
    Open(h, LibraryFile(Key(), State(b, 0, 58, 0), 7));
    EXPECT_EQ(Status(h), "1.3%|00:58");
    h.Step(1.02f);
    EXPECT_EQ(Status(h), "1.3%|00:59");
    h.Step(1.0f);
    EXPECT_EQ(Status(h), "1.3%|01:00");
  }
  {
    Harness h;
    Open(h, LibraryFile(Key(), State(b, 0, 59, 99), 0));
    h.Step(1.02f);
    EXPECT_EQ(Status(h), "0.0%|100:00");
  }
  {
    // Left by the other puzzle: the max label from the first frame, and a drop never lowers it.
    Harness h;
    Open(h, LibraryFile(Key(), State(b), 1000));
    const std::string max = h.Get("StatusLabel").GetComponent<StatusLabel>()->fullText;
    EXPECT_EQ(Status(h), max + "|00:00");
    WalkTo(h, Board().homes[InPlay().index]);
    Drop(h);
    EXPECT_EQ(StoredCompleteness(h), 1000);
    EXPECT_EQ(Status(h).substr(0, max.size()), max);
  }
}

}  // namespace
