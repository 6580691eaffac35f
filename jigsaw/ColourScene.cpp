// The colour-class puzzle's screen: the board of picture cells with the pieces strewn over it
// in the world, and around it the back button, the picture's name, the completeness, and the
// control panel: the four shapes, the four operations, the five conditions and the two step
// controls.
#include "jigsaw/ColourScene.h"

#include <cassert>
#include <string>
#include <vector>

#include "content/ColourPuzzleArt.h"
#include "content/Content.h"
#include "content/PieceCatalogue.h"
#include "core/ShowTip.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "jigsaw/ColourFit.h"
#include "jigsaw/ColourPuzzle.h"
#include "jigsaw/ColourTeaching.h"
#include "jigsaw/ConditionPanel.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/FaultMarks.h"
#include "jigsaw/OperationPanel.h"
#include "jigsaw/PictureBoard.h"
#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"
#include "jigsaw/SelectionShapes.h"
#include "jigsaw/SignLayer.h"
#include "jigsaw/StepControl.h"
#include "scenes/EntryNameLabel.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"
#include "scenes/WorldScreen.h"

namespace {

using namespace colourscene;

// Inactive cells: a dim slate, so the lit picture glows out of it.
const Rgba kNeutral = theme::Hex(0x54496A);
// Class tints of the pieces: grey while incomplete, then cyan, white, black and red.
const Rgba kClassTint[5] = {theme::Hex(0xB9B0C9, 0.85f), theme::Hex(0x4FE3F0), theme::Hex(0xFFFFFF),
                            theme::Hex(0x1A1426), theme::Hex(0xFF4D5E)};
const Rgba kChosen = theme::kHoney;
const Rgba kOther = theme::kPaper;
const Rgba kSetOn = theme::kMint;

// Rows of the panel, in canvas units from the design frame's centre (the camera's centre): one
// world unit is 60 canvas units, so the board's lower edge (cell row -0.5) is at -135.
constexpr float kBoardCentreY = (7.5f - kCameraY) * 60.0f;
constexpr float kShapesY = -280.0f;
constexpr float kOpsY = -460.0f;
constexpr float kIfsY = -640.0f;
constexpr float kStepsY = -835.0f;
// The panel behind the rows: from just under the board's frame (its lower edge at -159) to a
// little under the step controls, so that on the shapes where the design frame's height fills
// the screen (9:16, 3:4, landscape) 130 units are left under it for the toast.
constexpr float kPanelTop = -175.0f;
constexpr float kPanelBottom = -950.0f;
// The toast's centre above the screen's lower edge: its pill (at least 120 units high) stands
// in the space under the panel, clear of its edge and of the board on every phone and window.
constexpr float kToastY = 66.0f;

void BoardFrame(Scene& scene, GameObject& board) {
  const Float3 c(7.5f, 7.5f, 0.0f);
  kit::WorldSprite(scene, &board, "FrameShadow", art::kShadow, Rgba(0, 0, 0, 0.55f),
                   c + Float3(0.15f, -0.35f, 0.0f), Float2(17.6f), -40);
  kit::WorldSprite(scene, &board, "FrameOuter", art::kWhite, theme::Hex(0x2A2140), c, Float2(16.8f),
                   -30);
  kit::WorldSprite(scene, &board, "FrameInner", art::kWhite, theme::Hex(0x3A2F52), c,
                   Float2(16.35f), -29);
}

GameObject& PieceTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Tetris", parent);
  PieceView& t = o.AddComponent<PieceView>();
  DepthSprite& s = o.AddComponent<DepthSprite>();
  s.sortingOrder = 2;
  s.pivot = &o.transform;
  s.rimSprite = &Resources::GetSprite(art::kWhite);
  t.sprite = &s;
  return o;
}

// A small caption under a panel button.
void Caption(Scene& scene, GameObject& button, const char* text) {
  kit::Label(scene, button, "Caption", text, 28, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.0f), Float2(0, -24), Float2(220, 40));
}

void ShapeRow(Scene& scene, GameObject& canvas, SelectionShapes& shapes) {
  const char* names[4] = {"ShapeLine", "ShapeTriangle", "ShapeSquare", "ShapeCircle"};
  const char* looks[4] = {art::kShapeLineLit, art::kShapeTriangleLit, art::kShapeSquareLit,
                          art::kShapeCircleLit};
  const char* captions[4] = {"直线", "三角", "方形", "圆形"};
  for (int i = 0; i < 4; ++i) {
    UI::Button& b = kit::Button(scene, canvas, names[i], "", 0, Float2(0.5f),
                                Float2(-345.0f + 230.0f * i, kShapesY), Float2(200, 120),
                                kit::FaceStyle(kOther, 64));
    kit::Image(scene, b.gameObject(), "Look", looks[i], theme::kInk, Float2(0.5f), Float2(0, 4),
               Float2(i == 0 ? 70 : 84, 84))
        .raycastTarget = false;
    if (i == 0) b.gameObject().transform.Find("Look")->localEulerAngles = Float3(0.0f, 0.0f, 90.0f);
    Caption(scene, b.gameObject(), captions[i]);
    shapes.faces[i] = b.GetComponent<UI::Image>();
    b.onClick.AddListener([&shapes, i] { shapes.Choose(i); });
  }
}

void OperationRow(Scene& scene, GameObject& canvas, OperationPanel& ops) {
  struct Def {
    const char* name;
    const char* sign;
    const char* caption;
  };
  const Def defs[4] = {{"OpAdd", "+", "加上步长"},
                       {"OpSub", "−", "减去步长"},
                       {"OpRev", "±", "正负翻转"},
                       {"OpZer", "0", "归零"}};
  for (int i = 0; i < 4; ++i) {
    UI::Button& b = kit::Button(scene, canvas, defs[i].name, defs[i].sign, 0, Float2(0.5f),
                                Float2(-345.0f + 230.0f * i, kOpsY), Float2(200, 120),
                                kit::FaceStyle(kOther, 80));
    Caption(scene, b.gameObject(), defs[i].caption);
    ops.faces[i] = b.GetComponent<UI::Image>();
    b.onClick.AddListener([&ops, i] { ops.Choose(i); });
  }
}

void ConditionRow(Scene& scene, GameObject& canvas, ConditionPanel& conds) {
  struct Def {
    const char* name;
    const char* word;
    const char* caption;
  };
  const Def defs[5] = {{"IfFei", "非", "取反"},
                       {"IfQuan", "全", "全部"},
                       {"IfYu", "与", "都为正"},
                       {"IfHuo", "或", "有一正"},
                       {"IfTong", "同", "同号"}};
  for (int i = 0; i < 5; ++i) {
    UI::Button& b = kit::Button(scene, canvas, defs[i].name, defs[i].word, 0, Float2(0.5f),
                                Float2(-384.0f + 192.0f * i, kIfsY), Float2(170, 120),
                                kit::FaceStyle(kOther, 60));
    Caption(scene, b.gameObject(), defs[i].caption);
    conds.faces[i] = b.GetComponent<UI::Image>();
    b.onClick.AddListener([&conds, i] { conds.Press(i); });
    conds.buttons[i] = &b;
  }
}

// One step control: minus, the value's icon and name, plus.
StepControl& StepRow(Scene& scene, GameObject& canvas, const std::string& prefix, const char* word,
                     uint32_t icon, Rgba ink, float x) {
  GameObject& group =
      kit::Rect(scene, canvas, prefix + "Step", Float2(0.5f), Float2(x, kStepsY), Float2(400, 150));
  kit::Image(scene, group, "Tray", art::kPill, theme::Hex(0x000000, 0.22f), Float2(0.5f), Float2(0),
             Float2(400, 150), true)
      .raycastTarget = false;
  StepControl& step = group.AddComponent<StepControl>();
  kit::ButtonStyle round = kit::RoundStyle(Rgba(1.0f));
  round.iconSize = 70;
  UI::Button& minus = kit::Button(scene, group, prefix + "Minus", "", kit::icon::kRemove,
                                  Float2(0.5f), Float2(-135, 0), Float2(120, 120), round);
  UI::Button& plus = kit::Button(scene, group, prefix + "Plus", "", kit::icon::kAdd, Float2(0.5f),
                                 Float2(135, 0), Float2(120, 120), round);
  step.plus = &plus;
  step.minus = &minus;
  plus.onClick.AddListener([&step] { step.Press(1); });
  minus.onClick.AddListener([&step] { step.Press(0); });
  // The value's icon and, beside it, its chosen step as a number.
  kit::Label(scene, group, "Icon", kit::Utf8(icon), 60, ink, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(-28, 18), Float2(70, 80), FontFace::Icons)
      .raycastTarget = false;
  step.value =
      &kit::Label(scene, group, prefix + "Value", "0", 46, ink, UI::TextAnchor::MiddleCenter,
                  Float2(0.5f), Float2(30, 16), Float2(70, 70), FontFace::Title);
  kit::Label(scene, group, "Word", word, 34, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(0, -40), Float2(140, 50));
  return step;
}

void TopBar(Scene& scene, GameObject& canvas, ColourPuzzle& puzzle) {
  puzzle.backButton = &kit::BackButton(scene, canvas, "Library");
  kit::Label(scene, canvas, "Title", "拼 色", 80, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
             Float2(0.5f, 1.0f), Float2(0, -100), Float2(500, 110), FontFace::Title);
  UI::Text& name = kit::Label(scene, canvas, "PictureName", "", 34, theme::kTextOnDarkSoft,
                              UI::TextAnchor::MiddleCenter, Float2(0.5f, 1.0f), Float2(0, -175),
                              Float2(520, 50));
  name.gameObject().AddComponent<EntryNameLabel>();
  // The completeness in a pill at the top right.
  GameObject& pill = kit::Rect(scene, canvas, "CompletenessPill", Float2(1.0f, 1.0f),
                               Float2(-225, -120), Float2(400, 110));
  kit::Image(scene, pill, "Face", art::kPill, Rgba(1, 1, 1, 0.14f), Float2(0.5f), Float2(0),
             Float2(400, 110), true)
      .raycastTarget = false;
  puzzle.progressCaption =
      &kit::Label(scene, pill, "Caption", "完成度", 26, theme::kTextOnDarkSoft,
                  UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 30), Float2(380, 36));
  // Wide enough for "100%完成度达成" at the end.
  UI::Text& label = kit::Label(scene, pill, "CompletenessLabel", "", 40, theme::kHoney,
                               UI::TextAnchor::MiddleCenter, Float2(0.5f),
                               Float2(0, ColourPuzzle::kLabelBelowCaption), Float2(390, 60));
  puzzle.progressLabel = &label;
  // A tap on the pill shows why the pieces are not complete yet.
  UI::Button& why = pill.AddComponent<UI::Button>();
  why.targetGraphic = pill.transform.Find("Face")->gameObject().GetComponent<UI::Image>();
  why.targetGraphic->raycastTarget = true;
  kit::GrowTouch(pill);
  why.onClick.AddListener([&puzzle] { puzzle.ToggleFaults(); });
}

// The marks of why a piece is not complete: a ring and a dot for every cell, put away.
FaultMarks& Faults(Scene& scene) {
  GameObject& root = scene.CreateObject("FaultMarks");
  FaultMarks& marks = root.AddComponent<FaultMarks>();
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      const Float3 at(static_cast<float>(x), static_cast<float>(y), 0.0f);
      marks.rings.push_back(&kit::WorldSprite(scene, &root, "Wrong", art::kRing, theme::kCoral, at,
                                              Float2(0.92f), 40));
      marks.dots.push_back(&kit::WorldSprite(scene, &root, "Clash", art::kCircle, theme::kHoney, at,
                                             Float2(0.42f), 41));
    }
  marks.Hide();
  return marks;
}

// The ribbon that tells the board is done, between the board and the panel, so the finished
// picture shows whole.
GameObject& FinishedRibbon(Scene& scene, GameObject& canvas) {
  GameObject& ribbon = kit::Rect(scene, canvas, "Finished", Float2(0.5f),
                                 Float2(0, kBoardCentreY - 515.0f), Float2(760, 96));
  kit::Image(scene, ribbon, "Shadow", art::kShadow, Rgba(0, 0, 0, 0.45f), Float2(0.5f),
             Float2(0, -8), Float2(800, 136), true)
      .raycastTarget = false;
  kit::Image(scene, ribbon, "Face", art::kPill, theme::kHoney, Float2(0.5f), Float2(0),
             Float2(760, 96), true)
      .raycastTarget = false;
  for (float x : {-320.0f, 320.0f})
    kit::Label(scene, ribbon, "Star", kit::Utf8(kit::icon::kStar), 56, theme::kCoral,
               UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(x, 2), Float2(80, 80),
               FontFace::Icons)
        .raycastTarget = false;
  kit::Label(scene, ribbon, "Text", "每一块都找到了自己的颜色", 42, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 2), Float2(560, 100))
      .raycastTarget = false;
  ribbon.SetActive(false);
  return ribbon;
}

}  // namespace

void BuildColourScene(Scene& scene) {
  GameObject& canvas = kit::OpenWorldScreen(scene, Float2(kCameraX, kCameraY)).canvas;

  GameObject& board = scene.CreateObject("Board");
  BoardFrame(scene, board);
  GameObject& blocks = scene.CreateObject("Blocks", &board);
  GameObject& pieces = scene.CreateObject("Tetrises");
  GameObject& shapeParent = scene.CreateObject("Shapes");

  GameObject& toastRoot = kit::Toast(scene, canvas, kToastY);
  ShowTip& toast = *toastRoot.GetComponentInChildren<ShowTip>();

  // The board's components and their controller, on one object.
  GameObject& game = scene.CreateObject("ColourPuzzle");
  PieceLayer& pieceLayer = game.AddComponent<PieceLayer>();
  pieceLayer.pieceTemplate = PieceTemplate;
  pieceLayer.catalogue = &PieceCatalogue::BuiltIn();
  pieceLayer.parent = &pieces;
  for (int i = 0; i < 5; ++i)
    pieceLayer.tints[i] = kClassTint[i];
  PictureBoard& picture = game.AddComponent<PictureBoard>();
  picture.cellLook.sprite = &Resources::GetSprite(art::kCellPainted);
  picture.cellLook.color = kNeutral;
  // A hair over one unit, so no seam shows between neighbouring cells.
  picture.cellLook.size = Float2(1.0f + 1.0f / 64.0f);
  picture.neutral = kNeutral;
  picture.looseParent = &blocks;
  SignLayer& signs = game.AddComponent<SignLayer>();
  signs.icons = {&Resources::GetSprite(art::kLumPlus), &Resources::GetSprite(art::kLumMinus),
                 &Resources::GetSprite(art::kSatPlus), &Resources::GetSprite(art::kSatMinus)};

  // The selection shapes: the line's look lies along its length, so it is turned a quarter.
  SelectionShapes& shapes = shapeParent.AddComponent<SelectionShapes>();
  const char* shapeNames[4] = {"Line", "Jiao", "Fang", "Yuan"};
  const char* small[4] = {art::kShapeLineLit, art::kShapeTriangleLit, art::kShapeSquareLit,
                          art::kShapeCircleLit};
  const char* big[4] = {art::kShapeLineBig, art::kShapeTriangleBig, art::kShapeSquareBig,
                        art::kShapeCircleBig};
  for (int i = 0; i < 4; ++i) {
    GameObject& o = scene.CreateObject(shapeNames[i], &shapeParent);
    SpriteRenderer& look =
        kit::WorldSprite(scene, &o, "Look", small[i], Rgba(1.0f, 0.97f, 0.85f, 0.95f), Float3(0.0f),
                         Float2(1.0f), 20);
    shapes.objects[i] = &o;
    shapes.looks[i] = &look;
    shapes.small[i] = &Resources::GetSprite(small[i]);
    shapes.big[i] = &Resources::GetSprite(big[i]);
  }
  shapes.chosen = kChosen;
  shapes.other = kOther;
  AudioSource& sound = shapeParent.AddComponent<AudioSource>();
  sound.volume = 0.7f;
  shapes.audioSource = &sound;
  shapes.layClip = Resources::FindClip(sfx::kShapeLay);

  ColourPuzzle& puzzle = game.AddComponent<ColourPuzzle>();
  puzzle.pieces = &pieceLayer;
  puzzle.picture = &picture;
  puzzle.signs = &signs;
  puzzle.shapes = &shapes;
  puzzle.tip = &toast;
  puzzle.audioSource = &sound;
  puzzle.applyClip = Resources::FindClip(sfx::kShapeApply);
  puzzle.pieceClip = Resources::FindClip(sfx::kPieceDone);
  puzzle.endClip = Resources::FindClip(sfx::kComplete);

  TopBar(scene, canvas, puzzle);
  kit::Image(scene, canvas, "Panel", art::kPanel, theme::Hex(0x000000, 0.2f), Float2(0.5f),
             Float2(0, (kPanelTop + kPanelBottom) * 0.5f), Float2(1040, kPanelTop - kPanelBottom),
             true)
      .raycastTarget = false;
  ShapeRow(scene, canvas, shapes);
  OperationPanel& ops = canvas.AddComponent<OperationPanel>();
  ops.chosen = kChosen;
  ops.other = kOther;
  OperationRow(scene, canvas, ops);
  puzzle.operations = &ops;
  ConditionPanel& conds = canvas.AddComponent<ConditionPanel>();
  conds.on = kSetOn;
  conds.off = kOther;
  ConditionRow(scene, canvas, conds);
  puzzle.conditions = &conds;

  // Icons: a sun for lightness, a drop for saturation; between them the button that takes back
  // the last release.
  puzzle.lightnessStep =
      &StepRow(scene, canvas, "Lum", "亮度", kit::icon::kBright, theme::kHoney, -290.0f);
  puzzle.saturationStep =
      &StepRow(scene, canvas, "Sat", "饱和度", kit::icon::kDrop, theme::kSky, 290.0f);
  kit::ButtonStyle round = kit::RoundStyle(kOther);
  round.iconSize = 64;
  UI::Button& undo = kit::Button(scene, canvas, "UndoButton", "", kit::icon::kUndo, Float2(0.5f),
                                 Float2(0, kStepsY + 14), Float2(120, 120), round);
  Caption(scene, undo.gameObject(), "撤回");
  undo.onClick.AddListener([&puzzle] { puzzle.Undo(); });
  puzzle.undoButton = &undo;
  puzzle.undoClip = Resources::FindClip(sfx::kUndo);

  puzzle.finishedRibbon = &FinishedRibbon(scene, canvas);
  puzzle.faults = &Faults(scene);

  // The rules any time, the guided start of a first visit, and the card a finish ends on.
  ColourRulesPanel(scene, canvas);
  Guide& guide = ColourGuide(scene, canvas);
  puzzle.guide = &guide;
  // Every press of a control the guide asks for tells it so.
  const struct {
    const char* action;
    std::vector<const char*> buttons;
  } deeds[] = {
      {"step", {"LumPlus", "LumMinus", "SatPlus", "SatMinus"}},
      {"shape", {"ShapeLine", "ShapeTriangle", "ShapeSquare", "ShapeCircle"}},
      {"operation", {"OpAdd", "OpSub", "OpRev", "OpZer"}},
      {"condition", {"IfFei", "IfQuan", "IfYu", "IfHuo", "IfTong"}},
  };
  for (const auto& deed : deeds)
    for (const char* name : deed.buttons)
      if (GameObject* o = scene.Find(name, true))
        if (UI::Button* b = o->GetComponent<UI::Button>()) {
          const std::string action = deed.action;
          b->onClick.AddListener([&guide, action] { guide.Did(action); });
        }
  FinishCard& card = kit::MakeFinishCard(scene, canvas, "拖动");
  card.onAgain = [&puzzle] { puzzle.Again(); };
  card.onLibrary = [&puzzle] {
    if (puzzle.backButton) puzzle.backButton->Press();
  };
  puzzle.finishCard = &card;
  toastRoot.transform.SetAsLastSibling();

  ColourFit& fit = canvas.AddComponent<ColourFit>();
  fit.canvas = canvas.GetComponent<UI::Canvas>();
  auto rect = [&canvas](const char* path) {
    Transform* t = canvas.transform.Find(path);
    assert(t && "the colour-class fit names a part the builder made");
    return t->gameObject().GetComponent<UI::RectTransform>();
  };
  auto row = [&rect](std::initializer_list<const char*> names) {
    std::vector<UI::RectTransform*> out;
    for (const char* n : names)
      out.push_back(rect(n));
    return out;
  };
  fit.rows = {row({"ShapeLine", "ShapeTriangle", "ShapeSquare", "ShapeCircle"}),
              row({"OpAdd", "OpSub", "OpRev", "OpZer"}),
              row({"IfFei", "IfQuan", "IfYu", "IfHuo", "IfTong"}),
              row({"LumStep", "SatStep", "UndoButton"})};
  fit.conditions = fit.rows[2];
  fit.lightness = rect("LumStep");
  fit.saturation = rect("SatStep");
  fit.panel = rect("Panel");
  fit.back = rect("BackButton");
  fit.rules = rect("RulesButton");
  fit.guideNext = rect("Guide/GuideButtons/GuideNext");
  fit.guideSkip = rect("Guide/GuideButtons/GuideSkip");
  fit.boardBottom = kPanelTop + 16.0f;
  fit.stepHalfSpan = 135.0f;
}
