// The drawing bank's screen: a "new picture" line and the saved drawings, newest first, each
// with its little picture and two small buttons (copy the key again, export a PNG); a tap on
// the line opens the editor on it. The back button returns to the menu.
#include <string>

#include "content/Content.h"
#include "core/ShowTip.h"
#include "draw/BankLine.h"
#include "draw/BankLineActions.h"
#include "draw/BankList.h"
#include "draw/DrawScene.h"
#include "draw/ExportSheet.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "keys/LinkBase.h"
#include "scenes/PicturePreview.h"
#include "scenes/RunServices.h"
#include "scenes/Theme.h"
#include "scenes/TouchArea.h"
#include "scenes/UiKit.h"

namespace {

constexpr float kLineHeight = 200.0f;
constexpr float kLineButtonWidth = 250.0f;

// What a line is made of before it is given its drawing: the card (which takes the press), the
// name label (the line's first label), the little picture in a dark frame and an arrow.
// A card-shaped line that opens drawing `index` of the bank (-1: a new picture) when tapped.
GameObject& CardLine(Scene& scene, GameObject* parent, const char* name, float height,
                     const char* look, Rgba color, int index) {
  UI::Button& b = kit::CardLine(scene, parent, name, height, look, color);
  BankLine& go = b.gameObject().AddComponent<BankLine>();
  go.index = index;
  b.onClick.AddListener([&go] { go.Open(); });
  return b.gameObject();
}

// A small pill button under a line's name.
// Its touch area is the smallest finger target tall and stays on its own line, so a near miss
// copies or exports rather than opening the drawing, and never reaches the next line.
UI::Button& LineButton(Scene& scene, GameObject& line, const char* name, const char* label,
                       uint32_t icon, float x, Rgba face) {
  UI::Button& b = kit::Button(scene, line, name, label, icon, Float2(0.0f, 0.5f), Float2(x, -44),
                              Float2(kLineButtonWidth, 72), kit::FaceStyle(face, 34, 44));
  b.GetComponent<TouchArea>()->insideParent = true;
  return b;
}

GameObject& DrawLine(Scene& scene, GameObject* parent, ExportSheet* sheet, ShowTip* toast) {
  // The bank's view sets the line's index when it fills the list.
  GameObject& line =
      CardLine(scene, parent, "DrawLine", kLineHeight, art::kListLine[0], theme::kPaper, -1);

  kit::FitOneLine(kit::Label(scene, line, "Name", "", 54, theme::kInk, UI::TextAnchor::MiddleLeft,
                             Float2(0.0f, 0.5f), Float2(560, 40), Float2(560, 90)));
  // Copy the key again and export the picture, without opening it.
  BankLineActions& actions = line.AddComponent<BankLineActions>();
  actions.line = line.GetComponent<BankLine>();
  actions.sheet = sheet;
  actions.toast = toast;
  // It copies the drawing's link where links can be made (keys/LinkBase.h), else its key.
  const char* copyWord = LinkBase::Get().empty() ? "复制密匙" : "复制链接";
  UI::Button& copy = LineButton(scene, line, "CopyKey", copyWord, kit::icon::kCopy,
                                280 + kLineButtonWidth * 0.5f, theme::kHoney);
  UI::Button& out = LineButton(scene, line, "ExportLine", "导出图片", kit::icon::kExport,
                               300 + kLineButtonWidth * 1.5f, theme::kSky);
  copy.onClick.AddListener([&actions] { actions.CopyKey(); });
  out.onClick.AddListener([&actions] { actions.Export(); });
  kit::FramedPicture(scene, line, "Preview", Float2(140, 0), 162, 150);
  kit::Label(scene, line, "Open", kit::Utf8(kit::icon::kRight), 80, theme::kInkSoft,
             UI::TextAnchor::MiddleCenter, Float2(1.0f, 0.5f), Float2(-80, 0), Float2(100, 100),
             FontFace::Icons);
  return line;
}

GameObject& NewPictureLine(Scene& scene, GameObject& content) {
  // Index -1: the editor gives the new picture the slot its first save appends.
  GameObject& line =
      CardLine(scene, &content, "NewPicture", 170.0f, art::kListLine[1], theme::kCoral, -1);
  kit::Image(scene, line, "PlusDisc", art::kCircle, Rgba(1, 1, 1, 0.35f), Float2(0.0f, 0.5f),
             Float2(140, 0), Float2(120, 120))
      .raycastTarget = false;
  kit::Label(scene, line, "Plus", kit::Utf8(kit::icon::kAdd), 90, theme::kTextOnDark,
             UI::TextAnchor::MiddleCenter, Float2(0.0f, 0.5f), Float2(140, 2), Float2(120, 120),
             FontFace::Icons);
  kit::Label(scene, line, "Label", "画一幅新画", 58, theme::kTextOnDark, UI::TextAnchor::MiddleLeft,
             Float2(0.0f, 0.5f), Float2(560, 4), Float2(560, 120), FontFace::Title);
  return line;
}

}  // namespace

void BuildDrawBankScene(Scene& scene) {
  GameObject& canvas = kit::ListScreen(scene, "画 廊", "Start");
  kit::Image(scene, canvas, "TitleStar", art::kPixelStar, theme::kHoney, Float2(0.5f, 1.0f),
             Float2(200, -95), Float2(54, 54))
      .raycastTarget = false;

  // The list fills the screen under the title in the list screens' centred column, so its lines
  // keep one width on every phone and a wide window leaves the room beside them to the backdrop;
  // drags on a line scroll it.
  kit::ScrollList sl = kit::MakeColumnList(scene, canvas, "DrawList", 40, 240, 28.0f, 20.0f, 60.0f);
  GameObject& content = *sl.content;

  NewPictureLine(scene, content);
  BankList& view = content.AddComponent<BankList>();
  for (const char* look : art::kListLine)
    view.sprites.push_back(&Resources::GetSprite(look));
  UI::Text& hint =
      kit::Label(scene, canvas, "EmptyHint", "还没有画。\n点上面的“画一幅新画”，开始第一幅吧", 44,
                 theme::kTextOnDarkSoft, UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.5f),
                 Float2(0, 200), Float2(kit::kColumn, 200));
  view.emptyHint = &hint.gameObject();

  // The toast and the export sheet come last, over the list.
  ShowTip* toast = kit::Toast(scene, canvas).GetComponentInChildren<ShowTip>();
  ExportSheet* sheet = &BuildExportSheet(scene, canvas, toast, RunServicesFor(scene).data);
  view.drawLine = [sheet, toast](Scene& s, GameObject* parent) -> GameObject& {
    return DrawLine(s, parent, sheet, toast);
  };
}
