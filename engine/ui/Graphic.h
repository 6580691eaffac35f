// The base of everything a canvas draws (images, labels): a colour, whether it takes the
// pointer's rays, and the quads it adds to the frame for the rectangle its canvas gives it.
#pragma once

#include "engine/GameObject.h"
#include "engine/RenderList.h"
#include "engine/ui/Rect.h"

namespace UI {

class RectTransform;

// What a canvas hands a graphic when it draws: the graphic's place on screen and the clipping
// of the masks above it.
struct DrawContext {
  Rect rect;                 // screen pixels, origin bottom-left, y up
  Float2 pivot{0.0f};        // the rectangle's pivot point, screen pixels, y up
  Float2 pixelScale{1.0f};   // screen pixels per unit of the graphic's own size
  float canvasScale = 1.0f;  // screen pixels per canvas unit, before any local scale
  bool clipping = false;
  Rect clipRect;  // screen pixels, y up; only with `clipping`
};

class Graphic : public Component {
 public:
  static constexpr uint8_t kRoles = ComponentRole::kGraphic;

  Rgba color{1.0f};
  // Whether the event system's rays stop at this graphic. Off for decoration that must let
  // presses through to what lies behind it.
  bool raycastTarget = true;

  // Derived graphics that override these must call them: Awake gives the object its
  // RectTransform, OnDisable lets go of the pointer's press.
  void Awake() override;
  void OnDisable() override;

  RectTransform* rectTransform() const;
  // Adds this graphic's quads. `ctx.rect` is its rectangle this frame.
  virtual void Populate(RenderList& out, const DrawContext& ctx) = 0;
  // Whether a ray at a screen point hits it (inside its touch rectangle and its clipping).
  bool Raycast(Float2 screen, const DrawContext& ctx) const;
  // The rectangle, in screen pixels, that takes the pointer's rays before the clipping: the drawn
  // rectangle, unless a graphic that stands for a wider touch area says otherwise.
  virtual Rect TouchRect(const DrawContext& ctx) const { return ctx.rect; }

  // A second colour multiplied in, owned by the button or field that uses this graphic as its
  // target, so the tint of a press never overwrites the colour the scene gave.
  void SetTint(Rgba tint) { tint_ = tint; }
  Rgba tint() const { return tint_; }
  Rgba drawColor() const { return color * tint_; }

  // Adds one quad given in RenderList pixels (top-left origin, y down; corners top-left,
  // top-right, bottom-right, bottom-left), culled when it lies outside the clipping and cut to
  // it otherwise (positions and texture coordinates move together). The quad's top and bottom
  // edges must be horizontal, which every widget quad is; a slanted (italic) side is cut along
  // the top and bottom edges.
  static void EmitQuad(RenderList& out, const Vertex quad[4], const DrawContext& ctx,
                       BlendMode blend = BlendMode::Alpha);
  // The same for an upright rectangle in screen pixels, y up, with texture corners uv0 (top-left)
  // and uv1 (bottom-right).
  static void EmitRect(RenderList& out, const Rect& screen, Float2 uv0, Float2 uv1, Rgba color,
                       const DrawContext& ctx);

 private:
  Rgba tint_{1.0f};
};

}  // namespace UI
