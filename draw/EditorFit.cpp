#include "draw/EditorFit.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/TouchArea.h"
#include "scenes/TouchSize.h"

namespace {

// Canvas units between two touch areas side by side, so a finger on the seam is clearly one's.
constexpr float kSeam = 2.0f;
// Canvas units per world unit once the screen fit has run.
constexpr float kUnitsPerWorldUnit = 60.0f;

}  // namespace

void EditorFit::Start() {
  Fit();
}

void EditorFit::Update() {
  if (Screen::width != fittedWidth_ || Screen::height != fittedHeight_) Fit();
}

void EditorFit::Fit() {
  if (!canvas) return;
  fittedWidth_ = Screen::width;
  fittedHeight_ = Screen::height;
  if (!remembered_) {
    remembered_ = true;
    design_.cameraY = camera ? camera->localPosition.y : 0.0f;
    design_.leaveX = leave->anchoredPosition.x;
    design_.saveX = save->anchoredPosition.x;
    design_.tabsY = tabs->anchoredPosition.y;
    design_.pageX = pageRight->anchoredPosition.x;
    design_.swatchRowY = swatchRow->anchoredPosition.y;
    design_.trayWidth = tray->sizeDelta.x;
    design_.tipY = tip ? tip->anchoredPosition.y : 0.0f;
    for (const UI::RectTransform* s : swatches)
      design_.swatchX.push_back(s->anchoredPosition.x);
    for (const UI::RectTransform* t : tools)
      design_.toolX.push_back(t->anchoredPosition.x);
  }
  // The smallest target in canvas units, with a seam, and the column's upper edge above the
  // centre.
  const float target = touch::SmallestTarget(canvas) / canvas->scaleFactor() + kSeam;
  const float top = canvas->RootLayout().rect.height * 0.5f;

  // The top bar: leave clear of the name field, save clear of export.
  const float fieldLeft = nameField->anchoredPosition.x - nameField->sizeDelta.x * 0.5f;
  leave->anchoredPosition.x = std::min(design_.leaveX, fieldLeft - target * 0.5f);
  save->anchoredPosition.x = std::max(design_.saveX, export_->anchoredPosition.x + target);
  // Their touch areas grow up to the column's edge before they grow down, leaving the band
  // below for the tabs.
  for (UI::RectTransform* r : {leave, save, export_, nameField}) {
    TouchArea* area = r->GetComponent<TouchArea>();
    const float grow = target - kSeam - r->sizeDelta.y;
    if (!area || grow <= 0.0f) continue;
    const float bottom = r->anchoredPosition.y - r->sizeDelta.y * 0.5f;
    area->fixedPoint.y = std::clamp((bottom - (top - target)) / grow, 0.0f, 0.5f);
  }

  // The tabs: drawn larger until one tab's pitch is a target, in the band under the top bar's
  // touch areas; the arrows beside them.
  const float scale = tabsScale * std::max(1.0f, target / (tabPitch * tabsScale));
  tabs->transform().localScale = Float3(scale, scale, 1.0f);
  tabs->anchoredPosition.y = std::min(design_.tabsY, top - 1.5f * target);
  const float pageX =
      std::max(design_.pageX, tabs->sizeDelta.x * 0.5f * scale + target * 0.5f + kSeam);
  pageLeft->anchoredPosition.x = -pageX;
  pageRight->anchoredPosition.x = pageX;
  pageLeft->anchoredPosition.y = pageRight->anchoredPosition.y = tabs->anchoredPosition.y;

  // The board moves down, with the camera's centre, until it stands clear of the tabs' band.
  const float boardDown = std::max(0.0f, boardTop - (top - 2.0f * target));
  if (camera) camera->localPosition.y = design_.cameraY + boardDown / kUnitsPerWorldUnit;
  if (tip) tip->anchoredPosition.y = design_.tipY - boardDown;

  // The swatches and the tools spread to a target's pitch, the swatches' tray with them, and
  // the swatches stand a target above the tools.
  const float swatchSpread = std::max(1.0f, target / swatchPitch);
  for (size_t i = 0; i < swatches.size(); ++i)
    swatches[i]->anchoredPosition.x = design_.swatchX[i] * swatchSpread;
  const float span =
      design_.swatchX.empty() ? 0.0f : design_.swatchX.back() - design_.swatchX.front();
  tray->sizeDelta.x = design_.trayWidth + span * (swatchSpread - 1.0f);
  const float toolsY =
      toolRow->anchoredPosition.y + (tools.empty() ? 0.0f : tools[0]->anchoredPosition.y);
  swatchRow->anchoredPosition.y = std::max(design_.swatchRowY, toolsY + target);
  const float toolSpread = std::max(1.0f, target / toolPitch);
  for (size_t i = 0; i < tools.size(); ++i)
    tools[i]->anchoredPosition.x = design_.toolX[i] * toolSpread;
}
