// Effects found by name. Our frames are batched atlas quads with plain alpha or additive blending
// (no programmable shaders: the software renderer that checks our frames has none), so a
// "shader" here is a small drawing pass that lays blended quads over a screen rectangle, tuned by
// the properties of a Material.
//
// The effects the engine brings (property: default):
//   "Tessera/Tint"       _Color: clear; _Additive: 0; _MainTex: none (a plain wash)
//   "Tessera/Vignette"   _Color: black at 0.6; _Width: 0.3 (of the shorter side); _MainTex: none
//                        (four soft edge bands) or a vignette picture stretched over the screen
//   "Tessera/ColorGrade" _Lift: clear (added light); _Tint: clear white (a wash laid over)
//   "Tessera/Duotone"    _BlackColor: black; _WhiteColor: white; _MainTex: none (a top-to-bottom
//                        blend) or a white-on-clear picture shown in _WhiteColor over _BlackColor
//   "Tessera/Scanlines"  _TileSize: 10 (pixels); _LineWidth: 0.35 (of a tile); _Color: black at
//                        0.18; the printer look
//   "Tessera/Glow"       _Color: white; _Intensity: 0.2; _MainTex: none (a soft radial fan) or a
//                        soft round picture stretched over the rectangle, added
//   "Tessera/Picture"    the game picture as it is (no properties)
//   "Tessera/PictureGlow" _Intensity: 0.3; _Color: white: a steady real glow of the frame's bright
//                        parts (work the platform does on the finished frame); _EdgeColor:
//                        clear, _EdgeWidth: 0.25: an optional soft vignette around it
//   "Tessera/Printer"    _TileSize: 10 (pixels); _DisplayModeID: 0 beads, 1 dots, 2 RGB stripes;
//                        _ColorLevel: 6 steps per channel: the frame redrawn as flat tiles
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Material.h"
#include "engine/RenderList.h"

struct Sprite;

class Shader {
 public:
  // Draws `material` over the screen rectangle `corners` (pixels, top-left, top-right,
  // bottom-right, bottom-left). It must not allocate: it runs every frame.
  using DrawFunction =
      std::function<void(RenderList& out, const Material& material, const Float2* corners)>;

  // The registered effect of that name, or nullptr.
  static const Shader* Find(std::string_view name);
  // Adds an effect of the game's own. Registering a name again replaces its drawing and defaults
  // in place, so materials that point at it stay valid.
  static const Shader& Register(std::string name, DrawFunction draw, Material defaults = {});

  const std::string& name() const { return name_; }
  // The values a new Material(shader) starts from.
  const Material& defaults() const { return defaults_; }
  void Draw(RenderList& out, const Material& material, const Float2* corners) const {
    if (draw_) draw_(out, material, corners);
  }

 private:
  friend struct ShaderRegistry;
  std::string name_;
  DrawFunction draw_;
  Material defaults_;
};

// Lays `sprite` stretched over the four corners: the building block of the passes above.
void BlitSprite(RenderList& out, const Float2* corners, const Sprite& sprite, Rgba color,
                BlendMode blend);
// The whole screen as pass corners.
void ScreenCorners(Float2 out[4]);
