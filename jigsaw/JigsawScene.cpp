// The colour-class puzzle's screen: the board of picture cells with the pieces strewn over it
// in the world, and around it the back button, the picture's name, the completeness, and the
// control panel: the four shapes, the four operations, the five conditions and the two step
// controls.
#include "jigsaw/JigsawScene.h"

#include <string>

#include "content/Content.h"
#include "content/JigsawArt.h"
#include "content/TetrisBag.h"
#include "core/ShowTip.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "jigsaw/AddOrSubButton.h"
#include "jigsaw/BlockManager.h"
#include "jigsaw/ChangeBlock.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawGameMananger.h"
#include "jigsaw/JigsawOperation.h"
#include "jigsaw/JigsawShape.h"
#include "jigsaw/JigswaIf.h"
#include "jigsaw/SelectLS.h"
#include "jigsaw/Tetris.h"
#include "jigsaw/TetrisManager.h"
#include "scenes/EntryNameLabel.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"
#include "scenes/WorldScreen.h"

namespace {

using namespace jigsawscene;

// Inactive cells: a dim slate, so the lit picture glows out of it.
const Rgba kNeutral = theme::Hex(0x54496A);
// Class tints of the pieces: grey while incomplete, then cyan, white, black and red.
const Rgba kClassTint[5] = {theme::Hex(0xB9B0C9, 0.85f), theme::Hex(0x4FE3F0), theme::Hex(0xFFFFFF),
                            theme::Hex(0x1A1426), theme::Hex(0xFF4D5E)};
// Button looks: the chosen shape or operation, a button not chosen, and a condition that is on. A
// condition that is off uses kOther as well.
const Rgba kChosen = theme::kHoney;
const Rgba kOther = theme::kPaper;
const Rgba kSetOn = theme::kMint;

// Rows of the panel, in canvas units from the design frame's centre (the camera's centre): one
// world unit is 60 canvas units, so the board's lower edge (cell row -0.5) is at -135.
constexpr float kBoardCentreY = (7.5f - kCameraY) * 60.0f;
// These centres must stay within the panel image made in BuildJigsawScene, which spans -180 to
// -990 (centre -585, height 810). The 150-high step trays reach down to -950.
constexpr float kShapesY = -290.0f;
constexpr float kOpsY = -480.0f;
constexpr float kIfsY = -670.0f;
constexpr float kStepsY = -875.0f;
// The toast's centre above the screen's lower edge: under the step controls, clear of the
// panel's buttons and of the board on every phone and window.
constexpr float kToastY = 68.0f;

// The centre 7.5 is the middle of cells 0 to 15, which cover -0.5 to 15.5. The inner plate of
// 16.35 therefore shows a margin of 0.175 round the cells, and the outer one of 16.8 another
// 0.225. The negative sorting orders stack shadow, outer and inner plate from back to front.
void BoardFrame(Scene& scene, GameObject& board) {
  const Float3 c(7.5f, 7.5f, 0.0f);
  kit::WorldSprite(scene, &board, "FrameShadow", art::kShadow, Rgba(0, 0, 0, 0.55f),
                   c + Float3(0.15f, -0.35f, 0.0f), Float2(17.6f), -40);
  kit::WorldSprite(scene, &board, "FrameOuter", art::kWhite, theme::Hex(0x2A2140), c, Float2(16.8f),
                   -30);
  kit::WorldSprite(scene, &board, "FrameInner", art::kWhite, theme::Hex(0x3A2F52), c,
                   Float2(16.35f), -29);
}

// Handed to BlockManager as a function, so each call builds a new cell object under the given
// parent. It starts in the inactive colour and is given no position here.
GameObject& BlockTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Block", parent);
  DepthSprite& s = o.AddComponent<DepthSprite>();
  s.sprite = &Resources::GetSprite(art::kCellPainted);
  s.color = kNeutral;
  // A hair over one unit, so no seam shows between neighbouring cells.
  s.size = Float2(1.0f + 1.0f / 64.0f);
  return o;
}

GameObject& ChangeTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("ChangeBlock", parent);
  ChangeBlock& c = o.AddComponent<ChangeBlock>();
  // The first letter of the name decides the member below: 'L' goes to lumSprite, anything else to
  // satSprite. Renaming an icon must keep that difference. No sprite is set yet, because the sign
  // to show depends on the cell's value.
  for (const char* name : {"Lum", "Sat"}) {
    GameObject& icon = scene.CreateObject(name, &o);
    DepthSprite& s = icon.AddComponent<DepthSprite>();
    s.sortingOrder = 1;
    (name[0] == 'L' ? c.lumSprite : c.satSprite) = &s;
  }
  return o;
}

// Sorting order 2 puts a piece above the sign icons, which use 1, and below the selection shapes,
// which use 20. The DepthSprite takes the piece's own transform as its pivot, and the Tetris
// component gets a pointer to it.
GameObject& PieceTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Tetris", parent);
  Tetris& t = o.AddComponent<Tetris>();
  DepthSprite& s = o.AddComponent<DepthSprite>();
  s.sortingOrder = 2;
  s.pivot = &o.transform;
  s.rimSprite = &Resources::GetSprite(art::kWhite);
  t.sprite = &s;
  return o;
}

// A small caption under a panel button.
void Caption(Scene& scene, GameObject& button, const char* text) {
  // Anchored to the button's lower edge with its centre 24 below it. In the shape row that is -290
  // - 60 - 24 = -374, so the 40-high caption ends at -394, above the operation buttons' top at
  // -420.
  kit::Label(scene, button, "Caption", text, 28, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.0f), Float2(0, -24), Float2(220, 40));
}

void ShapeRow(Scene& scene, GameObject& canvas, JigsawShape& shapes) {
  const char* names[4] = {"ShapeLine", "ShapeTriangle", "ShapeSquare", "ShapeCircle"};
  const char* looks[4] = {art::kShapeLineLit, art::kShapeTriangleLit, art::kShapeSquareLit,
                          art::kShapeCircleLit};
  const char* captions[4] = {"直线", "三角", "方形", "圆形"};
  for (int i = 0; i < 4; ++i) {
    UI::Button& b = kit::Button(scene, canvas, names[i], "", 0, Float2(0.5f),
                                Float2(-345.0f + 230.0f * i, kShapesY), Float2(200, 120),
                                kit::FaceStyle(kOther, 64));
    // The look lies over the button's face, so it is taken out of raycasts and the face receives
    // the press.
    kit::Image(scene, b.gameObject(), "Look", looks[i], theme::kInk, Float2(0.5f), Float2(0, 4),
               Float2(i == 0 ? 70 : 84, 84))
        .raycastTarget = false;
    if (i == 0) b.gameObject().transform.Find("Look")->localEulerAngles = Float3(0.0f, 0.0f, 90.0f);
    Caption(scene, b.gameObject(), captions[i]);
    shapes.faces[i] = b.GetComponent<UI::Image>();
    b.onClick.AddListener([&shapes, i] { shapes.SetShape(i); });
  }
}

// The definitions must follow EOp's order, because i goes to SetOp and JigsawOperation::Refresh
// compares a face's index with the operation. Faces are appended, so a second call on the same
// component would add four that never match. All start in the unchosen look until
// JigsawOperation::Start paints the kept operation.
void OperationRow(Scene& scene, GameObject& canvas, JigsawOperation& ops) {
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
    ops.faces.push_back(b.GetComponent<UI::Image>());
    b.onClick.AddListener([&ops, i] { ops.SetOp(i); });
  }
}

// The order must be that of Conditions::SetIf: 0 Fei, 1 Quan, 2 Yu, 3 Huo, 4 Tong. Five buttons
// 170 wide at a spacing of 192 reach from -469 to 469, inside the panel's half width of 520.
void ConditionRow(Scene& scene, GameObject& canvas, JigswaIf& conds) {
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
  UI::Button* made[5] = {};
  for (int i = 0; i < 5; ++i) {
    UI::Button& b = kit::Button(scene, canvas, defs[i].name, defs[i].word, 0, Float2(0.5f),
                                Float2(-384.0f + 192.0f * i, kIfsY), Float2(170, 120),
                                kit::FaceStyle(kOther, 60));
    Caption(scene, b.gameObject(), defs[i].caption);
    conds.faces[i] = b.GetComponent<UI::Image>();
    b.onClick.AddListener([&conds, i] { conds.SetIf(i); });
    made[i] = &b;
  }
  // The same buttons are stored again by name, so these indices must change together with the
  // definitions above.
  conds.bFei = made[0];
  conds.bQuan = made[1];
  conds.bYU = made[2];
  conds.bHuo = made[3];
  conds.bTong = made[4];
}

// One step control: minus, the value's icon and name, plus.
AddOrSubButton& StepControl(Scene& scene, GameObject& canvas, const std::string& prefix,
                            const char* word, uint32_t icon, Rgba ink, float x) {
  // The two groups sit at x -255 and 255. At 480 wide they cover -495 to -15 and 15 to 495, so
  // they leave 30 between them and stay on the panel.
  GameObject& group =
      kit::Rect(scene, canvas, prefix + "Step", Float2(0.5f), Float2(x, kStepsY), Float2(480, 150));
  kit::Image(scene, group, "Tray", art::kPill, theme::Hex(0x000000, 0.22f), Float2(0.5f), Float2(0),
             Float2(480, 150), true)
      .raycastTarget = false;
  AddOrSubButton& step = group.AddComponent<AddOrSubButton>();
  kit::ButtonStyle round = kit::RoundStyle(Rgba(1.0f));
  round.iconSize = 70;
  // Buttons 120 wide at -160 and 160 end 20 short of the tray's edges and leave the middle 200 for
  // the icon and the word.
  UI::Button& minus = kit::Button(scene, group, prefix + "Minus", "", kit::icon::kRemove,
                                  Float2(0.5f), Float2(-160, 0), Float2(120, 120), round);
  UI::Button& plus = kit::Button(scene, group, prefix + "Plus", "", kit::icon::kAdd, Float2(0.5f),
                                 Float2(160, 0), Float2(120, 120), round);
  step.Add = &plus;
  step.Sub = &minus;
  // The argument names the button and is not a step: 1 is plus and 0 is minus, the convention of
  // StepAfterPress, where x = 0 from step 1 gives -1.
  plus.onClick.AddListener([&step] { step.SetValue(1); });
  minus.onClick.AddListener([&step] { step.SetValue(0); });
  kit::Label(scene, group, "Icon", kit::Utf8(icon), 64, ink, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(0, 18), Float2(110, 80), FontFace::Icons)
      .raycastTarget = false;
  kit::Label(scene, group, "Word", word, 34, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
             Float2(0.5f), Float2(0, -40), Float2(140, 50));
  return step;
}

// The title, the name and the pill are anchored to the canvas's top edge, while the panel's rows
// are anchored to its centre. The completeness label starts empty and is handed to the shapes
// component, which must therefore exist before this call.
void TopBar(Scene& scene, GameObject& canvas, JigsawShape& shapes) {
  kit::BackButton(scene, canvas, "Library");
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
  kit::Label(scene, pill, "Caption", "完成度", 26, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 30), Float2(380, 36));
  // Wide enough for "100%完成度达成" at the end.
  UI::Text& label =
      kit::Label(scene, pill, "CompletenessLabel", "", 40, theme::kHoney,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, -14), Float2(390, 60));
  shapes.text = &label;
}

// The ribbon that tells the board is done, between the board and the panel, so the finished
// picture shows whole.
GameObject& FinishedRibbon(Scene& scene, GameObject& canvas) {
  // The board's centre is at 345, its lower edge of -135 plus 8 cells of 60, so the ribbon's
  // centre falls at -170. Its lower edge at -218 clears the shape buttons, whose top is at -230.
  GameObject& ribbon = kit::Rect(scene, canvas, "Finished", Float2(0.5f),
                                 Float2(0, kBoardCentreY - 515.0f), Float2(760, 96));
  kit::Image(scene, ribbon, "Shadow", art::kShadow, Rgba(0, 0, 0, 0.45f), Float2(0.5f),
             Float2(0, -8), Float2(800, 136), true)
      .raycastTarget = false;
  kit::Image(scene, ribbon, "Face", art::kPill, theme::kHoney, Float2(0.5f), Float2(0),
             Float2(760, 96), true)
      .raycastTarget = false;
  // Stars 80 wide at -320 and 320 begin where the 560-wide text ends, at 280 from the middle, and
  // stay within the ribbon's half width of 380.
  for (float x : {-320.0f, 320.0f})
    kit::Label(scene, ribbon, "Star", kit::Utf8(kit::icon::kStar), 56, theme::kCoral,
               UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(x, 2), Float2(80, 80),
               FontFace::Icons)
        .raycastTarget = false;
  kit::Label(scene, ribbon, "Text", "每一块都找到了自己的颜色", 42, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 2), Float2(560, 100))
      .raycastTarget = false;
  // Hidden from the start; the caller keeps the returned object in shapes.finished so that it can
  // be shown later.
  ribbon.SetActive(false);
  return ribbon;
}

}  // namespace

// Creates the components before the controls that refer to them: the button listeners capture
// shapes, ops, conds and the step controls by reference, so those components must live as long as
// the buttons.
void BuildJigsawScene(Scene& scene) {
  GameObject& canvas = kit::OpenWorldScreen(scene, Float2(kCameraX, kCameraY)).canvas;

  GameObject& board = scene.CreateObject("Board");
  BoardFrame(scene, board);
  GameObject& blocks = scene.CreateObject("Blocks", &board);
  GameObject& pieces = scene.CreateObject("Tetrises");
  GameObject& shapeParent = scene.CreateObject("Shapes");

  // Made early because both the shapes and the manager take its ShowTip. The pointer is
  // dereferenced at once, so the toast must contain one.
  GameObject& toastRoot = kit::Toast(scene, canvas, kToastY);
  ShowTip& toast = *toastRoot.GetComponentInChildren<ShowTip>();

  // The managers of the board, on one object.
  GameObject& game = scene.CreateObject("JigsawGame");
  JigsawGameData& data = game.AddComponent<JigsawGameData>();
  TetrisManager& tetris = game.AddComponent<TetrisManager>();
  tetris.tetrisDemo = PieceTemplate;
  tetris.bag = &TetrisBag::BuiltIn();
  tetris.tetrisParente = &pieces;
  // kClassTint is in the order of EColor2Tetris, grey 0 to red 4, so that a class's number picks
  // its tint; keep the two in step.
  for (int i = 0; i < 5; ++i)
    tetris.colors[i] = kClassTint[i];
  BlockManager& blockCtrl = game.AddComponent<BlockManager>();
  blockCtrl.blockStart = BlockTemplate;
  // The same colour BlockTemplate starts with, so an inactive cell looks alike before and after
  // its first update.
  blockCtrl.defaultColor = kNeutral;
  blockCtrl.blockParent = &blocks;
  ChangeBlockManager& changeCtrl = game.AddComponent<ChangeBlockManager>();
  changeCtrl.CBDemo = ChangeTemplate;

  // The selection shapes: the line's look lies along its length, so it is turned a quarter.
  JigsawShape& shapes = shapeParent.AddComponent<JigsawShape>();
  shapes.shapeparent = &shapeParent;
  // These arrays follow EShape's order too: one index i joins a shape's object, look, sprites and
  // the button face set in ShapeRow.
  const char* shapeNames[4] = {"Line", "Jiao", "Fang", "Yuan"};
  const char* lit[4] = {art::kShapeLineLit, art::kShapeTriangleLit, art::kShapeSquareLit,
                        art::kShapeCircleLit};
  const char* big[4] = {art::kShapeLineBig, art::kShapeTriangleBig, art::kShapeSquareBig,
                        art::kShapeCircleBig};
  for (int i = 0; i < 4; ++i) {
    GameObject& o = scene.CreateObject(shapeNames[i], &shapeParent);
    SpriteRenderer& look = kit::WorldSprite(
        scene, &o, "Look", lit[i], Rgba(1.0f, 0.97f, 0.85f, 0.95f), Float3(0.0f), Float2(1.0f), 20);
    shapes.objects[i] = &o;
    shapes.looks[i] = &look;
    shapes.lit[i] = &Resources::GetSprite(lit[i]);
    shapes.big[i] = &Resources::GetSprite(big[i]);
  }
  shapes.chosen = kChosen;
  shapes.other = kOther;
  shapes.tip = &toast;
  AudioSource& sound = shapeParent.AddComponent<AudioSource>();
  sound.volume = 0.7f;
  shapes.audioSource = &sound;
  shapes.layClip = Resources::FindClip(sfx::kShapeLay);
  shapes.applyClip = Resources::FindClip(sfx::kShapeApply);
  shapes.pieceClip = Resources::FindClip(sfx::kPieceDone);
  shapes.endClip = Resources::FindClip(sfx::kComplete);

  JigsawGameMananger& manager = game.AddComponent<JigsawGameMananger>();
  // JigsawGameMananger::Awake gives up while any of these four pointers is null, and the board
  // then stays unplayable, so they must be set before it runs.
  manager.gamedata = &data;
  manager.tetrisCtrl = &tetris;
  manager.blockCtrl = &blockCtrl;
  manager.changeCtrl = &changeCtrl;
  manager.tip = &toast;

  TopBar(scene, canvas, shapes);
  // Created before the rows so that it is drawn behind them.
  kit::Image(scene, canvas, "Panel", art::kPanel, theme::Hex(0x000000, 0.2f), Float2(0.5f),
             Float2(0, -585), Float2(1040, 810), true)
      .raycastTarget = false;
  ShapeRow(scene, canvas, shapes);
  JigsawOperation& ops = canvas.AddComponent<JigsawOperation>();
  ops.chosen = kChosen;
  ops.other = kOther;
  OperationRow(scene, canvas, ops);
  JigswaIf& conds = canvas.AddComponent<JigswaIf>();
  // Conditions use their own lit colour, and two can be lit at once, since Fei combines with Yu,
  // Huo or Tong.
  conds.on = kSetOn;
  conds.off = kOther;
  ConditionRow(scene, canvas, conds);

  SelectLS& select = canvas.AddComponent<SelectLS>();
  select.lumAdd = &Resources::GetSprite(art::kLumPlus);
  select.lumSub = &Resources::GetSprite(art::kLumMinus);
  select.satAdd = &Resources::GetSprite(art::kSatPlus);
  select.satSub = &Resources::GetSprite(art::kSatMinus);
  // Icons: a sun for lightness, a drop for saturation.
  select.lum =
      &StepControl(scene, canvas, "Lum", "亮度", kit::icon::kBright, theme::kHoney, -255.0f);
  select.sat = &StepControl(scene, canvas, "Sat", "饱和度", kit::icon::kDrop, theme::kSky, 255.0f);

  shapes.finished = &FinishedRibbon(scene, canvas);
  // The toast was created before the panel and the ribbon, so it is moved to the end here to be
  // drawn over them.
  toastRoot.transform.SetAsLastSibling();
}
