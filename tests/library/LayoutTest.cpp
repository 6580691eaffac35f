// The library's layout on every phone shape: the list's lines, the clipboard card and the action
// bar stand in one column, so their edges line up, and a wide window shows that column centred.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "tests/library/LibraryTestSupport.h"

namespace {

using namespace libtest;

UI::Rect ScreenRectOf(GameObject& o) {
  return o.GetComponent<UI::RectTransform>()->ScreenRect();
}

TEST(LibraryLayout, LinesCardAndButtonRowShareOneCentredColumnOnEveryShape) {
  // A full library of names at the length limit, wide letters and wide characters.
  std::vector<Entry> entries;
  for (int i = 0; i < 22; ++i) {
    const std::string name = i % 2 ? "WWWWWWWWWWWW" : "春天的小鸭子在河边游泳啊";
    entries.push_back({name, Key(1, name, KeySeeds{i + 1, 3}), (i * 97) % 1011, "", {}});
  }
  const std::string file = LibraryFile(entries);
  for (Int2 screen : {Int2(1080, 2520), Int2(900, 2100), Int2(1080, 1920), Int2(1080, 1440),
                      Int2(1200, 1600), Int2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Harness h(1, screen);
    OpenLibrary(h, file);
    const UI::Rect card = ScreenRectOf(h.Get("ClipboardCard"));
    const UI::Rect left = ScreenRectOf(h.Get("ResetButton"));
    const UI::Rect right = ScreenRectOf(h.Get("StartJigsawButton"));
    EXPECT_NEAR(card.center().x, screen.x * 0.5f, 1.0f);
    EXPECT_NEAR(left.x, card.x, 1.0f);
    EXPECT_NEAR(right.xMax(), card.xMax(), 1.0f);
    ASSERT_GE(List(h).lines().size(), 3u);
    for (LibraryLine* line : List(h).lines()) {
      SCOPED_TRACE(line->index);
      const UI::Rect r = ScreenRectOf(line->gameObject());
      EXPECT_NEAR(r.x, card.x, 1.0f);
      EXPECT_NEAR(r.xMax(), card.xMax(), 1.0f);
      // A long name is fitted into its box, whatever the screen's pixel size.
      const UI::RectTransform& box =
          *line->text->transform().parent()->gameObject().GetComponent<UI::RectTransform>();
      EXPECT_LE(line->text->preferredWidth(), box.rect().width + 0.5f);
    }
  }
}

// Every shown line's name inside its box, and the start of the entry's own name.
void ExpectNamesFitted(Harness& h) {
  const std::vector<LibraryLine*>& lines = List(h).lines();
  ASSERT_GE(lines.size(), 3u);
  for (LibraryLine* line : lines) {
    SCOPED_TRACE(line->index);
    UI::Text& label = *line->text;
    EXPECT_LE(label.preferredWidth(), label.rectTransform()->rect().width + 0.5f);
    std::string shown = label.text;
    const std::string dots = "…";
    if (shown.size() >= dots.size() && shown.ends_with(dots))
      shown.resize(shown.size() - dots.size());
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(Data().entries[line->index].name.starts_with(shown)) << label.text;
  }
}

// A line that scrolls into view shows its long name fitted in its very first frame: while a
// finger drags the list, frame by frame, and after a jump that brings every line a new entry.
TEST(LibraryLayout, ALineScrollingIntoViewShowsItsNameFittedInItsFirstFrame) {
  std::vector<Entry> entries;
  for (int i = 0; i < 24; ++i) {
    const std::string name = i % 2 ? "WWWWWWWWWWWW" : "春天的小鸭子在河边游泳啊";
    entries.push_back({name, Key(1, name, KeySeeds{i + 1, 3}), 0, "", {}});
  }
  Harness h(1, Int2(1080, 1920));
  OpenLibrary(h, LibraryFile(entries));
  h.Frame();
  ExpectNamesFitted(h);

  UI::ScrollRect& scroll = *h.Get("JigsawList").GetComponent<UI::ScrollRect>();
  const int top = List(h).lines().front()->index;
  const Float2 from = h.CentreOf("JigsawLine" + std::to_string(top));
  h.PointerDown(from);
  for (int step = 1; step <= 30; ++step) {
    SCOPED_TRACE(step);
    h.PointerMove(from + Float2(0.0f, 40.0f * step));
    ExpectNamesFitted(h);
  }
  h.PointerUp();
  EXPECT_LT(List(h).lines().front()->index, top - 3) << "the drag brought new lines into view";

  for (float at : {1.0f, 0.0f}) {
    SCOPED_TRACE(at);
    scroll.SetNormalizedPosition(at);
    h.Frame();
    ExpectNamesFitted(h);
  }
}

}  // namespace
