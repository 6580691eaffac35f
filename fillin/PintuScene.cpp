/*
 * Builds the fill-in scene in code: camera and canvas, board, pad, button row and picture panel,
 * joined by plain pointers and click listeners. The templates are functions handed to the
 * controllers, which can then make pieces, cells, trails and markers when they need them. Parts
 * carries what Board and Pad create to the later steps, so those two must run before the buttons
 * and the panel are wired. The manager is given its references at the end, when all of them exist.
 */
#include "fillin/PintuScene.h"

#include <string>

#include "content/Content.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fillin/BackgroudColorChange.h"
#include "fillin/BaseBlock.h"
#include "fillin/FenshuTimeText.h"
#include "fillin/FindFault.h"
#include "fillin/LitimgButton.h"
#include "fillin/MouseCtrl.h"
#include "fillin/PictureView.h"
#include "fillin/PintuBlock.h"
#include "fillin/PintuBlockCtrl.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuData.h"
#include "fillin/PintuGameCtrl.h"
#include "fillin/PintuMoveAsix.h"
#include "fillin/PintuTrail.h"
#include "fillin/TianbuAudioCtrl.h"
#include "fillin/TianbuManager.h"
#include "scenes/EntryNameLabel.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"
#include "scenes/WorldScreen.h"

namespace {

using namespace pintuscene;

// The tints that tell a piece's state, and the board's colours.
const Rgba kPintuStart = theme::Hex(0xFF7A6B);
const Rgba kPintuCan = theme::Hex(0x5FF0B8);
const Rgba kPintuInsert = theme::Hex(0xFFF4E6, 0.35f);
const Rgba kPintuSawp = theme::Hex(0xFFC857);
const Rgba kBlankCell = theme::Hex(0xE9E1F2);
// Cells of an empty picture cell: the blank paper, softened.
const Rgba kBlankLook = theme::Hex(0xB8AEC8);
const Rgba kGridLine = theme::Hex(0x2A2140, 0.22f);
// The backgrounds the background button steps through: the holes show them.
const Rgba kPlates[] = {theme::Hex(0xEFE6D8), theme::Hex(0x2A2140), theme::Hex(0x1C4550),
                        theme::Hex(0x5A3A48)};

// Rows of the interface, in canvas units from the canvas's centre (60 canvas units a world unit;
// the board spans 780 down to -180).
constexpr float kStatusY = 960.0f;
constexpr float kNameY = 850.0f;
// The buttons are 136 high, so they reach from -232 to -368 and start 52 units under the board's
// lower edge.
constexpr float kButtonsY = -300.0f;
// With the pad's size of 480 this spans -460 to -940, below the button row.
constexpr float kPadY = -700.0f;
constexpr float kPadSize = 480.0f;
// A side marker is 120 wide and ends at 225, inside the pad's half width of 240. Its inner edge at
// 105 clears the drop button's 85. Diagonal markers centre near 117, 117 and overlap the corners
// of the drop button's rect, where InButton lets the drop win.
constexpr float kMarkerRadius = 165.0f;
// The toast's centre above the screen's lower edge: under the pad, clear of it, of the row
// buttons and of the board on every phone and window.
constexpr float kToastY = 68.0f;

// Templates of the board's objects.
GameObject& PieceTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Piece", parent);
  GameObject& outline = scene.CreateObject("Outline", &o);
  SpriteRenderer& r = outline.AddComponent<SpriteRenderer>();
  r.sortingOrder = 6;  // the outline over the piece's own cells
  o.AddComponent<PintuBlock>();
  return o;
}
GameObject& KidTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Kid", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kPieceCell);
  r.color = kBlankLook;
  r.size = Float2(1.0f);
  // Order 4 puts a piece's cells over the fixed cells at 2 and under the piece's outline at 6.
  r.sortingOrder = 4;
  o.AddComponent<PintuKid>();
  return o;
}
GameObject& FixedTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Fixed", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kCellPainted);
  // The multiplication lowers just the alpha, so the plate's colour shows through the fixed cells.
  r.color = kBlankLook * Rgba(1, 1, 1, 0.6f);
  // A sixty-fourth over one cell makes neighbours overlap slightly, which hides the seams between
  // them.
  r.size = Float2(1.0f + 1.0f / 64.0f);
  r.sortingOrder = 2;
  o.AddComponent<OtherBlock>();
  return o;
}
GameObject& TrailTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Trail", parent);
  GameObject& look = scene.CreateObject("Look", &o);
  // LeaveTrail overwrites the root's position, so the depth sits on this child. Smaller z is
  // nearer to the camera here, as the plate at 9 lies behind everything.
  look.transform.localPosition = Float3(0.0f, 0.0f, -6.0f);
  SpriteRenderer& r = look.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kPieceCell);
  r.size = Float2(0.74f);
  o.AddComponent<PintuTrail>();
  return o;
}
// The little picture's cells and its markers are drawn only by the picture panel's own view.
GameObject& LitimgTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Litimg", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kWhite);
  // A hair over one cell, so no seam shows between neighbours at any panel size.
  r.size = Float2(1.04f);
  r.SetEnabled(false);
  return o;
}
GameObject& BoardMarker(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("FaultA", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kHint);
  r.color = theme::kCoral;
  // Slightly larger than a cell and drawn at order 20, so it surrounds its cell and stays above
  // pieces and outlines.
  r.size = Float2(1.1f);
  r.sortingOrder = 20;
  return o;
}
GameObject& PictureMarker(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("FaultB", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kHintHatch);
  r.color = theme::kCoral;
  r.size = Float2(1.0f);
  r.SetEnabled(false);
  return o;
}

// The panel opens with a small pop and closes with a quick shrink; closed, it is switched off.
const AnimatorController& PanelController() {
  // Built once on the first call and kept as a static, because animators hold a pointer to it that
  // must outlive the scene.
  static const AnimatorController c = [] {
    AnimatorController c;
    c.AddBool("show");
    // The animated object is the holder, which stays active while the panel below it is switched
    // off. The panel is found by name, so the name must match the one given in Panel; without a
    // match nothing happens.
    auto pose = [](GameObject& holder, float scale, bool on) {
      Transform* panel = holder.transform.Find("PicturePanel");
      if (!panel) return;
      panel->gameObject().SetActive(on);
      panel->localScale = Float3(scale, scale, 1.0f);
    };
    c.AddState("Hidden", 1.0f).sample = [pose](GameObject& o, float) { pose(o, 0.85f, false); };
    c.AddState("Opening", 0.22f).sample = [pose](GameObject& o, float t) {
      // The time is clamped so the pose holds once the opening is over. The scale starts at 0.85,
      // is 1.0125 at k = 0.5, peaks near 1.03 and ends at 1, where the sine term vanishes.
      const float k = std::min(t, 1.0f);
      // Eases out past full size and settles back.
      const float s =
          0.85f + 0.15f * (1.0f - (1.0f - k) * (1.0f - k)) + 0.05f * std::sin(k * 3.14159f);
      pose(o, s, true);
    };
    c.AddState("Closing", 0.14f).sample = [pose](GameObject& o, float t) {
      // The shrink ends at 0.85, the scale Opening starts from, and the panel goes off when k
      // reaches 1.
      const float k = std::min(t, 1.0f);
      pose(o, 1.0f - 0.15f * k, k < 1.0f);
    };
    // Nothing leads back to Hidden: a finished Closing keeps the panel off, and the next opening
    // starts from there. Closing can also turn back into Opening midway.
    c.AddTransition("Hidden", "Opening").BoolEquals("show", true);
    c.AddTransition("Closing", "Opening").BoolEquals("show", true);
    c.AddTransition("Opening", "Closing").BoolEquals("show", false);
    return c;
  }();
  return c;
}

kit::ButtonStyle Round(Rgba face) {
  kit::ButtonStyle s = kit::RoundStyle(face);
  s.iconSize = 64;
  return s;
}

// Callers place the buttons 220 units apart, which is also the caption's width, so neighbouring
// captions meet without overlapping. A wider caption box would need wider spacing.
UI::Button& RowButton(Scene& scene, GameObject& canvas, const char* name, uint32_t icon,
                      const char* caption, float x, Rgba face) {
  UI::Button& b = kit::Button(scene, canvas, name, "", icon, Float2(0.5f), Float2(x, kButtonsY),
                              Float2(136, 136), Round(face));
  kit::Label(scene, b.gameObject(), "Caption", caption, 30, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.0f), Float2(0, -30), Float2(220, 44));
  return b;
}

// Pointers to objects the scene holds, collected while building. The struct is a local of
// BuildPintuScene, so listeners must copy the pointer they need and not refer to the struct.
struct Parts {
  TianbuManager* manager = nullptr;
  PintuBlockCtrl* board = nullptr;
  PintuGameCtrl* pad = nullptr;
  GameObject* faults = nullptr;
  GameObject* litimgs = nullptr;
};

void Board(Scene& scene, Parts& parts) {
  GameObject& board = scene.CreateObject("Board");
  // The plate behind everything, even behind the piece in play, which moves under the board:
  // it shows fully over the holes and through the half-clear fixed cells.
  SpriteRenderer& plate = kit::WorldSprite(scene, &board, "Plate", art::kWhite, kPlates[0],
                                           Float3(7.5f, 7.5f, 9.0f), Float2(16.6f), 0);
  BackgroudColorChange& back = plate.gameObject().AddComponent<BackgroudColorChange>();
  // The plate is created with kPlates[0], so the list's first entry is the colour already showing.
  back.colors.assign(std::begin(kPlates), std::end(kPlates));
  back.sprite = &plate;
  // Farther back than the plate and larger. Its centre is 0.2 lower, so it sticks out 0.6 below
  // the plate but only 0.2 above.
  kit::WorldSprite(scene, &board, "Frame", art::kPanel, theme::Hex(0x0D0A18, 0.55f),
                   Float3(7.5f, 7.3f, 9.5f), Float2(17.4f), 0);
  // Hairlines between the cells, over the board and under the piece in play.
  kit::WorldSprite(scene, &board, "Grid", art::kGridThin, kGridLine, Float3(7.5f, 7.5f, -0.5f),
                   Float2(16.0f), 0);

  GameObject& blocks = scene.CreateObject("BlockObjects", &board);
  PintuBlockCtrl& ctrl = board.AddComponent<PintuBlockCtrl>();
  ctrl.blockObjects = &blocks;
  // The functions themselves are stored here, not their results; no piece or cell exists until the
  // controller asks for one.
  ctrl.pintuBlockDemo = PieceTemplate;
  ctrl.pintuKidDemo = KidTemplate;
  ctrl.otherBlockDemo = FixedTemplate;
  ctrl.defaultSprite = &Resources::GetSprite(art::kCellEmpty[1]);
  ctrl.litimg = LitimgTemplate;
  // The little picture's cells and the fault markers get parents of their own, because the picture
  // panel takes these two nodes as its sources.
  GameObject& lit = scene.CreateObject("Litimgs", &board);
  ctrl.litimgs = &lit;
  parts.board = &ctrl;
  parts.litimgs = &lit;
  parts.faults = &scene.CreateObject("Faults", &board);
}

void Pad(Scene& scene, GameObject& canvas, Parts& parts) {
  GameObject& pad =
      kit::Rect(scene, canvas, "Pad", Float2(0.5f), Float2(0, kPadY), Float2(kPadSize, kPadSize));
  UI::Image& area = kit::Image(scene, pad, "PadArea", art::kPad, theme::kPaper, Float2(0.5f),
                               Float2(0), Float2(kPadSize));
  UI::Image& glow = kit::Image(scene, pad, "PadGlow", art::kPadRest, theme::kMint, Float2(0.5f),
                               Float2(0), Float2(kPadSize));
  // The glow covers the whole pad but is only a picture. Presses are judged by the area image
  // beneath it, which is what moveRay points to.
  glow.raycastTarget = false;
  PintuGameCtrl& ctrl = pad.AddComponent<PintuGameCtrl>();
  ctrl.moveRay = &area.gameObject();
  ctrl.moveButton = &glow;
  ctrl.oriSprite = &Resources::GetSprite(art::kPadRest);
  ctrl.enterSprite = &Resources::GetSprite(art::kPadDrop);
  ctrl.trail = TrailTemplate;
  // The steps run counter-clockwise from the right, in the order of the angles below. kPadNames
  // and kPadLit are read with the same index, so all of them must keep this order.
  const Int2 dirs[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (int k = 0; k < 8; ++k) {
    // Steps of 45 degrees: k = 3 gives 135 degrees, up and to the left, matching the step -1, 1.
    const float a = k * 3.14159265f / 4.0f;
    // Alpha 0 keeps the marker unseen. It is there for its position, which PintuGameCtrl turns
    // into a world point. It must be a direct child of the pad, since Init looks through the pad's
    // own children.
    UI::Image& m = kit::Image(scene, pad, kPadNames[k], art::kWhite, Rgba(1, 1, 1, 0), Float2(0.5f),
                              Float2(std::cos(a), std::sin(a)) * kMarkerRadius, Float2(120, 120));
    m.raycastTarget = true;
    PintuMoveAsix& axis = m.gameObject().AddComponent<PintuMoveAsix>();
    axis.dir = dirs[k];
    axis.sprite = &Resources::GetSprite(art::kPadLit[k]);
  }
  // The drop button at the centre: a raised mint disc with a check.
  GameObject& drop = kit::Rect(scene, pad, "DropButton", Float2(0.5f), Float2(0), Float2(170, 170));
  // InButton compares hits with this very object, so the image belongs on it and not on a child.
  UI::Image& face = drop.AddComponent<UI::Image>();
  face.sprite = &Resources::GetSprite(art::kButtonRound);
  face.color = theme::kMint;
  kit::Label(scene, drop, "Icon", kit::Utf8(kit::icon::kCheck), 80, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 4), Float2(170, 170),
             FontFace::Icons);
  ctrl.stopButton = &drop;
  parts.pad = &ctrl;
}

void Panel(Scene& scene, Camera& cam, Parts& parts, LitimgButton& button) {
  GameObject& canvas = kit::ScreenCanvas(scene, cam, "PanelCanvas");
  // The panel has its own canvas at order 5, and the picture view is set to 6 below so that its
  // cells come out over the card.
  canvas.GetComponent<UI::Canvas>()->sortingOrder = 5;
  GameObject& holder = kit::Fill(scene, canvas, "PanelHolder");
  Animator& anim = holder.AddComponent<Animator>();
  anim.controller = &PanelController();
  button.animator = &anim;
  GameObject& panel =
      kit::Rect(scene, holder, "PicturePanel", Float2(0.5f), Float2(0, 330), Float2(760, 860));
  kit::Image(scene, panel, "Shadow", art::kShadow, Rgba(0, 0, 0, 0.45f), Float2(0.5f),
             Float2(0, -14), Float2(800, 900), true)
      .raycastTarget = false;
  kit::Image(scene, panel, "Card", art::kPanel, theme::kPaper, Float2(0.5f), Float2(0),
             Float2(760, 860), true);
  kit::Label(scene, panel, "Title", "原 图", 56, theme::kInk, UI::TextAnchor::MiddleCenter,
             Float2(0.5f, 1.0f), Float2(0, -70), Float2(600, 90), FontFace::Title);
  GameObject& frame =
      kit::Rect(scene, panel, "PictureFrame", Float2(0.5f), Float2(0, -40), Float2(640, 640));
  kit::Image(scene, frame, "Paper", art::kCellEmpty[1], kBlankCell, Float2(0.5f), Float2(0),
             Float2(640, 640))
      .raycastTarget = false;
  PictureView& view = panel.AddComponent<PictureView>();
  view.frame = frame.GetComponent<UI::RectTransform>();
  // Both pointers are set by Board, which therefore has to run before this.
  view.sources = {parts.litimgs, parts.faults};
  view.sortingOrder = 6;
  // Starts switched off, in agreement with the controller's Hidden state.
  panel.SetActive(false);
}

}  // namespace

void BuildPintuScene(Scene& scene) {
  const kit::WorldScreen screen = kit::OpenWorldScreen(scene, Float2(kCameraX, kCameraY));
  Camera& cam = screen.camera;
  GameObject& canvas = screen.canvas;
  cam.gameObject().AddComponent<MouseCtrl>();

  // Board fills in the board, litimgs and faults here, and Pad fills in the pad; the code further
  // down reads them without checks.
  Parts parts;
  Board(scene, parts);

  GameObject& game = scene.CreateObject("Tianbu");
  PintuColorCtrl& colors = game.AddComponent<PintuColorCtrl>();
  colors.defaultColor = kBlankCell;
  colors.pintuStart = kPintuStart;
  colors.pintuCan = kPintuCan;
  colors.pintuInsert = kPintuInsert;
  colors.pintuSawp = kPintuSawp;
  PintuData& data = game.AddComponent<PintuData>();
  TianbuAudioCtrl& audio = game.AddComponent<TianbuAudioCtrl>();
  AudioSource& source = game.AddComponent<AudioSource>();
  source.volume = 0.7f;
  for (const char* clip : sfx::kMove)
    audio.moves.push_back(Resources::FindClip(clip));
  audio.entryBlock = Resources::FindClip(sfx::kEnter);
  audio.pintuEnd = Resources::FindClip(sfx::kComplete);
  audio.drop = Resources::FindClip(sfx::kDrop);
  audio.hint = Resources::FindClip(sfx::kHint);
  audio.audioSoure = &source;

  // The status: completeness and clock in a pill at the top, the entry's name under it.
  UI::Image& pill = kit::Image(scene, canvas, "StatusPill", art::kPill, theme::Hex(0x000000, 0.28f),
                               Float2(0.5f, 0.5f), Float2(40, kStatusY), Float2(520, 110), true);
  pill.raycastTarget = false;
  UI::Text& status = kit::Label(scene, canvas, "StatusLabel", "", 56, theme::kTextOnDark,
                                UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(40, kStatusY),
                                Float2(500, 100));
  FenshuTimeText& fenshu = status.gameObject().AddComponent<FenshuTimeText>();
  fenshu.text = &status;
  UI::Text& name =
      kit::Label(scene, canvas, "EntryName", "", 40, theme::kTextOnDarkSoft,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, kNameY), Float2(900, 70));
  name.gameObject().AddComponent<EntryNameLabel>();

  Pad(scene, canvas, parts);

  UI::Button& reblock =
      RowButton(scene, canvas, "ReBlockButton", kit::icon::kSwap, "换一块", -330, theme::kSky);
  // The pointer is copied out because parts is gone by the time the button is clicked, while the
  // component lives on in the scene.
  PintuGameCtrl* pad = parts.pad;
  reblock.onClick.AddListener([pad] { pad->ReBlock(); });

  UI::Button& hint =
      RowButton(scene, canvas, "HintButton", kit::icon::kBulb, "找不同", -110, theme::kHoney);
  FindFault& finder = hint.gameObject().AddComponent<FindFault>();
  // One template marks the cell on the board, the other the same fault in the little picture.
  // Their parent is the Faults node, which the picture view also takes as a source.
  finder.faultA = BoardMarker;
  finder.faultB = PictureMarker;
  finder.faultParent = parts.faults;
  finder.image = hint.GetComponent<UI::Image>();
  finder.end = &Resources::GetSprite(art::kRing);
  // The count sits on a badge at the button's upper right.
  kit::Image(scene, hint.gameObject(), "Badge", art::kCircle, theme::kCoral, Float2(0.5f),
             Float2(50, 50), Float2(56, 56))
      .raycastTarget = false;
  finder.text =
      &kit::Label(scene, hint.gameObject(), "Count", "3", 34, theme::kTextOnDark,
                  UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(50, 52), Float2(56, 56));
  // Capturing the reference binds to the component itself, not to a local variable, so it stays
  // valid after this function returns for as long as the component exists.
  hint.onClick.AddListener([&finder] { finder.Click(); });

  UI::Button& picture =
      RowButton(scene, canvas, "PictureButton", kit::icon::kImage, "原图", 110, theme::kPaper);
  LitimgButton& lit = picture.gameObject().AddComponent<LitimgButton>();
  lit.image = picture.GetComponent<UI::Image>();
  lit.on = &Resources::GetSprite(art::kSwatchSelected);
  lit.off = &Resources::GetSprite(art::kButtonRound);
  picture.onClick.AddListener([&lit] { lit.Click(); });

  UI::Button& background =
      RowButton(scene, canvas, "BackgroundButton", kit::icon::kPalette, "背景", 330, theme::kLilac);
  // Board does not hand the plate's component back, so it is searched for under the board; true
  // includes inactive objects.
  BackgroudColorChange* plate =
      parts.board->gameObject().GetComponentInChildren<BackgroudColorChange>(true);
  // The counter has to outlive this function and change between clicks. A plain captured int would
  // be constant inside the lambda, so the lambda holds a shared pointer to it. It starts at 0, the
  // plate already showing.
  auto next = std::make_shared<int>(0);
  // The remainder wraps the choice: with four plates the clicks show 1, 2, 3 and then 0 again.
  background.onClick.AddListener([plate, next] {
    *next = (*next + 1) % static_cast<int>(plate->colors.size());
    plate->SetBackColor(static_cast<float>(*next));
  });

  // Leaving keeps the time played and the hints used; the back key presses this button.
  UI::Button& backButton = kit::BackButton(scene, canvas, "Library");
  TianbuManager& manager = game.AddComponent<TianbuManager>();
  // The save is skipped when the manager says the entry is not playable, so leaving then writes
  // nothing from here.
  backButton.onClick.AddListener([&manager, &data] {
    if (manager.playable()) data.SaveOnLeave();
  });

  kit::Toast(scene, canvas, kToastY);
  Panel(scene, cam, parts, lit);

  manager.data = &data;
  manager.fenshu = &fenshu;
  manager.color = &colors;
  manager.blockCtrl = parts.board;
  manager.pintu = parts.pad;
  manager.pintuBackground = plate;
  // The end tip has no label of its own: the manager is given the one that shows the entry's name.
  manager.pintuEndTip = &name;
}
