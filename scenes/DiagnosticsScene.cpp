// Builds the "Diagnostics" developer screen: a header with the back button, a card of every
// character class the game prints, a rich-text card, two buttons and the sprite field.
#include "scenes/DiagnosticsScene.h"

#include <array>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "core/ShowTip.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "scenes/SceneButtons.h"
#include "scenes/Services.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

namespace diagnostics {

void Spin::Update() {
  Float3& e = transform().localEulerAngles;
  // Kept in one turn so the angle never loses precision on a long run.
  e.z = std::fmod(e.z + degreesPerSecond * Time::deltaTime, 360.0f);
}

}  // namespace diagnostics

namespace {

// The characters whose glyphs the game relies on, one class per line: common hanzi (with every
// one the interface prints), Latin letters and digits, ASCII and CJK punctuation, and the odd
// symbols a picture's name may carry.
constexpr const char* kCharacterList =
    "的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过"
    "家学对可她里后小么心多天而能好都然没日于起还发成事只作当想看文无开手十用主行方又如前所"
    "本见经头面公同三已老从动两长知民样现分将外但身些与高意进把法此实回二理美点月明其种声全"
    "工己话儿者向情部正名定女问力机给等几很业最间新什打便位因重被走电四第门相次东保存密匙复"
    "剪贴板拼图画廊像素享朋友填补欢迎敬请期待诊断红色字符精灵猫狗鸟鱼龙凤\n"
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789\n"
    "! \" # $ % & ' ( ) * + , - . / : ; < = > ? @ [ \\ ] ^ _ ` { | } ~\n"
    "，。、；：？！“”‘’（）《》【】「」『』…—～·\n"
    "àéîõüßçñ ÀÉÑÖÜ αβγδΩ АБВЖЯ あいうえお アイウエオ ①②③ № ×÷± ¥€£";

// Code points that draw something: spaces and line breaks are not characters to check.
int VisibleCount(const std::string& utf8) {
  int n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80 && c != ' ' && c != '\n') ++n;
  return n;
}

// The canvas draws over the world, so the screen's gradient lives in the world, behind the
// sprite field, instead of on the canvas where it would hide the sprites.
void WorldBackdrop(Scene& scene) {
  GameObject& o = scene.CreateObject("Backdrop");
  o.transform.localPosition = Float3(0, 0, 10);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = Resources::FindSprite(art::kGradientFade);
  r.color = theme::kBackgroundTop;
  r.size = Float2(40, 36);
}

// A paper card with a small heading at its top left; returns the card.
GameObject& Card(Scene& scene, GameObject& canvas, const std::string& name,
                 const std::string& heading, float top, float height) {
  UI::Image& card = kit::Image(scene, canvas, name, art::kPanel, theme::kPaper, Float2(0.5f, 1.0f),
                               Float2(0, -top - height * 0.5f), Float2(1000, height), true);
  card.raycastTarget = false;
  kit::Label(scene, card.gameObject(), "Heading", heading, 36, theme::kInkSoft,
             UI::TextAnchor::UpperLeft, Float2(0.5f, 1.0f), Float2(0, -60), Float2(920, 60));
  return card.gameObject();
}

// Rows of sprites spinning at different rates, each a content sprite in its own colour, laid out
// in the lower part of the screen under the cards.
void SpriteField(Scene& scene) {
  const std::array sprites = {art::kStar,   art::kSparkle,    art::kCircle,      art::kRing,
                              art::kArrow,  art::kPieceCell,  art::kCellPainted, art::kCheck,
                              art::kSwatch, art::kMosaicTile, art::kPixelStar,   art::kHint};
  constexpr int kColumns = 25;
  constexpr int kRows = diagnostics::kSpriteCount / kColumns;
  const Float2 lo(-8.2f, -16.9f), hi(8.2f, -7.9f);
  GameObject& field = scene.CreateObject("SpriteField");
  for (int i = 0; i < diagnostics::kSpriteCount; ++i) {
    const int col = i % kColumns, row = i / kColumns;
    GameObject& o = scene.CreateObject("Sprite", &field);
    o.transform.localPosition = Float3(lo.x + (hi.x - lo.x) * col / (kColumns - 1),
                                       hi.y - (hi.y - lo.y) * row / (kRows - 1), 0.0f);
    o.transform.localEulerAngles.z = static_cast<float>((i * 37) % 360);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Resources::FindSprite(sprites[i % sprites.size()]);
    // Golden-ratio hues spread the colours evenly without a random source, so frames repeat.
    const float hue = std::fmod(i * 0.618034f, 1.0f);
    r.color = Rgba(HsvToRgb(Float3(hue, 0.6f, 1.0f)), 0.9f);
    r.size = Float2(0.56f);
    r.sortingOrder = i;
    diagnostics::Spin& spin = o.AddComponent<diagnostics::Spin>();
    spin.degreesPerSecond = (40.0f + 11.0f * (i % 13)) * (i % 2 ? -1.0f : 1.0f);
  }
}

}  // namespace

void BuildDiagnosticsScene(Scene& scene) {
  EnsureServices(scene);
  Camera& cam = kit::ScreenCamera(scene);
  WorldBackdrop(scene);
  SpriteField(scene);

  GameObject& canvas = kit::ScreenCanvas(scene, cam);
  kit::Label(scene, canvas, "Title", "诊 断", 96, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
             Float2(0.5f, 1.0f), Float2(0, -110), Float2(700, 140), FontFace::Title);
  kit::Label(scene, canvas, "Subtitle", "Diagnostics · 开发者页面", 36, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 1.0f), Float2(0, -200), Float2(700, 60));

  kit::BackButton(scene, canvas, "Start");

  const std::string characters = kCharacterList;
  GameObject& glyphs =
      Card(scene, canvas, "GlyphCard",
           "字符表 · " + std::to_string(VisibleCount(characters)) + " 个字符", 270, 620);
  UI::Text& list =
      kit::Label(scene, glyphs, "CharacterList", characters, 30, theme::kInk,
                 UI::TextAnchor::UpperLeft, Float2(0.5f, 1.0f), Float2(0, -360), Float2(920, 520));
  // The list is about glyphs, so its '<' and '>' stay characters.
  list.richText = false;
  list.lineSpacing = 1.05f;

  GameObject& rich =
      Card(scene, canvas, "RichCard", "富文本 · 上行解析标记，下行原样显示", 920, 330);
  kit::Label(scene, rich, "RichLine", diagnostics::kRichLine, 48, theme::kInk,
             UI::TextAnchor::MiddleLeft, Float2(0.5f, 1.0f), Float2(0, -135), Float2(920, 80));
  kit::Label(scene, rich, "EscapedLine", UI::Text::EscapeRichText(diagnostics::kRichLine), 34,
             theme::kInkSoft, UI::TextAnchor::UpperLeft, Float2(0.5f, 1.0f), Float2(0, -250),
             Float2(920, 110));

  const kit::ButtonStyle coral = kit::FaceStyle(theme::kCoral);
  UI::Button& log = kit::Button(scene, canvas, "LogButton", "写日志", kit::icon::kSave,
                                Float2(0.5f, 1.0f), Float2(-250, -1360), Float2(460, 140), coral);
  log.onClick.AddListener([] { Log::Info(diagnostics::kLogLine); });
  const kit::ButtonStyle mint = kit::FaceStyle(theme::kMint);
  UI::Button& toast = kit::Button(scene, canvas, "ToastButton", "弹提示", kit::icon::kStar,
                                  Float2(0.5f, 1.0f), Float2(250, -1360), Float2(460, 140), mint);
  toast.onClick.AddListener([] {
    if (ShowTip::Instance) ShowTip::Instance->Show("这是一条提示 Toast");
  });

  kit::Label(scene, canvas, "SpriteHeading",
             "精灵 × " + std::to_string(diagnostics::kSpriteCount) + " · 着色 · 旋转", 36,
             theme::kTextOnDarkSoft, UI::TextAnchor::MiddleCenter, Float2(0.5f, 1.0f),
             Float2(0, -1490), Float2(1000, 60));

  kit::Toast(scene, canvas);
}
