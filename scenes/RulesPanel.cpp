/*
 * Builds the rules button and its closed panel, and plays the small picture inside it.
 * MakeRulesPanel lays out the veil, card, paragraphs and frames, then joins both buttons to one
 * PanelToggle. FrameLoop treats the children of its object as the frames and keeps just one of
 * them active.
 */
#include "scenes/RulesPanel.h"

#include "content/Content.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/PanelToggle.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

// Each time the loop is enabled it starts again from the first frame, so a reader sees the move
// from its beginning.
void FrameLoop::OnEnable() {
  elapsed_ = 0.0f;
  frame_ = 0;
  ShowFrame();
}

void FrameLoop::Update() {
  const int frames = static_cast<int>(transform().childCount());
  // With one frame or none there is nothing to step through, and the modulo below never sees a
  // zero.
  if (frames < 2) return;
  elapsed_ += Time::deltaTime;
  if (elapsed_ < seconds) return;
  // Subtracting keeps the overshoot: at 0.95 elapsed with 0.9 per frame, 0.05 counts towards the
  // next one, so the pace does not drift.
  elapsed_ -= seconds;
  frame_ = (frame_ + 1) % frames;
  ShowFrame();
}

void FrameLoop::ShowFrame() {
  const int frames = static_cast<int>(transform().childCount());
  for (int k = 0; k < frames; ++k)
    transform().GetChild(k)->gameObject().SetActive(k == frame_);
}

namespace kit {

RulesPanelParts MakeRulesPanel(Scene& scene, GameObject& canvas, Float2 anchor, Float2 pos,
                               const std::string& title, const std::vector<std::string>& paragraphs,
                               const std::function<void(GameObject& picture)>& drawFrames) {
  RulesPanelParts parts;
  parts.button = &Button(scene, canvas, "RulesButton", "", icon::kHelp, anchor, pos,
                         Float2(120, 120), RoundStyle());

  // The panel covers the screen with a dim veil that takes the taps behind it, so nothing is
  // played by accident while the rules are read.
  GameObject& panel = Fill(scene, canvas, "RulesPanel");
  // The veil covers the whole window, also beside the portrait column of a wide one.
  panel.GetComponent<UI::RectTransform>()->fillScreen = true;
  panel.AddComponent<UI::Image>().color = Rgba(0.0f, 0.0f, 0.0f, 0.6f);
  GameObject& card = Rect(scene, panel, "RulesCard", Float2(0.5f), Float2(0, 0), Float2(980, 1560));
  Image(scene, card, "Face", art::kPanel, theme::kPaper, Float2(0.5f), Float2(0), Float2(980, 1560),
        true);
  Label(scene, card, "RulesTitle", title, 64, theme::kInk, UI::TextAnchor::MiddleCenter,
        Float2(0.5f, 1.0f), Float2(0, -90), Float2(700, 100), FontFace::Title);
  float y = -170.0f;
  for (size_t k = 0; k < paragraphs.size(); ++k) {
    // Each paragraph gets room for three lines.
    Label(scene, card, "Rule" + std::to_string(k), paragraphs[k], 38, theme::kInk,
          UI::TextAnchor::UpperLeft, Float2(0.5f, 1.0f), Float2(0, y - 80), Float2(880, 160));
    // Paragraphs are 160 high and 175 apart, which leaves a gap of 15 between them.
    y -= 175.0f;
  }
  GameObject& picture =
      Rect(scene, card, "RulesPicture", Float2(0.5f, 0.0f), Float2(0, 330), Float2(600, 340));
  Image(scene, picture, "Back", art::kPanel, theme::kPaperShade, Float2(0.5f), Float2(0),
        Float2(620, 360), true)
      .raycastTarget = false;
  GameObject& frames = Fill(scene, picture, "Frames");
  // The frames are drawn before FrameLoop is added, so the loop finds its children when it first
  // shows one.
  if (drawFrames) drawFrames(frames);
  frames.AddComponent<FrameLoop>();
  parts.picture = &frames;

  PanelToggle& show = panel.AddComponent<PanelToggle>();
  show.panel = &panel;
  UI::Button& close = Button(scene, card, "RulesClose", "知道了", 0, Float2(0.5f, 0.0f),
                             Float2(0, 90), Float2(360, 120), FaceStyle(theme::kMint));
  close.onClick.AddListener([&show] { show.Hide(); });
  // Both handlers hold references, so the panel and its toggle must live as long as the buttons
  // that can call them.
  parts.button->onClick.AddListener([&show, &panel] {
    // Moved last among its siblings, the panel opens above controls that were added to the canvas
    // after it.
    panel.transform.SetAsLastSibling();
    show.Show();
  });
  parts.panel = &panel;
  parts.show = &show;
  panel.SetActive(false);
  return parts;
}

}  // namespace kit
