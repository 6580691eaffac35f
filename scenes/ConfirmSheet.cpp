// Asking before something the player made is lost or replaced.
#include "scenes/ConfirmSheet.h"

#include <utility>

#include "content/Content.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

void ConfirmSheet::Awake() {
  // Only the sheet is switched off, not the holder that carries this component, so Update still
  // runs while the sheet is hidden.
  if (sheet) sheet->SetActive(false);
}

void ConfirmSheet::Update() {
  if (!isOpen() || !Input::GetKeyDown(KeyCode::Escape)) return;
  // Taken: the back button, later in this frame, finds no back key.
  Input::State().keyDown[static_cast<int>(KeyCode::Escape)] = false;
  Choose(carefulChoice);
}

// Opening over a question still on show replaces it, and the earlier callback is dropped without
// an answer.
void ConfirmSheet::Open(const std::string& titleText, const std::string& messageText,
                        std::function<void(int)> onChoice) {
  onChoice_ = std::move(onChoice);
  if (title) title->text = titleText;
  if (message) message->text = messageText;
  // Clears the warning left from the last question, so a caller has to call Warn after Open, not
  // before.
  Warn({});
  // A caller may have switched a choice off for the previous question.
  for (UI::Button* b : choices)
    if (b) b->interactable = true;
  if (sheet) sheet->SetActive(true);
}

void ConfirmSheet::Warn(const std::string& text) {
  if (!warning) return;
  warning->text = text;
  warning->gameObject().SetActive(!text.empty());
}

// The index goes to the callback as it is, with no range check. Once the sheet is closed a second
// tap or key press finds isOpen false, so one opening gives at most one answer.
void ConfirmSheet::Choose(int index) {
  if (!isOpen()) return;
  // Closed before the answer runs; the other way round, this would hide a sheet that the answer
  // had just opened again.
  sheet->SetActive(false);
  // Taken out first: the answer may open the sheet again with another question.
  std::function<void(int)> answer = std::move(onChoice_);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  onChoice_ = nullptr;
  if (answer) answer(index);
}

ConfirmSheet& BuildConfirmSheet(Scene& scene, GameObject& canvas, const std::string& name,
                                const std::vector<ConfirmChoice>& choices, int carefulChoice) {
  GameObject& holder = kit::Fill(scene, canvas, name + "Holder");
  // The dimmed backdrop takes every tap beside the panel.
  GameObject& sheet = kit::Fill(scene, holder, name);
  UI::RectTransform::Of(sheet).fillScreen = true;
  UI::Image& dim = sheet.AddComponent<UI::Image>();
  dim.color = Rgba(0.02f, 0.0f, 0.06f, 0.6f);
  UI::Button& away = sheet.AddComponent<UI::Button>();
  away.targetGraphic = &dim;
  // The button spans the whole backdrop, which should not change its look when pressed.
  away.transition = UI::Selectable::Transition::None;

  // The panel is narrower than the portrait column every screen keeps, so it fits every shape.
  constexpr float kWidth = 940.0f;
  constexpr float kHeight = 620.0f;
  GameObject& panel = kit::Image(scene, sheet, name + "Panel", art::kPanel, theme::kPaper,
                                 Float2(0.5f), Float2(0, 40), Float2(kWidth, kHeight), true)
                          .gameObject();
  UI::Text& title =
      kit::Label(scene, panel, "Title", "", 60, theme::kInk, UI::TextAnchor::MiddleCenter,
                 Float2(0.5f, 1.0f), Float2(0, -80), Float2(kWidth - 80, 90), FontFace::Title);
  UI::Text& message =
      kit::Label(scene, panel, "Message", "", 42, theme::kInkSoft, UI::TextAnchor::MiddleCenter,
                 Float2(0.5f, 1.0f), Float2(0, -215), Float2(kWidth - 90, 170));
  message.lineSpacing = 0.95f;
  // A player's name may stand in the words: it shows literally.
  message.richText = false;
  UI::Text& warning = kit::Label(scene, panel, "Warning", "", 40, theme::Hex(0xD9483B),
                                 UI::TextAnchor::MiddleCenter, Float2(0.5f, 1.0f), Float2(0, -335),
                                 Float2(kWidth - 90, 64));
  warning.richText = false;
  warning.gameObject().SetActive(false);

  // On the holder, so that hiding the sheet does not switch off its own component.
  ConfirmSheet& s = holder.AddComponent<ConfirmSheet>();
  s.sheet = &sheet;
  s.title = &title;
  s.message = &message;
  s.warning = &warning;
  s.carefulChoice = carefulChoice;
  const int n = static_cast<int>(choices.size());
  const float gap = 24.0f;
  // Splits the panel's width less 30 at each side and the gaps: two choices get (940 - 60 - 24) /
  // 2 = 428 each, three about 277. The test on n avoids dividing by zero for an empty list.
  const float width = (kWidth - 60.0f - gap * (n - 1)) / (n > 0 ? n : 1);
  for (int i = 0; i < n; ++i) {
    const ConfirmChoice& c = choices[i];
    kit::ButtonStyle style = kit::FaceStyle(c.face, n > 2 ? 46 : 50, 56);
    // The centre of choice i, measured from the panel's middle; two choices land at -226 and 226.
    const float x = -kWidth * 0.5f + 30.0f + width * (i + 0.5f) + gap * i;
    UI::Button& b = kit::Button(scene, panel, c.name, c.label, c.icon, Float2(0.5f, 0.0f),
                                Float2(x, 100), Float2(width, 130), style);
    // The index is captured by value, because i changes with the loop, and it matches the button's
    // place in choices.
    b.onClick.AddListener([&s, i] { s.Choose(i); });
    s.choices.push_back(&b);
  }
  // carefulChoice is read at the time of the tap, so a later change to it counts here as it does
  // for the back key.
  away.onClick.AddListener([&s] { s.Choose(s.carefulChoice); });
  // The sheet pointer was set only after AddComponent, so the hiding is done by hand here.
  s.Awake();
  return s;
}
