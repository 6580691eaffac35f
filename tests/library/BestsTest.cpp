// Best results per library entry: the better result is kept, a library file from before there
// were bests loads and plays as it did, and the library lines show the bests.
#include "core/PuzzleBest.h"
#include "library/LineBest.h"
#include "tests/library/LibraryTestSupport.h"

namespace {

using namespace libtest;

// Checks the best results first on bare PuzzleBest and LibraryRecord values, then through the
// library screen and its file. A best holds seconds for one puzzle and releases for the other;
// lower is better in both, and -1 means no result yet. Results enter through the Offer methods or
// the puzzlebest functions, which report whether a new best was set. They are saved under "bests",
// one per entry, and the library lines show them on a pill that stays hidden while there are none.
TEST(PuzzleBestTest, KeepsTheFirstAndThenOnlyBetterResults) {
  PuzzleBest b;
  EXPECT_EQ(puzzlebest::LineText(b), "");
  // The rows run in order against the same object. A negative time is refused and leaves -1, 192
  // is taken as the first, 200 is worse, a second 192 is a tie and does not count, 75 is better,
  // and 0 is still a valid time.
  const struct {
    int offered;
    bool kept;
    int best;
  } times[] = {{-5, false, -1},   {192, true, 192}, {200, false, 192},
               {192, false, 192}, {75, true, 75},   {0, true, 0}};
  for (const auto& t : times) {
    EXPECT_EQ(b.OfferFillInSeconds(t.offered), t.kept) << t.offered;
    EXPECT_EQ(b.fillInSeconds, t.best);
  }
  EXPECT_TRUE(b.OfferColourClassReleases(30));
  EXPECT_FALSE(b.OfferColourClassReleases(31));
  EXPECT_TRUE(b.OfferColourClassReleases(12));
  EXPECT_EQ(b.colourClassReleases, 12);

  // Minutes run on past 59 and there is no hours part: 7205 seconds are 120 minutes and 5 seconds.
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {192, "03:12"}, {7205, "120:05"}})
    EXPECT_EQ(puzzlebest::TimeText(seconds), text);
  // The values are seconds, then releases. A part at -1 is left out together with its separator.
  EXPECT_EQ(puzzlebest::LineText(PuzzleBest{192, -1}), "最佳 03:12");
  EXPECT_EQ(puzzlebest::LineText(PuzzleBest{-1, 12}), "最少 12 次");
  EXPECT_EQ(puzzlebest::LineText(PuzzleBest{192, 12}), "最佳 03:12 · 最少 12 次");
  // The last argument says whether this run set the record. If so, the best is not repeated beside
  // an equal time; if not, as with 220 seconds, both are shown.
  EXPECT_EQ(puzzlebest::FillInFinishText(192, PuzzleBest{192, -1}, true), "用时 03:12 · 新纪录！");
  EXPECT_EQ(puzzlebest::FillInFinishText(220, PuzzleBest{192, -1}, false),
            "用时 03:40 · 最佳 03:12");
  EXPECT_EQ(puzzlebest::ColourClassFinishText(20, PuzzleBest{-1, 14}, false),
            "用了 20 次 · 最少 14 次");
}

TEST(PuzzleBestTest, AnOldLibraryFileLoadsAndPlaysWithNoBests) {
  Harness h;
  const std::string file = LibraryFile(Entries({0, 520, 1000}));
  // Guards the test itself: if the helper began to write bests, the file would no longer stand for
  // an old one.
  ASSERT_EQ(file.find("bests"), std::string::npos);
  OpenLibrary(h, file);
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), file) << "loading alone writes nothing";
  EXPECT_EQ(Data().entries.size(), 3u);
  EXPECT_EQ(columns::FillInProgress(Data()), (std::vector<int>{0, 520, 1000}));
  // The missing list is filled with one empty best per entry, so an index valid for the entries is
  // valid for the bests.
  EXPECT_EQ(columns::Bests(Data()), std::vector<PuzzleBest>(3));
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(Line(h, i)->GetComponent<LineBest>()->pill->activeSelf()) << i;
  // The puzzle starts from the line as before.
  h.Tap("JigsawLine1");
  h.Tap("JigsawLine1");
  h.Step(kTransition + 0.5f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), LibraryLine::kPuzzleScene);

  // The next save writes the bests beside the entries, and they read back the same.
  PuzzleBest* best = puzzlebest::For(Data(), 2);
  ASSERT_NE(best, nullptr);
  best->OfferFillInSeconds(100);
  ASSERT_TRUE(Data().Save());
  const auto saved = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
  EXPECT_EQ(saved["bests"][2]["pintuSeconds"], 100);
  // An entry without a result is written as -1 and not left out, which keeps the list in step with
  // the entries.
  EXPECT_EQ(saved["bests"][0]["pintuSeconds"], -1);
  LibraryRecord reread;
  ASSERT_TRUE(reread.OverwriteFromJson(h.ReadDataFile("KeysData0.json"), nullptr));
  EXPECT_EQ(columns::Bests(reread), columns::Bests(Data()));
  EXPECT_EQ(columns::Pictures(reread), columns::Pictures(Data()));
}

TEST(PuzzleBestTest, LinesShowTheBestsAResetKeepsThemAndARenewalClearsThem) {
  Harness h;
  nlohmann::ordered_json file = nlohmann::ordered_json::parse(LibraryFile(Entries({520, 0})));
  // A list shorter than the library: the entry past its end has no best.
  file["bests"] = {{{"pintuSeconds", 192}, {"jigsawReleases", 14}}};
  OpenLibrary(h, file.dump());
  // The file held one best for two entries, and loading filled up the second.
  ASSERT_EQ(columns::Bests(Data()).size(), 2u);
  LineBest& first = *Line(h, 0)->GetComponent<LineBest>();
  EXPECT_TRUE(first.pill->activeSelf());
  EXPECT_EQ(first.text->text, "最佳 03:12\n最少 14 次");
  EXPECT_FALSE(Line(h, 1)->GetComponent<LineBest>()->pill->activeSelf());

  // The selected line's "tap again" hint takes the pill's place.
  h.Tap("JigsawLine0");
  h.Frame();
  EXPECT_FALSE(first.pill->activeSelf());

  // The first pair of taps resets and puts the button in renew mode; the second pair, with a key
  // on the clipboard, renews.
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  EXPECT_EQ(Data().entries[0].fillIn.progress, 0);
  EXPECT_EQ(Data().entries[0].best, (PuzzleBest{192, 14}));

  h.backend().SetClipboardText(Key(2, "新的画", Picture({5, 5}), KeySeeds{40, 9}));
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  ASSERT_EQ(Data().entries[0].name, "新的画");
  // The new key brings another picture, so results made on the old one no longer apply.
  EXPECT_EQ(Data().entries[0].best, PuzzleBest());
  const auto saved = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
  EXPECT_EQ(saved["bests"][0]["pintuSeconds"], -1);
  // Loading the library again shows that the cleared best also holds on screen. The line is looked
  // up anew because the earlier reference belongs to the previous scene.
  h.Load("Library");
  EXPECT_FALSE(Line(h, 0)->GetComponent<LineBest>()->pill->activeSelf());
}

}  // namespace

namespace {

TEST(PuzzleBestTest, TheColourClassBoardCountsReleasesFromAFreshBoardToItsFirstHundred) {
  LibraryRecord data;
  data.entries.resize(2);
  using puzzlebest::ColourClassReleased;
  // The last argument marks a fresh board and sets the count back to zero. The calls below then
  // pass progress before and after each release: 0 to 300, 300 to 900 and 900 to 1000 make three,
  // and only the one that reaches 1000 can set a best.
  puzzlebest::ColourClassStarted(data, 1, true);
  EXPECT_FALSE(ColourClassReleased(data, 1, 0, 300));
  EXPECT_FALSE(ColourClassReleased(data, 1, 300, 900));
  // A later visit to the same board goes on counting.
  puzzlebest::ColourClassStarted(data, 1, false);
  EXPECT_TRUE(ColourClassReleased(data, 1, 900, 1000));
  EXPECT_EQ(data.entries[1].best.colourClassReleases, 3);
  // Releases past 100 % change nothing.
  EXPECT_FALSE(ColourClassReleased(data, 1, 1000, 1010));
  EXPECT_EQ(data.entries[1].best.colourClassReleases, 3);
  // A worse run keeps the best, a better one replaces it.
  puzzlebest::ColourClassStarted(data, 1, true);
  // Releases that gain nothing count too. Four of them and the finishing one make five, which does
  // not beat three.
  for (int i = 0; i < 4; ++i)
    ColourClassReleased(data, 1, 0, 0);
  EXPECT_FALSE(ColourClassReleased(data, 1, 0, 1000));
  // Starting fresh drops the five releases of the last run, so a single one from 0 to 1000
  // finishes with a count of 1.
  puzzlebest::ColourClassStarted(data, 1, true);
  EXPECT_TRUE(ColourClassReleased(data, 1, 0, 1000));
  EXPECT_EQ(data.entries[1].best.colourClassReleases, 1);
  EXPECT_EQ(data.entries[0].best, PuzzleBest()) << "other entries are untouched";
  EXPECT_FALSE(ColourClassReleased(data, 2, 0, 1000)) << "no such entry";

  // The first time is taken, 201 is worse than 200, and 199 replaces it.
  EXPECT_TRUE(puzzlebest::FillInFinished(data, 0, 200));
  EXPECT_FALSE(puzzlebest::FillInFinished(data, 0, 201));
  EXPECT_TRUE(puzzlebest::FillInFinished(data, 0, 199));
  EXPECT_EQ(data.entries[0].best.fillInSeconds, 199);
}

}  // namespace
