// The root of a screen's interface: it lays out the rectangles below it and draws their graphics
// in hierarchy order (depth first, parents before children, so later siblings cover earlier
// ones), over the world, in the order of the canvases' sortingOrder.
#pragma once

#include <vector>

#include "engine/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UI {

// One widget that a ray hit.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  class Canvas* canvas = nullptr;
};

class Canvas : public OverlayDrawable {
 public:
  static constexpr uint8_t kRoles = ComponentRole::kCanvas;

  // Screen pixels per canvas unit when the object carries no CanvasScaler.
  float defaultScaleFactor = 1.0f;
  // The widest shape (width / height) the tree is laid out in; 0 takes the whole screen. On a
  // wider screen the tree gets a centred column of this shape at full height, and only
  // rectangles marked fillScreen (a backdrop) reach the sides.
  float maxAspect = 0.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Draw(RenderList& out) override;

  // Screen pixels per canvas unit: the CanvasScaler's answer, or defaultScaleFactor.
  float scaleFactor() const;
  // A canvas inside another canvas is an ordinary part of the outer one's tree: it neither draws
  // on its own nor fills the screen.
  bool isRootCanvas() const;
  // The rectangle the tree is laid out in, in canvas units: the whole screen, or its centred
  // column when the screen is wider than maxAspect.
  RectLayout RootLayout() const;
  // The whole screen in canvas units.
  RectLayout ScreenLayout() const;

  // The canvas on `object`, found by its role without asking every component.
  static Canvas* On(const GameObject& object);

  // Lays the tree out afresh and lists its graphics in drawing order. Drawing calls it every
  // frame; the ray tests use the list of the frame drawn last while the hierarchy keeps its
  // shape, and lay out afresh otherwise.
  void UpdateLayout();
  // Appends the graphics under a screen point that take rays, topmost first.
  void Raycast(Float2 screen, std::vector<RaycastResult>& out);

  struct DrawItem {
    Graphic* graphic;
    DrawContext ctx;
  };
  // The result of the last UpdateLayout.
  const std::vector<DrawItem>& drawItems() const { return items_; }

  // The enabled root and nested canvases, in the order they were enabled.
  static const std::vector<Canvas*>& all();

 private:
  void Collect(GameObject& object, const RectLayout& layout, float sf, bool clipping, Rect clip);
  RectLayout screenLayout_;
  std::vector<DrawItem> items_;
  // The hierarchy version (plus one, so 0 means none) and the frame of the last drawn layout.
  uint64_t drawnVersion_ = 0;
  int64_t drawnFrame_ = -10;
};

}  // namespace UI
