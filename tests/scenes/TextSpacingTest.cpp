// Letter spacing (LetterSpacing on an ordinary label, SpacedText as a label of its own) and the
// invitation tip. The null backend's glyphs make every position computable; the tests compare
// each character's quad with the same label built without spacing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/InviteTip.h"
#include "scenes/LetterSpacing.h"
#include "scenes/SpacedText.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

const UI::Rect kRect(140, 980, 800, 200);

class TextSpacingTest : public ::testing::Test {
 protected:
  // Two labels with the same text and alignment: one plain, one spread. `rich` picks
  // SpacedText for the spread one, otherwise a Text with a LetterSpacing modifier.
  void Show(const std::string& text, UI::TextAnchor alignment, bool rich, float spacing) {
    SceneManager::Get().Register("Spacing", [=, this](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      plain = &uitest::MakeWidget(s, canvas, "Plain", kRect).AddComponent<UI::Text>();
      GameObject& o = uitest::MakeWidget(s, canvas, "Spread", kRect);
      if (rich) {
        SpacedText& r = o.AddComponent<SpacedText>();
        r.characterSpacing = spacing;
        spread = &r;
      } else {
        spread = &o.AddComponent<UI::Text>();
        o.AddComponent<LetterSpacing>().Spacing = spacing;
      }
      for (UI::Text* t : {plain, spread}) {
        t->text = text;
        t->fontSize = 40;
        t->alignment = alignment;
      }
    });
    h.Load("Spacing");
    h.Frame();
    plain->UpdateGeometry();
    spread->UpdateGeometry();
  }
  // How far each drawn character moved, in canvas units.
  std::vector<float> Moves() {
    std::vector<float> out;
    const float ppu = spread->pixelsPerUnit();
    for (int q = 0; q < plain->quadCount(); ++q) {
      const float dx = spread->vertices()[q * 4].position.x - plain->vertices()[q * 4].position.x;
      // All four corners move together.
      for (int c = 1; c < 4; ++c)
        EXPECT_FLOAT_EQ(
            spread->vertices()[q * 4 + c].position.x - plain->vertices()[q * 4 + c].position.x, dx);
      out.push_back(dx / ppu);
    }
    return out;
  }

  Harness h;
  UI::Text* plain = nullptr;
  UI::Text* spread = nullptr;
};

void ExpectMoves(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-3f) << "character " << i;
}

TEST_F(TextSpacingTest, CharactersMoveByTheirPlaceInTheLineForEachAlignment) {
  struct Case {
    const char* text;
    UI::TextAnchor alignment;
    std::vector<float> moves;
  };
  const Case cases[] = {
      {"abcd", UI::TextAnchor::MiddleCenter, {-1.5f, -0.5f, 0.5f, 1.5f}},
      {"abc", UI::TextAnchor::UpperCenter, {-1.0f, 0.0f, 1.0f}},
      {"abcd", UI::TextAnchor::LowerLeft, {0.0f, 1.0f, 2.0f, 3.0f}},
      // Right alignment keeps the last character of every line where it was.
      {"abcd", UI::TextAnchor::MiddleRight, {-3.0f, -2.0f, -1.0f, 0.0f}},
      {"ab\nxyz", UI::TextAnchor::UpperRight, {-1.0f, 0.0f, -2.0f, -1.0f, 0.0f}},
      // Tags are not characters: two letters in a colour spread as two.
      {"<color=#FF0000>ab</color>", UI::TextAnchor::MiddleCenter, {-0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Show(c.text, c.alignment, false, 1.0f);
    ExpectMoves(Moves(), c.moves);
  }
}

TEST_F(TextSpacingTest, TheRichLabelCountsEveryCharacterOfItsTextTagsIncluded) {
  // The colour tag text is 25 characters long; the two letters are characters 15 and 16, so
  // centred they move by 15 - 12 and 16 - 12 spacings.
  Show("<color=#FF0000>ab</color>", UI::TextAnchor::MiddleCenter, true, 2.0f);
  ExpectMoves(Moves(), {6.0f, 8.0f});
  const auto lines = static_cast<SpacedText*>(spread)->GetLinesVertexStartIndexes();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].size(), 25u);
  EXPECT_EQ(lines[0][24], 6 * 24);
  // Its preferred width grows by the spacing between the 25.
  EXPECT_NEAR(spread->preferredWidth() - plain->preferredWidth(), 2.0f * 24, 1e-3f);

  Show("abcd", UI::TextAnchor::LowerRight, true, 1.0f);
  ExpectMoves(Moves(), {-3.0f, -2.0f, -1.0f, 0.0f});
}

TEST_F(TextSpacingTest, NoSpacingBuildsExactlyThePlainGeometry) {
  for (bool rich : {true, false}) {
    SCOPED_TRACE(rich);
    Show("Tessera 像素\n拼图", UI::TextAnchor::MiddleCenter, rich, 0.0f);
    ASSERT_EQ(spread->vertices().size(), plain->vertices().size());
    for (size_t i = 0; i < plain->vertices().size(); ++i) {
      EXPECT_EQ(spread->vertices()[i].position, plain->vertices()[i].position);
      EXPECT_EQ(spread->vertices()[i].uv, plain->vertices()[i].uv);
    }
  }
}

TEST_F(TextSpacingTest, AModifierWithoutALabelSaysSoAndChangesNothing) {
  SceneManager::Get().Register("Lonely", [](Scene& s) {
    GameObject& canvas = uitest::MakeCanvas(s);
    uitest::MakeWidget(s, canvas, "Lonely", kRect).AddComponent<LetterSpacing>();
  });
  h.Load("Lonely");
  std::vector<Vertex> verts(4, Vertex{Float2(1, 2), 255, 255, 255, 255, Float2(0)});
  h.Get("Lonely").GetComponent<LetterSpacing>()->ModifyMesh(verts);
  EXPECT_EQ(Harness::LogCount("Missing Text component"), 1);
  EXPECT_EQ(verts[0].position, Float2(1, 2));
}

TEST(InviteTip, ASecondPressKeepsTheTipUntilFiveSecondsAfterItAndCopiesTheText) {
  Harness h;
  h.Load("Start");
  GameObject& tip = *SceneManager::Get().Find("InviteTip", true);
  EXPECT_FALSE(tip.activeSelf());
  h.Tap("InviteButton");
  EXPECT_TRUE(tip.activeSelf());
  EXPECT_EQ(Clipboard::GetText(), h.Get("Canvas").GetComponent<InviteTip>()->inviteText);
  EXPECT_NE(Clipboard::GetText().find("Tessera"), std::string::npos);
  h.Step(3.0f);
  Clipboard::SetText("something else");
  h.Tap("InviteButton");
  EXPECT_EQ(Clipboard::GetText(), h.Get("Canvas").GetComponent<InviteTip>()->inviteText);
  // 4.9 s after the second press (7.9 s after the first) it still shows...
  h.Step(4.9f);
  EXPECT_TRUE(tip.activeSelf());
  // ...and by 5.1 s it is gone.
  h.Step(0.2f);
  EXPECT_FALSE(tip.activeSelf());
}

}  // namespace
