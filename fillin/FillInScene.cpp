/*
 * Builds the whole fill-in screen in code and wires its parts together. BuildFillInScene makes the
 * shared colours and sounds first, then the board, the pad, the row buttons and the picture panel,
 * and adds the controller once the parts it is handed exist. Board and Pad leave pointers in a
 * Parts record, and later steps read them to connect the components. Taps travel from the buttons
 * and the pad through callbacks into the controller or into the component behind the button. Those
 * callbacks hold references to components, so the components must stay at their addresses for as
 * long as a button can fire.
 */
#include "fillin/FillInScene.h"

#include <string>

#include "content/Content.h"
#include "core/ShowTip.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fillin/BoardBackground.h"
#include "fillin/BoardCells.h"
#include "fillin/BoardColours.h"
#include "fillin/FillInBoard.h"
#include "fillin/FillInController.h"
#include "fillin/FillInPad.h"
#include "fillin/FillInPiece.h"
#include "fillin/FillInRules.h"
#include "fillin/FillInSounds.h"
#include "fillin/HintButton.h"
#include "fillin/PadMarker.h"
#include "fillin/PictureButton.h"
#include "fillin/PictureView.h"
#include "fillin/StatusLabel.h"
#include "fillin/TrailPiece.h"
#include "scenes/EntryNameLabel.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"
#include "scenes/LoadScene.h"
#include "scenes/RulesPanel.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"
#include "scenes/WorldScreen.h"

namespace {

using namespace fillinscene;

// The tints that tell a piece's state, and the board's colours.
const Rgba kWaiting = theme::Hex(0xFF7A6B);
const Rgba kCanDrop = theme::Hex(0x5FF0B8);
const Rgba kPlaced = theme::Hex(0xFFF4E6, 0.35f);
const Rgba kSqueezed = theme::Hex(0xFFC857);
const Rgba kBlankCell = theme::Hex(0xE9E1F2);
// Cells of an empty picture cell: the blank paper, softened.
const Rgba kBlankLook = theme::Hex(0xB8AEC8);
const Rgba kGridLine = theme::Hex(0x2A2140, 0.22f);
const Rgba kHoleLook = theme::Hex(0x3A2C4A, 0.85f);
// The backgrounds the background button steps through: the holes show them.
const Rgba kPlates[] = {theme::Hex(0xEFE6D8), theme::Hex(0x2A2140), theme::Hex(0x1C4550),
                        theme::Hex(0x5A3A48)};

// Rows of the interface, in canvas units from the canvas's centre (60 canvas units a world unit;
// the board spans 780 down to -180).
constexpr float kStatusY = 960.0f;
constexpr float kNameY = 850.0f;
// The row buttons are 136 high, so they span -232 to -368 and stay below the board's edge at -180.
// The pad begins at -700 + 240 = -460, which leaves the gap between them for the captions.
constexpr float kButtonsY = -300.0f;
constexpr float kPadY = -700.0f;
constexpr float kPadSize = 480.0f;
// With markers 120 wide, the one to the right covers 165 - 60 = 105 to 225 from the centre. That
// lies between the drop button's edge at 85 and the pad's edge at 240, so changing any of these
// sizes means checking the others.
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
  o.AddComponent<FillInPiece>();
  return o;
}
// The sorting orders of the templates depend on one another: hole 1, fixed cell 2, piece cell 4,
// piece outline 6, board marker 20. A new layer has to fit into this sequence.
GameObject& CellTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Cell", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kPieceCell);
  r.color = kBlankLook;
  r.size = Float2(1.0f);
  r.sortingOrder = 4;
  o.AddComponent<PieceCell>();
  return o;
}
GameObject& FixedTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Fixed", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kCellPainted);
  r.color = kBlankLook * Rgba(1, 1, 1, 0.6f);
  // Cells stand one unit apart, so the extra 1/64 reaches 1/128 past each side and neighbours
  // overlap a little instead of leaving a seam.
  r.size = Float2(1.0f + 1.0f / 64.0f);
  r.sortingOrder = 2;
  o.AddComponent<FixedCell>();
  return o;
}
// An empty hole: a sunken dark cell, so a hole reads as a gap in the picture, not as the paper.
GameObject& HoleTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Hole", parent);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kHole);
  r.color = kHoleLook;
  r.size = Float2(1.0f);
  r.sortingOrder = 1;
  return o;
}
GameObject& TrailTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("Trail", parent);
  GameObject& look = scene.CreateObject("Look", &o);
  // Smaller z is nearer the camera here (the plate lies at 9, the hairlines at -0.5), so the look
  // stands in front of its root. Because the offset is on the child, moving the root does not lose
  // it.
  look.transform.localPosition = Float3(0.0f, 0.0f, -6.0f);
  SpriteRenderer& r = look.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(art::kPieceCell);
  r.size = Float2(0.74f);
  o.AddComponent<TrailPiece>();
  return o;
}
// The little picture's cells and its markers are drawn only by the picture panel's own view.
GameObject& PictureCellTemplate(Scene& scene, GameObject* parent) {
  GameObject& o = scene.CreateObject("PictureCell", parent);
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
  r.size = Float2(1.1f);
  r.sortingOrder = 20;
  return o;
}
// HintButton gets one parent for both kinds of marker, so this one lies in the same holder as the
// board's. Its renderer starts switched off, which keeps the hatch from being drawn over the
// board.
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
  // Animators keep a pointer to the controller, so it must outlive the scene; the static local is
  // built on the first call and shared afterwards.
  static const AnimatorController c = [] {
    AnimatorController c;
    c.AddBool("show");
    // Every state poses the panel through this helper, which finds it by name below the holder, so
    // the name must match the one given in Panel. The Animator sits on the holder because the
    // panel itself gets switched off and something still active has to open it again.
    auto pose = [](GameObject& holder, float scale, bool on) {
      Transform* panel = holder.transform.Find("PicturePanel");
      if (!panel) return;
      panel->gameObject().SetActive(on);
      panel->localScale = Float3(scale, scale, 1.0f);
    };
    c.AddState("Hidden", 1.0f).sample = [pose](GameObject& o, float) { pose(o, 0.85f, false); };
    c.AddState("Opening", 0.22f).sample = [pose](GameObject& o, float t) {
      // The clamp holds the last pose once t runs past 1. The scale goes from 0.85 at k = 0
      // through 0.85 + 0.1125 + 0.05 = 1.0125 at k = 0.5 to about 1 at k = 1, where the sine term
      // has died away.
      const float k = std::min(t, 1.0f);
      // Eases out past full size and settles back.
      const float s =
          0.85f + 0.15f * (1.0f - (1.0f - k) * (1.0f - k)) + 0.05f * std::sin(k * 3.14159f);
      pose(o, s, true);
    };
    c.AddState("Closing", 0.14f).sample = [pose](GameObject& o, float t) {
      const float k = std::min(t, 1.0f);
      // The panel shrinks to 0.85, the scale Opening starts from, and is switched off in the
      // sample where k reaches 1.
      pose(o, 1.0f - 0.15f * k, k < 1.0f);
    };
    c.AddTransition("Hidden", "Opening").BoolEquals("show", true);
    // Nothing leads from Closing back to Hidden: a closed panel rests in Closing at its last pose.
    // Without this transition the panel could be opened only once.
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

// The button's own text stays empty and the caption hangs from its lower edge as a child, so it
// moves with the button. The row uses x = -330, -110, 110 and 330, a spacing of 220 that equals
// the caption's width, so a wider caption box would run into its neighbour.
UI::Button& RowButton(Scene& scene, GameObject& canvas, const char* name, uint32_t icon,
                      const char* caption, float x, Rgba face) {
  UI::Button& b = kit::Button(scene, canvas, name, "", icon, Float2(0.5f), Float2(x, kButtonsY),
                              Float2(136, 136), Round(face));
  kit::Label(scene, b.gameObject(), "Caption", caption, 30, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 0.0f), Float2(0, -30), Float2(220, 44));
  return b;
}

// Carries pointers between the build steps. Board fills all fields but pad, which Pad fills; a
// field is null until then, so a step that reads one must run after the step that sets it. The
// record is a local of BuildFillInScene and owns nothing.
struct Parts {
  FillInBoard* board = nullptr;
  FillInPad* pad = nullptr;
  BoardBackground* background = nullptr;
  GameObject* faults = nullptr;
  GameObject* pictureCells = nullptr;
};

void Board(Scene& scene, Parts& parts, BoardColours& colours) {
  GameObject& board = scene.CreateObject("Board");
  // The plate behind everything, even behind the piece in play, which moves under the board:
  // it shows fully over the holes and through the half-clear fixed cells.
  SpriteRenderer& plate = kit::WorldSprite(scene, &board, "Plate", art::kWhite, kPlates[0],
                                           Float3(7.5f, 7.5f, 9.0f), Float2(16.6f), 0);
  BoardBackground& back = plate.gameObject().AddComponent<BoardBackground>();
  back.colours.assign(std::begin(kPlates), std::end(kPlates));
  back.sprite = &plate;
  parts.background = &back;
  // The frame lies behind the plate and is larger, so only its rim shows. The plate spans -0.8 to
  // 15.8; the frame reaches 0.4 further at the sides, and its centre at 7.3 instead of 7.5 makes
  // the rim 0.2 at the top and 0.6 at the bottom.
  kit::WorldSprite(scene, &board, "Frame", art::kPanel, theme::Hex(0x0D0A18, 0.55f),
                   Float3(7.5f, 7.3f, 9.5f), Float2(17.4f), 0);
  // Hairlines between the cells, over the board and under the piece in play.
  SpriteRenderer& grid = kit::WorldSprite(scene, &board, "Grid", art::kGridThin, kGridLine,
                                          Float3(7.5f, 7.5f, -0.5f), Float2(16.0f), 0);

  GameObject& blocks = scene.CreateObject("Pieces", &board);
  FillInBoard& view = board.AddComponent<FillInBoard>();
  view.pieceParent = &blocks;
  // The templates are handed over as functions, not as ready objects, so no sample piece or cell
  // has to stand in the scene. Each call makes a fresh object under the parent it is given.
  view.pieceTemplate = PieceTemplate;
  view.cellTemplate = CellTemplate;
  view.fixedTemplate = FixedTemplate;
  view.trailTemplate = TrailTemplate;
  view.holeTemplate = HoleTemplate;
  view.blankSprite = &Resources::GetSprite(art::kCellEmpty[1]);
  view.pictureCellTemplate = PictureCellTemplate;
  view.colours = &colours;
  view.seams.push_back(&grid);
  GameObject& cells = scene.CreateObject("PictureCells", &board);
  // The same holder goes to the PictureView in Panel, which is how the cells made for the board's
  // side reach the little picture.
  view.pictureParent = &cells;
  parts.board = &view;
  parts.pictureCells = &cells;
  parts.faults = &scene.CreateObject("Faults", &board);
}

void Pad(Scene& scene, GameObject& canvas, Parts& parts) {
  GameObject& pad =
      kit::Rect(scene, canvas, "Pad", Float2(0.5f), Float2(0, kPadY), Float2(kPadSize, kPadSize));
  kit::Image(scene, pad, "PadArea", art::kPad, theme::kPaper, Float2(0.5f), Float2(0),
             Float2(kPadSize));
  UI::Image& glow = kit::Image(scene, pad, "PadGlow", art::kPadRest, theme::kMint, Float2(0.5f),
                               Float2(0), Float2(kPadSize));
  // The glow covers the whole pad area, so it must not catch touches meant for what lies under it.
  glow.raycastTarget = false;
  FillInPad& ctrl = pad.AddComponent<FillInPad>();
  ctrl.picture = &glow;
  ctrl.restSprite = &Resources::GetSprite(art::kPadRest);
  ctrl.dropSprite = &Resources::GetSprite(art::kPadDrop);
  // One index k ties together the name, the angle, the step and the lit sprite, and the markers
  // are pushed in that order, the same one PadDirection counts in. For k = 1 the angle is 45
  // degrees, the marker stands near (117, 117) and its step is (1, 1). Reordering one of the lists
  // alone would light or move the wrong way.
  for (int k = 0; k < 8; ++k) {
    const float a = k * 3.14159265f / 4.0f;
    UI::Image& m = kit::Image(scene, pad, kPadNames[k], art::kWhite, Rgba(1, 1, 1, 0), Float2(0.5f),
                              Float2(std::cos(a), std::sin(a)) * kMarkerRadius, Float2(120, 120));
    // The image is fully clear, so the marker shows nothing by itself but can still be hit.
    m.raycastTarget = true;
    PadMarker& marker = m.gameObject().AddComponent<PadMarker>();
    marker.dir = fillin::kPadSteps[k];
    marker.sprite = &Resources::GetSprite(art::kPadLit[k]);
    ctrl.markers.push_back(&marker);
  }
  // The drop button at the centre: a raised mint disc with a check.
  GameObject& drop = kit::Rect(scene, pad, "DropButton", Float2(0.5f), Float2(0), Float2(170, 170));
  UI::Image& face = drop.AddComponent<UI::Image>();
  face.sprite = &Resources::GetSprite(art::kButtonRound);
  face.color = theme::kMint;
  kit::Label(scene, drop, "Icon", kit::Utf8(kit::icon::kCheck), 80, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 4), Float2(170, 170),
             FontFace::Icons);
  ctrl.dropButton = &drop;
  parts.pad = &ctrl;
}

void Panel(Scene& scene, Camera& cam, Parts& parts, PictureButton& button) {
  GameObject& canvas = kit::ScreenCanvas(scene, cam, "PanelCanvas");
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
  view.sources = {parts.pictureCells, parts.faults};
  // One above the panel canvas's 5, so that the picture lies over the card and the paper instead
  // of behind them.
  view.sortingOrder = 6;
  // Starts switched off, in agreement with the Hidden pose, so the panel cannot flash up before
  // the animator has sampled once.
  panel.SetActive(false);
}

// The rules panel's little move: a piece walks over the fixed cells to its hole, the drop is
// refused on the way, and it drops where its colours match.
void RulesFrames(Scene& scene, GameObject& picture) {
  constexpr int kW = 6, kH = 4;
  constexpr float kCell = 70.0f;
  // The hole: two cells in the middle row; the piece is a domino of the hole's colours.
  const Rgba left = theme::kSky, right = theme::kHoney;
  const Int2 hole(3, 1);
  // Where the piece stands in each frame, and whether it is down.
  const struct {
    // The cell of the domino's left half; the right half is one further in x. The piece is refused
    // at (1, 2), in a row without a hole, then at (2, 1) has only its right half over the hole,
    // covers it exactly at (3, 1), and is down in the last frame.
    Int2 at;
    bool down;
    bool refused;
  } frames[] = {{{0, 2}, false, false},
                {{1, 2}, false, true},
                {{2, 1}, false, false},
                {{3, 1}, false, false},
                {{3, 1}, true, false}};
  int k = 0;
  for (const auto& f : frames) {
    GameObject& frame = kit::Fill(scene, picture, "Frame" + std::to_string(k++));
    auto cellAt = [&](const std::string& name, Int2 c, Rgba colour, float size) {
      // Centres the 6 x 4 grid on the picture: x = 0 to 5 gives -175 to 175, and y = 0 to 3 gives
      // -105 to 105.
      const Float2 pos((c.x - (kW - 1) * 0.5f) * kCell, (c.y - (kH - 1) * 0.5f) * kCell);
      kit::Image(scene, frame, name, art::kPieceCell, colour, Float2(0.5f), pos, Float2(size))
          .raycastTarget = false;
    };
    for (int x = 0; x < kW; ++x)
      for (int y = 0; y < kH; ++y) {
        const bool inHole = y == hole.y && (x == hole.x || x == hole.x + 1);
        // Leaving the cells out makes the hole a real gap. Once the piece is down, the same two
        // cells are painted in its colours instead, which is why that frame draws no separate
        // piece.
        if (inHole && !f.down) continue;
        const Rgba fixed = (x + y) % 2 ? theme::Hex(0x9A8FB0) : theme::Hex(0x8A7FA2);
        cellAt("Fixed", Int2(x, y), inHole ? (x == hole.x ? left : right) : fixed, kCell - 4);
      }
    if (f.down) continue;
    // A carried piece is drawn at 76 over fixed cells of 66, so it seems lifted; at the refused
    // drop it shrinks to 70, as if pressed against the board.
    const float grow = f.refused ? 0.0f : 6.0f;
    cellAt("PieceA", f.at, left, kCell + grow);
    cellAt("PieceB", f.at + Int2(1, 0), right, kCell + grow);
    if (f.refused)
      kit::Label(scene, frame, "No", "放不下", 40, theme::kCoral, UI::TextAnchor::MiddleCenter,
                 Float2(0.5f), Float2(0, -kH * kCell * 0.5f - 10), Float2(240, 60));
  }
}

}  // namespace

void BuildFillInScene(Scene& scene) {
  const kit::WorldScreen screen = kit::OpenWorldScreen(scene, Float2(kCameraX, kCameraY));
  Camera& cam = screen.camera;
  GameObject& canvas = screen.canvas;

  GameObject& game = scene.CreateObject("FillIn");
  BoardColours& colours = game.AddComponent<BoardColours>();
  colours.blankCell = kBlankCell;
  colours.waiting = kWaiting;
  colours.canDrop = kCanDrop;
  colours.placed = kPlaced;
  colours.squeezed = kSqueezed;
  FillInSounds& sounds = game.AddComponent<FillInSounds>();
  AudioSource& source = game.AddComponent<AudioSource>();
  source.volume = 0.7f;
  for (const char* clip : sfx::kMove)
    sounds.steps.push_back(Resources::FindClip(clip));
  sounds.enter = Resources::FindClip(sfx::kEnter);
  sounds.finish = Resources::FindClip(sfx::kComplete);
  sounds.drop = Resources::FindClip(sfx::kDrop);
  sounds.hint = Resources::FindClip(sfx::kHint);
  sounds.refused = Resources::FindClip(sfx::kError);
  sounds.source = &source;

  Parts parts;
  Board(scene, parts, colours);
  // Board is not given the sounds, so the link is made here.
  parts.background->sounds = &sounds;

  // The status: completeness and clock in a pill at the top, the entry's name under it.
  UI::Image& pill = kit::Image(scene, canvas, "StatusPill", art::kPill, theme::Hex(0x000000, 0.28f),
                               Float2(0.5f, 0.5f), Float2(40, kStatusY), Float2(520, 110), true);
  pill.raycastTarget = false;
  UI::Text& statusText = kit::Label(scene, canvas, "StatusLabel", "", 56, theme::kTextOnDark,
                                    UI::TextAnchor::MiddleCenter, Float2(0.5f),
                                    Float2(40, kStatusY), Float2(500, 100));
  StatusLabel& status = statusText.gameObject().AddComponent<StatusLabel>();
  status.text = &statusText;
  UI::Text& name =
      kit::Label(scene, canvas, "EntryName", "", 40, theme::kTextOnDarkSoft,
                 UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, kNameY), Float2(900, 70));
  name.gameObject().AddComponent<EntryNameLabel>();

  Pad(scene, canvas, parts);

  UI::Button& change =
      RowButton(scene, canvas, "ReBlockButton", kit::icon::kSwap, "换一块", -330, theme::kSky);

  UI::Button& hint =
      RowButton(scene, canvas, "HintButton", kit::icon::kBulb, "找不同", -110, theme::kHoney);
  HintButton& hints = hint.gameObject().AddComponent<HintButton>();
  hints.boardMarker = BoardMarker;
  hints.pictureMarker = PictureMarker;
  // This is also one of the PictureView's sources, so a single holder serves the marks on the
  // board and in the little picture.
  hints.markerParent = parts.faults;
  hints.image = hint.GetComponent<UI::Image>();
  hints.usedUp = &Resources::GetSprite(art::kRing);
  hints.colours = &colours;
  hints.sounds = &sounds;
  // The count sits on a badge at the button's upper right.
  kit::Image(scene, hint.gameObject(), "Badge", art::kCircle, theme::kCoral, Float2(0.5f),
             Float2(50, 50), Float2(56, 56))
      .raycastTarget = false;
  hints.text =
      &kit::Label(scene, hint.gameObject(), "Count", "3", 34, theme::kTextOnDark,
                  UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(50, 52), Float2(56, 56));
  hint.onClick.AddListener([&hints] { hints.Click(); });

  UI::Button& picture =
      RowButton(scene, canvas, "PictureButton", kit::icon::kImage, "原图", 110, theme::kPaper);
  PictureButton& pictureButton = picture.gameObject().AddComponent<PictureButton>();
  pictureButton.image = picture.GetComponent<UI::Image>();
  pictureButton.on = &Resources::GetSprite(art::kSwatchSelected);
  pictureButton.off = &Resources::GetSprite(art::kButtonRound);
  pictureButton.sounds = &sounds;
  picture.onClick.AddListener([&pictureButton] { pictureButton.Click(); });

  UI::Button& background =
      RowButton(scene, canvas, "BackgroundButton", kit::icon::kPalette, "背景", 330, theme::kLilac);
  // Copied out because the click comes long after the local parts record is gone.
  BoardBackground* plate = parts.background;
  // The counter has to outlive this function, so the listener shares ownership of it. It starts at
  // 0 to match the plate's first colour, kPlates[0]; with four colours the clicks show 1, 2, 3 and
  // then 0 again. The list must not be empty, as its size is the divisor.
  auto next = std::make_shared<int>(0);
  background.onClick.AddListener([plate, next] {
    *next = (*next + 1) % static_cast<int>(plate->colours.size());
    plate->ShowColour(static_cast<float>(*next));
  });

  // Leaving keeps the time played and the hints used; the back key presses this button.
  UI::Button& backButton = kit::BackButton(scene, canvas, "Library");
  ShowTip* tip = kit::Toast(scene, canvas, kToastY).GetComponentInChildren<ShowTip>();
  // Has to follow Board, whose picture cells and faults holder it reads, and the picture button,
  // which receives the panel's animator.
  Panel(scene, cam, parts, pictureButton);

  // The game comes last, so that it starts after every part it drives.
  FillInController& controller = game.AddComponent<FillInController>();
  controller.colours = &colours;
  controller.board = parts.board;
  controller.pad = parts.pad;
  controller.hints = &hints;
  controller.status = &status;
  controller.sounds = &sounds;
  controller.tip = tip;
  controller.leave = [] {
    if (LoadScene::Instance) LoadScene::Instance->StartLoad("Library");
  };
  // Playing again loads this same screen anew, so the parts built here need no reset of their own.
  // Like leaving, it does nothing while there is no LoadScene instance.
  controller.restart = [] {
    if (LoadScene::Instance) LoadScene::Instance->StartLoad("Pintu");
  };
  // Set only now because the controller did not exist when the hint button was made. It is a
  // pointer, not a copy, so hints look at the game that is actually being played.
  hints.game = &controller.game();
  hints.onUse = [&controller] {
    controller.HintUsed();
    // The guide is attached to the controller further down; the pointer is read at the time of the
    // hint, so the later assignment still counts, and the check covers a controller without a
    // guide.
    if (controller.guide) controller.guide->Did("hint");
  };
  hints.onNothingWrong = [&controller] { controller.NothingWrong(); };

  FinishCard& card = kit::MakeFinishCard(scene, canvas, "用时");
  card.onAgain = [&controller] { controller.Again(); };
  card.onLibrary = [&controller] { controller.ToLibrary(); };
  controller.finishCard = &card;

  kit::MakeRulesPanel(
      scene, canvas, Float2(1.0f, 1.0f), Float2(-120, -120), "玩法",
      {"每次手上有一块：用下面的方向键移动它，按住会一直走；按中间的 ✓ 把它放下。",
       "盖住固定格子的地方放不下。放下时压住的已放好的块会被挤出来，稍后再回到手上。",
       "块的颜色和原图对上的地方，才是它的位置。点「原图」看要拼出的画面。",
       "「换一块」换一块来放；「找不同」标出放错的格子，共三次。整幅画都对了就完成。"},
      [&scene](GameObject& picture) { RulesFrames(scene, picture); });

  // The guided start, pointing at the real controls; its two buttons stand beside the pad,
  // where nothing takes taps.
  std::vector<GuideStep> steps(5);
  steps[0].text = "用方向键移动手上的块，按住会一直走";
  steps[0].target = &parts.pad->gameObject();
  steps[0].action = "step";
  steps[0].cardAtWorld = true;
  // Seen from the camera at y = 2.5 this is 0.5 * 60 = 30 canvas units above the centre: over the
  // lower part of the board, clear of the row buttons and the pad that these steps point at.
  steps[0].cardWorldPoint = Float3(7.5f, 3.0f, 0.0f);
  steps[1].text = "按中间的 ✓ 把它放下";
  steps[1].target = parts.pad->dropButton;
  steps[1].action = "drop";
  steps[1].cardAtWorld = true;
  steps[1].cardWorldPoint = Float3(7.5f, 3.0f, 0.0f);
  steps[2].text = "块的颜色和原图对上的地方，才是它的位置";
  steps[2].pointsAtWorld = true;
  steps[2].worldPoint = Float3(7.5f, 7.5f, 0.0f);
  // In canvas units: the board's 16 cells take 16 * 60 = 960, and 980 leaves 10 more on each side.
  steps[2].worldSize = Float2(980.0f);
  // This step points at the board itself, so its card moves down over the pad instead.
  steps[2].cardOver = &parts.pad->gameObject();
  steps[3].text = "点「原图」看要拼出的画面";
  steps[3].target = &picture.gameObject();
  steps[3].cardAtWorld = true;
  steps[3].cardWorldPoint = Float3(7.5f, 3.0f, 0.0f);
  steps[4].text = "「换一块」换一块来放，「找不同」标出放错的格子（共三次）";
  steps[4].target = &hint.gameObject();
  steps[4].cardAtWorld = true;
  steps[4].cardWorldPoint = Float3(7.5f, 3.0f, 0.0f);
  GuideButtons guideButtons;
  guideButtons.inCard = false;
  guideButtons.anchor = Float2(0.5f, 0.5f);
  // The pad ends 240 from the centre and the 18-unit frame at 9 * 60 = 540, so 390 is the middle
  // of the free strip at the right.
  guideButtons.pos = Float2(390.0f, kPadY);
  guideButtons.stacked = true;
  Guide& guide = kit::MakeGuide(scene, canvas, steps, "fillin", guideButtons);
  controller.guide = &guide;
  picture.onClick.AddListener([&guide] { guide.Did("picture"); });
  kit::BeginGuideOnFirstVisit(guide, "fillin");
  // These links wait until the controller exists. The pad only reports a direction or a drop; what
  // becomes of it is decided in the controller.
  parts.pad->onStep = [&controller](Int2 dir) { controller.Step(dir); };
  parts.pad->onDrop = [&controller] { controller.Drop(); };
  change.onClick.AddListener([&controller] { controller.ChangePiece(); });
  backButton.onClick.AddListener([&controller] { controller.SaveOnLeave(); });
}
