// The registry of named effects and the passes the engine brings.
#include "engine/Shader.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"

namespace {

// Untextured quads sample the middle of the atlas's white block, away from its filtered edge.
Float2 WhiteUv() {
  const Sprite& white = Resources::GetSprite("white");
  return (white.uv0 + white.uv1) * 0.5f;
}

Float2 Lerp2(Float2 a, Float2 b, float t) {
  return a + (b - a) * t;
}

void SetVertex(Vertex& v, Float2 pos, Rgba c, Float2 uv) {
  v = Vertex{pos, ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a), uv};
}

// A quad with its own colour at each corner, which is how the passes draw soft edges and blends
// without textures.
void ShadeQuad(RenderList& out, const Float2* pos, const Rgba* colors, BlendMode blend) {
  Vertex* v = out.AddQuadRaw(blend);
  const Float2 uv = WhiteUv();
  for (int i = 0; i < 4; ++i)
    SetVertex(v[i], pos[i], colors[i], uv);
}

void Wash(RenderList& out, const Float2* corners, Rgba color, BlendMode blend) {
  if (color.a <= 0.0f) return;
  const Float2 uv = WhiteUv();
  const Float2 uvs[4] = {uv, uv, uv, uv};
  out.AddQuad(corners, uvs, color, blend);
}

void DrawTint(RenderList& out, const Material& m, const Float2* corners) {
  const Rgba c = m.GetColor("_Color");
  const BlendMode blend = m.GetInt("_Additive") != 0 ? BlendMode::Additive : BlendMode::Alpha;
  if (const Sprite* tex = m.GetTexture("_MainTex"))
    BlitSprite(out, corners, *tex, c, blend);
  else
    Wash(out, corners, c, blend);
}

// Four bands that fade from each edge inwards. Where two bands meet in a corner both darken it,
// which is just the falloff a vignette wants.
void VignetteBands(RenderList& out, const Float2* corners, Rgba c, float width) {
  const float w = glm::length(corners[1] - corners[0]);
  const float h = glm::length(corners[3] - corners[0]);
  const float band = std::clamp(width, 0.0f, 0.5f) * std::min(w, h);
  if (band <= 0.0f || c.a <= 0.0f) return;
  const Float2 right = (corners[1] - corners[0]) / w, down = (corners[3] - corners[0]) / h;
  // The edges top, right, bottom, left, each from corner e to corner e + 1, and their inward
  // directions.
  const Float2 inward[4] = {down, -right, -down, right};
  const Rgba clear(c.r, c.g, c.b, 0.0f);
  for (int e = 0; e < 4; ++e) {
    const Float2 a = corners[e], b = corners[(e + 1) % 4];
    const Float2 pos[4] = {a, b, b + inward[e] * band, a + inward[e] * band};
    const Rgba colors[4] = {c, c, clear, clear};
    ShadeQuad(out, pos, colors, BlendMode::Alpha);
  }
}

void DrawVignette(RenderList& out, const Material& m, const Float2* corners) {
  const Rgba c = m.GetColor("_Color");
  if (c.a <= 0.0f) return;
  if (const Sprite* tex = m.GetTexture("_MainTex")) {
    BlitSprite(out, corners, *tex, c, BlendMode::Alpha);
    return;
  }
  VignetteBands(out, corners, c, m.GetFloat("_Width"));
}

void DrawColorGrade(RenderList& out, const Material& m, const Float2* corners) {
  Wash(out, corners, m.GetColor("_Lift"), BlendMode::Additive);
  Wash(out, corners, m.GetColor("_Tint"), BlendMode::Alpha);
}

void DrawDuotone(RenderList& out, const Material& m, const Float2* corners) {
  const Rgba black = m.GetColor("_BlackColor"), white = m.GetColor("_WhiteColor");
  if (const Sprite* tex = m.GetTexture("_MainTex")) {
    Wash(out, corners, black, BlendMode::Alpha);
    BlitSprite(out, corners, *tex, white, BlendMode::Alpha);
    return;
  }
  const Rgba colors[4] = {white, white, black, black};
  ShadeQuad(out, corners, colors, BlendMode::Alpha);
}

void DrawScanlines(RenderList& out, const Material& m, const Float2* corners) {
  const Rgba c = m.GetColor("_Color");
  if (c.a <= 0.0f) return;
  const float h = glm::length(corners[3] - corners[0]);
  // A floor on the tile keeps a mistyped size from turning into thousands of quads.
  const float tile = std::max(2.0f, m.GetFloat("_TileSize"));
  const float line = std::clamp(m.GetFloat("_LineWidth"), 0.0f, 1.0f) * tile;
  if (h <= 0.0f || line <= 0.0f) return;
  const int count = std::min(2048, static_cast<int>(h / tile) + 1);
  for (int i = 0; i < count; ++i) {
    const float t0 = i * tile / h, t1 = std::min(1.0f, (i * tile + line) / h);
    if (t0 >= 1.0f) break;
    const Float2 pos[4] = {Lerp2(corners[0], corners[3], t0), Lerp2(corners[1], corners[2], t0),
                           Lerp2(corners[1], corners[2], t1), Lerp2(corners[0], corners[3], t1)};
    Wash(out, pos, c, BlendMode::Alpha);
  }
}

void DrawGlow(RenderList& out, const Material& m, const Float2* corners) {
  Rgba c = m.GetColor("_Color");
  c.a *= std::clamp(m.GetFloat("_Intensity"), 0.0f, 1.0f);
  if (c.a <= 0.0f) return;
  if (const Sprite* tex = m.GetTexture("_MainTex")) {
    BlitSprite(out, corners, *tex, c, BlendMode::Additive);
    return;
  }
  // A fan of twelve slices from a bright centre to a clear rim inscribed in the rectangle.
  const Float2 centre = (corners[0] + corners[2]) * 0.5f;
  const Float2 rx = (corners[1] - corners[0]) * 0.5f, ry = (corners[3] - corners[0]) * 0.5f;
  const Rgba rim(c.r, c.g, c.b, 0.0f);
  constexpr int kSlices = 12;
  for (int i = 0; i < kSlices; ++i) {
    const float a0 = 6.2831853f * i / kSlices, a1 = 6.2831853f * (i + 1) / kSlices;
    const Float2 pos[4] = {centre, centre + rx * std::cos(a0) + ry * std::sin(a0),
                           centre + rx * std::cos(a1) + ry * std::sin(a1), centre};
    const Rgba colors[4] = {c, rim, rim, c};
    ShadeQuad(out, pos, colors, BlendMode::Additive);
  }
}

// The game picture's passes: how the finished frame is shown at each display quality.
void DrawPicture(RenderList&, const Material&, const Float2*) {}

void DrawPictureGlow(RenderList& out, const Material& m, const Float2* corners) {
  out.post.glow.Add(m.GetFloat("_Intensity"), m.GetColor("_Color"));
  // A soft darkening at the edges frames the light.
  VignetteBands(out, corners, m.GetColor("_EdgeColor"), m.GetFloat("_EdgeWidth"));
}

void DrawPrinter(RenderList& out, const Material& m, const Float2*) {
  out.post.printer.on = true;
  out.post.printer.tileSize = std::max(2, m.GetInt("_TileSize"));
  out.post.printer.displayMode = m.GetInt("_DisplayModeID");
  out.post.printer.colorLevel = std::max(2, m.GetInt("_ColorLevel"));
  out.post.printer.cover = m.GetFloat("_Cover");
}

Material Defaults(std::initializer_list<std::pair<const char*, Rgba>> colors,
                  std::initializer_list<std::pair<const char*, float>> numbers) {
  Material m;
  for (const auto& [name, value] : colors)
    m.SetColor(name, value);
  for (const auto& [name, value] : numbers)
    m.SetFloat(name, value);
  return m;
}

}  // namespace

// Made on first use, with the engine's own effects in it, so that a lookup finds them whatever
// order static objects are built in.
struct ShaderRegistry {
  std::vector<std::unique_ptr<Shader>> shaders;

  ShaderRegistry() {
    Add("Tessera/Tint", DrawTint, Defaults({{"_Color", Rgba(0.0f)}}, {{"_Additive", 0.0f}}));
    Add("Tessera/Vignette", DrawVignette,
        Defaults({{"_Color", Rgba(0, 0, 0, 0.6f)}}, {{"_Width", 0.3f}}));
    Add("Tessera/ColorGrade", DrawColorGrade,
        Defaults({{"_Lift", Rgba(0.0f)}, {"_Tint", Rgba(1, 1, 1, 0)}}, {}));
    Add("Tessera/Duotone", DrawDuotone,
        Defaults({{"_BlackColor", Rgba(0, 0, 0, 1)}, {"_WhiteColor", Rgba(1.0f)}}, {}));
    Add("Tessera/Scanlines", DrawScanlines,
        Defaults({{"_Color", Rgba(0, 0, 0, 0.18f)}},
                 {{"_TileSize", 10.0f}, {"_LineWidth", 0.35f}}));
    Add("Tessera/Glow", DrawGlow, Defaults({{"_Color", Rgba(1.0f)}}, {{"_Intensity", 0.2f}}));
    Add("Tessera/Picture", DrawPicture, Material());
    Add("Tessera/PictureGlow", DrawPictureGlow,
        Defaults({{"_Color", Rgba(1.0f)}, {"_EdgeColor", Rgba(0.0f)}},
                 {{"_Intensity", 0.3f}, {"_EdgeWidth", 0.25f}}));
    Add("Tessera/Printer", DrawPrinter,
        Defaults({}, {{"_TileSize", 10.0f},
                      {"_DisplayModeID", 0.0f},
                      {"_ColorLevel", 6.0f},
                      {"_Cover", 1.0f}}));
  }

  static ShaderRegistry& Get() {
    static ShaderRegistry registry;
    return registry;
  }

  Shader& Add(std::string name, Shader::DrawFunction draw, Material defaults) {
    Shader* s = nullptr;
    for (auto& existing : shaders)
      if (existing->name_ == name) s = existing.get();
    if (!s) {
      shaders.push_back(std::make_unique<Shader>());
      s = shaders.back().get();
      s->name_ = std::move(name);
    }
    s->draw_ = std::move(draw);
    s->defaults_ = std::move(defaults);
    return *s;
  }
};

const Shader* Shader::Find(std::string_view name) {
  for (const auto& s : ShaderRegistry::Get().shaders)
    if (s->name_ == name) return s.get();
  return nullptr;
}

const Shader& Shader::Register(std::string name, DrawFunction draw, Material defaults) {
  return ShaderRegistry::Get().Add(std::move(name), std::move(draw), std::move(defaults));
}

void BlitSprite(RenderList& out, const Float2* corners, const Sprite& sprite, Rgba color,
                BlendMode blend) {
  if (color.a <= 0.0f) return;
  const Float2 uv[4] = {Float2(sprite.uv0.x, sprite.uv0.y), Float2(sprite.uv1.x, sprite.uv0.y),
                        Float2(sprite.uv1.x, sprite.uv1.y), Float2(sprite.uv0.x, sprite.uv1.y)};
  out.AddQuad(corners, uv, color, blend);
}

void ScreenCorners(Float2 out[4]) {
  const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
  out[0] = Float2(0, 0);
  out[1] = Float2(w, 0);
  out[2] = Float2(w, h);
  out[3] = Float2(0, h);
}
