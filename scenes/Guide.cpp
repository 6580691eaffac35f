/*
 * Leads the player through a list of steps, with a ring and an arrow on the current target and a
 * card of text. Begin starts at step 0; Did passes a step that names an action, Next one that
 * names none, and both reach End after the last step, as Skip does at once. Show writes the step's
 * text, and LateUpdate places everything again each frame. The step index may equal the list's
 * size once the guide has ended, so running_ is checked before a step is read. The kit functions
 * build the widgets and use the settings to start a guide only until it has been seen.
 */
#include "scenes/Guide.h"

#include <algorithm>

#include "content/Content.h"
#include "core/Records.h"
#include "core/SaveTransaction.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

namespace {

// The ring stands this far outside the widget it circles, the arrow this far above the ring.
constexpr float kRingMargin = 18.0f;
constexpr float kArrowGap = 56.0f;
constexpr float kRingWidth = 8.0f;

}  // namespace

// With no steps it returns before anything changes, and onEnd is not called.
void Guide::Begin() {
  if (steps.empty()) return;
  running_ = true;
  step_ = 0;
  gameObject().SetActive(true);
  // Drawn over everything the screen built before it.
  gameObject().transform.SetAsLastSibling();
  Show();
}

// A screen can report its actions freely: only the one the current step waits for counts. An empty
// action is refused because it would match a step that waits for Next.
void Guide::Did(std::string_view action) {
  if (!running_ || action.empty() || steps[step_].action != action) return;
  // The index is raised before the test: with 3 steps, leaving step 2 makes it 3, which ends the
  // guide as finished rather than skipped.
  if (++step_ >= static_cast<int>(steps.size())) return End(false);
  Show();
}

// A step that waits for an action cannot be passed this way; Show hides the button for such a step
// too.
void Guide::Next() {
  if (!running_ || !steps[step_].action.empty()) return;
  if (++step_ >= static_cast<int>(steps.size())) return End(false);
  Show();
}

void Guide::Skip() {
  if (running_) End(true);
}

// The callback runs last, when the guide is already stopped and hidden, so it may call Begin again
// without having that undone.
void Guide::End(bool skipped) {
  running_ = false;
  gameObject().SetActive(false);
  if (onEnd) onEnd(skipped);
}

void Guide::Show() {
  const GuideStep& s = steps[step_];
  if (text) text->text = s.text;
  if (counter) counter->text = std::to_string(step_ + 1) + " / " + std::to_string(steps.size());
  if (next) next->SetActive(s.action.empty());
  // Placing the parts at once keeps the new text from appearing with the ring still on the
  // previous target.
  LateUpdate();
}

void Guide::LateUpdate() {
  if (!running_ || !root || !ring || !arrow || !card) return;
  const GuideStep& s = steps[step_];
  float scale = 1.0f;
  const UI::Rect area = UI::RectTransform::LayoutOf(root->gameObject(), scale).rect;
  // The target's rectangle in canvas units, measured afresh each frame so the ring follows a
  // widget that moves or a screen that turns.
  bool aimed = false;
  UI::Rect at;
  if (s.target && s.target->activeInHierarchy()) {
    float targetScale = 1.0f;
    at = UI::RectTransform::LayoutOf(*s.target, targetScale).rect;
    aimed = true;
  } else if (s.pointsAtWorld && Camera::main()) {
    const Float3 p = Camera::main()->WorldToScreenPoint(s.worldPoint);
    // Dividing screen pixels by the canvas scale gives canvas units: x 540 at scale 0.5 becomes
    // 1080. The lower limit avoids a division by zero.
    const Float2 c = Float2(p.x, p.y) / std::max(scale, 1e-6f);
    at = UI::Rect(c.x - s.worldSize.x * 0.5f, c.y - s.worldSize.y * 0.5f, s.worldSize.x,
                  s.worldSize.y);
    aimed = true;
  }
  // A step with nothing to point at, or whose target is inactive and has no world point, shows the
  // card alone.
  ring->gameObject().SetActive(aimed);
  arrow->gameObject().SetActive(aimed);
  const Float2 middle(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
  if (aimed) {
    const Float2 centre(at.x + at.width * 0.5f, at.y + at.height * 0.5f);
    // Positions count from the middle of the canvas, while the measured rectangle does not. In an
    // area of 1080 x 2160 starting at 0, a centre at (800, 300) becomes (260, -780).
    ring->anchoredPosition = centre - middle;
    ring->sizeDelta = Float2(at.width, at.height) + Float2(kRingMargin * 2.0f);
    // The arrow points down at the target from above it, or up from below when the target
    // stands near the top of the screen.
    const bool fromBelow = at.y + at.height + kArrowGap * 2.0f > area.y + area.height;
    // For a target 100 units high the arrow stands 50 + 18 + 56 = 124 units from the target's
    // centre, above or below it.
    const float y = fromBelow ? -(at.height * 0.5f + kRingMargin + kArrowGap)
                              : at.height * 0.5f + kRingMargin + kArrowGap;
    arrow->anchoredPosition = centre - middle + Float2(0.0f, y);
    // The glyph points down, so a negative vertical scale turns it up.
    arrow->gameObject().transform.localScale = Float3(1.0f, fromBelow ? -1.0f : 1.0f, 1.0f);
  }
  // cardHeight is a fraction of the area's height: 0.5 is the middle, and 0.25 of 2160 gives -540.
  // An active cardOver replaces this position, and failing that a world point does; the card stays
  // centred across the screen in each case.
  Float2 cardAt(0.0f, area.height * (s.cardHeight - 0.5f));
  if (s.cardOver && s.cardOver->activeInHierarchy()) {
    float overScale = 1.0f;
    const UI::Rect over = UI::RectTransform::LayoutOf(*s.cardOver, overScale).rect;
    cardAt = Float2(0.0f, over.y + over.height * 0.5f - middle.y);
  } else if (s.cardAtWorld && Camera::main()) {
    const Float3 p = Camera::main()->WorldToScreenPoint(s.cardWorldPoint);
    cardAt = Float2(0.0f, p.y / std::max(scale, 1e-6f) - middle.y);
  }
  card->anchoredPosition = cardAt;
}

bool GuideSeen(const SettingsRecord& settings, std::string_view puzzle) {
  return std::find(settings.guidesSeen.begin(), settings.guidesSeen.end(), puzzle) !=
         settings.guidesSeen.end();
}

// A puzzle already listed counts as success without another save, so its name is not added twice.
bool MarkGuideSeen(SettingsRecord& settings, std::string_view puzzle) {
  if (GuideSeen(settings, puzzle)) return true;
  return SaveChange(settings, [&](SettingsRecord& s) { s.guidesSeen.emplace_back(puzzle); });
}

namespace kit {

Guide& MakeGuide(Scene& scene, GameObject& canvas, std::vector<GuideStep> steps,
                 const std::string& puzzle, const GuideButtons& buttons) {
  GameObject& root = Fill(scene, canvas, "Guide");
  Guide& guide = root.AddComponent<Guide>();
  guide.steps = std::move(steps);
  guide.root = root.GetComponent<UI::RectTransform>();

  // The ring: four honey bars along the edges of a clear rectangle.
  GameObject& ring = Rect(scene, root, "GuideRing", Float2(0.5f), Float2(0), Float2(200));
  // The edges run bottom, top, left, right. Each pair of anchors spans one side, so the bars
  // follow the ring whenever LateUpdate resizes it.
  const Float2 edgeMin[4] = {{0, 0}, {0, 1}, {0, 0}, {1, 0}};
  const Float2 edgeMax[4] = {{1, 0}, {1, 1}, {0, 1}, {1, 1}};
  for (int e = 0; e < 4; ++e) {
    UI::Image& bar =
        Image(scene, ring, "Edge", art::kWhite, theme::kHoney, Float2(0.5f), Float2(0), Float2(0));
    bar.raycastTarget = false;
    UI::RectTransform& rt = UI::RectTransform::Of(bar.gameObject());
    rt.anchorMin = edgeMin[e];
    rt.anchorMax = edgeMax[e];
    // Along the spanned side the size is added to the ring's: on a ring 200 wide the bottom bar is
    // 208 by 8, which closes the corners.
    rt.sizeDelta = Float2(kRingWidth);
  }
  guide.ring = ring.GetComponent<UI::RectTransform>();

  UI::Text& arrow =
      Label(scene, root, "GuideArrow", Utf8(icon::kDown), 96, theme::kHoney,
            UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(0), Float2(110), FontFace::Icons);
  guide.arrow = arrow.gameObject().GetComponent<UI::RectTransform>();

  // The card: its face lets taps through; only its two buttons take them.
  GameObject& card = Rect(scene, root, "GuideCard", Float2(0.5f), Float2(0), Float2(960, 340));
  Image(scene, card, "Face", art::kPanel, theme::Hex(0x2A2140, 0.94f), Float2(0.5f), Float2(0),
        Float2(960, 340), true)
      .raycastTarget = false;
  guide.text = &Label(scene, card, "GuideText", "", 42, theme::kTextOnDark,
                      UI::TextAnchor::MiddleLeft, Float2(0.5f), Float2(-90, 20), Float2(720, 280));
  guide.counter =
      &Label(scene, card, "GuideCount", "", 30, theme::kTextOnDarkSoft,
             UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(-400, -140), Float2(120, 44));
  guide.card = card.GetComponent<UI::RectTransform>();
  GameObject* row = &card;
  // In the card the text spans x -450 to 270 and the buttons, 170 wide, span 280 to 450, so they
  // stand clear of each other.
  Float2 nextAt(365, 55), skipAt(365, -75);
  if (!buttons.inCard) {
    row = &Rect(scene, root, "GuideButtons", buttons.anchor, buttons.pos,
                buttons.stacked ? Float2(140, 320) : Float2(300, 100));
    nextAt = buttons.stacked ? Float2(0, 110) : Float2(75, 0);
    // Skip mirrors next about the row's middle: (0, 110) and (0, -110) when stacked, (75, 0) and
    // (-75, 0) side by side.
    skipAt = -nextAt;
  }
  const Float2 size = buttons.inCard ? Float2(170, 100) : Float2(140, 100);
  UI::Button& next = Button(scene, *row, "GuideNext", "继续", 0, Float2(0.5f), nextAt, size,
                            FaceStyle(theme::kMint, 40));
  next.onClick.AddListener([&guide] { guide.Next(); });
  guide.next = &next.gameObject();
  UI::Button& skip = Button(scene, *row, "GuideSkip", "跳过", 0, Float2(0.5f), skipAt, size,
                            FaceStyle(theme::kPaperShade, 36));
  skip.onClick.AddListener([&guide] { guide.Skip(); });
  if (!buttons.inCard) {
    // The text takes the card's whole width.
    UI::RectTransform& t = *guide.text->rectTransform();
    t.sizeDelta.x = 900.0f;
    t.anchoredPosition = Float2(0.0f, 18.0f);
  }

  // Finishing and skipping both mark the guide as seen, so the flag is ignored. Assigning another
  // onEnd replaces this marking.
  guide.onEnd = [puzzle](bool) { MarkGuideSeen(SettingsRecord::BuiltIn(), puzzle); };
  root.SetActive(false);
  return guide;
}

// The result tells whether the guide is running, not just whether it was unseen: Begin does not
// start one that has no steps.
bool BeginGuideOnFirstVisit(Guide& guide, const std::string& puzzle) {
  if (GuideSeen(SettingsRecord::BuiltIn(), puzzle)) return false;
  guide.Begin();
  return guide.running();
}

}  // namespace kit
