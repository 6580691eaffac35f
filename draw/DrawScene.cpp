// The drawing editor's screen: the board of 256 cells in the world, and around it the name
// field, the save and leave buttons, the palette tabs with their pager, the six swatches, the
// tools, undo and redo, the brush's modes and the eraser's direction pad.
#include "draw/DrawScene.h"

#include <cassert>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Palettes.h"
#include "core/ShowTip.h"
#include "draw/Brush.h"
#include "draw/BrushModeButton.h"
#include "draw/CanvasCell.h"
#include "draw/CardExport.h"
#include "draw/ChoiceRow.h"
#include "draw/ColorManager.h"
#include "draw/DefaultToolPress.h"
#include "draw/EditorCanvas.h"
#include "draw/EditorFit.h"
#include "draw/EditorPalette.h"
#include "draw/Eraser.h"
#include "draw/ExportSheet.h"
#include "draw/Eyedropper.h"
#include "draw/LeaveButton.h"
#include "draw/LeaveSheet.h"
#include "draw/PaintBucket.h"
#include "draw/PalettePager.h"
#include "draw/SaveButton.h"
#include "draw/SaveColors.h"
#include "draw/ToolRegistry.h"
#include "draw/UndoRedo.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "keys/KeyManager.h"
#include "scenes/FitText.h"
#include "scenes/RunServices.h"
#include "scenes/SceneButtons.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"
#include "scenes/WorldScreen.h"

namespace {

using namespace drawscene;

// The empty cell's paper. Its opacity is the eraser's business; the painted colours are the
// palettes'.
const Rgba kEmpty = theme::Hex(0xF6EAD7);
// The hairlines over the board, and the bolder guides while the eraser is open.
const Rgba kGridLine = theme::Hex(0x5A4A6E, 0.38f);
const Rgba kFrameOuter = theme::Hex(0x2A2140);
const Rgba kFrameInner = theme::Hex(0x4A3A66);

// Layout in canvas units on the 1080 x 2160 design frame, measured from its centre, which is
// also the camera's centre: one world unit is 60 canvas units once the screen fit has run, so
// these rows line up with the board on any phone.
constexpr float kTopBarY = 975.0f;
// The top bar from the left: leave, the name field, export, save.
constexpr float kNameFieldX = -90.0f;
constexpr float kNameFieldWidth = 520.0f;
constexpr float kExportX = 290.0f;
constexpr float kTabsY = 795.0f;
constexpr float kTipY = -335.0f;
constexpr float kToastY = -120.0f;
constexpr float kSwatchesY = -470.0f;
constexpr float kToolsY = -665.0f;
constexpr float kOptionsY = -880.0f;
// The tool row from the left: brush, bucket, eraser, eyedropper; then undo and redo behind a
// divider.
constexpr float kToolStep = 148.0f;
constexpr float kFirstToolX = -400.0f;
constexpr float kDividerX = 145.0f;
constexpr float kUndoX = 250.0f;
constexpr float kRedoX = kUndoX + kToolStep;

// The frame and its shadow around the cells: a dark rim with a lighter bevel, in plain pixel
// blocks like an old game's window.
void BoardFrame(Scene& scene, GameObject& board) {
  const Float3 c(7.5f, 7.5f, 0.0f);
  kit::WorldSprite(scene, &board, "FrameShadow", art::kWhite, Rgba(0.02f, 0.0f, 0.06f, 0.5f),
                   c + Float3(0.2f, -0.3f, 0.0f), Float2(16.9f), -30);
  kit::WorldSprite(scene, &board, "FrameOuter", art::kWhite, kFrameOuter, c, Float2(16.9f), -20);
  kit::WorldSprite(scene, &board, "FrameInner", art::kWhite, kFrameInner, c, Float2(16.4f), -19);
}

GameObject& CellTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Bumf", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kCellEmpty[0]);
  r.color = kEmpty;
  // A hair over one unit, so neighbouring cells overlap by a texel and no seam of the frame
  // shows between them where a screen's pixels do not fall on the cell edges.
  r.size = Float2(1.0f + 1.0f / 64.0f);
  CanvasCell& c = o.AddComponent<CanvasCell>();
  c.target = kEmpty;
  c.sprite = &r;
  return o;
}

// A small caption under a round button.
void Caption(Scene& scene, GameObject& button, const char* text) {
  kit::Label(scene, button, "Caption", text, kit::kSmallestText, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.0f), Float2(0, -30), Float2(240, 54));
}

// The components of one editor, gathered while the scene is built.
struct Editor {
  EditorCanvas* canvas = nullptr;
  ColorManager* colors = nullptr;
  ChoiceRow* tabs = nullptr;
  ChoiceRow* swatches = nullptr;
  UI::Button* exportButton = nullptr;
  PalettePager* pager = nullptr;
  UI::Text* tip = nullptr;
  UI::InputField* name = nullptr;
  ToolRegistry* tools = nullptr;
  Brush* brush = nullptr;
  PaintBucket* bucket = nullptr;
  Eraser* eraser = nullptr;
  UI::Button* brushButton = nullptr;
  LeaveButton* leave = nullptr;
  std::vector<EditorPalette*> palettes;
};

void TopBar(Scene& scene, GameObject& canvas, Editor& ed) {
  // Leave: back to the bank, asking first when something is unsaved; the back key presses it.
  UI::Button& leave = kit::Button(scene, canvas, "LeaveButton", "", kit::icon::kBack, Float2(0.5f),
                                  Float2(-440, kTopBarY), Float2(140, 140), kit::RoundStyle());
  leave.gameObject().AddComponent<Back>();
  LeaveButton& leaveButton = leave.gameObject().AddComponent<LeaveButton>();
  ed.leave = &leaveButton;
  leave.onClick.AddListener([&leaveButton] { leaveButton.Back(); });

  // The name field.
  GameObject& field = kit::Rect(scene, canvas, "NameField", Float2(0.5f),
                                Float2(kNameFieldX, kTopBarY), Float2(kNameFieldWidth, 128));
  UI::Image& fieldBack = field.AddComponent<UI::Image>();
  fieldBack.sprite = &Resources::GetSprite(art::kPill);
  fieldBack.type = UI::Image::Type::Sliced;
  fieldBack.color = theme::kPaper;
  kit::GrowTouch(field);
  kit::Label(scene, field, "NameIcon", kit::Utf8(kit::icon::kEdit), 48, theme::kInkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.0f, 0.5f), Float2(58, 2), Float2(60, 60),
             FontFace::Icons);
  UI::Text& text = kit::Label(scene, field, "Text", "", 48, theme::kInk, UI::TextAnchor::MiddleLeft,
                              Float2(0.5f), Float2(30, 2), Float2(kNameFieldWidth - 140, 100));
  text.horizontalOverflow = UI::HorizontalWrapMode::Overflow;
  UI::Text& placeholder = kit::Label(
      scene, field, "Placeholder", "给画起个名字", 44, theme::kInkSoft * Rgba(1, 1, 1, 0.8f),
      UI::TextAnchor::MiddleLeft, Float2(0.5f), Float2(30, 2), Float2(kNameFieldWidth - 140, 100));
  UI::InputField& input = field.AddComponent<UI::InputField>();
  input.textComponent = &text;
  input.placeholder = &placeholder;
  input.characterLimit = KeyManager::nameLimit;
  // The longest name the field takes still shows whole: its letters shrink to fit.
  FitText& fit = text.gameObject().AddComponent<FitText>();
  fit.minScale = 0.6f;
  fit.ellipsis = false;
  input.caretColor = theme::kCoral;
  input.colors.selectedColor = Rgba(1.0f);
  ed.name = &input;

  // Save: checks, makes the key, copies it and stores it in the bank.
  UI::Button& save =
      kit::Button(scene, canvas, "SaveButton", "", kit::icon::kSave, Float2(0.5f),
                  Float2(440, kTopBarY), Float2(140, 140), kit::RoundStyle(theme::kMint));
  SaveButton& saver = save.gameObject().AddComponent<SaveButton>();
  saver.tip = ed.tip;
  saver.inputText = &input;
  saver.canvas = ed.canvas;
  saver.colorManager = ed.colors;
  AudioSource& chime = save.gameObject().AddComponent<AudioSource>();
  chime.volume = 0.8f;
  saver.audioSource = &chime;
  saver.savedClip = Resources::FindClip(sfx::kSave);
  saver.errorClip = Resources::FindClip(sfx::kError);
  save.onClick.AddListener([&saver] { saver.Save(); });
  leaveButton.saver = &saver;
  leaveButton.canvas = ed.canvas;
  leaveButton.colors = ed.colors;
  leaveButton.name = &input;

  // Export: the picture as a PNG file; the sheet it opens is built over everything else.
  kit::ButtonStyle exportStyle = kit::RoundStyle(theme::kSky);
  exportStyle.iconSize = 64;
  ed.exportButton =
      &kit::Button(scene, canvas, "ExportButton", "", kit::icon::kExport, Float2(0.5f),
                   Float2(kExportX, kTopBarY), Float2(124, 124), exportStyle);
}

// One palette tab: the palette's name over a strip of its six colours.
UI::Button& PaletteTab(Scene& scene, GameObject& strip, int k, const PaletteDef& def) {
  const float x =
      PalettePager::kPageWidth * (k / kTabsPerPage) + 100.0f + 200.0f * (k % kTabsPerPage);
  GameObject& tab = kit::Rect(scene, strip, "Tab" + std::to_string(k), Float2(0.0f, 0.5f),
                              Float2(x, 0), Float2(185, 130));
  UI::Image& face = tab.AddComponent<UI::Image>();
  face.sprite = &Resources::GetSprite(art::kPill);
  face.type = UI::Image::Type::Sliced;
  face.color = theme::kPaper;
  UI::Button& b = tab.AddComponent<UI::Button>();
  b.targetGraphic = &face;
  // The window above is taller than the tabs, so a finger a little above or below one still
  // picks it.
  kit::GrowTouch(tab);
  // The selected tab is the disabled one (it cannot be pressed again): it keeps its full
  // brightness, and the others are dimmed instead.
  b.colors.normalColor = Rgba(0.72f, 0.68f, 0.8f, 1.0f);
  b.colors.disabledColor = Rgba(1.0f);
  b.colors.pressedColor = Rgba(0.9f, 0.9f, 0.9f, 1.0f);
  // The tab strip is drawn at 0.8, so its names are set larger to read at the smallest size.
  kit::Label(scene, tab, "Name", def.name, 50, theme::kInk, UI::TextAnchor::MiddleCenter,
             Float2(0.5f, 1.0f), Float2(0, -36), Float2(180, 60));
  for (int i = 0; i < 6; ++i) {
    kit::Image(scene, tab, "Chip" + std::to_string(i), art::kWhite, theme::Hex(def.colors[i]),
               Float2(0.5f, 0.0f), Float2(-62.5f + 25.0f * i, 40), Float2(23, 36))
        .raycastTarget = false;
  }
  EditorPalette& palette = tab.AddComponent<EditorPalette>();
  palette.index = k;
  for (uint32_t c : def.colors)
    palette.colors.push_back(theme::Hex(c));
  palette.swatchLooks.assign(6, &Resources::GetSprite(art::kSwatch));
  palette.selectedSwatchLooks.assign(6, &Resources::GetSprite(art::kSwatchSelected));
  AudioSource& tock = tab.AddComponent<AudioSource>();
  tock.clip = Resources::FindClip(sfx::kTab);
  tock.volume = 0.6f;
  b.onClick.AddListener([&tock] { tock.Play(); });
  return b;
}

void PaletteTabs(Scene& scene, GameObject& canvas, Editor& ed) {
  const auto& defs = BuiltInPalettes();
  const int count = static_cast<int>(defs.size());
  const int pages = (count + kTabsPerPage - 1) / kTabsPerPage;
  // The window shows one page of 1000 units; it is drawn smaller so the arrows fit beside it.
  // It reaches above and below the tabs, which only its width cuts, to leave room for their
  // touch areas.
  GameObject& window = kit::Rect(scene, canvas, "Palettes", Float2(0.5f), Float2(0, kTabsY),
                                 Float2(PalettePager::kPageWidth, 200));
  window.transform.localScale = Float3(0.8f, 0.8f, 1.0f);
  window.AddComponent<UI::RectMask2D>();
  GameObject& strip = kit::Rect(scene, window, "Strip", Float2(0.0f, 0.5f), Float2(0),
                                Float2(PalettePager::kPageWidth * pages, 140));
  UI::RectTransform& stripRect = *strip.GetComponent<UI::RectTransform>();
  stripRect.pivot = Float2(0.0f, 0.5f);

  PalettePager& pager = window.AddComponent<PalettePager>();
  pager.rect = &stripRect;
  pager.len = pages;
  ed.pager = &pager;
  SaveColors& saver = window.AddComponent<SaveColors>();
  saver.data = &ColorsData::BuiltIn();

  ChoiceRow& tabs = strip.AddComponent<ChoiceRow>();
  ed.tabs = &tabs;
  const Sprite* tabLook = &Resources::GetSprite(art::kPill);
  ColorManager* colors = ed.colors;
  EditorCanvas* board = ed.canvas;
  for (int k = 0; k < count; ++k) {
    UI::Button& b = PaletteTab(scene, strip, k, defs[k]);
    tabs.buttons.push_back(&b);
    tabs.onSprites.push_back(tabLook);
    tabs.offSprites.push_back(tabLook);
    EditorPalette* palette = b.GetComponent<EditorPalette>();
    ed.palettes.push_back(palette);
    // The palette is selected before the repaint: a loaded picture becomes visible only through
    // this press. The repaint fades over 0.3 s, quick enough to compare palettes by tapping
    // through them. The pager follows, so a picture opened with a palette of the second page
    // shows its tab.
    b.onClick.AddListener([colors, palette, k, &tabs, board, &pager] {
      colors->SetPalette(palette);
      tabs.Open(k);
      board->SetColor(0.3f);
      pager.Move(k / kTabsPerPage);
    });
  }

  kit::ButtonStyle arrow = kit::RoundStyle(theme::kPaperShade);
  arrow.iconSize = 60;
  UI::Button& left = kit::Button(scene, canvas, "PageLeft", "", kit::icon::kLeft, Float2(0.5f),
                                 Float2(-468, kTabsY), Float2(88, 88), arrow);
  UI::Button& right = kit::Button(scene, canvas, "PageRight", "", kit::icon::kRight, Float2(0.5f),
                                  Float2(468, kTabsY), Float2(88, 88), arrow);
  // MoveLeft slides the strip left, which brings the next page in from the right.
  right.onClick.AddListener([&pager] { pager.MoveLeft(); });
  left.onClick.AddListener([&pager] { pager.MoveRight(); });
  if (pages < 2) {
    left.gameObject().SetActive(false);
    right.gameObject().SetActive(false);
  }
}

void Swatches(Scene& scene, GameObject& canvas, Editor& ed) {
  GameObject& row =
      kit::Rect(scene, canvas, "Swatches", Float2(0.5f), Float2(0, kSwatchesY), Float2(1000, 150));
  kit::Image(scene, row, "Tray", art::kPill, theme::Hex(0x000000, 0.22f), Float2(0.5f), Float2(0),
             Float2(1000, 150), true)
      .raycastTarget = false;
  ColorManager& cm = row.AddComponent<ColorManager>();
  ChoiceRow& swatches = row.AddComponent<ChoiceRow>();
  ed.colors = &cm;
  ed.swatches = &swatches;
  for (int i = 0; i < 6; ++i) {
    GameObject& s = kit::Rect(scene, row, "Swatch" + std::to_string(i), Float2(0.5f),
                              Float2(-400.0f + 160.0f * i, 0), Float2(128, 128));
    UI::Image& face = s.AddComponent<UI::Image>();
    face.sprite = &Resources::GetSprite(art::kSwatch);
    UI::Button& b = s.AddComponent<UI::Button>();
    b.targetGraphic = &face;
    kit::GrowTouch(s);
    // A swatch shows its colour exactly, selected (disabled) or not.
    b.colors.disabledColor = Rgba(1.0f);
    b.colors.pressedColor = Rgba(0.85f, 0.85f, 0.85f, 1.0f);
    swatches.buttons.push_back(&b);
    AudioSource& click = s.AddComponent<AudioSource>();
    click.clip = Resources::FindClip(sfx::kClick);
    click.volume = 0.5f;
    b.onClick.AddListener([&cm, &swatches, i, &click] {
      cm.SetColorIndex(i);
      swatches.Open(i);
      click.Play();
    });
  }
}

UI::Button& ToolButton(Scene& scene, GameObject& parent, const char* name, uint32_t icon,
                       const char* caption, float x) {
  UI::Button& b = kit::Button(scene, parent, name, "", icon, Float2(0.5f), Float2(x, 10),
                              Float2(136, 136), kit::RoundStyle());
  // The open tool is the disabled button of its row: it glows coral instead of greying out.
  b.colors.disabledColor = theme::kCoral * Rgba(1.0f, 1.12f, 1.12f, 1.0f);
  Caption(scene, b.gameObject(), caption);
  return b;
}

void ToolRow(Scene& scene, GameObject& canvas, Editor& ed, GameObject& options,
             UI::Text& toolHint) {
  GameObject& row =
      kit::Rect(scene, canvas, "Tools", Float2(0.5f), Float2(0, kToolsY), Float2(1000, 200));
  ToolRegistry& tools = row.AddComponent<ToolRegistry>();
  ed.tools = &tools;
  ChoiceRow& looks = row.AddComponent<ChoiceRow>();

  UI::Button& brushB = ToolButton(scene, row, kBrushName, kit::icon::kBrush, "画笔", kFirstToolX);
  UI::Button& bucketB =
      ToolButton(scene, row, kBucketName, kit::icon::kFill, "油漆桶", kFirstToolX + kToolStep);
  UI::Button& eraserB =
      ToolButton(scene, row, kEraserName, kit::icon::kEraser, "橡皮", kFirstToolX + 2 * kToolStep);
  UI::Button& dropperB = ToolButton(scene, row, kDropperName, kit::icon::kDropper, "取色",
                                    kFirstToolX + 3 * kToolStep);
  ed.brushButton = &brushB;
  const Sprite* face = &Resources::GetSprite(art::kButtonRound);
  for (UI::Button* b : {&brushB, &bucketB, &eraserB, &dropperB}) {
    looks.buttons.push_back(b);
    looks.onSprites.push_back(face);
    looks.offSprites.push_back(face);
  }

  // The tools live on their buttons' objects, so a button's name is its tool's name.
  Brush& brush = brushB.gameObject().AddComponent<Brush>();
  brush.canvas = ed.canvas;
  brush.audioSource = &brushB.gameObject().AddComponent<AudioSource>();
  brush.audioSource->volume = 0.55f;
  for (const char* clip : sfx::kPaint)
    brush.clips.push_back(Resources::FindClip(clip));
  brush.audioSource->clip = brush.clips.front();
  ed.brush = &brush;

  PaintBucket& bucket = bucketB.gameObject().AddComponent<PaintBucket>();
  bucket.canvas = ed.canvas;
  bucket.audioSource = &bucketB.gameObject().AddComponent<AudioSource>();
  bucket.audioSource->clip = Resources::FindClip(sfx::kFill);
  // The bubbly blips run on for as long as the flood does.
  bucket.audioSource->loop = true;
  bucket.audioSource->volume = 0.6f;
  ed.bucket = &bucket;

  Eraser& eraser = eraserB.gameObject().AddComponent<Eraser>();
  eraser.canvas = ed.canvas;
  eraser.alpha = kEmpty;
  eraser.audioSource = &eraserB.gameObject().AddComponent<AudioSource>();
  eraser.audioSource->clip = Resources::FindClip(sfx::kErase);
  eraser.audioSource->volume = 0.6f;
  ed.eraser = &eraser;

  Eyedropper& dropper = dropperB.gameObject().AddComponent<Eyedropper>();
  dropper.canvas = ed.canvas;
  dropper.swatches = ed.swatches;
  dropper.tip = ed.tip;
  dropper.previous = &brushB;
  dropper.brush = &brush;
  dropper.brushButton = &brushB;

  // The brush opens when the editor starts, by a press of its button as a tap would.
  DefaultToolPress& start = row.AddComponent<DefaultToolPress>();
  start.startButton = &brushB;
  start.image = options.GetComponent<UI::Image>();
  start.sprites = {&Resources::GetSprite(art::kPanel), &Resources::GetSprite(art::kToast),
                   &Resources::GetSprite(art::kPanel), &Resources::GetSprite(art::kToast)};

  // The strip under the tools explains the two tools that have no options of their own.
  const char* hints[] = {nullptr, "点一下画板，填满相连的同色格子", nullptr,
                         "点一下画上的格子，取它的颜色"};
  const char* names[] = {kBrushName, kBucketName, kEraserName, kDropperName};
  UI::Button* buttons[] = {&brushB, &bucketB, &eraserB, &dropperB};
  for (int i = 0; i < 4; ++i) {
    std::string toolName = names[i];
    const char* hint = hints[i];
    const bool picks = buttons[i] == &dropperB;
    buttons[i]->onClick.AddListener(
        [&tools, &looks, &start, &toolHint, &dropper, toolName, i, hint, picks, b = buttons[i]] {
          // The eyedropper goes back to the tool it was opened from.
          if (picks)
            dropper.RememberBrushModes();
          else
            dropper.previous = b;
          tools.OpenTool(toolName);
          looks.Open(i);
          start.Open(i);
          toolHint.gameObject().SetActive(hint != nullptr);
          if (hint) toolHint.text = hint;
        });
  }

  // Undo and redo sit at the end of the row, apart from the tools.
  kit::Image(scene, row, "Divider", art::kWhite, theme::kTextOnDarkSoft * Rgba(1, 1, 1, 0.3f),
             Float2(0.5f), Float2(kDividerX, 10), Float2(4, 120))
      .raycastTarget = false;
  UI::Button& undoB = ToolButton(scene, row, "UndoButton", kit::icon::kUndo, "撤回", kUndoX);
  UndoRedo& undo = undoB.gameObject().AddComponent<UndoRedo>();
  undo.canvas = ed.canvas;
  undo.eraser = &eraser;
  undo.bucket = &bucket;
  undo.brush = &brushB;
  undo.audioSource = &undoB.gameObject().AddComponent<AudioSource>();
  undo.audioSource->clip = Resources::FindClip(sfx::kUndo);
  undo.audioSource->volume = 0.7f;
  undoB.onClick.AddListener([&undo] { undo.Undo(); });

  UI::Button& redoB = ToolButton(scene, row, "RedoButton", kit::icon::kRedo, "重做", kRedoX);
  undo.redoButton = &redoB;
  undo.undoButton = &undoB;
  redoB.onClick.AddListener([&undo] { undo.Redo(); });
  for (UI::Button* b : {&undoB, &redoB}) {
    b->GetComponent<UI::Image>()->color = theme::kHoney;
    // Each is dimmed exactly while it would do nothing.
    b->colors.disabledColor = Rgba(0.55f, 0.55f, 0.6f, 0.6f);
  }
}

// The brush's three modes and the eraser's four directions share the strip under the tools.
void Options(Scene& scene, GameObject& options, Editor& ed) {
  GameObject& modes = kit::Rect(scene, options, "Modes", Float2(0.5f), Float2(0), Float2(760, 150));
  struct ModeDef {
    const char* name;
    char16_t mode;
    uint32_t icon;
    const char* caption;
    float x;
  };
  const ModeDef defs[] = {{"MirrorX", u'X', kit::icon::kMirrorX, "上下镜像", -220},
                          {"MirrorY", u'Y', kit::icon::kMirrorY, "左右镜像", 0},
                          {"PixelPerfect", u'Z', kit::icon::kPixel, "像素线", 220}};
  BrushModeButton* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    kit::ButtonStyle style = kit::RoundStyle();
    style.iconSize = 60;
    UI::Button& b = kit::Button(scene, modes, defs[i].name, "", defs[i].icon, Float2(0.5f),
                                Float2(defs[i].x, 14), Float2(116, 116), style);
    Caption(scene, b.gameObject(), defs[i].caption);
    BrushModeButton& s = b.gameObject().AddComponent<BrushModeButton>();
    s.brush = ed.brush;
    s.mode = defs[i].mode;
    s.sprite0 = &Resources::GetSprite(art::kButtonRound);
    s.sprite1 = &Resources::GetSprite(art::kSwatchSelected);
    b.onClick.AddListener([&s] { s.Toggle(); });
    made[i] = &s;
  }
  ed.brush->mirrorXButton = made[0];
  ed.brush->mirrorYButton = made[1];
  ed.brush->pixelButton = made[2];

  GameObject& dirs = kit::Rect(scene, options, "Dirs", Float2(0.5f), Float2(0), Float2(860, 150));
  struct DirDef {
    const char* name;
    int index;
    uint32_t icon;
    float x;
  };
  // Laid out left, up, down, right; the index is what the eraser's shift expects.
  const DirDef dirDefs[] = {{"DirLeft", 2, kit::icon::kLeft, -300},
                            {"DirUp", 1, kit::icon::kUp, -100},
                            {"DirDown", 3, kit::icon::kDown, 100},
                            {"DirRight", 0, kit::icon::kRight, 300}};
  Eraser* eraser = ed.eraser;
  for (const DirDef& d : dirDefs) {
    kit::ButtonStyle style = kit::RoundStyle(theme::kSky);
    style.iconSize = 72;
    UI::Button& b = kit::Button(scene, dirs, d.name, "", d.icon, Float2(0.5f), Float2(d.x, 14),
                                Float2(116, 116), style);
    const int index = d.index;
    b.onClick.AddListener([eraser, index] { eraser->Move(index); });
  }
  kit::Label(scene, dirs, "DirsCaption", "整体平移", kit::kSmallestText, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.0f), Float2(0, -12), Float2(400, 44));
  ed.eraser->dirs = &dirs;
  // Until a tool opens, neither shows.
  dirs.SetActive(false);
}

}  // namespace

void BuildDrawScene(Scene& scene) {
  const kit::WorldScreen world = kit::OpenWorldScreen(scene, Float2(kCameraX, kCameraY));
  GameObject& canvas = world.canvas;

  // The board: the frame, 256 cells made from the template when the canvas starts, and the
  // grid overlay above them.
  GameObject& boardObject = scene.CreateObject("Board");
  BoardFrame(scene, boardObject);
  GameObject& cells = scene.CreateObject("Bumfs", &boardObject);
  SpriteRenderer& grid = kit::WorldSprite(scene, &boardObject, "Gridding", art::kGridThin,
                                          kGridLine, Float3(7.5f, 7.5f, 0.0f), Float2(16.0f), 10);

  Editor ed;
  EditorCanvas& board = boardObject.AddComponent<EditorCanvas>();
  board.cellTemplate = CellTemplate;
  board.cellParent = &cells;
  board.sprites.push_back(&Resources::GetSprite(art::kCellPainted));
  for (const char* s : art::kCellEmpty)
    board.sprites.push_back(&Resources::GetSprite(s));
  ed.canvas = &board;

  // The tip label under the board, for the save and leave messages. The leaving notice has two
  // lines; at this size and a tighter line distance both sit clear of the board's frame and the
  // swatches.
  UI::Text& tip =
      kit::Label(scene, canvas, "Tip", "", kit::kSmallestText, theme::kHoney,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, kTipY), Float2(1040, 96));
  tip.lineSpacing = 0.9f;
  tip.richText = false;
  ed.tip = &tip;

  Swatches(scene, canvas, ed);
  PaletteTabs(scene, canvas, ed);
  TopBar(scene, canvas, ed);

  // The strip under the tools: the brush's modes or the eraser's directions, or the bucket's
  // hint.
  UI::Image& optionsBack =
      kit::Image(scene, canvas, "Options", art::kPanel, theme::Hex(0x000000, 0.18f), Float2(0.5f),
                 Float2(0, kOptionsY), Float2(960, 190), true);
  optionsBack.raycastTarget = false;
  GameObject& options = optionsBack.gameObject();
  UI::Text& hint =
      kit::Label(scene, options, "ToolHint", "", kit::kSmallestText, theme::kTextOnDarkSoft,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0), Float2(900, 120));
  hint.gameObject().SetActive(false);
  ToolRow(scene, canvas, ed, options, hint);
  Options(scene, options, ed);

  board.color = ed.colors;
  board.inputText = ed.name;
  board.tabs = ed.tabs;
  ed.eraser->gridding = &grid;
  ed.eraser->griddingX = &Resources::GetSprite(art::kGridThin);
  ed.eraser->griddingY = &Resources::GetSprite(art::kGridGuides);
  // The scene's initial palette, before any tab is pressed.
  ed.colors->palette =
      ed.palettes.size() > kDefaultPalette ? ed.palettes[kDefaultPalette] : ed.palettes.front();

  // The toast tells where an export went; it shows over the lower rows of the board.
  GameObject& toast = kit::Toast(scene, canvas);
  UI::RectTransform& toastRect = UI::RectTransform::Of(toast);
  toastRect.anchorMin = toastRect.anchorMax = Float2(0.5f);
  toastRect.anchoredPosition = Float2(0, kToastY);
  const DataManager* data = RunServicesFor(scene).data;
  ExportSheet& sheet =
      BuildExportSheet(scene, canvas, toast.GetComponentInChildren<ShowTip>(), data);
  ColorManager* colors = ed.colors;
  UI::InputField* name = ed.name;
  ed.exportButton->onClick.AddListener([&sheet, &board, colors, name, data] {
    if (!colors->palette) return;
    sheet.Open(board.indexList, colors->palette->colors, name->text(),
               picture::SavedKeyOf(data, board.indexList, colors->palette->index, name->text()));
  });
  ed.leave->sheet = &BuildLeaveSheet(scene, canvas);

  EditorFit& fit = canvas.AddComponent<EditorFit>();
  fit.canvas = canvas.GetComponent<UI::Canvas>();
  fit.camera = &world.camera.transform();
  auto rect = [&canvas](const char* path) {
    Transform* t = canvas.transform.Find(path);
    assert(t && "the editor's fit names a part the builder made");
    return t->gameObject().GetComponent<UI::RectTransform>();
  };
  fit.leave = rect("LeaveButton");
  fit.save = rect("SaveButton");
  fit.export_ = rect("ExportButton");
  fit.nameField = rect("NameField");
  fit.tabs = rect("Palettes");
  fit.pageLeft = rect("PageLeft");
  fit.pageRight = rect("PageRight");
  fit.swatchRow = rect("Swatches");
  fit.tray = rect("Swatches/Tray");
  for (int i = 0; i < 6; ++i)
    fit.swatches.push_back(rect(("Swatches/Swatch" + std::to_string(i)).c_str()));
  fit.tip = rect("Tip");
  fit.toolRow = rect("Tools");
  for (const char* tool :
       {kBrushName, kBucketName, kEraserName, kDropperName, "Divider", "UndoButton", "RedoButton"})
    fit.tools.push_back(rect((std::string("Tools/") + tool).c_str()));
  fit.tabPitch = 200.0f;
  fit.swatchPitch = 160.0f;
  fit.toolPitch = kToolStep;
  fit.tabsScale = 0.8f;
  fit.boardTop = (7.5f + 16.9f * 0.5f - kCameraY) * 60.0f;
}
