// Builders for the widgets every screen is made of, in the game's own look: canvases, panels,
// labels, buttons with an icon, the backdrop and the toast. Scene builders use them so that a
// button looks and sounds the same everywhere.
#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/Icons.h"

class PicturePreview;
class TouchArea;
class QualitySet;

namespace kit {

// The smallest text any screen shows, in canvas units of the 1080 x 2160 layout: 40 px on a
// 9:21 phone, 36 px at 9:16, 27 px at 3:4 and 20 px in a landscape window, which is 12 pt at the
// density each of those shapes is seen at (about 3x on a phone, 2x on a tablet, 1x on a desktop).
inline constexpr int kSmallestText = 40;

// The UTF-8 text of one code point (for icon labels).
std::string Utf8(uint32_t codepoint);

// A screen-space canvas with the game's scaler (1080 x 2160 reference, following the width, so
// taller phones get more room at the top and bottom rather than smaller widgets).
GameObject& Canvas(Scene& scene, const std::string& name, int sortingOrder = 0);

// An empty rectangle: anchored at `anchor` (0..1 of the parent), centred at `pos` from it, of
// `size` canvas units.
GameObject& Rect(Scene& scene, GameObject& parent, const std::string& name, Float2 anchor,
                 Float2 pos, Float2 size);
// One that fills its parent, inset by `inset` on every side.
GameObject& Fill(Scene& scene, GameObject& parent, const std::string& name, float inset = 0.0f);

UI::Image& Image(Scene& scene, GameObject& parent, const std::string& name, const char* sprite,
                 Rgba color, Float2 anchor, Float2 pos, Float2 size, bool sliced = false);

UI::Text& Label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                int fontSize, Rgba color, UI::TextAnchor alignment, Float2 anchor, Float2 pos,
                Float2 size, FontFace font = FontFace::Text);

// A label that spreads its letters by `spacing` canvas units (SpacedText), for titles.
UI::Text& SpacedLabel(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& text, int fontSize, Rgba color, UI::TextAnchor alignment,
                      Float2 anchor, Float2 pos, Float2 size, float spacing);
// Keeps a one-line label showing a player's text inside its box: it shrinks a little, then ends
// in "…" (FitText). Input fields pass ellipsis = false and only shrink.
void FitOneLine(UI::Text& label, bool ellipsis = true);

// The cream pill to type a name into, with its placeholder; `limit` characters at most.
UI::InputField& NameField(Scene& scene, GameObject& parent, const std::string& name, Float2 pos,
                          const std::string& placeholder, int limit);

// Gives `control` a touch area of at least the smallest finger target (scenes/TouchSize.h) on each
// side, growing about `fixedPoint` of its rectangle and by at most `mostGrowth` CSS pixels on
// each axis, without changing its look. Every button made here has one (a caller may set it
// further); controls built by hand add theirs with this.
TouchArea& GrowTouch(GameObject& control, Float2 fixedPoint = Float2(0.5f),
                     Float2 mostGrowth = Float2(1e9f));

struct ButtonStyle {
  Rgba face = Rgba(1.0f);
  Rgba ink = Rgba(0.0f, 0.0f, 0.0f, 1.0f);
  int fontSize = 52;
  int iconSize = 64;
  bool round = false;  // a round icon button instead of a rounded rectangle
};
// The round icon button of the screens' top corners, cream unless given another face.
ButtonStyle RoundStyle();
ButtonStyle RoundStyle(Rgba face);
// A rounded rectangle tinted `face` with the dark ink, at the given label and icon sizes.
ButtonStyle FaceStyle(Rgba face, int fontSize = 52, int iconSize = 64);

// A button with a soft shadow, its face tinted `style.face`, an optional icon and label, and the
// click sound. The returned button's object carries the given name.
UI::Button& Button(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& label, uint32_t iconCodepoint, Float2 anchor, Float2 pos,
                   Float2 size, const ButtonStyle& style);

// A list line shaped as a card `height` units tall, filling the list's width: the sliced `look`
// tinted `color` takes the press, and a tap plays the click before the actions the caller adds.
UI::Button& CardLine(Scene& scene, GameObject* parent, const std::string& name, float height,
                     const char* look, Rgba color);
// A list line's little picture in a dark frame: the frame `frame` units across, the picture
// `size`, centred at `pos` from the line's left middle. The frame's object is `name` + "Frame".
PicturePreview& FramedPicture(Scene& scene, GameObject& line, const std::string& name, Float2 pos,
                              float frame, float size);

// The main camera of a screen: the design frame's size, the backdrop's colour behind it, and the
// screen fit (FitScreen) that keeps the design width in view on any phone.
Camera& ScreenCamera(Scene& scene);
// The display quality's parts on a camera: the post-processing volume and layer, the glow pulse,
// the picture's pass, the printer look and the QualitySet that applies the stored level when
// the scene starts. ScreenCamera adds them; the menu's quality button drives the same one.
QualitySet& DisplayQuality(GameObject& camera);
// A screen's interface canvas, fitted with the camera: it follows the height on screens wider
// than 1:2, the width on narrower ones, and stands as a centred portrait column in a window
// wider than 3:4. Every screen builds its widgets on this one.
GameObject& ScreenCanvas(Scene& scene, Camera& camera, const std::string& name = "Canvas");

// The round back button at the top left of a screen; it (and the device's back key) leads to
// `target`.
UI::Button& BackButton(Scene& scene, GameObject& canvas, const std::string& target);

// A vertical scrolling list filling the canvas inside the given offsets (from the lower-left and
// upper-right corners): a transparent image that catches drags between the lines, the scroll
// view, and a content object that stacks its lines from the top, keeping only those in view.
struct ScrollList {
  GameObject* list;
  UI::ScrollRect* scroll;
  GameObject* content;
  UI::RectTransform* contentRect;
  // Keeps only the lines in view; its user gives it the line template and binds the lines.
  UI::RecycledList* lines;
};
ScrollList MakeScrollList(Scene& scene, GameObject& canvas, const std::string& name,
                          Float2 offsetMin, Float2 offsetMax, float spacing, float paddingTop,
                          float paddingBottom);

// The column the list screens stand in (the library, the drawing bank): their lines and the
// cards and button rows above and below them share its edges on every phone. A canvas wider than
// the column (every shape from 9:16 on, and a wide window) keeps it at this width, centred, and
// leaves the room beside it to the backdrop.
inline constexpr float kColumn = 1000.0f;
// A scrolling list (MakeScrollList) in that centred column, from `bottom` above the canvas's lower
// edge to `top` below its upper edge; its lines are exactly the column's width.
ScrollList MakeColumnList(Scene& scene, GameObject& canvas, const std::string& name, float bottom,
                          float top, float spacing, float paddingTop, float paddingBottom);

// The start of a list screen (the drawing bank, the library): the lasting services, the camera,
// a canvas on the backdrop, the back button to `backTo` and the title. Returns the canvas.
GameObject& ListScreen(Scene& scene, const std::string& title, const std::string& backTo);

// The dusky gradient every screen sits on, with a soft vignette; it covers the whole screen,
// also beside the portrait column of a wide window.
void Backdrop(Scene& scene, GameObject& canvas);

// The finger's glowing trail and its cloud of sparkles, drawn over the interface (TouchTrail).
void FingerTrail(Scene& scene);

// A toast (ShowTip) near the bottom of the screen; returns its object.
GameObject& Toast(Scene& scene, GameObject& canvas, float y = 380.0f);

}  // namespace kit
