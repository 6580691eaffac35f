#include "scenes/FitScreen.h"

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

float ScreenAspect() {
  return Screen::width > 0 && Screen::height > 0
             ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height)
             : 0.5f;
}

}  // namespace

void FitScreen::Awake() {
  FindCamera();
}

void FitScreen::FindCamera() {
  // A builder may fit before the scene wakes its objects, so the camera is found on first use.
  if (camera_) return;
  camera_ = GetComponent<Camera>();
  // A resize starts again from the design frame's half height.
  designSize_ = devHeight * 0.5f;
}

void FitScreen::Start() {
  FitCamera();
  FitUI();
}

void FitScreen::Update() {
  if (Screen::width == fittedWidth_ && Screen::height == fittedHeight_) return;
  if (camera_) camera_->orthographicSize = designSize_;
  FitCamera();
  FitUI();
}

void FitScreen::FitCamera() {
  fittedWidth_ = Screen::width;
  fittedHeight_ = Screen::height;
  FindCamera();
  if (!camera_) return;
  // The visible width is 2 x size x aspect; when that is narrower than the design width the
  // camera grows until the whole width shows. A wider screen keeps the size and sees more sky at
  // the sides.
  const float a = ScreenAspect();
  float& s = camera_->orthographicSize;
  if (devWidth > 2.0f * s * a) s = devWidth / (2.0f * a);
}

void FitScreen::FitUI() {
  if (!canvas) return;
  const float a = ScreenAspect();
  if (auto* scaler = canvas->GetComponent<UI::CanvasScaler>())
    scaler->matchWidthOrHeight = devWidth / devHeight < a ? 1.0f : 0.0f;
  if (auto* c = canvas->GetComponent<UI::Canvas>()) c->maxAspect = maxAspect;
}
