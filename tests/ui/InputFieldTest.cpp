// Text fields: focus and the keyboard, typing, deleting, the limit, submitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Builds a field with its text and placeholder labels, and a separate widget to tap. The field
// covers y 1000..1120 and "Elsewhere" y 0..300, so a tap on one never lands on the other.
class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Get().Register("FieldTest", [this](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      GameObject& f = uitest::MakeWidget(s, canvas, "Field", UI::Rect(140, 1000, 800, 120));
      f.AddComponent<UI::Image>();
      field = &f.AddComponent<UI::InputField>();
      GameObject& t = s.CreateObject("Text", &f);
      UI::RectTransform::Of(t).Stretch();
      field->textComponent = &t.AddComponent<UI::Text>();
      GameObject& p = s.CreateObject("Placeholder", &f);
      UI::RectTransform::Of(p).Stretch();
      auto& placeholder = p.AddComponent<UI::Text>();
      placeholder.text = "Name...";
      field->placeholder = &placeholder;
      field->onBeginEdit.AddListener([this] { ++begins; });
      field->onSubmit.AddListener([this](const std::string& v) { submitted.push_back(v); });
      field->onEndEdit.AddListener([this](const std::string& v) { ended.push_back(v); });
      uitest::MakeWidget(s, canvas, "Elsewhere", UI::Rect(0, 0, 1080, 300))
          .AddComponent<UI::Image>();
    });
    h.Load("FieldTest");
  }
  // Asks the backend, not the field, so the tests check the keyboard apart from isFocused().
  bool KeyboardOpen() { return h.backend().TextInputActive(); }

  Harness h;
  UI::InputField* field = nullptr;
  int begins = 0;
  // Every reported value is kept, so one comparison checks both the text and that the event fired
  // exactly once.
  std::vector<std::string> submitted, ended;
};

TEST_F(InputFieldTest, TapTypeAndSubmit) {
  h.Tap(field->gameObject());
  EXPECT_TRUE(KeyboardOpen());
  EXPECT_TRUE(field->isFocused());
  h.Tap(field->gameObject());
  EXPECT_EQ(begins, 1) << "a tap on the focused field does not begin again";

  h.Type("abc");
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(field->textComponent->text, "abc");
  // The placeholder gives way as soon as the field holds text.
  EXPECT_FALSE(field->placeholder->enabled());
  h.Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "ab");
  EXPECT_TRUE(submitted.empty());

  // Return reports the same text through both events, then drops the focus and closes the
  // keyboard.
  h.Key(KeyCode::Return);
  EXPECT_EQ(submitted, std::vector<std::string>{"ab"});
  EXPECT_EQ(ended, std::vector<std::string>{"ab"});
  EXPECT_FALSE(KeyboardOpen());
  EXPECT_FALSE(field->isFocused());
  h.Type("x");
  EXPECT_EQ(field->text(), "ab") << "an idle field takes no typing";
  EXPECT_EQ(begins, 1);
}

TEST_F(InputFieldTest, EditsWholeCharactersWithinTheLimit) {
  // The limit counts characters, not bytes: the three kept below take nine bytes in UTF-8, and
  // "xyz" no longer fits.
  field->characterLimit = 3;
  h.Tap(field->gameObject());
  h.Type("日本語xyz");
  EXPECT_EQ(field->text(), "日本語");
  // One Backspace removes all three bytes of the last character.
  h.Key(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "日本");
  // The caret goes from 2 to 1, between the two characters left. The typed letter lands there,
  // moves the caret back to 2 and fills the limit of 3, so the dropped control characters cannot
  // have used up any room.
  h.Key(KeyCode::Left);
  h.Type(
      "\n\x01"
      "é");  // control characters are dropped
  EXPECT_EQ(field->text(), "日é本");
  // Delete takes the character after the caret, so the caret stays at 2, now the end of the text.
  h.Key(KeyCode::Delete);
  EXPECT_EQ(field->text(), "日é");
  EXPECT_EQ(field->caretPosition(), 2);
}

TEST_F(InputFieldTest, TappingElsewhereEndsEditingWithoutSubmitting) {
  h.Tap(field->gameObject());
  h.Type("name");
  h.Tap(h.Get("Elsewhere"));
  // Losing the focus keeps the typed text and reports it as ended only; submitting takes Return.
  EXPECT_TRUE(submitted.empty());
  EXPECT_EQ(ended, std::vector<std::string>{"name"});
  EXPECT_FALSE(KeyboardOpen());
}

}  // namespace

namespace {

TEST_F(InputFieldTest, TheCaretOfAnEmptyFieldStandsBeforeThePlaceholderNotThroughIt) {
  auto* hint = static_cast<UI::Text*>(field->placeholder);
  // With both labels centred, a caret placed by the empty text alone would stand in the middle of
  // the field, right through the placeholder.
  for (UI::Text* t : {field->textComponent, hint})
    t->alignment = UI::TextAnchor::MiddleCenter;
  field->caretColor = Rgba(1, 0, 0, 1);
  // With blinking off, the caret cannot be in its hidden phase in the frame read below.
  field->caretBlinkRate = 0.0f;
  h.Tap(field->gameObject());
  h.Frame();
  // The caret is the one red quad of the frame.
  float caretLeft = 1e9f, caretRight = -1e9f;
  for (const Vertex& v : h.game().lastFrame().vertices)
    if (v.r == 255 && v.g == 0 && v.b == 0) {
      caretLeft = std::min(caretLeft, v.position.x);
      caretRight = std::max(caretRight, v.position.x);
    }
  // The bounds start inverted, so they stay so and this fails when no red vertex was found.
  ASSERT_LT(caretLeft, caretRight) << "no caret drawn";
  float hintLeft = 1e9f;
  for (const Vertex& v : hint->vertices())
    hintLeft = std::min(hintLeft, v.position.x);
  EXPECT_LE(caretRight, hintLeft);
  // With a placeholder starting at x 400, the caret's right edge must lie above 370 and at most at
  // 400.
  EXPECT_GT(caretRight, hintLeft - 30.0f) << "the caret stays next to the placeholder";
}

}  // namespace
