// Editing of a text field: focus, keyboard text in, the caret and the submit.
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/Game.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace UI {

namespace {

// The field's caret: a graphic of its own, a child drawn after the label, so it lands on top of
// the text and is clipped by the same masks.
class InputCaret : public Graphic {
 public:
  InputField* field = nullptr;
  void Populate(RenderList& out, const DrawContext& ctx) override {
    if (field) field->PopulateCaret(out, ctx);
  }
};

Backend* CurrentBackend() {
  return Game::Current() ? &Game::Current()->backend() : nullptr;
}

// Valid UTF-8 without control characters: a one-line field keeps neither line breaks nor tabs.
std::string Clean(std::string_view s) {
  std::string out;
  for (size_t pos = 0; pos < s.size();) {
    const uint32_t cp = Utf8::Decode(s, pos);
    if (cp < 0x20 || cp == 0x7F) continue;
    Utf8::Append(out, cp);
  }
  return out;
}

}  // namespace

void InputField::Awake() {
  Selectable::Awake();
  if (textComponent) textComponent->richText = false;
  GameObject& caret = gameObject().scene().CreateObject("Caret", &gameObject());
  RectTransform::Of(caret).Stretch();
  auto& g = caret.AddComponent<InputCaret>();
  g.field = this;
  g.raycastTarget = false;
  UpdateLabel();
}

void InputField::OnDisable() {
  // Switching off mid-edit closes the keyboard but runs none of the game's edit actions: the
  // object (or its whole scene) is going away.
  if (focused_) {
    focused_ = false;
    composition_.clear();
    if (Backend* b = CurrentBackend()) b->StopTextInput();
  }
  Selectable::OnDisable();
}

int InputField::caretPosition() const {
  return Utf8::CountCodePoints(std::string_view(text_).substr(0, caret_));
}

void InputField::SetText(std::string_view value) {
  std::string clean = Clean(value);
  if (characterLimit > 0) clean.resize(Utf8::OffsetOfCodePoint(clean, characterLimit));
  const bool changed = clean != text_;
  text_ = std::move(clean);
  caret_ = text_.size();
  UpdateLabel();
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  caret_ = text_.size();
  composition_.clear();
  blinkStart_ = Time::realtimeSinceStartup;
  // Only the selected field receives keyboard input.
  if (!isSelected()) Select();
  if (!focused_) return;  // the selection's handlers ended it again
  if (Backend* b = CurrentBackend()) b->StartTextInput();
  onBeginEdit.Invoke();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  composition_.clear();
  UpdateLabel();
  if (Backend* b = CurrentBackend()) b->StopTextInput();
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::OnPointerClick(const PointerEventData&) {
  // After a submit the field stays selected but idle; a tap on it starts editing again.
  if (!focused_) ActivateInputField();
}

bool InputField::Insert(std::string_view typed) {
  const std::string clean = Clean(typed);
  int room = characterLimit > 0 ? characterLimit - Utf8::CountCodePoints(text_) : 1 << 30;
  size_t take = 0;
  while (take < clean.size() && room > 0) {
    take = Utf8::NextBoundary(clean, take);
    --room;
  }
  if (take == 0) return false;
  text_.insert(caret_, clean, 0, take);
  caret_ += take;
  return true;
}

void InputField::ProcessInput(const InputState& input) {
  auto key = [&](KeyCode k) { return input.keyDown[static_cast<int>(k)]; };
  bool changed = false, moved = false;
  if (!input.text.empty()) changed |= Insert(input.text);
  if (key(KeyCode::Backspace) && caret_ > 0) {
    const size_t prev = Utf8::PreviousBoundary(text_, caret_);
    text_.erase(prev, caret_ - prev);
    caret_ = prev;
    changed = true;
  }
  if (key(KeyCode::Delete) && caret_ < text_.size()) {
    text_.erase(caret_, Utf8::NextBoundary(text_, caret_) - caret_);
    changed = true;
  }
  if (key(KeyCode::Left) && caret_ > 0) {
    caret_ = Utf8::PreviousBoundary(text_, caret_);
    moved = true;
  }
  if (key(KeyCode::Right) && caret_ < text_.size()) {
    caret_ = Utf8::NextBoundary(text_, caret_);
    moved = true;
  }
  const bool composing = input.composition != composition_;
  if (composing) composition_ = input.composition;
  // The caret stays lit while the player types or moves it.
  if (changed || moved || composing) blinkStart_ = Time::realtimeSinceStartup;
  if (changed || composing) UpdateLabel();
  if (changed) onValueChanged.Invoke(text_);
  if (key(KeyCode::Return) && focused_) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  }
}

void InputField::UpdateLabel() {
  if (caret_ > text_.size()) caret_ = text_.size();
  if (textComponent) {
    if (composition_.empty()) {
      textComponent->text = text_;
    } else {
      display_.assign(text_, 0, caret_);
      display_ += composition_;
      display_.append(text_, caret_, std::string::npos);
      textComponent->text = display_;
    }
  }
  if (placeholder) placeholder->SetEnabled(text_.empty() && composition_.empty());
}

void InputField::PopulateCaret(RenderList& out, const DrawContext& ctx) {
  if (!focused_ || !textComponent || !textComponent->isActiveAndEnabled()) return;
  if (caretBlinkRate > 0.0f) {
    const float period = 1.0f / caretBlinkRate;
    if (std::fmod(Time::realtimeSinceStartup - blinkStart_, period) >= period * 0.5f) return;
  }
  const int index = caretPosition() + Utf8::CountCodePoints(composition_);
  Float2 top, bottom;
  textComponent->CaretPosition(index, top, bottom);
  const float width = std::max(1.0f, std::round(caretWidth * ctx.canvasScale));
  // An empty field shows its placeholder: the caret stands just before the placeholder's first
  // letter rather than through the middle of a centred one.
  auto* hint = dynamic_cast<Text*>(placeholder);
  if (text_.empty() && composition_.empty() && hint && hint->isActiveAndEnabled() &&
      !hint->text.empty()) {
    hint->UpdateGeometry();
    Float2 hintTop, hintBottom;
    hint->CaretPosition(0, hintTop, hintBottom);
    top = Float2(hintTop.x - width * 2.0f, top.y);
  }
  const Rect r(std::round(top.x), Screen::height - bottom.y, width, bottom.y - top.y);
  // The engine's white block never moves in the atlas.
  static const Sprite* white = &Resources::GetSprite("white");
  Graphic::EmitRect(out, r, white->uv0, white->uv1, caretColor, ctx);
}

}  // namespace UI
