// Wrapping Chinese text: no paragraph ends in a line of one lone character, closing
// punctuation never starts a line and opening punctuation never ends one. The null backend's
// CJK glyphs advance one font size, so a 160-unit box holds four at 40.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

std::vector<std::string> LinesOf(const UI::Text& t) {
  std::vector<std::string> out;
  for (const UI::Text::Line& l : t.lines()) {
    std::string s;
    for (int g = l.firstGlyph; g < l.firstGlyph + l.glyphCount; ++g)
      if (t.glyphs()[g].codepoint != '\n') UI::Utf8::Append(s, t.glyphs()[g].codepoint);
    out.push_back(s);
  }
  return out;
}

TEST(LineBreak, ChineseLinesNeverEndAloneOrStartWithClosingPunctuation) {
  Harness h;
  static UI::Text* label = nullptr;
  SceneManager::Get().Register("Wrap", [](Scene& s) {
    GameObject& canvas = uitest::MakeCanvas(s);
    label = &uitest::MakeWidget(s, canvas, "Label", UI::Rect(100, 900, 160, 400))
                 .AddComponent<UI::Text>();
    label->fontSize = 40;
  });
  h.Load("Wrap");
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"一二三四五", {"一二三", "四五"}},
      {"一二三四五六", {"一二三四", "五六"}},
      // "…才能打" over "开。" becomes "…才能" over "打开。".
      {"一二三四。", {"一二", "三四。"}},
      {"一二「三四", {"一二", "「三四"}},
      {"一二三四五\n一二三四五", {"一二三", "四五", "一二三", "四五"}},
      // Closing punctuation stays with the character before it.
      {"一二三四，五六", {"一二三", "四，五六"}},
      {"一二三四", {"一二三四"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    label->text = c.text;
    label->UpdateGeometry();
    EXPECT_EQ(LinesOf(*label), c.lines);
  }
}

}  // namespace
