/*
 * Puts screens together from small building blocks. Canvas, Rect and Fill make placed objects,
 * Image, Label and Button put graphics on them, and the larger pieces (name field, toast, list
 * screen) are made of calls to those. What comes back refers to objects in the scene that was
 * passed in, so callers finish the wiring on it. A whole screen goes in the order services,
 * camera, canvas, backdrop, controls: the canvas is fitted through the camera, and the backdrop
 * searches the scene for that camera.
 */
#include "scenes/UiKit.h"

#include "content/Content.h"
#include "core/ShowTip.h"
#include "engine/AudioSource.h"
#include "engine/FullScreenPass.h"
#include "engine/ParticleCloud.h"
#include "engine/PostProcess.h"
#include "engine/Resources.h"
#include "engine/Shader.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Utf8.h"
#include "scenes/BackdropColourPlay.h"
#include "scenes/BackdropImage.h"
#include "scenes/BackdropTint.h"
#include "scenes/FitScreen.h"
#include "scenes/FitText.h"
#include "scenes/GlowPulse.h"
#include "scenes/PicturePreview.h"
#include "scenes/PrinterEffect.h"
#include "scenes/QualitySet.h"
#include "scenes/SceneButtons.h"
#include "scenes/Services.h"
#include "scenes/SpacedText.h"
#include "scenes/Theme.h"
#include "scenes/TouchArea.h"
#include "scenes/TouchTrail.h"

namespace kit {

std::string Utf8(uint32_t cp) {
  std::string out;
  UI::Utf8::Append(out, cp);
  return out;
}

// The FitScreen added here gets no canvas yet; the first ScreenCanvas call for this camera takes
// it over.
Camera& ScreenCamera(Scene& scene) {
  GameObject& o = scene.CreateObject("Main Camera");
  Camera& c = o.AddComponent<Camera>();
  c.backgroundColor = theme::kBackgroundBottom;
  c.orthographicSize = 18.0f;
  o.AddComponent<FitScreen>();
  DisplayQuality(o);
  return c;
}

// Adds the glow and print components to the camera's object and wires them to one another: layer
// and pulse share the one volume, and QualitySet holds the picture's pass, the printer and the
// camera object, from which it can reach the rest.
QualitySet& DisplayQuality(GameObject& camera) {
  // The post-processing: the volume's glow is what the pulse animates, the layer hands it to
  // the platform. Both start off; the quality turns them on.
  PostProcessVolume& volume = camera.AddComponent<PostProcessVolume>();
  volume.bloom.color = theme::kHoney;
  PostProcessLayer& layer = camera.AddComponent<PostProcessLayer>();
  layer.volume = &volume;
  GlowPulse& pulse = camera.AddComponent<GlowPulse>();
  pulse.profile = &volume;
  pulse.intensityMin = 0.1f;
  pulse.intensityMax = 0.5f;
  pulse.time1 = 0.5f;
  pulse.time2 = 0.8f;
  pulse.time3 = 1.6f;
  // The picture's pass: plain, or with the steady glow.
  FullScreenPass& image = camera.AddComponent<FullScreenPass>();
  PrinterEffect& printer = camera.AddComponent<PrinterEffect>();
  // Small beads of twelve steps per channel, laid over the sharp world and backdrop at half:
  // the pixel art reads as tiles and keeps its outline. Cards, buttons and labels are drawn
  // sharp over the printed picture, so no text breaks into the tiles.
  printer.tileSize = 8;
  printer.displayModeID = 0;
  printer.colorLevel = 12;
  printer.cover = 0.5f;
  QualitySet& quality = camera.AddComponent<QualitySet>();
  quality.image = &image;
  quality.post = &camera;
  quality.printer = &printer;
  quality.color = theme::kTextOnDark;
  // Off until the stored level says otherwise, so nothing flashes in the first frame.
  volume.SetEnabled(false);
  layer.SetEnabled(false);
  pulse.SetEnabled(false);
  printer.SetEnabled(false);
  return quality;
}

GameObject& ScreenCanvas(Scene& scene, Camera& camera, const std::string& name) {
  GameObject& canvas = Canvas(scene, name);
  // One fit per canvas: a screen with a second canvas (a panel above the first) fits both.
  FitScreen* fit = camera.GetComponent<FitScreen>();
  // A fit that already has a canvas is left alone and another is added, so a second call does not
  // take the first canvas's fit away.
  if (!fit || fit->canvas) fit = &camera.gameObject().AddComponent<FitScreen>();
  // Set before the fits below run, since the fit knows its canvas through this pointer alone.
  fit->canvas = &canvas;
  // Fitted at once as well as when the scene starts, so a builder that sizes things from the
  // camera or the canvas sees the screen's own shape.
  fit->FitCamera();
  fit->FitUI();
  return canvas;
}

ButtonStyle RoundStyle() {
  return RoundStyle(theme::kPaper);
}

ButtonStyle RoundStyle(Rgba face) {
  ButtonStyle round = FaceStyle(face, 52, 72);
  // Button reads this flag: it picks the round sprite, leaves the face unsliced and gives the
  // shadow an alpha of 0.
  round.round = true;
  return round;
}

ButtonStyle FaceStyle(Rgba face, int fontSize, int iconSize) {
  ButtonStyle style;
  style.face = face;
  style.ink = theme::kInk;
  style.fontSize = fontSize;
  style.iconSize = iconSize;
  return style;
}

// A list line that is a button as a whole: the sliced card is its target graphic, and the caller
// adds the contents to the line's object.
UI::Button& CardLine(Scene& scene, GameObject* parent, const std::string& name, float height,
                     const char* look, Rgba color) {
  GameObject& line = scene.CreateObject(name, parent);
  // Only the height is fixed here; the 0 is a width delta, and the line's anchors are left for
  // whoever lays it out.
  UI::RectTransform::Of(line).sizeDelta = Float2(0.0f, height);
  UI::Image& card = line.AddComponent<UI::Image>();
  card.sprite = &Resources::GetSprite(look);
  card.type = UI::Image::Type::Sliced;
  card.color = color;
  UI::Button& b = line.AddComponent<UI::Button>();
  b.targetGraphic = &card;
  // A line shorter than a finger's target takes the taps in the gap beside it too.
  GrowTouch(line);
  AudioSource& click = line.AddComponent<AudioSource>();
  click.clip = Resources::FindClip(sfx::kClick);
  click.volume = 0.6f;
  // The listener holds the source itself and not a copy, so the source must stay on this object
  // for as long as the button can be pressed.
  b.onClick.AddListener([&click] { click.Play(); });
  return b;
}

// Frame and picture share anchor and position, so the frame shows as an even border of half the
// difference in size: a frame of 120 around a picture of 108 leaves 6 on each side. A size equal
// to the frame leaves no border.
PicturePreview& FramedPicture(Scene& scene, GameObject& line, const std::string& name, Float2 pos,
                              float frame, float size) {
  Image(scene, line, name + "Frame", art::kWhite, theme::kInk, Float2(0.0f, 0.5f), pos,
        Float2(frame, frame))
      .raycastTarget = false;
  GameObject& pic = Rect(scene, line, name, Float2(0.0f, 0.5f), pos, Float2(size, size));
  PicturePreview& preview = pic.AddComponent<PicturePreview>();
  preview.paper = theme::Hex(0xF6EAD7);
  return preview;
}

// Leads to the scene named in target, not to a remembered history. A tap and the back key take the
// same path, because Back::Update presses this very button, so its click sound and any further
// listeners run for both.
UI::Button& BackButton(Scene& scene, GameObject& canvas, const std::string& target) {
  UI::Button& b = Button(scene, canvas, "BackButton", "", icon::kBack, Float2(0.0f, 1.0f),
                         Float2(120, -120), Float2(140, 140), RoundStyle());
  ::Back& back = b.gameObject().AddComponent<::Back>();
  // target is captured by value because the caller's string may be gone by the time of the press;
  // back is a component on the button's own object and is captured by reference.
  b.onClick.AddListener([&back, target] { back.BackScene(target); });
  return b;
}

// A higher sortingOrder puts a canvas above the others; the scene-change overlay asks for 10000 to
// cover the screens.
GameObject& Canvas(Scene& scene, const std::string& name, int sortingOrder) {
  GameObject& o = scene.CreateObject(name);
  // The result is dropped: the call is there to give the new object its rectangle before the
  // canvas components join it.
  UI::RectTransform::Of(o);
  UI::Canvas& c = o.AddComponent<UI::Canvas>();
  c.sortingOrder = sortingOrder;
  // With 0 the scale follows the width alone, so a size in canvas units keeps its share of the
  // width on short and tall screens alike.
  o.AddComponent<UI::CanvasScaler>().matchWidthOrHeight = 0.0f;
  return o;
}

// The basis of the fixed-size pieces. Both anchors fall on one point, so size is the plain width
// and height whatever the parent measures, and pos counts from that point: anchor (0.5, 1) with
// pos (0, -120) lies 120 units below the middle of the parent's top edge.
GameObject& Rect(Scene& scene, GameObject& parent, const std::string& name, Float2 anchor,
                 Float2 pos, Float2 size) {
  GameObject& o = scene.CreateObject(name, &parent);
  UI::RectTransform& rt = UI::RectTransform::Of(o);
  rt.anchorMin = rt.anchorMax = anchor;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return o;
}

// Unlike Rect, the result follows its parent's size, less the inset on all four sides: 20 inside a
// parent 1000 wide gives 960.
GameObject& Fill(Scene& scene, GameObject& parent, const std::string& name, float inset) {
  GameObject& o = scene.CreateObject(name, &parent);
  UI::RectTransform::Of(o).Stretch(Float2(inset), Float2(inset));
  return o;
}

// The image's raycastTarget is left as the engine sets it, so callers that add mere decoration
// turn it off on the returned reference; otherwise it could catch presses meant for what lies
// under it.
UI::Image& Image(Scene& scene, GameObject& parent, const std::string& name, const char* sprite,
                 Rgba color, Float2 anchor, Float2 pos, Float2 size, bool sliced) {
  GameObject& o = Rect(scene, parent, name, anchor, pos, size);
  UI::Image& img = o.AddComponent<UI::Image>();
  img.sprite = sprite ? Resources::FindSprite(sprite) : nullptr;
  img.color = color;
  // Slicing keeps a sprite's corners at their own size while the middle stretches, which suits
  // pills and cards of varying width.
  if (sliced) img.type = UI::Image::Type::Sliced;
  return img;
}

UI::Text& Label(Scene& scene, GameObject& parent, const std::string& name, const std::string& text,
                int fontSize, Rgba color, UI::TextAnchor alignment, Float2 anchor, Float2 pos,
                Float2 size, FontFace font) {
  GameObject& o = Rect(scene, parent, name, anchor, pos, size);
  UI::Text& t = o.AddComponent<UI::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  t.font = font;
  // Text lets presses through, so a tap on a button's caption or icon reaches the button's own
  // graphic.
  t.raycastTarget = false;
  return t;
}

// Sets the same properties as Label, except that the font keeps its default. The component has to
// be made as a SpacedText from the start, and since it comes back as a plain UI::Text, the spacing
// is passed in here.
UI::Text& SpacedLabel(Scene& scene, GameObject& parent, const std::string& name,
                      const std::string& text, int fontSize, Rgba color, UI::TextAnchor alignment,
                      Float2 anchor, Float2 pos, Float2 size, float spacing) {
  GameObject& o = Rect(scene, parent, name, anchor, pos, size);
  SpacedText& t = o.AddComponent<SpacedText>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
  t.alignment = alignment;
  t.raycastTarget = false;
  t.characterSpacing = spacing;
  return t;
}

void FitOneLine(UI::Text& label, bool ellipsis) {
  FitText& fit = label.gameObject().AddComponent<FitText>();
  fit.ellipsis = ellipsis;
  // Without an ellipsis the text may shrink to 0.55 of its size, so the name field's 60 goes down
  // to 33; with one, FitText's own default stays.
  if (!ellipsis) fit.minScale = 0.55f;
}

// The pill is both the field's look and its target graphic. The typed text and the hint share one
// box, 680 wide in a pill of 760, which leaves 40 units at each end.
UI::InputField& NameField(Scene& scene, GameObject& parent, const std::string& name, Float2 pos,
                          const std::string& placeholder, int limit) {
  UI::Image& field = Image(scene, parent, name, art::kPill, theme::kPaper, Float2(0.5f), pos,
                           Float2(760, 140), true);
  UI::InputField& input = field.gameObject().AddComponent<UI::InputField>();
  input.targetGraphic = &field;
  GrowTouch(field.gameObject());
  input.characterLimit = limit;
  input.caretColor = theme::kInk;
  UI::Text& typed =
      Label(scene, field.gameObject(), "Text", "", 60, theme::kInk, UI::TextAnchor::MiddleCenter,
            Float2(0.5f), Float2(0, 2), Float2(680, 120));
  UI::Text& hint =
      Label(scene, field.gameObject(), "Placeholder", placeholder, 56, theme::kInkSoft,
            UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0, 2), Float2(680, 120));
  input.textComponent = &typed;
  input.placeholder = &hint;
  // Only the typed text is fitted; the placeholder stays at 56, so callers need a hint that fits
  // the box as it is.
  FitOneLine(typed, false);
  return input;
}

// insideParent is not among the parameters: a control that must not reach into its neighbours'
// space has it set on the returned area.
TouchArea& GrowTouch(GameObject& control, Float2 fixedPoint, Float2 mostGrowth) {
  TouchArea& area = control.AddComponent<TouchArea>();
  area.fixedPoint = fixedPoint;
  area.mostGrowth = mostGrowth;
  return area;
}

// The face and the button sit on the object itself, with the shadow, icon and caption as its
// children. An icon code point of 0 means no icon and an empty label no caption; either one alone
// is centred.
UI::Button& Button(Scene& scene, GameObject& parent, const std::string& name,
                   const std::string& label, uint32_t iconCodepoint, Float2 anchor, Float2 pos,
                   Float2 size, const ButtonStyle& style) {
  GameObject& o = Rect(scene, parent, name, anchor, pos, size);
  // The shadow sits under the face and does not take presses.
  UI::Image& shadow = Image(scene, o, "Shadow", style.round ? art::kButtonRound : art::kShadow,
                            Rgba(0, 0, 0, style.round ? 0.0f : 0.35f), Float2(0.5f), Float2(0, -10),
                            size + Float2(24, 24), !style.round);
  shadow.raycastTarget = false;
  UI::Image& face = o.AddComponent<UI::Image>();
  face.sprite = Resources::FindSprite(style.round ? art::kButtonRound : art::kButton);
  if (!style.round) face.type = UI::Image::Type::Sliced;
  face.color = style.face;
  UI::Button& b = o.AddComponent<UI::Button>();
  b.targetGraphic = &face;
  GrowTouch(o);

  const bool hasIcon = iconCodepoint != 0;
  const bool hasLabel = !label.empty();
  if (hasIcon) {
    // Beside a caption the icon's centre stands 0.55 of the height in from the left edge: on a
    // button of 400 by 120 that is x = -134, measured from the middle.
    const float x = hasLabel ? -size.x * 0.5f + size.y * 0.55f : 0.0f;
    Label(scene, o, "Icon", Utf8(iconCodepoint), style.iconSize, style.ink,
          UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(x, 4), Float2(size.y, size.y),
          FontFace::Icons);
  }
  if (hasLabel) {
    // The caption moves right to make room for the icon and narrows by twice the shift, so its box
    // ends 10 units short of the right edge with or without an icon. At 400 by 120 the shift is 42
    // and the width 296, which spans -106 to 190.
    const float shift = hasIcon ? size.y * 0.35f : 0.0f;
    Label(scene, o, "Label", label, style.fontSize, style.ink, UI::TextAnchor::MiddleCenter,
          Float2(0.5f), Float2(shift, 4), Float2(size.x - shift * 2.0f - 20.0f, size.y));
  }
  AudioSource& click = o.AddComponent<AudioSource>();
  click.clip = Resources::FindClip(sfx::kClick);
  click.volume = 0.6f;
  b.onClick.AddListener([&click] { click.Play(); });
  return b;
}

// Two nested objects: the outer one is the window that takes the drags, and the inner one,
// Content, carries the lines and is what the scroll moves. No lines are made here; the caller
// supplies them through the returned RecycledList.
ScrollList MakeScrollList(Scene& scene, GameObject& canvas, const std::string& name,
                          Float2 offsetMin, Float2 offsetMax, float spacing, float paddingTop,
                          float paddingBottom) {
  GameObject& list = Fill(scene, canvas, name);
  list.GetComponent<UI::RectTransform>()->SetOffsets(offsetMin, offsetMax);
  list.AddComponent<UI::Image>().color = Rgba(0.0f);  // catches drags between the lines
  UI::ScrollRect& scroll = list.AddComponent<UI::ScrollRect>();
  GameObject& content = scene.CreateObject("Content", &list);
  UI::RectTransform& crt = UI::RectTransform::Of(content);
  // Pinned to the window's top edge with the pivot on top, the content grows downwards as it gets
  // taller and its first line stays where it is. The zero size delta below makes it as wide as the
  // window.
  crt.anchorMin = Float2(0, 1);
  crt.anchorMax = Float2(1, 1);
  crt.pivot = Float2(0.5f, 1);
  crt.sizeDelta = Float2(0);
  UI::RecycledList& lines = content.AddComponent<UI::RecycledList>();
  lines.spacing = spacing;
  lines.padding.top = paddingTop;
  lines.padding.bottom = paddingBottom;
  lines.padding.left = lines.padding.right = 10.0f;
  scroll.content = &crt;
  // Plain pointers into the scene, good for as long as the list's object exists.
  return ScrollList{&list, &scroll, &content, &crt, &lines};
}

// Builds the full-width list first, then narrows it to the centred column. bottom and top are both
// given as positive distances: a top of 300 keeps 300 units free under the canvas's upper edge.
ScrollList MakeColumnList(Scene& scene, GameObject& canvas, const std::string& name, float bottom,
                          float top, float spacing, float paddingTop, float paddingBottom) {
  ScrollList sl = MakeScrollList(scene, canvas, name, Float2(0, bottom), Float2(0, -top), spacing,
                                 paddingTop, paddingBottom);
  // The list reaches its side padding past the column on each side, so the lines inside it
  // stand exactly on the column's edges.
  const float pad = sl.lines->padding.left;
  UI::RectTransform& rt = *sl.list->GetComponent<UI::RectTransform>();
  // The anchors move to the middle before the offsets are set, because offsets count from the
  // anchors. With a column of 1000 and a padding of 10 the list then runs from -510 to 510, and
  // its lines from -500 to 500.
  rt.anchorMin.x = rt.anchorMax.x = 0.5f;
  rt.SetOffsets(Float2(-kColumn * 0.5f - pad, bottom), Float2(kColumn * 0.5f + pad, -top));
  return sl;
}

// The order matters: the services come first so that a loader exists for the back button, and the
// camera precedes Backdrop, which looks for it among the scene's objects. The caller adds the list
// to the returned canvas.
GameObject& ListScreen(Scene& scene, const std::string& title, const std::string& backTo) {
  EnsureServices(scene);
  GameObject& canvas = ScreenCanvas(scene, ScreenCamera(scene));
  Backdrop(scene, canvas);
  BackButton(scene, canvas, backTo);
  Label(scene, canvas, "Title", title, 96, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
        Float2(0.5f, 1.0f), Float2(0, -120), Float2(600, 140), FontFace::Title);
  return canvas;
}

// Needs the screen's camera to be in the scene already; with none there, the colour play is left
// without a glow to tint.
void Backdrop(Scene& scene, GameObject& canvas) {
  // One opaque layer: the gradient and the vignette in a single pass over the screen.
  GameObject& back = Fill(scene, canvas, "Backdrop");
  back.GetComponent<UI::RectTransform>()->fillScreen = true;
  BackdropImage& image = back.AddComponent<BackdropImage>();
  image.top = theme::kBackgroundTop;
  image.bottom = theme::kBackgroundBottom;
  image.shade = Resources::FindSprite(art::kBackdropShade);

  // The colours breathe: the top stays a dusky indigo, the bottom a deep plum 0.35 of the
  // wheel on, each within a narrow band so the night never flickers; the glow's tint wanders
  // between honey and rose.
  BackdropTint& tint = back.AddComponent<BackdropTint>();
  tint.material = Material(Shader::Find("Tessera/Duotone"));
  tint.material.SetColor("_WhiteColor", theme::kBackgroundTop);
  tint.material.SetColor("_BlackColor", theme::kBackgroundBottom);
  tint.backdrop = &image;
  BackdropColourPlay& play = back.AddComponent<BackdropColourPlay>();
  // Points into the tint component, so both work on one material; the tint must stay on the object
  // as long as the play does.
  play.material = &tint.material;
  // The glow of this screen's own camera: while a scene is built the main camera is still the
  // one of the screen being left, which is destroyed with it.
  for (const auto& o : scene.objects())
    if (o->GetComponent<Camera>()) {
      // The search ends at the first object with a camera, so a scene with several uses the volume
      // of the earliest.
      play.profile = o->GetComponent<PostProcessVolume>();
      break;
    }
  // Hue, saturation and value, each from 0 to 1. The top's pair spans hues 0.62 to 0.66; the
  // bottom's two ends share hue 0 and differ in saturation and value alone.
  play.whiteMin = Rgba(HsvToRgb(Float3(0.62f, 0.48f, 0.34f)), 1.0f);
  play.whiteMax = Rgba(HsvToRgb(Float3(0.66f, 0.54f, 0.38f)), 1.0f);
  play.BlackMin = Rgba(HsvToRgb(Float3(0.0f, 0.42f, 0.13f)), 1.0f);
  play.BlackMax = Rgba(HsvToRgb(Float3(0.0f, 0.50f, 0.16f)), 1.0f);
  play.bloomMin = theme::kHoney;
  play.bloomMax = theme::Hex(0xFF9BB0);
}

void FingerTrail(Scene& scene) {
  // The ribbon's head follows the finger; the sparkles swirl around their home at the centre.
  GameObject& head = scene.CreateObject("FingerTrail");
  // Starts at the parking place, out of view until the first press moves it to the finger.
  head.transform.localPosition = TouchTrail::kParked;
  TrailRenderer& trail = head.AddComponent<TrailRenderer>();
  trail.overInterface = true;
  trail.sprite = Resources::FindSprite(art::kGlow);
  trail.time = 0.35f;
  trail.startWidth = 0.9f;
  trail.endWidth = 0.0f;
  trail.startColor = theme::kHoney * Rgba(1, 1, 1, 0.8f);
  trail.endColor = theme::kLilac * Rgba(1, 1, 1, 0.0f);
  trail.blend = BlendMode::Additive;
  // The cloud needs a parent of its own: TouchTrail's Homing steers back to the parent's position,
  // while the cloud itself is pushed about.
  GameObject& home = scene.CreateObject("SparkleHome");
  GameObject& cloudObject = scene.CreateObject("Sparkles", &home);
  ParticleCloud& cloud = cloudObject.AddComponent<ParticleCloud>();
  cloud.overInterface = true;
  cloud.sprite = Resources::FindSprite(art::kSparkle);
  cloud.maxParticles = 48;
  cloud.rateOverTime = 6.0f;
  cloud.shapeRadius = 6.0f;
  cloud.startLifetime = MinMax(1.5f, 3.0f);
  cloud.startSpeed = MinMax(0.1f, 0.5f);
  cloud.startSize = MinMax(0.15f, 0.45f);
  cloud.startColorA = theme::kHoney * Rgba(1, 1, 1, 0.7f);
  cloud.startColorB = theme::kLilac * Rgba(1, 1, 1, 0.7f);
  // The same range as noiseMin and noiseMax below. Homing lowers the stirred strength towards
  // those two, so keeping the pairs equal brings the cloud back to about the strength it started
  // with.
  cloud.noiseStrength = MinMax(0.3f, 0.8f);
  cloud.noiseFrequency = 0.25f;
  TouchTrail& drag = head.AddComponent<TouchTrail>();
  drag.trail = &trail;
  drag.particle = &cloudObject;
  drag.noise = &cloud;
  drag.speed = 60.0f;
  drag.noiseMin = 0.3f;
  drag.noiseMax = 0.8f;
}

// Returns the outer object, but the ShowTip that runs the message sits on the label inside it.
// Neither the background nor the label takes presses, so a toast does not block the controls it
// covers.
GameObject& Toast(Scene& scene, GameObject& canvas, float y) {
  GameObject& root =
      Rect(scene, canvas, "Toast", Float2(0.5f, 0.0f), Float2(0, y), Float2(1000, 160));
  UI::Image& bg = Image(scene, root, "ToastBack", art::kToast, theme::Hex(0x2A2140, 0.92f),
                        Float2(0.5f), Float2(0), Float2(600, 140), true);
  bg.raycastTarget = false;
  UI::Text& label =
      Label(scene, root, "ToastText", "", 46, theme::kTextOnDark, UI::TextAnchor::MiddleCenter,
            Float2(0.5f), Float2(0, 2), Float2(920, 150));
  ShowTip& tip = label.gameObject().AddComponent<ShowTip>();
  tip.text = &label;
  tip.background = &bg;
  AudioSource& pop = root.AddComponent<AudioSource>();
  pop.clip = Resources::FindClip(sfx::kToast);
  pop.volume = 0.5f;
  tip.sound = &pop;
  return root;
}

}  // namespace kit
