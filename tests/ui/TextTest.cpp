// Labels: markup and its escaping, alignment, wrapping, and when the geometry is rebuilt. The
// null backend's glyphs make positions computable by hand: at 40 px an ASCII letter advances
// 20 px, its box is 12 x 28 px starting 4 px right of the pen and standing on the baseline, the
// ascent is 32 px, the descent 8 px and the line distance 46 px.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextModifier.h"
#include "engine/ui/Utf8.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// The label's rectangle: x 340..740, y 980..1180 (y up), so its top edge is RenderList row 980.
const UI::Rect kLabelRect(340, 980, 400, 200);

// Counts rebuilds and moves every vertex right, to show its output is what gets drawn.
class ShiftModifier : public UI::TextModifier {
 public:
  int calls = 0;
  float shift = 10.0f;
  void ModifyMesh(std::vector<Vertex>& verts) override {
    ++calls;
    for (Vertex& v : verts)
      v.position.x += shift;
  }
};

class TextTest : public ::testing::Test {
 protected:
  UI::Text& Show(const std::string& text, UI::Rect rect = kLabelRect) {
    SceneManager::Get().Register("TextTest", [this, text, rect](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      label = &uitest::MakeWidget(s, canvas, "Label", rect).AddComponent<UI::Text>();
      label->text = text;
      label->fontSize = 40;
      label->color = Rgba(1.0f);
    });
    h.Load("TextTest");
    h.Frame();  // the scene comes up at the end of the loading frame; this one draws it
    return *label;
  }
  const std::vector<Vertex>& Drawn() { return h.game().lastFrame().vertices; }
  int DrawnQuads() { return static_cast<int>(Drawn().size() / 4); }

  Harness h;
  UI::Text* label = nullptr;
};

Int3 Rgb(const Vertex& v) {
  return Int3(v.r, v.g, v.b);
}

TEST_F(TextTest, ColourSpanColoursItsCharacters) {
  Show("<color=#FF0000>ab</color>cd");
  ASSERT_EQ(DrawnQuads(), 4);
  for (int q = 0; q < 4; ++q) {
    const Int3 expected = q < 2 ? Int3(255, 0, 0) : Int3(255, 255, 255);
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(Rgb(Drawn()[q * 4 + k]), expected) << "quad " << q;
  }
}

TEST_F(TextTest, EscapedMarkupShowsLiterally) {
  const std::string markup = "<color=#FF0000>ab</color><b>c</b>";
  Show(UI::Text::EscapeRichText(markup));
  EXPECT_EQ(DrawnQuads(), UI::Utf8::CountCodePoints(markup));
  for (const Vertex& v : Drawn())
    EXPECT_EQ(Rgb(v), Int3(255, 255, 255));
  // What shows is the text as it was: the escape marks take no room.
  std::string shown;
  for (const UI::Text::Glyph& g : label->glyphs())
    if (g.advance > 0) UI::Utf8::Append(shown, g.codepoint);
  EXPECT_EQ(shown, markup);
}

TEST_F(TextTest, IncompleteOrUnknownMarkupAndBrokenBytesShowAsText) {
  struct Case {
    std::string text;
    int quads;  // characters drawn
    int drawn;  // quads in the frame (a bold character is drawn twice)
  };
  const Case cases[] = {
      {"<u>x</u>", 8, 8},
      {"<b>x", 4, 4},
      {"x</b>", 5, 5},
      {"<color=#12345>x</color>", 23, 23},
      {"<b><i>x</b></i>", 8, 8},  // </b> does not close the innermost tag
      {"<size=20>ab</size>", 2, 2},
      {"<B>ab</B>", 2, 4},
      {"a\xFF"
       "z",
       3, 3},              // a stray byte is one replacement character
      {"\xE2\x82", 1, 1},  // so is a cut-off sequence
      {"a b\tc\n", 3, 3},  // blanks and breaks draw nothing
  };
  for (const Case& c : cases) {
    Show(c.text);
    EXPECT_EQ(label->quadCount(), c.quads) << c.text;
    EXPECT_EQ(DrawnQuads(), c.drawn) << c.text;
  }
}

TEST_F(TextTest, NineAnchorsPlaceTheFirstGlyph) {
  // "ab" is 40 px wide and one line is 40 px high (ascent plus descent).
  struct Case {
    UI::TextAnchor anchor;
    Float2 topLeft;  // of the first glyph box, RenderList pixels
  };
  const Case cases[] = {
      {UI::TextAnchor::UpperLeft, {344, 984}},     {UI::TextAnchor::UpperCenter, {524, 984}},
      {UI::TextAnchor::UpperRight, {704, 984}},    {UI::TextAnchor::MiddleLeft, {344, 1064}},
      {UI::TextAnchor::MiddleCenter, {524, 1064}}, {UI::TextAnchor::MiddleRight, {704, 1064}},
      {UI::TextAnchor::LowerLeft, {344, 1144}},    {UI::TextAnchor::LowerCenter, {524, 1144}},
      {UI::TextAnchor::LowerRight, {704, 1144}},
  };
  Show("ab");
  for (const Case& c : cases) {
    label->alignment = c.anchor;
    h.Frame();
    ASSERT_EQ(DrawnQuads(), 2);
    EXPECT_EQ(Drawn()[0].position, c.topLeft) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextTest, WrapsAtSpacesAndBetweenIdeographs) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaaa bbbb", 400, {"aaaa bbbb"}},
      {"aaaa bbbb", 150, {"aaaa ", "bbbb"}},
      {"aaaaaaaaaa", 150, {"aaaaaaa", "aaa"}},  // a word wider than the line breaks anywhere
      {"a\nb", 400, {"a\n", "b"}},
      {"日本語", 100, {"日本", "語"}},
      {"日本。", 80, {"日", "本。"}},  // closing punctuation does not start a line
  };
  for (const Case& c : cases) {
    Show(c.text, UI::Rect(340, 980, c.width, 200));
    std::vector<std::string> lines(label->lines().size());
    for (const UI::Text::Glyph& g : label->glyphs())
      UI::Utf8::Append(lines[g.line], g.codepoint);
    EXPECT_EQ(lines, c.lines) << c.text;
    // Every line starts at the left edge.
    for (const UI::Text::Line& l : label->lines())
      EXPECT_EQ(l.left, 340.0f) << c.text;
  }
}

TEST_F(TextTest, PreferredSizeMeasuresTheText) {
  UI::Text& t = Show("aaaa bbbb", UI::Rect(340, 980, 150, 200));
  EXPECT_FLOAT_EQ(t.preferredWidth(), 180.0f);           // nine advances, unwrapped
  EXPECT_FLOAT_EQ(t.preferredHeight(), 32 + 46 + 8.0f);  // two lines at this width
}

TEST_F(TextTest, GeometryIsRebuiltOnlyWhenItsInputsChange) {
  Show("ab");
  auto& mod = label->gameObject().AddComponent<ShiftModifier>();
  h.Frames(3);
  EXPECT_EQ(mod.calls, 1);
  EXPECT_EQ(Drawn()[0].position.x, 344.0f + 10.0f) << "the modifier's geometry is what is drawn";

  // Moving the label moves the kept geometry; only what changes its shape rebuilds it.
  label->rectTransform()->anchoredPosition.x += 50;
  h.Frames(2);
  EXPECT_EQ(mod.calls, 1);
  EXPECT_EQ(Drawn()[0].position.x, 344.0f + 50.0f + 10.0f);

  label->text = "abc";
  h.Frame();
  label->color = Rgba(1, 0, 0, 1);
  h.Frame();
  mod.shift = 20.0f;
  mod.SetVerticesDirty();
  h.Frame();
  EXPECT_EQ(mod.calls, 4);
  EXPECT_EQ(Drawn()[0].position.x, 344.0f + 50.0f + 20.0f);
}

}  // namespace
