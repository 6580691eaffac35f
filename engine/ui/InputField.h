// A one-line text field: a tap focuses it and opens the keyboard (the backend's text input),
// typed and IME text goes in at the caret, Backspace and Delete remove one character, Return
// submits. Its content shows in a Text child; a placeholder graphic shows while it is empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/Input.h"
#include "engine/RenderList.h"
#include "engine/ui/Selectable.h"

namespace UI {

class Graphic;
class Text;
struct DrawContext;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  // The label that shows the content; the field turns its markup off, so whatever the player
  // types shows as typed.
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;
  // The most characters (code points) the field holds; 0 for no limit.
  int characterLimit = 0;
  float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it lit
  float caretWidth = 4.0f;       // canvas units
  Rgba caretColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

  // When the field takes the focus and editing begins.
  Event<> onBeginEdit;
  Event<const std::string&> onValueChanged;
  // Return pressed: onSubmit, then onEndEdit. Losing the focus otherwise: onEndEdit only.
  Event<const std::string&> onSubmit;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Replaces the content (made valid UTF-8 and cut to the limit); the caret moves to the end.
  void SetText(std::string_view value);
  bool isFocused() const { return focused_; }
  // The caret as a code point index into text().
  int caretPosition() const;

  // Focuses the field (selecting it) / ends editing, as a tap on it or elsewhere would.
  void ActivateInputField();
  void DeactivateInputField();

  void Awake() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnPointerClick(const PointerEventData& e) override;

  // The event system hands the focused field each frame's keyboard input.
  void ProcessInput(const InputState& input);
  // Draws the caret; the field's caret object calls it after the label has drawn.
  void PopulateCaret(RenderList& out, const DrawContext& ctx);

 private:
  // Inserts typed text at the caret, dropping control characters and what exceeds the limit.
  bool Insert(std::string_view typed);
  void UpdateLabel();

  std::string text_;
  std::string composition_;
  std::string display_;
  size_t caret_ = 0;  // byte offset into text_
  bool focused_ = false;
  float blinkStart_ = 0.0f;
};

}  // namespace UI
