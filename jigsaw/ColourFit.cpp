#include "jigsaw/ColourFit.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/TouchSize.h"

namespace {

// Canvas units between two touch areas side by side. The panel's rows have none to spare on the
// 3:4 column (touch areas may meet: an edge belongs to one of them).
constexpr float kSeam = 0.0f;
// The panel reaches this far under the step controls' middle once they have moved: enough for
// their tray, and no lower, so the toast below still stands clear of it.
constexpr float kPanelUnderSteps = 85.0f;
// And this far beside the step controls' trays.
constexpr float kPanelBeside = 20.0f;

}  // namespace

void ColourFit::Start() {
  Fit();
}

void ColourFit::Update() {
  if (Screen::width != fittedWidth_ || Screen::height != fittedHeight_) Fit();
}

void ColourFit::Fit() {
  if (!canvas) return;
  fittedWidth_ = Screen::width;
  fittedHeight_ = Screen::height;
  if (!remembered_) {
    remembered_ = true;
    for (const auto& row : rows) {
      design_.rowY.emplace_back();
      for (const UI::RectTransform* r : row)
        design_.rowY.back().push_back(r->anchoredPosition.y);
    }
    for (const UI::RectTransform* c : conditions)
      design_.conditionX.push_back(c->anchoredPosition.x);
    design_.lightnessX = lightness->anchoredPosition.x;
    design_.saturationX = saturation->anchoredPosition.x;
    design_.panelTop = panel->anchoredPosition.y + panel->sizeDelta.y * 0.5f;
    design_.panelWidth = panel->sizeDelta.x;
    design_.panelBottom = panel->anchoredPosition.y - panel->sizeDelta.y * 0.5f;
    design_.rulesX = rules->anchoredPosition.x;
    design_.guideX = guideNext->anchoredPosition.x;
  }
  const float target = touch::SmallestTarget(canvas) / canvas->scaleFactor() + kSeam;

  // Down the panel: each row's touch areas start under the row above (the first under the
  // board); rows that had to move down then rise together into what room the first row leaves
  // under the board, and the panel's lower edge follows the step controls.
  std::vector<float> shifts(rows.size(), 0.0f);
  float above = boardBottom;
  float firstTop = boardBottom;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& ys = design_.rowY[i];
    if (ys.empty()) continue;
    const float top = *std::max_element(ys.begin(), ys.end()) + target * 0.5f;
    shifts[i] = std::min(0.0f, above - top);
    if (i == 0) firstTop = top + shifts[i];
    above = *std::min_element(ys.begin(), ys.end()) + shifts[i] - target * 0.5f;
  }
  const float lift = std::clamp(-(shifts.empty() ? 0.0f : shifts.back()), 0.0f,
                                std::max(0.0f, boardBottom - firstTop));
  for (size_t i = 0; i < rows.size(); ++i)
    for (size_t k = 0; k < rows[i].size(); ++k)
      rows[i][k]->anchoredPosition.y = design_.rowY[i][k] + shifts[i] + lift;
  const float panelBottom =
      std::min(design_.panelBottom, lightness->anchoredPosition.y - kPanelUnderSteps);
  panel->sizeDelta.y = design_.panelTop - panelBottom;
  panel->anchoredPosition.y = (design_.panelTop + panelBottom) * 0.5f;

  // Across: the conditions to a target's pitch, the step controls clear of undo in the middle.
  const float pitch = design_.conditionX.size() > 1
                          ? (design_.conditionX.back() - design_.conditionX.front()) /
                                static_cast<float>(design_.conditionX.size() - 1)
                          : target;
  const float spread = std::max(1.0f, target / pitch);
  for (size_t i = 0; i < conditions.size(); ++i)
    conditions[i]->anchoredPosition.x = design_.conditionX[i] * spread;
  const float stepX = target + stepHalfSpan;
  lightness->anchoredPosition.x = std::min(design_.lightnessX, -stepX);
  saturation->anchoredPosition.x = std::max(design_.saturationX, stepX);
  // The panel stays as wide as the step controls' trays reach.
  const float trays = saturation->anchoredPosition.x + saturation->sizeDelta.x * 0.5f;
  panel->sizeDelta.x = std::max(design_.panelWidth, 2.0f * (trays + kPanelBeside));

  // The top: the rules button a target from the back button, the guide's buttons a target apart.
  rules->anchoredPosition.x = std::max(design_.rulesX, back->anchoredPosition.x + target);
  const float guideX = std::max(design_.guideX, target * 0.5f);
  guideNext->anchoredPosition.x = guideX;
  guideSkip->anchoredPosition.x = -guideX;
}
