/*
 * Lays out the first screen and wires it to one BootGreeting, whose Start then turns on either the
 * greeting or the name prompt. Those two share an anchor point, since only one of them shows at a
 * time. The input field drives the rest: starting an edit holds the move to the next scene back,
 * and submitting saves the name and lets it go ahead.
 */
#include "scenes/BootScene.h"

#include "content/Content.h"
#include "core/ShowTip.h"
#include "engine/Camera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "scenes/BootGreeting.h"
#include "scenes/SceneButtons.h"
#include "scenes/Services.h"
#include "scenes/Theme.h"
#include "scenes/TitleFloat.h"
#include "scenes/UiKit.h"

void BuildBootScene(Scene& scene) {
  EnsureServices(scene);
  GameObject& canvas = kit::ScreenCanvas(scene, kit::ScreenCamera(scene));
  kit::Backdrop(scene, canvas);

  // The logo, name and subtitle are children of this rect, so whatever moves it carries all three
  // along.
  GameObject& title =
      kit::Rect(scene, canvas, "Title", Float2(0.5f, 0.62f), Float2(0), Float2(900, 900));
  kit::Image(scene, title, "Logo", art::kLogoMosaic, Rgba(1.0f), Float2(0.5f), Float2(0, 170),
             Float2(400, 400));
  title.AddComponent<TitleFloat>();
  kit::Label(scene, title, "Name", "Tessera", 190, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(0, -150), Float2(1000, 240), FontFace::Title);
  kit::Label(scene, title, "Subtitle", "画一幅像素画，送给朋友拼", 50, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, -290), Float2(1000, 80));

  // Start reads the object pointers and the toast, so they have to be filled in below before it
  // runs.
  BootGreeting& start = canvas.AddComponent<BootGreeting>();

  // The stored name, greeted.
  GameObject& greet =
      kit::Rect(scene, canvas, "Greeting", Float2(0.5f, 0.3f), Float2(0), Float2(1000, 260));
  kit::Label(scene, greet, "Welcome", "欢迎回来", 56, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 60), Float2(1000, 90));
  // The name hangs on the canvas and not on the greeting, so BootGreeting switches the two
  // separately. With offsets of 60 and -40 from the same anchor, it sits 100 units below the
  // welcome line. The text stays empty until Start fills it in.
  UI::Text& name =
      kit::Label(scene, canvas, "LoveName", "", 84, theme::kHoney, UI::TextAnchor::MiddleCenter,
                 Float2(0.5f, 0.3f), Float2(0, -40), Float2(1000, 130));
  start.greeting = &greet;
  start.text = &name.gameObject();

  // The first-start prompt: a cream pill to type a name into.
  GameObject& prompt =
      kit::Rect(scene, canvas, "NamePrompt", Float2(0.5f, 0.3f), Float2(0), Float2(900, 330));
  kit::Label(scene, prompt, "Ask", "你叫什么名字？", 56, theme::kTextOnDark,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 110), Float2(900, 90));
  UI::Image& field = kit::Image(scene, prompt, "NameInput", art::kPill, theme::kPaper, Float2(0.5f),
                                Float2(0, -20), Float2(760, 140), true);
  UI::InputField& input = field.gameObject().AddComponent<UI::InputField>();
  input.targetGraphic = &field;
  kit::GrowTouch(field.gameObject());
  input.characterLimit = 12;
  input.caretColor = theme::kInk;
  UI::Text& typed =
      kit::Label(scene, field.gameObject(), "Text", "", 60, theme::kInk,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 2), Float2(680, 120));
  // Same place and size as the typed text, so the letters appear where the hint stood.
  UI::Text& hint =
      kit::Label(scene, field.gameObject(), "Placeholder", "点这里输入", 56, theme::kInkSoft,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 2), Float2(680, 120));
  input.textComponent = &typed;
  input.placeholder = &hint;
  kit::Label(scene, prompt, "Hint", "写好后按回车", 40, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, -140), Float2(900, 70));
  start.namePrompt = &prompt;
  // BeginNaming clears mayMoveOn, so a delay already running from Start ends without loading a
  // scene. SaveName sets it again and starts a fresh delay, even when saving failed.
  input.onBeginEdit.AddListener([&start] { start.BeginNaming(); });
  input.onSubmit.AddListener([&start](const std::string& s) { start.SaveName(s); });
  // Without a ShowTip here, BootGreeting skips its messages about save files and does not lengthen
  // the wait for them.
  start.tip = kit::Toast(scene, canvas).GetComponentInChildren<ShowTip>();
}
