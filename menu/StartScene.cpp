#include "menu/StartScene.h"

#include "content/Content.h"
#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "core/Records.h"
#include "core/SaveTransaction.h"
#include "core/ShowTip.h"
#include "engine/Camera.h"
#include "engine/ui/InputField.h"
#include "library/LibraryLock.h"
#include "scenes/BootGreeting.h"
#include "scenes/ColourDrift.h"
#include "scenes/InviteTip.h"
#include "scenes/LetterSpacing.h"
#include "scenes/PanelToggle.h"
#include "scenes/QualitySet.h"
#include "scenes/RunServices.h"
#include "scenes/SceneButtons.h"
#include "scenes/Services.h"
#include "scenes/Theme.h"
#include "scenes/TitleFloat.h"
#include "scenes/TouchArea.h"
#include "scenes/UiKit.h"

namespace {

// A big card button: an icon disc on the left, a title and a line under it.
UI::Button& MenuCard(Scene& scene, GameObject& parent, const std::string& name, const char* title,
                     const char* line, uint32_t icon, Rgba face, float y) {
  UI::Button& b = kit::Button(scene, parent, name, "", 0, Float2(0.5f, 0.5f), Float2(0, y),
                              Float2(860, 260), kit::FaceStyle(face));
  GameObject& o = b.gameObject();
  kit::Image(scene, o, "IconDisc", art::kCircle, Rgba(1, 1, 1, 0.55f), Float2(0.0f, 0.5f),
             Float2(140, 6), Float2(170, 170))
      .raycastTarget = false;
  kit::Label(scene, o, "Icon", kit::Utf8(icon), 104, theme::kInk, UI::TextAnchor::MiddleCenter,
             Float2(0.0f, 0.5f), Float2(140, 8), Float2(170, 170), FontFace::Icons);
  kit::Label(scene, o, "Title", title, 76, theme::kInk, UI::TextAnchor::MiddleLeft,
             Float2(0.0f, 0.5f), Float2(530, 40), Float2(560, 100), FontFace::Title);
  kit::Label(scene, o, "Line", line, 40, theme::kInk * Rgba(1, 1, 1, 0.7f),
             UI::TextAnchor::MiddleLeft, Float2(0.0f, 0.5f), Float2(530, -45), Float2(560, 70));
  return b;
}

std::string Greeting(const std::string& name) {
  return name.empty() ? "点这里，告诉我你的名字" : "你好，" + UI::Text::EscapeRichText(name);
}

// What the invitation puts on the clipboard: a line for the friend and, once the player has
// saved a picture, its key, so the friend can paste it straight into the puzzle library.
std::string Invitation() {
  std::string text = "来 Tessera 一起画像素画、拼朋友的画吧！";
  if (DataManager::Instance && !DataManager::Instance->data->drawData.empty()) {
    const KeyRecord& latest = DataManager::Instance->data->drawData.back();
    text += "\n我的画「" + latest.name + "」的密匙：\n" + latest.key;
  }
  return text;
}

}  // namespace

void BuildStartScene(Scene& scene) {
  // On a phone the first screen always comes before the menu and loads the settings; a menu
  // that is the run's first scene loads them itself, so it greets the player by the stored name.
  const bool firstScene = !DataManager::Instance;
  EnsureServices(scene);
  if (firstScene) JsonSerialization::Deserialize(SettingsRecord::BuiltIn());
  Camera& cam = kit::ScreenCamera(scene);
  GameObject& canvas = kit::ScreenCanvas(scene, cam);
  kit::Backdrop(scene, canvas);

  GameObject& title =
      kit::Rect(scene, canvas, "Title", Float2(0.5f, 1.0f), Float2(0, -430), Float2(1000, 560));
  title.AddComponent<TitleFloat>().amplitude = 10.0f;
  // A soft aura behind the heart whose colour drifts for ever.
  UI::Image& aura = kit::Image(scene, title, "Aura", art::kGlow, Rgba(1.0f, 1.0f, 1.0f, 0.6f),
                               Float2(0.5f), Float2(0, 120), Float2(520, 520));
  aura.raycastTarget = false;
  ColourDrift& gear = aura.gameObject().AddComponent<ColourDrift>();
  gear.time = 2.4f;
  gear.sMax = 0.7f;
  kit::Image(scene, title, "Logo", art::kLogoHeart, Rgba(1.0f), Float2(0.5f), Float2(0, 120),
             Float2(260, 260));
  kit::Label(scene, title, "Name", "Tessera", 170, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(0, -90), Float2(1000, 220), FontFace::Title);
  UI::Text& tagline =
      kit::Label(scene, title, "Tagline", "像素画 · 拼图 · 分享", 46, theme::kTextOnDarkSoft,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, -210), Float2(1000, 70));
  tagline.gameObject().AddComponent<LetterSpacing>().Spacing = 6.0f;

  GameObject& menu =
      kit::Rect(scene, canvas, "Menu", Float2(0.5f, 0.42f), Float2(0), Float2(1000, 900));
  UI::Button& draw = MenuCard(scene, menu, "DrawButton", "画 廊", "画新画，或打开存好的画",
                              kit::icon::kBrush, theme::kCoral, 170);
  SceneLink& go = draw.gameObject().AddComponent<SceneLink>();
  draw.onClick.AddListener([&go] { go.ToScene("DrawBank"); });

  UI::Button& library = MenuCard(scene, menu, "LibraryButton", "拼图库", "粘贴朋友的密匙来拼图",
                                 kit::icon::kPuzzle, theme::kSky, -150);
  SceneLink& goLib = library.gameObject().AddComponent<SceneLink>();
  library.onClick.AddListener([&goLib] { goLib.ToScene("Library"); });
  // What stands where the library card is while it is locked. The lock decides when the scene
  // starts, once the library record is surely loaded: a menu built as the run's first scene
  // has no record yet while it is being built.
  LibraryLock& lock = canvas.AddComponent<LibraryLock>();
  lock.data = RunServicesFor(scene).data->data;
  lock.way = &library.gameObject();
  lock.lockedHint = &kit::Label(scene, menu, "LockedHint", "先画一幅画，拼图库就会打开", 44,
                                theme::kTextOnDarkSoft, UI::TextAnchor::MiddleCenter, Float2(0.5f),
                                Float2(0, -150), Float2(900, 90))
                         .gameObject();

  const kit::ButtonStyle round = kit::RoundStyle();

  // Display quality: a round button at the top left; its label says the level for a moment
  // after each press (and when the menu opens) and then fades away.
  UI::Button& qualityButton =
      kit::Button(scene, canvas, "QualityButton", "", kit::icon::kTune, Float2(0.0f, 1.0f),
                  Float2(120, -120), Float2(150, 150), round);
  UI::Text& qualityLabel = kit::Label(scene, canvas, "QualityText", QualitySet::Label(0), 44,
                                      theme::kTextOnDark, UI::TextAnchor::MiddleLeft,
                                      Float2(0.0f, 1.0f), Float2(420, -120), Float2(400, 80));
  QualitySet& quality = *cam.GetComponent<QualitySet>();
  quality.text = &qualityLabel;
  qualityButton.onClick.AddListener([&quality] { quality.StepAndSave(); });

  // The greeting by the name given at first start. A tap on it opens the name field, so a
  // player who let the first-start prompt pass can still give or change a name.
  SettingsRecord& settings = SettingsRecord::BuiltIn();
  UI::Button& hello = kit::Button(scene, canvas, "Hello", "", 0, Float2(0.5f, 0.0f), Float2(0, 330),
                                  Float2(760, 100), kit::ButtonStyle{});
  hello.targetGraphic->color = Rgba(1, 1, 1, 0.0f);  // a plain line of text that takes taps
  hello.transform().Find("Shadow")->gameObject().SetActive(false);
  // The greeting's touch area grows upward and the invitation's below it downward, so the two
  // never meet.
  hello.GetComponent<TouchArea>()->fixedPoint = Float2(0.5f, 0.0f);
  UI::Text& helloText =
      kit::Label(scene, hello.gameObject(), "HelloText", Greeting(settings.playerName), 48,
                 theme::kTextOnDarkSoft, UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0),
                 Float2(740, 90));
  kit::FitOneLine(helloText);

  // An invitation: the tip stands above the button for 5 seconds while the text with the
  // player's latest key waits on the clipboard, ready to paste to a friend.
  UI::Button& invite =
      kit::Button(scene, canvas, "InviteButton", "邀请朋友", kit::icon::kHeart, Float2(0.5f, 0.0f),
                  Float2(0, 190), Float2(460, 120), kit::FaceStyle(theme::kHoney, 46, 56));
  invite.GetComponent<TouchArea>()->fixedPoint = Float2(0.5f, 1.0f);
  GameObject& inviteTip =
      kit::Rect(scene, canvas, "InviteTip", Float2(0.5f, 0.0f), Float2(0, 560), Float2(900, 110));
  kit::Image(scene, inviteTip, "InviteTipBack", art::kToast, theme::Hex(0x2A2140, 0.92f),
             Float2(0.5f), Float2(0), Float2(880, 110), true)
      .raycastTarget = false;
  kit::Label(scene, inviteTip, "InviteTipText", "邀请已复制，粘贴给朋友吧", 42, theme::kHoney,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 2), Float2(860, 100));
  InviteTip& endTip = canvas.AddComponent<InviteTip>();
  endTip.text = &inviteTip;
  // Made at the press, so it carries the record as it stands then, also on a menu that was
  // the run's first scene and was built before the record was loaded.
  endTip.inviteText = Invitation();
  invite.onClick.AddListener([&endTip] {
    endTip.inviteText = Invitation();
    endTip.Show();
  });

  // Help's round button at the top right, built before the name card so that the card's dimming
  // lies over it as over every other button of the menu.
  UI::Button& helpButton =
      kit::Button(scene, canvas, "HelpButton", "", kit::icon::kHelp, Float2(1.0f, 1.0f),
                  Float2(-120, -120), Float2(150, 150), round);

  // The name field, on a card over the dimmed menu.
  GameObject& namePanel = kit::Fill(scene, canvas, "NamePanel");
  kit::Image(scene, namePanel, "NameDim", art::kWhite, Rgba(0.05f, 0.03f, 0.1f, 0.6f), Float2(0.5f),
             Float2(0), Float2(4000, 6000));
  kit::Image(scene, namePanel, "NameCard", art::kPanel, theme::kPaper, Float2(0.5f), Float2(0, 40),
             Float2(900, 520), true);
  kit::Label(scene, namePanel, "NameAsk", "你叫什么名字？", 60, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 200), Float2(800, 100));
  UI::InputField& nameField =
      kit::NameField(scene, namePanel, "NameInput", Float2(0, 40), "点这里输入", 12);
  kit::Label(scene, namePanel, "NameHint", "写好后按回车", 40, theme::kInkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, -110), Float2(800, 70));
  PanelToggle& nameShow = namePanel.AddComponent<PanelToggle>();
  nameShow.panel = &namePanel;
  hello.onClick.AddListener([&nameShow, &nameField, &settings] {
    nameField.SetText(settings.playerName);
    nameShow.Show();
    nameField.ActivateInputField();
  });
  nameField.onSubmit.AddListener([&settings, &helloText, &nameShow](const std::string& typed) {
    if (!SaveChange(settings, [&typed](SettingsRecord& s) { s.playerName = typed; })) {
      // The next start would greet the old name, so the menu keeps it too, and says why.
      if (ShowTip::Instance) ShowTip::Instance->Show(BootGreeting::kNameNotSaved);
      nameShow.Hide();
      return;
    }
    helloText.text = Greeting(typed);
    nameShow.Hide();
  });
  namePanel.SetActive(false);

  // Help: the round button opens a card that explains the game. The panel is made last, so its
  // dimming lies over everything on the menu; the back key closes it.
  GameObject& help = kit::Fill(scene, canvas, "HelpPanel");
  kit::Image(scene, help, "Dim", art::kWhite, Rgba(0.05f, 0.03f, 0.1f, 0.6f), Float2(0.5f),
             Float2(0), Float2(4000, 6000));
  kit::Image(scene, help, "Card", art::kPanel, theme::kPaper, Float2(0.5f), Float2(0, 40),
             Float2(900, 1100), true);
  UI::Text& helpTitle = kit::SpacedLabel(scene, help, "HelpTitle", "怎么玩", 80, theme::kInk,
                                         UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 480),
                                         Float2(800, 120), 16.0f);
  helpTitle.font = FontFace::Title;
  kit::Label(scene, help, "HelpText",
             "在画廊里画一幅 16×16 的像素画，起个名字保存。\n\n"
             "保存后，密匙会复制到剪贴板，发给朋友吧。\n\n"
             "复制朋友发来的密匙，到拼图库里导入，就能拼他们的画：\n\n"
             "填补：把一块块拼块推进画上的空洞，直到填满。\n\n"
             "拼色：拖出选区调亮暗和浓淡，让每块拼块只剩一种颜色。",
             42, theme::kInk, UI::TextAnchor::UpperLeft, Float2(0.5f), Float2(0, 40),
             Float2(780, 740));
  UI::Button& close = kit::Button(scene, help, "HelpClose", "知道了", 0, Float2(0.5f),
                                  Float2(0, -380), Float2(420, 140), kit::FaceStyle(theme::kMint));
  PanelToggle& helpShow = help.AddComponent<PanelToggle>();
  helpShow.panel = &help;
  helpButton.onClick.AddListener([&helpShow] { helpShow.Show(); });
  close.onClick.AddListener([&helpShow] { helpShow.Hide(); });
  help.SetActive(false);

  kit::Toast(scene, canvas);
  kit::FingerTrail(scene);
}
