// The library list: its lines, stripes and complete marks, selecting and starting with taps, the
// line an import adds, and drags that keep or clear the selection.
#include <gtest/gtest.h>

#include <string>

#include "engine/EventSystem.h"
#include "engine/Game.h"
#include "engine/Resources.h"
#include "engine/ui/ScrollRect.h"
#include "library/LibraryScene.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/LoadScene.h"
#include "scenes/PicturePreview.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/Scratch.h"

namespace {

using namespace libtest;

std::string ActiveScene() {
  return SceneManager::Get().activeScene()->name();
}

Float2 CentreOf(GameObject& o) {
  return o.GetComponent<UI::RectTransform>()->ScreenRect().center();
}

TEST(LibraryList, AnEmptyLibraryShowsNoLines) {
  Harness h;
  OpenLibrary(h, LibraryFile({}));
  EXPECT_TRUE(LineIndices(h).empty());
  EXPECT_TRUE(ActiveSelf("EmptyHint"));
  EXPECT_EQ(h.Get("LibraryCount").GetComponent<UI::Text>()->text, "0 幅");
}

TEST(LibraryList, NewestOnTopInStripesWithCompleteEntriesMarked) {
  Harness h;
  // Complete means both puzzles finished: the fill-in at 520 or more, the colour-class at 1000
  // or more.
  OpenLibrary(h, WithColourClass(LibraryFile(Entries({0, 520, 1000})), {0, 1000, 1010}));
  EXPECT_EQ(LineIndices(h), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(BackgroundOf(h, 2), 2);
  EXPECT_EQ(BackgroundOf(h, 1), 3);
  EXPECT_EQ(BackgroundOf(h, 0), 0);
  EXPECT_EQ(Line(h, 0)->text->text, "E0");
  EXPECT_FALSE(Line(h, 0)->doneMark->activeSelf());
  EXPECT_TRUE(Line(h, 1)->doneMark->activeSelf());
  EXPECT_FALSE(ActiveSelf("EmptyHint"));
}

// Each line shows both puzzles, each on its own scale: the fill-in's 520 is its whole, the
// colour-class board's 10 is a played board with no complete piece. A finished puzzle shows a
// check in place of its figure, with its bar full; only an entry finished in both wears the
// complete look. The first tap's toast tells the same shares.
TEST(LibraryList, EachLineShowsBothPuzzlesOnTheirOwnScales) {
  struct Case {
    int fillIn, colourClass;
    const char* fillInText;  // empty: a check
    const char* colourText;
    float fillInBar, colourBar;  // share of the bar
    bool complete, silhouette;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {0, 0, "0.0%", "0.0%", 0.0f, 0.0f, false, true, "完成度：填补 0.0% · 拼色 0.0%"},
      {286, 10, "55.0%", "0.0%", 0.55f, 0.0f, false, false, "完成度：填补 55.0% · 拼色 0.0%"},
      {1, 11, "0.2%", "0.1%", 0.002f, 0.001f, false, false, "完成度：填补 0.2% · 拼色 0.1%"},
      {519, 999, "99.8%", "98.9%", 0.998f, 0.989f, false, false, "完成度：填补 99.8% · 拼色 98.9%"},
      // A fill-in board finished before this build: its 520 is the whole.
      {520, 0, "", "0.0%", 1.0f, 0.0f, false, false,
       "完成度：填补 <color=#fcc307>100%</color> · 拼色 0.0%"},
      {0, 1010, "0.0%", "", 0.0f, 1.0f, false, false,
       "完成度：填补 0.0% · 拼色 <color=#fcc307>100%</color>"},
      {520, 1000, "", "", 1.0f, 1.0f, true, false,
       "完成度：填补 <color=#fcc307>100%</color> · 拼色 <color=#fcc307>100%</color>"},
      {1000, 1010, "", "", 1.0f, 1.0f, true, false,
       "完成度：填补 <color=#fcc307>100%</color> · 拼色 <color=#fcc307>100%</color>"},
  };
  std::vector<int> fillIn, colourClass;
  for (const Case& c : cases) {
    fillIn.push_back(c.fillIn);
    colourClass.push_back(c.colourClass);
  }
  Harness h;
  OpenLibrary(h, WithColourClass(LibraryFile(Entries(fillIn)), colourClass));
  const int n = static_cast<int>(cases.size());
  for (int i = 0; i < n; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << "fill-in " << c.fillIn << ", colour " << c.colourClass);
    h.Get("JigsawList")
        .GetComponent<UI::ScrollRect>()
        ->SetNormalizedPosition(1.0f - static_cast<float>(n - 1 - i) / (n - 1));
    h.Frame();
    LibraryLine* line = Line(h, i);
    ASSERT_NE(line, nullptr);
    const struct {
      const LibraryLine::Meter& meter;
      const char* name;
      const char* text;
      float bar;
    } meters[] = {{line->fillIn, "FillInProgress", c.fillInText, c.fillInBar},
                  {line->colourClass, "ColourProgress", c.colourText, c.colourBar}};
    for (const auto& m : meters) {
      SCOPED_TRACE(m.name);
      ASSERT_NE(m.meter.root, nullptr);
      EXPECT_EQ(m.meter.root->name, m.name);
      EXPECT_EQ(m.meter.root->transform.parent(), &line->gameObject().transform);
      EXPECT_TRUE(m.meter.root->activeInHierarchy());
      const bool check = std::string(m.text).empty();
      EXPECT_EQ(m.meter.check->activeSelf(), check);
      EXPECT_EQ(m.meter.text->gameObject().activeSelf(), !check);
      if (!check) {
        EXPECT_EQ(m.meter.text->text, m.text);
      }
      EXPECT_EQ(m.meter.face->color, check ? m.meter.finishedFace : m.meter.playingFace);
      EXPECT_EQ(m.meter.fill->gameObject().activeSelf(), m.bar > 0.0f);
      if (m.bar >= 0.1f) {
        EXPECT_NEAR(m.meter.fill->rectTransform()->sizeDelta.x, m.meter.width * m.bar, 0.5f);
      }
    }
    EXPECT_EQ(line->doneMark->activeSelf(), c.complete);
    EXPECT_EQ(BackgroundOf(h, i) >= 2, c.complete);
    EXPECT_EQ(line->picture->silhouette, c.silhouette);
    h.Tap("JigsawLine" + std::to_string(i));
    EXPECT_EQ(DataIndex(), i);
    EXPECT_EQ(ToastText(), c.toast);
  }
}

TEST(LibraryList, ATapSelectsAndShowsProgressAndASecondTapStartsTheFillInPuzzle) {
  Harness h;
  OpenLibrary(h, LibraryFile(Entries({5, 286, 519, 520})));
  struct Case {
    int entry;
    std::string toast;
  };
  for (const Case& c :
       std::vector<Case>{{0, "完成度：填补 1.0% · 拼色 0.0%"},
                         {1, "完成度：填补 55.0% · 拼色 0.0%"},
                         {2, "完成度：填补 99.8% · 拼色 0.0%"},
                         {3, "完成度：填补 <color=#fcc307>100%</color> · 拼色 0.0%"}}) {
    SCOPED_TRACE(c.entry);
    h.Tap("JigsawLine" + std::to_string(c.entry));
    EXPECT_EQ(DataIndex(), c.entry);
    EXPECT_EQ(ToastText(), c.toast);
    // Only the selected line shows selected: stripe 0 in B, stripe 1 in C. Every entry's line is
    // on screen and checked.
    ASSERT_EQ(List(h).lines().size(), 4u);
    for (LibraryLine* line : List(h).lines()) {
      const bool stripe0 = (4 - 1 - line->index) % 2 == 0;
      const Rgba want = line->index != c.entry ? line->nameColour
                        : stripe0              ? line->selectedColour
                                               : line->selectedShadedColour;
      EXPECT_EQ(line->text->color, want) << "line of entry " << line->index;
      EXPECT_EQ(line->highlight->activeSelf(), line->index == c.entry);
    }
  }
  EXPECT_FALSE(LoadScene::Instance->isLoad);
  h.Tap("JigsawLine3");
  EXPECT_TRUE(LoadScene::Instance->isLoad);
  h.Step(kTransition);
  EXPECT_EQ(ActiveScene(), "Pintu");
  EXPECT_EQ(DataIndex(), 3) << "the puzzle opens on the selected entry";
}

TEST(LibraryList, AnImportAddsItsLineOnTopSelectedAndRestripesTheOthers) {
  Harness h;
  OpenLibrary(h, WithColourClass(LibraryFile(Entries({0, 520, 1000})), {0, 1000, 1010}));
  // Scrolled away from the top first: the new line must still come into view.
  List(h).content->anchoredPosition.y = 200.0f;
  h.backend().SetClipboardText(Key(4, "新来的"));
  h.Tap("ImportButton");
  h.Frame();
  EXPECT_EQ(LineIndices(h), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(DataIndex(), 3);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), &Line(h, 3)->gameObject());
  EXPECT_EQ(BackgroundOf(h, 3), 0);
  EXPECT_EQ(BackgroundOf(h, 2), 3);
  EXPECT_EQ(BackgroundOf(h, 1), 2);
  EXPECT_EQ(BackgroundOf(h, 0), 1);
  EXPECT_EQ(Line(h, 3)->text->color, Line(h, 3)->selectedColour);
  EXPECT_FLOAT_EQ(List(h).content->anchoredPosition.y, 0.0f);
  EXPECT_EQ(h.Get("LibraryCount").GetComponent<UI::Text>()->text, "4 幅");

  // The list moving back to its top and growing did not clear the selection; a tap on the new
  // line starts its puzzle.
  h.Step(0.5f);
  EXPECT_EQ(DataIndex(), 3);
  h.Tap("JigsawLine3");
  h.Step(kTransition);
  EXPECT_EQ(ActiveScene(), "Pintu");
}

// A drag that starts on a line and moves the list by `pixels`: slow, and held still before the
// release, so the list does not coast on.
void SlowDrag(Harness& h, Float2 from, float pixels) {
  h.PointerDown(from);
  const int steps = 12;
  for (int i = 1; i <= steps; ++i)
    h.PointerMove(from + Float2(0.0f, pixels * i / steps));
  for (int i = 0; i < 40; ++i)
    h.PointerMove(from + Float2(0.0f, pixels));
  h.PointerUp();
  h.Step(0.5f);
}

TEST(LibraryList, ATinyDragKeepsTheSelectionAndALargerOneClearsIt) {
  struct Case {
    float pixels;
    bool keeps;
  };
  for (const Case& c :
       std::vector<Case>{{16.0f, true}, {90.0f, true}, {160.0f, false}, {400.0f, false}}) {
    SCOPED_TRACE(c.pixels);
    Harness h;
    OpenLibrary(h, LibraryFile(Entries(std::vector<int>(24, 0))));
    UI::ScrollRect& scroll = *h.Get("JigsawList").GetComponent<UI::ScrollRect>();
    h.Tap("JigsawLine22");
    ASSERT_EQ(DataIndex(), 22);
    const float before = scroll.normalizedPosition();
    // Upwards (scrolling down the list), starting on the selected line.
    SlowDrag(h, CentreOf(Line(h, 22)->gameObject()), c.pixels);
    const float moved = before - scroll.normalizedPosition();
    EXPECT_GT(moved, 0.0f) << "the drag moved the list";
    EXPECT_EQ(moved * moved <= 0.001f, c.keeps) << "the case no longer straddles the limit";
    EXPECT_EQ(DataIndex(), c.keeps ? 22 : -1);
    // The line wears what dataIndex says, after the drag took its highlight away.
    EXPECT_EQ(Line(h, 22)->highlight->activeSelf(), c.keeps);
    EXPECT_FALSE(LoadScene::Instance->isLoad) << "a drag never taps";
  }
}

// A long list keeps only the lines in view: wherever it is scrolled to, each line shows the entry
// at its place (name, stripe, mark, the name the replays find it by), the content is as tall as
// every line, and the selection and taps follow the entries rather than the line objects.
TEST(LibraryList, ALongListShowsTheEntriesInViewWhereverItIsScrolled) {
  Harness h;
  constexpr int n = 60;
  std::vector<int> progress(n);
  for (int i = 0; i < n; ++i)
    progress[i] = i % 3 == 0 ? 1000 : 0;
  OpenLibrary(h, WithColourClass(LibraryFile(Entries(progress)), progress));
  UI::ScrollRect& scroll = *h.Get("JigsawList").GetComponent<UI::ScrollRect>();
  const UI::Rect view = h.Get("JigsawList").GetComponent<UI::RectTransform>()->ScreenRect();
  const float lineHeight = Line(h, n - 1)->GetComponent<UI::RectTransform>()->ScreenRect().height;
  h.Tap("JigsawLine" + std::to_string(n - 1));
  ASSERT_EQ(DataIndex(), n - 1);

  const float contentHeight = List(h).content->ScreenRect().height;
  EXPECT_GT(contentHeight, n * lineHeight) << "the content is as tall as every line";

  for (float at : {0.5f, 0.0f, 0.37f, 1.0f}) {
    SCOPED_TRACE(at);
    scroll.SetNormalizedPosition(at);
    h.Frame();
    const std::vector<LibraryLine*> shown = List(h).lines();
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(List(h).content->gameObject().transform.childCount(), 12)
        << "a few line objects, not one per entry";
    for (size_t k = 0; k < shown.size(); ++k) {
      LibraryLine& line = *shown[k];
      const int i = line.index;
      if (k > 0) {
        EXPECT_EQ(i, shown[k - 1]->index - 1) << "top to bottom, newest first";
      }
      EXPECT_EQ(line.gameObject().name, "JigsawLine" + std::to_string(i));
      EXPECT_EQ(line.text->text, "E" + std::to_string(i));
      EXPECT_EQ(BackgroundOf(h, i), (n - 1 - i) % 2 + (i % 3 == 0 ? 2 : 0));
      EXPECT_EQ(line.doneMark->activeSelf(), i % 3 == 0);
      EXPECT_EQ(line.highlight->activeSelf(), i == DataIndex()) << "entry " << i;
      const UI::Rect r = line.GetComponent<UI::RectTransform>()->ScreenRect();
      EXPECT_TRUE(r.yMax() > view.y && r.y < view.yMax()) << "entry " << i << " is in view";
    }
    if (at == 0.0f) {
      EXPECT_EQ(shown.back()->index, 0) << "the oldest entry at the bottom";
    }
    if (at == 1.0f) {
      EXPECT_EQ(shown.front()->index, n - 1) << "the newest entry on top";
    }
  }

  // Halfway down, a tap selects the entry its line shows there, and the second tap starts it.
  scroll.SetNormalizedPosition(0.5f);
  h.Frame();
  LibraryLine& middle = *List(h).lines()[2];
  const int picked = middle.index;
  h.Tap("JigsawLine" + std::to_string(picked));
  EXPECT_EQ(DataIndex(), picked);
  EXPECT_TRUE(Line(h, picked)->highlight->activeSelf());
  h.Tap("JigsawLine" + std::to_string(picked));
  EXPECT_TRUE(LoadScene::Instance->isLoad);
}

TEST(LibraryList, TheBackKeyReturnsToTheMenu) {
  Harness h;
  OpenLibrary(h, LibraryFile(Entries({0})));
  h.Key(KeyCode::Escape);
  h.Step(kTransition);
  EXPECT_EQ(ActiveScene(), "Start");
}

}  // namespace

// A line half hidden under the clipboard card, drawn in software as the screenshots are: the list
// cuts its card along a row of pixels, and below the cut the card is whole, with no row of the
// backdrop showing through where the card's slices meet. Each shift puts the cut at another
// depth into the top line's card, on the 9:16 screen whose list edge falls between pixels.
TEST(LibraryList, ALineCutByTheListsTopEdgeDrawsWithoutAGap) {
  constexpr Int2 kScreen(1080, 1920);
  Harness h(1234, kScreen);
  OpenLibrary(h, LibraryFile(Entries(std::vector<int>(8, 0))));
  SdlBackendOptions o;
  o.headless = true;
  o.windowSize = kScreen;
  o.fontFolderOverride = std::string(TESSERA_BINARY_DIR) + "/fonts/";
  o.dataFolderOverride = ScratchName("tessera-list-cut-data");
  SdlBackend renderer(o);
  ASSERT_TRUE(renderer.Ready());
  const Image& atlas = Resources::Atlas().image();
  renderer.UploadAtlas(atlas, 0, atlas.height - 1);

  const UI::Rect view = h.Get("JigsawList").GetComponent<UI::RectTransform>()->ScreenRect();
  UI::RectTransform& content = *List(h).content;
  // How far the top line's card stands below the list's top edge, in canvas units.
  const LibraryLine& top = *List(h).lines().front();
  const UI::Rect topCard = top.GetComponent<UI::RectTransform>()->ScreenRect();
  const float perUnit = topCard.height / libraryscene::kLineHeight;
  const float below = (view.yMax() - topCard.yMax()) / perUnit;
  const float start = content.anchoredPosition.y;
  for (float depth : {4.3f, 11.7f, 19.4f, 27.1f}) {
    SCOPED_TRACE(testing::Message() << "cut " << depth << " units into the card");
    content.anchoredPosition.y = start + below + depth;
    h.Frame();
    const LibraryLine* cut = nullptr;
    for (LibraryLine* line : List(h).lines()) {
      const UI::Rect r = line->GetComponent<UI::RectTransform>()->ScreenRect();
      if (r.yMax() > view.yMax() && r.y < view.yMax()) cut = line;
    }
    ASSERT_NE(cut, nullptr) << "a line reaches past the list's top edge";
    const UI::Rect card = cut->GetComponent<UI::RectTransform>()->ScreenRect();

    renderer.Draw(Game::Current()->lastFrame());
    Image frame;
    ASSERT_TRUE(renderer.ReadFrame(frame));
    // Rows run down the picture. A column near the card's right end, where nothing else of the
    // line is drawn, from the first row below the cut to above the card's rounded foot.
    const int x = static_cast<int>(card.xMax()) - 24;
    const int first = kScreen.y - static_cast<int>(view.yMax()) + 1;
    const int last = kScreen.y - static_cast<int>(card.y) - 40;
    ASSERT_LT(first, last);
    auto pixel = [&](int y) { return &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4]; };
    const uint8_t* paper = pixel(last);
    for (int y = first; y <= last; ++y)
      for (int c = 0; c < 3; ++c)
        ASSERT_NEAR(pixel(y)[c], paper[c], 3)
            << "row " << y << " of the card, cut at row " << first - 1;
  }
}
