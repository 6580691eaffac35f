// The puzzle library screen: every object of "Library", the references between its components
// and their tuning values. Friends' pictures are cards in a list, newest on top; the clipboard
// card above it says whether a copied key can come in, and the bar below acts on the selection.
#include "library/LibraryScene.h"

#include <iterator>
#include <string>

#include "content/Content.h"
#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "library/ClipboardCard.h"
#include "library/ClipboardLabels.h"
#include "library/ImportButton.h"
#include "library/LibraryLine.h"
#include "library/LibraryList.h"
#include "library/LineBest.h"
#include "library/LineDragRelay.h"
#include "library/PuzzleStartButton.h"
#include "library/ResetQuestion.h"
#include "library/ResetRenewButton.h"
#include "scenes/PicturePreview.h"
#include "scenes/RunServices.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

namespace {

using libraryscene::kLineHeight;

constexpr float kBarY = 170.0f;  // the action bar's centre above the bottom edge
// The clipboard card, the list's lines and the action bar share the list screens' column
// (kit::kColumn), so the three never drift apart on any phone.
using kit::kColumn;
constexpr float kButtonWidth = 310.0f;
// The outer buttons' centres: their outer edges are the column's edges.
constexpr float kBarSide = (kColumn - kButtonWidth) * 0.5f;

// Line backgrounds by stripe + 2 x done: two papers, and two honeyed tickets for finished ones.
const Rgba kStripe[4] = {theme::kPaper, theme::kPaperShade, theme::Hex(0xFFE7A8),
                         theme::Hex(0xF7D98A)};
// Name colours: ink when not selected, coral when selected (a deeper coral on the shaded
// stripe, so it keeps its contrast there).
const Rgba kNameA = theme::kInk;
const Rgba kNameB = theme::Hex(0xE8503F);
const Rgba kNameC = theme::Hex(0xC9402F);

// One puzzle's meter on a line, its left edge `left` from the line's left edge, on the row below
// the name: the puzzle's word, a bar filled in its colour, and the share, or a check in a disc of
// its colour once it is finished (the pill then takes a deeper tint).
constexpr float kMeterWidth = 340.0f;
constexpr float kMeterHeight = 60.0f;
constexpr float kMeterY = -50.0f;
LibraryLine::Meter Meter(Scene& scene, GameObject& line, const std::string& name, const char* word,
                         float left, Rgba colour, Rgba face, Rgba finishedFace) {
  LibraryLine::Meter m;
  GameObject& root =
      kit::Rect(scene, line, name, Float2(0.0f, 0.5f), Float2(left + kMeterWidth * 0.5f, kMeterY),
                Float2(kMeterWidth, kMeterHeight));
  m.root = &root;
  m.face = &kit::Image(scene, root, "Face", art::kPill, face, Float2(0.5f), Float2(0),
                       Float2(kMeterWidth, kMeterHeight), true);
  m.face->raycastTarget = false;
  m.playingFace = face;
  m.finishedFace = finishedFace;
  kit::Label(scene, root, "Word", word, kit::kSmallestText, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.0f, 0.5f), Float2(58, 1), Float2(90, 56));
  constexpr float kBar = 92.0f, kBarLeft = 108.0f;
  kit::Image(scene, root, "Track", art::kProgressBack, Rgba(1.0f, 1.0f, 1.0f, 0.85f),
             Float2(0.0f, 0.5f), Float2(kBarLeft + kBar * 0.5f, 0), Float2(kBar, 22), true)
      .raycastTarget = false;
  UI::Image& fill = kit::Image(scene, root, "Fill", art::kProgressFill, colour, Float2(0.0f, 0.5f),
                               Float2(kBarLeft, 0), Float2(kBar, 22), true);
  fill.raycastTarget = false;
  fill.rectTransform()->pivot = Float2(0.0f, 0.5f);
  m.fill = &fill;
  m.width = kBar;
  // "99.9%" in full at the end of the pill.
  m.text = &kit::Label(scene, root, "Share", "", kit::kSmallestText, theme::kInk,
                       UI::TextAnchor::MiddleCenter, Float2(1.0f, 0.5f), Float2(-68, 1),
                       Float2(124, 56));
  GameObject& check =
      kit::Rect(scene, root, "Check", Float2(1.0f, 0.5f), Float2(-42, 0), Float2(48, 48));
  kit::Image(scene, check, "Disc", art::kCircle, colour, Float2(0.5f), Float2(0), Float2(48, 48))
      .raycastTarget = false;
  kit::Image(scene, check, "Tick", art::kCheck, Rgba(1.0f), Float2(0.5f), Float2(0), Float2(38, 38))
      .raycastTarget = false;
  check.SetActive(false);
  m.check = &check;
  return m;
}

// A line: the card (which takes the press and the drags), a coral tab and "tap again" hint
// while selected, the little picture in a dark frame with a check badge once both puzzles are
// finished, the name, and each puzzle's meter.
GameObject& LinePrefab(Scene& scene, GameObject* parent) {
  UI::Button& button =
      kit::CardLine(scene, parent, "JigsawLine", kLineHeight, art::kListLine[0], kStripe[0]);
  GameObject& line = button.gameObject();
  LibraryLine& select = line.AddComponent<LibraryLine>();
  select.nameColour = kNameA;
  select.selectedColour = kNameB;
  select.selectedShadedColour = kNameC;
  line.AddComponent<LineDragRelay>();
  button.onClick.AddListener([&select] { select.Tap(); });

  GameObject& highlight = kit::Rect(scene, line, "Highlight", Float2(0.5f), Float2(0), Float2(0));
  UI::RectTransform::Of(highlight).Stretch();
  kit::Image(scene, highlight, "Tab", art::kPill, theme::kCoral, Float2(0.0f, 0.5f), Float2(14, 0),
             Float2(16, kLineHeight - 56), true)
      .raycastTarget = false;
  kit::Label(scene, highlight, "Again", "再点一下开始", kit::kSmallestText, kNameB,
             UI::TextAnchor::MiddleRight, Float2(1.0f, 1.0f), Float2(-205, -40), Float2(260, 50));
  kit::Label(scene, highlight, "Play", kit::Utf8(kit::icon::kPlay), 48, kNameB,
             UI::TextAnchor::MiddleCenter, Float2(1.0f, 1.0f), Float2(-48, -40), Float2(56, 56),
             FontFace::Icons);
  highlight.SetActive(false);
  select.highlight = &highlight;

  // The entry's bests, where the "tap again" hint stands while the line is selected. The pill
  // hangs from its top edge, so a second line makes it grow downwards.
  GameObject& best =
      kit::Rect(scene, line, "Best", Float2(1.0f, 1.0f), Float2(-26, -15), Float2(250, 54));
  UI::RectTransform::Of(best).pivot = Float2(1.0f, 1.0f);
  UI::Image& bestFace = best.AddComponent<UI::Image>();
  bestFace.sprite = &Resources::GetSprite(art::kPill);
  bestFace.type = UI::Image::Type::Sliced;
  bestFace.color = theme::Hex(0xFFE7A8);
  bestFace.raycastTarget = false;
  kit::Label(scene, best, "Icon", kit::Utf8(kit::icon::kStar), 30, theme::Hex(0xE0A020),
             UI::TextAnchor::MiddleCenter, Float2(0.0f, 0.5f), Float2(30, 1), Float2(40, 40),
             FontFace::Icons);
  UI::Text& bestText = kit::Label(scene, best, "BestText", "", kit::kSmallestText, theme::kInk,
                                  UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0), Float2(0));
  UI::RectTransform::Of(bestText.gameObject()).Stretch(Float2(52, 0), Float2(14, 0));
  bestText.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
  LineBest& lineBest = line.AddComponent<LineBest>();
  lineBest.pill = &best;
  lineBest.highlight = &highlight;
  lineBest.text = &bestText;
  best.SetActive(false);

  PicturePreview& picture = kit::FramedPicture(scene, line, "Picture", Float2(125, 0), 150, 138);
  picture.shadow = theme::Hex(0x8C7AA0);
  select.picture = &picture;
  GameObject& badge =
      kit::Rect(scene, line, "Done", Float2(0.0f, 0.5f), Float2(192, 58), Float2(64, 64));
  kit::Image(scene, badge, "Disc", art::kCircle, theme::kMint, Float2(0.5f), Float2(0),
             Float2(64, 64))
      .raycastTarget = false;
  kit::Image(scene, badge, "Check", art::kCheck, Rgba(1.0f), Float2(0.5f), Float2(0, 0),
             Float2(52, 52))
      .raycastTarget = false;
  select.doneMark = &badge;

  // Long names shrink a little and then end in "…" at a whole character, in a box that stops
  // before the "tap again" hint of a selected line.
  GameObject& nameClip =
      kit::Rect(scene, line, "NameClip", Float2(0.0f, 0.5f), Float2(470, 30), Float2(440, 80));
  nameClip.AddComponent<UI::RectMask2D>();
  UI::Text& name = kit::Label(scene, nameClip, "Name", "", 52, kNameA, UI::TextAnchor::MiddleLeft,
                              Float2(0.5f), Float2(0), Float2(440, 80));
  kit::FitOneLine(name);
  select.text = &name;

  // Below the name, each puzzle's progress in its own pill, named as the buttons below the list
  // name them: mint for the fill-in puzzle, sky for the colour-class puzzle.
  select.fillIn = Meter(scene, line, "FillInProgress", "填补", 250.0f, theme::kMint,
                        theme::Hex(0xC8EEE0), theme::Hex(0xA3E4CE));
  select.colourClass = Meter(scene, line, "ColourProgress", "拼色", 250.0f + kMeterWidth + 20.0f,
                             theme::kSky, theme::Hex(0xD5E3FF), theme::Hex(0xB6CEFF));
  return line;
}

// The clipboard card: what the clipboard holds, and the import button.
ClipboardCard& MakeClipboardCard(Scene& scene, GameObject& canvas, DataManager& data,
                                 ShowTip& toast, LibraryList& list) {
  GameObject& card = kit::Rect(scene, canvas, "ClipboardCard", Float2(0.5f, 1.0f), Float2(0, -335),
                               Float2(kColumn, 200));
  kit::Image(scene, card, "Shadow", art::kShadow, Rgba(0, 0, 0, 0.5f), Float2(0.5f), Float2(0, -8),
             Float2(kColumn + 40, 240), true)
      .raycastTarget = false;
  kit::Image(scene, card, "Face", art::kPanel, theme::kPaper, Float2(0.5f), Float2(0),
             Float2(kColumn, 200), true)
      .raycastTarget = false;
  kit::Image(scene, card, "PasteDisc", art::kCircle, theme::Hex(0xDCE8FF), Float2(0.0f, 0.5f),
             Float2(100, 0), Float2(120, 120))
      .raycastTarget = false;
  kit::Label(scene, card, "PasteIcon", kit::Utf8(kit::icon::kPaste), 68, theme::kSky,
             UI::TextAnchor::MiddleCenter, Float2(0.0f, 0.5f), Float2(100, 2), Float2(120, 120),
             FontFace::Icons);
  kit::Label(scene, card, "ClipboardTitle", "剪贴板", kit::kSmallestText, theme::kInkSoft,
             UI::TextAnchor::MiddleLeft, Float2(0.0f, 0.5f), Float2(445, 58), Float2(510, 50));
  // What the clipboard holds, in small soft type after the heading, cut at the card's edge.
  GameObject& rawClip = kit::Rect(scene, card, "ClipboardRawClip", Float2(0.0f, 0.5f),
                                  Float2(520, 58), Float2(360, 50));
  rawClip.AddComponent<UI::RectMask2D>();
  UI::Text& raw = kit::Label(scene, rawClip, "ClipboardRaw", "", 30, theme::kInkSoft,
                             UI::TextAnchor::MiddleLeft, Float2(0.5f), Float2(0), Float2(360, 50));
  raw.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
  // Two lines at most: the card's verdicts are short and cut the picture's name to eight
  // characters; the mask keeps anything longer inside the card.
  GameObject& clip = kit::Rect(scene, card, "ClipboardClip", Float2(0.0f, 0.5f), Float2(445, -22),
                               Float2(510, 104));
  clip.AddComponent<UI::RectMask2D>();
  UI::Text& preview =
      kit::Label(scene, clip, "ClipboardText", "", 40, theme::kInk, UI::TextAnchor::MiddleLeft,
                 Float2(0.5f), Float2(0), Float2(510, 104));
  preview.lineSpacing = 0.9f;
  ClipboardCard& watch = raw.gameObject().AddComponent<ClipboardCard>();
  watch.text = &raw;
  watch.verdict = &preview;
  watch.data = &data;

  kit::ButtonStyle style = kit::FaceStyle(theme::kCoral, 50, 60);
  style.ink = theme::kTextOnDark;
  UI::Button& import = kit::Button(scene, card, "ImportButton", "导入", kit::icon::kAdd,
                                   Float2(1.0f, 0.5f), Float2(-150, 4), Float2(240, 130), style);
  // Still pressable when the card says why the text would not come in (the toast says it too),
  // but no longer calling for a press.
  watch.importFace = import.GetComponent<UI::Image>();
  watch.readyFace = theme::kCoral;
  watch.refusedFace = theme::kDisabled;
  ImportButton& add = import.gameObject().AddComponent<ImportButton>();
  add.data = &data;
  add.tip = &toast;
  add.list = &list;
  import.onClick.AddListener([&add, &watch] {
    add.ImportClipboard();
  watch.Refresh();
});
return watch;
}  // namespace

// The reset/renew button's two faces: an icon and a word each.
GameObject& Face(Scene& scene, GameObject& button, const std::string& name, uint32_t icon,
                 const char* word) {
  GameObject& face =
      kit::Rect(scene, button, name, Float2(0.5f), Float2(0), Float2(kButtonWidth, 150));
  kit::Label(scene, face, "Icon", kit::Utf8(icon), 60, theme::kInk, UI::TextAnchor::MiddleCenter,
             Float2(0.0f, 0.5f), Float2(72, 4), Float2(90, 90), FontFace::Icons);
  kit::Label(scene, face, "Label", word, 46, theme::kInk, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(38, 4), Float2(210, 110));
  return face;
}

UI::Button& StartButton(Scene& scene, GameObject& canvas, const std::string& name, const char* word,
                        uint32_t icon, Rgba face, float x, const std::string& sceneName,
                        const RunServices& run, ShowTip& toast) {
  UI::Button& b = kit::Button(scene, canvas, name, word, icon, Float2(0.5f, 0.0f), Float2(x, kBarY),
                              Float2(kButtonWidth, 150), kit::FaceStyle(face, 50, 62));
  PuzzleStartButton& start = b.gameObject().AddComponent<PuzzleStartButton>();
  start.data = run.data;
  start.tip = &toast;
  start.sceneName = sceneName;
  start.startScene = run.startScene;
  b.onClick.AddListener([&start] { start.Press(); });
  return b;
}

}  // namespace

void BuildLibraryScene(Scene& scene) {
  GameObject& canvas = kit::ListScreen(scene, "拼图库", "Start");
  const RunServices run = RunServicesFor(scene);
  DataManager& data = *run.data;
  kit::Image(scene, canvas, "CountPill", art::kPill, Rgba(1, 1, 1, 0.14f), Float2(0.5f, 1.0f),
             Float2(255, -125), Float2(150, 64), true)
      .raycastTarget = false;
  UI::Text& count = kit::Label(scene, canvas, "LibraryCount", "", kit::kSmallestText,
                               theme::kTextOnDarkSoft, UI::TextAnchor::MiddleCenter,
                               Float2(0.5f, 1.0f), Float2(255, -123), Float2(150, 64));

  GameObject& toastRoot = kit::Toast(scene, canvas);
  kit::FingerTrail(scene);
  ShowTip& toast = *toastRoot.GetComponentInChildren<ShowTip>();

  // The list between the clipboard card and the action bar, its lines as wide as the column;
  // drags on a line scroll it.
  kit::ScrollList sl =
      kit::MakeColumnList(scene, canvas, "JigsawList", 290, 465, 24.0f, 16.0f, 40.0f);
  GameObject& listObject = *sl.list;
  UI::ScrollRect& scroll = *sl.scroll;
  UI::RectTransform& crt = *sl.contentRect;

  LibraryList& list = listObject.AddComponent<LibraryList>();
  list.data = &data;
  list.tip = &toast;
  list.startScene = run.startScene;
  list.linePrefab = LinePrefab;
  list.content = &crt;
  for (int look : {0, 0, 2, 2})
    list.sprites.push_back(&Resources::GetSprite(art::kListLine[look]));
  list.colors.assign(std::begin(kStripe), std::end(kStripe));
  list.countText = &count;
  scroll.onValueChanged.AddListener([&list](float y) { list.OnScroll(Float2(0.0f, y)); });

  GameObject& hint =
      kit::Rect(scene, canvas, "EmptyHint", Float2(0.5f), Float2(0, 60), Float2(960, 420));
  kit::Image(scene, hint, "Star", art::kPixelStar, theme::kHoney, Float2(0.5f), Float2(0, 140),
             Float2(120, 120))
      .raycastTarget = false;
  kit::Label(scene, hint, "Text", "拼图库还是空的\n复制朋友发来的密匙，再点“导入”", 46,
             theme::kTextOnDarkSoft, UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, -60),
             Float2(960, 200));
  list.emptyHint = &hint;

  ClipboardCard& watch = MakeClipboardCard(scene, canvas, data, toast, list);

  // Passing the selected picture's key on to another friend: the list keeps the key in a
  // label that is never shown, and the copy button copies that label.
  UI::Button& copyB =
      kit::Button(scene, canvas, "CopyButton", "", kit::icon::kCopy, Float2(1.0f, 1.0f),
                  Float2(-120, -120), Float2(140, 140), kit::RoundStyle());
  UI::Text& selectedKey =
      kit::Label(scene, copyB.gameObject(), "SelectedKey", "", 10, Rgba(0.0f),
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0), Float2(0));
  selectedKey.gameObject().SetActive(false);
  list.selectedKey = &selectedKey;
  ClipboardLabels& ctrl = copyB.gameObject().AddComponent<ClipboardLabels>();
  ctrl.copySource = &selectedKey;
  copyB.onClick.AddListener([&ctrl, &toast] {
    if (ctrl.copySource->text.empty()) {
      toast.Show("先在列表里点选一幅画");
      return;
    }
    ctrl.Copy();
    toast.Show("密匙已复制，可以发给别的朋友");
  });

  // The action bar: reset/renew, and the two puzzles.
  const kit::ButtonStyle honey = kit::FaceStyle(theme::kHoney);
  UI::Button& resetB = kit::Button(scene, canvas, "ResetButton", "", 0, Float2(0.5f, 0.0f),
                                   Float2(-kBarSide, kBarY), Float2(kButtonWidth, 150), honey);
  ResetRenewButton& reset = resetB.gameObject().AddComponent<ResetRenewButton>();
  reset.data = &data;
  reset.tip = &toast;
  reset.list = &list;
  reset.resetFace = &Face(scene, resetB.gameObject(), "ResetUI", kit::icon::kRefresh, "重 置");
  reset.renewFace = &Face(scene, resetB.gameObject(), "RenewUI", kit::icon::kPaste, "换新版");
  reset.renewFace->SetActive(false);
  // Both modes ask first, on the sheet built over everything at the end.
  ResetQuestion& question = resetB.gameObject().AddComponent<ResetQuestion>();
  question.button = &reset;
  resetB.onClick.AddListener([&question, &watch] {
    question.Ask();
    watch.Refresh();
  });
  resetB.onDeselect.AddListener([&reset, &question] {
    if (!question.asking()) reset.Deselect();
  });

  StartButton(scene, canvas, "StartButton", "填 补", kit::icon::kPlay, theme::kMint, 0.0f, "Pintu",
              run, toast);
  StartButton(scene, canvas, "StartJigsawButton", "拼 色", kit::icon::kGrid, theme::kSky, kBarSide,
              "Jigsaw", run, toast);

  question.sheet = &BuildResetSheet(scene, canvas);
  // The toast shows over everything else.
  toastRoot.transform.SetAsLastSibling();
}
