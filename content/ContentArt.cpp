// Every sprite of the game, drawn from soft shapes at start-up. Tintable sprites stay greyscale
// with a pure white face, so a tint shows its colour exactly where it matters.
#include "content/ContentArt.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/ArtCanvas.h"
#include "content/Content.h"
#include "content/PieceCatalogue.h"

using namespace artkit;

namespace {

constexpr float kCellPpu = 64.0f;  // one editor or puzzle cell per world unit
constexpr float kUiPpu = 100.0f;
constexpr float kFxPpu = 64.0f;

struct Drawn {
  const char* name;
  Image image;
  float pixelsPerUnit;
  glm::vec4 border;  // left, bottom, right, top
  Float2 pivot = Float2(0.5f);
};

// Collects the pictures first so that they can go into the atlas tallest first, which keeps the
// shelf packing tight and leaves room for what other content adds later.
class Sheet {
 public:
  void Add(const char* name, const Canvas& c, float ppu, float clearGrey = 1.0f,
           glm::vec4 border = glm::vec4(0.0f)) {
    drawn_.push_back({name, c.ToImage(clearGrey), ppu, border});
  }
  void Add(const char* name, Image image, float ppu) {
    drawn_.push_back({name, std::move(image), ppu, glm::vec4(0.0f)});
  }
  void AddPivoted(const char* name, const Canvas& c, float ppu, Float2 pivot, float clearGrey) {
    drawn_.push_back({name, c.ToImage(clearGrey), ppu, glm::vec4(0.0f), pivot});
  }
  void PackInto(SpriteAtlas& atlas) {
    std::stable_sort(drawn_.begin(), drawn_.end(), [](const Drawn& a, const Drawn& b) {
      return a.image.height > b.image.height;
    });
    for (const Drawn& d : drawn_) {
      if (atlas.Find(d.name)) continue;
      Sprite& s = atlas.Add(d.name, d.image, d.pixelsPerUnit, d.pivot);
      s.border = d.border;
    }
  }

 private:
  std::vector<Drawn> drawn_;
};

// Nine-slice borders in the atlas order (left, bottom, right, top).
glm::vec4 Border(float left, float bottom, float right, float top) {
  return glm::vec4(left, bottom, right, top);
}

Float2 Rotate(Float2 p, Float2 c, float degrees) {
  const float a = degrees * kPi / 180.0f;
  const float s = std::sin(a), co = std::cos(a);
  Float2 d = p - c;
  return c + Float2(d.x * co - d.y * s, d.x * s + d.y * co);
}

// The grey of a raised tile at a point `depth` pixels inside its edge whose outward normal is
// n: a flat face, and a rim `width` wide that is lighter towards the light and darker away.
struct Bevel {
  float face = 1.0f;
  float lit = 1.0f;
  float shade = 0.72f;
  float width = 6.0f;
  float outline = 0.82f;  // the last pixel at the very edge, so tiles read on white
};

float BevelGrey(float depth, Float2 n, const Bevel& b) {
  const float rim = 1.0f - Smooth(0.0f, b.width, depth);
  const float l = glm::dot(n, LightDir());
  const float side = (b.lit + b.shade) * 0.5f;
  const float edge = l > 0.0f ? Mix(side, b.lit, l) : Mix(side, b.shade, -l);
  const float v = Mix(b.face, edge, rim);
  return v * Mix(b.outline, 1.0f, Smooth(0.0f, 1.6f, depth));
}

// Draws a raised tile of field `shape` with bevel b onto c.
template <typename F>
void PaintTile(Canvas& c, F&& shape, const Bevel& b) {
  c.Paint([&](Float2 p) {
    const float d = shape(p);
    if (d > 1.0f) return Rgba(0.0f);
    return Grey(BevelGrey(-d, EdgeNormal(shape, p, d, b.width), b), Cover(d));
  });
}

// ---------------------------------------------------------------------------------------------
// Editor cells

void DrawCells(Sheet& sheet) {
  const Float2 mid(32.0f);

  // The painted cell is a mosaic tile: a hairline of grout shows between neighbours, and the
  // middle of the face stays pure white so the palette colour reads true.
  {
    Canvas c(64, 64);
    auto tile = [&](Float2 p) { return RoundBox(p, mid, Float2(31.0f), 9.0f); };
    PaintTile(c, tile, Bevel{1.0f, 1.0f, 0.74f, 7.0f, 0.8f});
    sheet.Add(art::kCellPainted, c, kCellPpu, 0.8f);
  }

  // Empty cells are paper, and each is turned by a quarter at random on the canvas, so their
  // textures are gentle and look right at any rotation.
  auto edgeShade = [](Float2 p) {
    const float e = std::min(std::min(p.x, 64.0f - p.x), std::min(p.y, 64.0f - p.y));
    return 1.0f - 0.035f * (1.0f - Smooth(0.0f, 3.0f, e));
  };
  {  // plain paper with soft fibres
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      float v = 0.965f + 0.03f * (ValueNoise(p, 14.0f, 11) - 0.5f) +
                0.018f * (ValueNoise(p, 3.0f, 12) - 0.5f);
      // Fibres: thin streaks where a stretched noise crosses a level.
      const float f = ValueNoise(Float2(p.x * 0.35f, p.y * 1.6f), 6.0f, 13);
      v -= 0.025f * (1.0f - Smooth(0.0f, 0.035f, std::abs(f - 0.5f)));
      return Grey(v * edgeShade(p));
    });
    sheet.Add(art::kCellEmpty[0], c, kCellPpu);
  }
  {  // a soft two-by-two checker, the classic see-through board
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float sx = Smooth(-0.7f, 0.7f, p.x - 32.0f) * 2.0f - 1.0f;
      const float sy = Smooth(-0.7f, 0.7f, p.y - 32.0f) * 2.0f - 1.0f;
      const float checker = 0.5f + 0.5f * sx * sy;  // 1 on the top-left and bottom-right squares
      float v = Mix(0.985f, 0.925f, checker) + 0.012f * (ValueNoise(p, 5.0f, 21) - 0.5f);
      return Grey(v * edgeShade(p));
    });
    sheet.Add(art::kCellEmpty[1], c, kCellPpu);
  }
  {  // dotted paper: one dot in the middle and four faint ones around it
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      float v = 0.975f + 0.016f * (ValueNoise(p, 9.0f, 31) - 0.5f);
      v = Mix(v, 0.86f, Cover(Circle(p, Float2(32.0f), 3.2f)));
      for (Float2 q : {Float2(16, 16), Float2(48, 16), Float2(16, 48), Float2(48, 48)})
        v = Mix(v, 0.915f, Cover(Circle(p, q, 1.7f)));
      return Grey(v * edgeShade(p));
    });
    sheet.Add(art::kCellEmpty[2], c, kCellPpu);
  }
  {  // linen: a fine diagonal weave
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float a = std::abs(std::fmod(p.x + p.y, 8.0f) - 4.0f) / 4.0f;
      const float b = std::abs(std::fmod(p.x - p.y + 64.0f, 8.0f) - 4.0f) / 4.0f;
      float v = 0.975f - 0.035f * Smooth(0.55f, 1.0f, a) - 0.015f * Smooth(0.6f, 1.0f, b);
      v += 0.014f * (ValueNoise(p, 11.0f, 41) - 0.5f);
      return Grey(v * edgeShade(p));
    });
    sheet.Add(art::kCellEmpty[3], c, kCellPpu);
  }

  {  // cursor: a rounded outline with a soft halo inside and out
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float ring = std::abs(RoundBox(p, mid, Float2(27.0f), 10.0f)) - 2.6f;
      const float halo = 0.38f * (1.0f - Smooth(0.0f, 5.5f, ring));
      return Grey(1.0f, std::max(Cover(ring), halo));
    });
    sheet.Add(art::kCellCursor, c, kCellPpu);
  }
}

// The two looks of the board's grid, 20 pixels a cell with a line on every cell edge. A line's
// alpha depends on one coordinate (and a dash on the other), so both are drawn from profiles
// across one axis: the board-sized pictures are the largest the game draws.
void DrawGrids(Sheet& sheet) {
  constexpr int kCells = 16;
  constexpr int kStep = 20;
  constexpr int kSize = kCells * kStep;
  struct Profile {
    std::array<float, kSize> cover{};  // coverage by the nearest line
    std::array<int, kSize> line{};     // which line, 0..16
    std::array<float, kSize> dash{};   // 1 on a dash of the quarter guides, 0 between dashes
  };
  // Lines are kept inside the picture at its edges, so the border shows whole.
  auto profile = [](auto width) {
    Profile pr;
    for (int s = 0; s < kSize; ++s) {
      const float at = s + 0.5f;
      const int i = static_cast<int>(std::lround(at / kStep));
      const float w = width(i);
      const float centre = std::clamp(static_cast<float>(i * kStep), w * 0.5f, kSize - w * 0.5f);
      pr.cover[s] = Cover(std::abs(at - centre) - w * 0.5f);
      pr.line[s] = i;
      // Two dashes a cell, centred on the cell.
      const float phase = std::fmod(at + kStep * 0.25f, kStep * 0.5f) / (kStep * 0.5f);
      pr.dash[s] = Smooth(0.0f, 0.12f, phase) * (1.0f - Smooth(0.55f, 0.67f, phase));
    }
    return pr;
  };
  auto isFrame = [](int i) { return i == 0 || i == kCells; };
  auto isCentre = [](int i) { return i == kCells / 2; };
  auto isQuarter = [](int i) { return i == kCells / 4 || i == 3 * kCells / 4; };

  // White with the line's alpha, written straight into the picture: these two are most of the
  // pixels the game draws, so they skip the canvas and its shading calls.
  auto draw = [&](const Profile& pr, auto alphaOf, bool centreMark) {
    Image out(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        float a = std::max(pr.cover[x] * alphaOf(pr.line[x], pr.dash[y]),
                           pr.cover[y] * alphaOf(pr.line[y], pr.dash[x]));
        if (centreMark) {  // a small diamond on the very centre
          const float q = std::abs(x + 0.5f - kSize * 0.5f) + std::abs(y + 0.5f - kSize * 0.5f);
          a = std::max(a, 0.95f * Cover((q - 7.0f) * 0.7071f));
        }
        uint8_t* o = &out.rgba[(static_cast<size_t>(y) * kSize + x) * 4];
        o[0] = o[1] = o[2] = 255;
        o[3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
      }
    return out;
  };

  const Profile thin = profile([&](int i) { return isFrame(i) ? 2.2f : 1.2f; });
  sheet.Add(art::kGridThin,
            draw(
                thin, [&](int i, float) { return isFrame(i) ? 0.7f : 0.42f; }, false),
            kStep);
  const Profile bold = profile([&](int i) {
    return isFrame(i) || isCentre(i) ? 3.2f : isQuarter(i) ? 2.4f : 1.7f;
  });
  sheet.Add(art::kGridGuides,
            draw(
                bold,
                [&](int i, float dash) {
                  if (isFrame(i) || isCentre(i)) return 0.9f;
                  if (isQuarter(i)) return Mix(0.5f, 0.85f, dash);
                  return 0.5f;
                },
                true),
            kStep);
}

// ---------------------------------------------------------------------------------------------
// Interface

// A white face over a darker lip `lip` pixels deep; both share the rounded outline of `box`.
Rgba LippedFace(Float2 p, Float2 centre, Float2 half, float radius, float lip) {
  const float body = RoundBox(p, centre, half, radius);
  if (body > 1.0f) return Rgba(0.0f);
  const Float2 faceCentre = centre - Float2(0.0f, lip * 0.5f);
  const Float2 faceHalf = half - Float2(0.0f, lip * 0.5f);
  const float face = RoundBox(p, faceCentre, faceHalf, radius);
  // The lip darkens towards its bottom, like the side of a soft plastic key.
  const float lipGrey = Mix(0.8f, 0.7f, Smooth(centre.y, centre.y + half.y, p.y));
  const float rim = 1.0f - 0.06f * (1.0f - Smooth(0.0f, 3.0f, -face));
  const float v = Mix(lipGrey, rim, Cover(face));
  return Grey(v, Cover(body));
}

// Layers a straight-alpha colour over another (for shapes over their own shadow).
Rgba Layer(Rgba under, Rgba over) {
  const float a = over.a + under.a * (1.0f - over.a);
  if (a <= 0.0f) return Rgba(0.0f);
  Float3 rgb = (Float3(over) * over.a + Float3(under) * under.a * (1.0f - over.a)) / a;
  return Rgba(rgb, a);
}

void DrawButtons(Sheet& sheet) {
  {
    Canvas c(128, 128);
    c.Paint([](Float2 p) { return LippedFace(p, Float2(64.0f), Float2(63.5f), 30.0f, 10.0f); });
    sheet.Add(art::kButton, c, kUiPpu, 0.7f, Border(34, 44, 34, 34));
  }
  {
    Canvas c(144, 144);
    const Float2 centre(72.0f, 66.0f), half(63.5f, 61.5f);
    c.Paint([&](Float2 p) {
      const float sd = RoundBox(p, centre + Float2(0.0f, 6.0f), half - Float2(2.0f), 30.0f);
      const Rgba shadow = Grey(0.0f, 0.3f * ShadowAlpha(sd, 8.0f));
      return Layer(shadow, LippedFace(p, centre, half, 30.0f, 10.0f));
    });
    sheet.Add(art::kButtonShadow, c, kUiPpu, 0.0f, Border(42, 58, 42, 38));
  }
  {
    Canvas c(128, 128);
    const Float2 centre(64.0f, 60.0f);
    c.Paint([&](Float2 p) {
      const Rgba shadow =
          Grey(0.0f, 0.3f * ShadowAlpha(Circle(p, centre + Float2(0, 9), 50.0f), 7.0f));
      const float body = Circle(p, centre + Float2(0, 3), 52.0f);  // face plus lip
      const float face = Circle(p, centre - Float2(0, 3), 52.0f - 3.0f);
      const float lipGrey = Mix(0.8f, 0.7f, Smooth(centre.y, centre.y + 55.0f, p.y));
      const float rim = 1.0f - 0.06f * (1.0f - Smooth(0.0f, 3.0f, -face));
      const Rgba button = Grey(Mix(lipGrey, rim, Cover(face)), Cover(body));
      return Layer(shadow, button);
    });
    sheet.Add(art::kButtonRound, c, kUiPpu, 0.0f);
  }
}

void DrawPanels(Sheet& sheet) {
  {
    Canvas c(128, 128);
    c.Paint([](Float2 p) {
      const float d = RoundBox(p, Float2(64.0f), Float2(63.5f), 40.0f);
      const float v = 1.0f - 0.05f * (1.0f - Smooth(1.0f, 5.0f, -d));
      return Grey(v, Cover(d));
    });
    sheet.Add(art::kPanel, c, kUiPpu, 0.95f, Border(44, 44, 44, 44));
  }
  {
    Canvas c(128, 128);
    c.Paint([](Float2 p) {
      const float d = RoundBox(p, Float2(64.0f), Float2(48.0f), 32.0f);
      return Grey(0.0f, 0.35f * ShadowAlpha(d, 14.0f));
    });
    sheet.Add(art::kShadow, c, kUiPpu, 0.0f, Border(48, 48, 48, 48));
  }
  // A flat-faced shape whose lower rim is a touch darker, so white on white still reads.
  auto softFace = [](float d, Float2 n) {
    const float rim = 1.0f - Smooth(0.0f, 4.0f, -d);
    return Grey(1.0f - 0.1f * rim * std::max(0.0f, n.y) - 0.03f * rim, Cover(d));
  };
  {
    Canvas c(128, 68);
    auto shape = [](Float2 p) { return RoundBox(p, Float2(64, 34), Float2(63.5f, 33.5f), 33.5f); };
    c.Paint([&](Float2 p) {
      const float d = shape(p);
      return softFace(d, EdgeNormal(shape, p, d, 4.0f));
    });
    sheet.Add(art::kPill, c, kUiPpu, 0.9f, Border(34, 33, 34, 33));
  }
  {
    Canvas c(128, 80);
    auto shape = [](Float2 p) {
      const float rounded = RoundBox(p, Float2(64, 40), Float2(63.5f, 39.5f), 28.0f);
      const float lower = RoundBox(p, Float2(64, 60), Float2(63.5f, 20.0f), 0.0f);
      return std::min(rounded, lower);
    };
    c.Paint([&](Float2 p) {
      const float d = shape(p);
      return softFace(d, EdgeNormal(shape, p, d, 4.0f));
    });
    sheet.Add(art::kTab, c, kUiPpu, 0.9f, Border(32, 4, 32, 32));
  }
  {
    Canvas c(160, 96);
    const Float2 centre(80.0f, 44.0f), half(68.0f, 36.0f);
    c.Paint([&](Float2 p) {
      const Rgba shadow =
          Grey(0.0f, 0.28f * ShadowAlpha(RoundBox(p, centre + Float2(0, 5), half, 30.0f), 9.0f));
      const float d = RoundBox(p, centre, half, 30.0f);
      const float v = 1.0f - 0.05f * (1.0f - Smooth(0.0f, 3.0f, -d));
      return Layer(shadow, Grey(v, Cover(d)));
    });
    sheet.Add(art::kToast, c, kUiPpu, 0.0f, Border(48, 48, 48, 40));
  }
  {  // progress track: sunken, shadowed under its upper edge
    Canvas c(96, 40);
    auto shape = [](Float2 p) { return RoundBox(p, Float2(48, 20), Float2(47.5f, 19.5f), 19.5f); };
    c.Paint([&](Float2 p) {
      const float d = shape(p);
      const Float2 n = EdgeNormal(shape, p, d, 6.0f);
      const float rim = 1.0f - Smooth(0.0f, 6.0f, -d);
      float v = 0.8f - 0.2f * rim * std::max(0.0f, -n.y) + 0.14f * rim * std::max(0.0f, n.y);
      return Grey(v, Cover(d));
    });
    sheet.Add(art::kProgressBack, c, kUiPpu, 0.8f, Border(20, 19, 20, 19));
  }
  {  // progress fill: raised, with a glossy band along its top
    Canvas c(96, 40);
    auto shape = [](Float2 p) { return RoundBox(p, Float2(48, 20), Float2(47.5f, 19.5f), 19.5f); };
    c.Paint([&](Float2 p) {
      const float d = shape(p);
      const Float2 n = EdgeNormal(shape, p, d, 5.0f);
      const float rim = 1.0f - Smooth(0.0f, 5.0f, -d);
      float v = 0.93f - 0.16f * rim * std::max(0.0f, n.y);
      const float gloss = RoundBox(p, Float2(48, 11.5f), Float2(38.0f, 4.0f), 4.0f);
      v = Mix(v, 1.0f, 0.85f * (1.0f - Smooth(-1.5f, 1.5f, gloss)));
      return Grey(v, Cover(d));
    });
    sheet.Add(art::kProgressFill, c, kUiPpu, 0.8f, Border(20, 19, 20, 19));
  }
}

void DrawShapesUi(Sheet& sheet) {
  {
    Canvas c(128, 128);
    c.Paint([](Float2 p) { return Grey(1.0f, Cover(Circle(p, Float2(64.0f), 63.5f))); });
    sheet.Add(art::kCircle, c, kUiPpu);
  }
  {
    Canvas c(128, 128);
    c.Paint([](Float2 p) {
      return Grey(1.0f, Cover(std::abs(Circle(p, Float2(64.0f), 58.5f)) - 5.0f));
    });
    sheet.Add(art::kRing, c, kUiPpu);
  }
  for (int selected = 0; selected < 2; ++selected) {
    Canvas c(96, 96);
    // The selected swatch sits pressed in: a shallower lip and a dark ring inside its face.
    const float lip = selected ? 3.0f : 7.0f;
    const Float2 centre(48.0f, 48.0f + (selected ? 2.0f : 0.0f));
    const Float2 half(47.5f, 47.5f - (selected ? 2.0f : 0.0f));
    c.Paint([&](Float2 p) {
      Rgba col = LippedFace(p, centre, half, 24.0f, lip);
      if (selected && col.a > 0.0f) {
        const Float2 faceCentre = centre - Float2(0.0f, lip * 0.5f);
        const float ring = std::abs(RoundBox(p, faceCentre, Float2(30.0f), 14.0f)) - 3.5f;
        col = Rgba(Float3(Mix(col.r, 0.42f, Cover(ring))), col.a);
      }
      return col;
    });
    sheet.Add(selected ? art::kSwatchSelected : art::kSwatch, c, kUiPpu, 0.7f);
  }
  {
    Canvas c(64, 64);
    c.Paint([](Float2 p) {
      const float d = std::min(Segment(p, Float2(15, 34), Float2(27, 46)),
                               Segment(p, Float2(27, 46), Float2(50, 19))) -
                      5.0f;
      return Grey(1.0f, Cover(d));
    });
    sheet.Add(art::kCheck, c, kUiPpu);
  }
}

void DrawListLines(Sheet& sheet) {
  const Float2 centre(96.0f, 48.0f), half(95.5f, 47.5f);
  for (int look = 0; look < 3; ++look) {
    Canvas c(192, 96);
    c.Paint([&](Float2 p) {
      Rgba col = LippedFace(p, centre, half, 26.0f, 8.0f);
      if (look == 1) {
        // An accent tab inside the left edge; it lengthens when the line stretches.
        const float tab = RoundBox(p, Float2(18.0f, 44.0f), Float2(6.0f, 24.0f), 6.0f);
        col = Rgba(Float3(Mix(col.r, 0.8f, Cover(tab) * (col.a > 0.0f))), col.a);
      } else if (look == 2) {
        // A ticket: half-round notches bitten out of both sides.
        const float notch = std::min(Circle(p, Float2(0.0f, 44.0f), 12.0f),
                                     Circle(p, Float2(192.0f, 44.0f), 12.0f));
        col.a *= 1.0f - Cover(notch);
        const float edge = 1.0f - Smooth(0.0f, 3.0f, notch);
        col = Rgba(Float3(col.r * (1.0f - 0.08f * edge)), col.a);
      }
      return col;
    });
    // The ticket keeps its notches in the top border, so a taller line stretches below them.
    sheet.Add(art::kListLine[look], c, kUiPpu, 0.7f,
              look == 2 ? Border(36, 36, 36, 58) : Border(36, 38, 36, 30));
  }
}

void DrawBackdrops(Sheet& sheet) {
  {
    Canvas c(8, 256);
    c.Paint([](Float2 p) { return Grey(1.0f, 1.0f - Smooth(0.0f, 256.0f, p.y)); });
    sheet.Add(art::kGradientFade, c, kUiPpu);
  }
  {
    Canvas c(8, 256);
    c.Paint([](Float2 p) { return Grey(Mix(1.0f, 0.55f, Smooth(0.0f, 256.0f, p.y))); });
    sheet.Add(art::kGradientShade, c, kUiPpu);
  }
  {
    Canvas c(64, 128);
    c.Paint([&](Float2 p) {
      const Float2 q = (p - c.Centre()) / c.Centre();
      return Grey(0.0f, 0.6f * Smooth(0.45f, 1.45f, glm::length(q)));
    });
    sheet.Add(art::kVignette, c, kUiPpu, 0.0f);
  }
  {
    // The vignette as the backdrop lays it over the gradient (black at 0.6 x 0.55 at most),
    // baked onto white so the backdrop is one opaque layer instead of three blended ones.
    Canvas c(64, 128);
    c.Paint([&](Float2 p) {
      const Float2 q = (p - c.Centre()) / c.Centre();
      return Grey(1.0f - 0.55f * 0.6f * Smooth(0.45f, 1.45f, glm::length(q)));
    });
    sheet.Add(art::kBackdropShade, c, kUiPpu);
  }
}

// ---------------------------------------------------------------------------------------------
// Effects and transitions

void DrawEffects(Sheet& sheet) {
  {
    Canvas c(96, 96);
    c.Paint([](Float2 p) {
      const float r = glm::length(p - Float2(48.0f)) / 48.0f;
      return Grey(1.0f, std::exp(-r * r * 4.5f) * (1.0f - Smooth(0.75f, 1.0f, r)));
    });
    sheet.Add(art::kGlow, c, kFxPpu);
  }
  {
    Canvas c(64, 64);
    const Float2 mid(32.0f);
    const Star big(mid, 31.0f, 4, 3.6f), small(mid, 15.0f, 4, 3.4f);
    c.Paint([&](Float2 p) {
      const float rays = big(p), between = small(Rotate(p, mid, 45.0f));
      const float r = glm::length(p - mid) / 32.0f;
      const float core = 0.85f * std::exp(-r * r * 14.0f);
      return Grey(1.0f, std::max({Cover(rays), 0.75f * Cover(between), core}));
    });
    sheet.Add(art::kSparkle, c, kFxPpu);
  }
  {
    Canvas c(64, 64);
    const Star five(Float2(32.0f, 34.0f), 27.0f, 5, 2.6f);
    auto star = [&](Float2 p) { return five(p) - 3.0f; };
    c.Paint([&](Float2 p) {
      const float d = star(p);
      if (d > 1.0f) return Rgba(0.0f);
      return Grey(BevelGrey(-d, EdgeNormal(star, p, d, 5.0f), Bevel{1.0f, 1.0f, 0.8f, 5.0f, 0.9f}),
                  Cover(d));
    });
    sheet.Add(art::kStar, c, kFxPpu, 0.9f);
  }
}

void DrawTransitions(Sheet& sheet) {
  {
    Canvas c(128, 128);
    c.Paint([](Float2 p) { return Grey(1.0f, Cover(Circle(p, Float2(64.0f), 63.5f))); });
    sheet.Add(art::kIris, c, kFxPpu);
  }
  {
    Canvas c(160, 80);
    const float k = 1.0f / std::sqrt(1.25f);
    c.Paint([&](Float2 p) {
      const float left = (40.0f - p.y * 0.5f - p.x) * k;
      const float right = (p.x - (160.0f - p.y * 0.5f)) * k;
      return Grey(1.0f, Cover(std::max(left, right)));
    });
    sheet.Add(art::kBand, c, kFxPpu);
  }
  {
    Canvas c(64, 64);
    c.Paint([](Float2 p) {
      return Grey(1.0f, Cover(RoundBox(p, Float2(32.0f), Float2(31.0f), 12.0f)));
    });
    sheet.Add(art::kMosaicTile, c, kFxPpu);
  }
  {
    Canvas c(160, 80);
    c.Paint([](Float2 p) {
      float d = p.y - 60.0f;
      for (float x : {20.0f, 60.0f, 100.0f, 140.0f})
        d = std::min(d, Circle(p, Float2(x, 60.0f), 19.5f));
      return Grey(1.0f, Cover(d));
    });
    sheet.Add(art::kCurtain, c, kFxPpu);
  }
}

// ---------------------------------------------------------------------------------------------
// Puzzle pieces

// Each catalogue shape gets a picture of its outline: a bevelled rim that follows the shape's
// edge, rounded at its outer corners and seamless between its cells, over a faint fill, so the
// cells under it stay visible and a tint colours the rim. One cell is one world unit and the
// pivot sits on the anchor cell's centre, so the picture stands where the shape's cells do.
// The direction pad and its lit overlays. Directions run counter-clockwise from the right, one
// eighth of a turn apart (y down in the pictures, so angles turn the other way on the canvas).
void DrawPad(Sheet& sheet) {
  auto chevron = [](Float2 p, Float2 c, float angle, float r) {
    const float a = -angle;
    const Float2 dir(std::cos(a), std::sin(a)), side(-dir.y, dir.x);
    const Float2 tip = c + dir * (r + 14.0f);
    const Float2 back = c + dir * (r - 6.0f);
    return std::min(Segment(p, tip, back + side * 16.0f), Segment(p, tip, back - side * 16.0f)) -
           4.5f;
  };
  {
    Canvas c(240, 240);
    const Float2 mid(120.0f);
    auto disc = [&](Float2 p) { return Circle(p, mid, 114.0f); };
    c.Paint([&](Float2 p) {
      const float d = disc(p);
      const float shadow = 0.35f * ShadowAlpha(Circle(p, mid + Float2(0, 5), 114.0f), 6.0f);
      if (d > 1.0f) return Grey(0.0f, shadow);
      float v = BevelGrey(-d, EdgeNormal(disc, p, d, 10.0f), Bevel{0.95f, 1.0f, 0.7f, 10.0f, 0.7f});
      // The socket in the middle: a darker ring that the drop button sits in.
      const float socket = Circle(p, mid, 50.0f);
      v = Mix(v, 0.78f, Cover(socket - 4.0f) * (1.0f - Cover(socket + 4.0f)) * 0.8f);
      float carve = 1e9f;
      for (int k = 0; k < 8; ++k)
        carve = std::min(carve, chevron(p, mid, k * kPi / 4.0f, 76.0f));
      v = Mix(v, 0.62f, Cover(carve));
      return Layer(Grey(0.0f, shadow), Grey(v, Cover(d)));
    });
    sheet.Add(art::kPad, c, kUiPpu, 0.9f);
  }
  for (int k = 0; k < 8; ++k) {
    Canvas c(96, 96);
    const Float2 mid(48.0f);
    const float a = -k * kPi / 4.0f;
    const Float2 at = mid + Float2(std::cos(a), std::sin(a)) * 31.0f;
    c.Paint([&](Float2 p) {
      const float glow = 1.0f - Smooth(0.0f, 15.0f, Circle(p, at, 3.0f));
      const float mark = Cover(chevron(p * 2.5f, mid * 2.5f, k * kPi / 4.0f, 76.0f) / 2.5f);
      return Grey(1.0f, std::max(0.55f * glow, mark));
    });
    sheet.Add(art::kPadLit[k], c, kUiPpu * 0.4f);
  }
  {
    Canvas c(96, 96);
    const Float2 mid(48.0f);
    c.Paint([&](Float2 p) {
      const float ring = std::abs(Circle(p, mid, 21.5f)) - 2.0f;
      const float glow = 1.0f - Smooth(0.0f, 9.0f, ring);
      return Grey(1.0f, std::max(0.6f * glow, Cover(ring)));
    });
    sheet.Add(art::kPadDrop, c, kUiPpu * 0.4f);
  }
  {
    Canvas c(4, 4);
    sheet.Add(art::kPadRest, c, kUiPpu * 0.4f);
  }
}

void DrawCatalogueShapes(Sheet& sheet) {
  constexpr float kCell = 32.0f, kPad = 3.0f, kRim = 5.0f;
  for (const PieceShape& shape : PieceCatalogue::BuiltIn().shapes) {
    Int2 lo(2), hi(-2);
    for (Int2 p : shape.points) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    const int w = static_cast<int>((hi.x - lo.x + 1) * kCell + 2 * kPad);
    const int h = static_cast<int>((hi.y - lo.y + 1) * kCell + 2 * kPad);
    // The shape's outer edge: every side of a cell that no other cell of the shape shares, as
    // segments in pixels (y down). Shared sides are not edges, so the rim runs round the whole
    // shape and never between two of its cells.
    auto has = [&](int x, int y) {
      for (Int2 p : shape.points)
        if (p.x == x && p.y == y) return true;
      return false;
    };
    std::vector<std::pair<Float2, Float2>> edges;
    for (Int2 p : shape.points) {
      const Float2 c0(kPad + (p.x - lo.x) * kCell, kPad + (hi.y - p.y) * kCell);
      const Float2 c1 = c0 + Float2(kCell);
      if (!has(p.x - 1, p.y)) edges.emplace_back(c0, Float2(c0.x, c1.y));
      if (!has(p.x + 1, p.y)) edges.emplace_back(Float2(c1.x, c0.y), c1);
      if (!has(p.x, p.y + 1)) edges.emplace_back(c0, Float2(c1.x, c0.y));
      if (!has(p.x, p.y - 1)) edges.emplace_back(Float2(c0.x, c1.y), c1);
    }
    auto inside = [&](Float2 q) {
      const int cx = static_cast<int>(std::floor((q.x - kPad) / kCell)) + lo.x;
      const int cy = hi.y - static_cast<int>(std::floor((q.y - kPad) / kCell));
      return q.x >= kPad && q.y >= kPad && has(cx, cy);
    };
    // Signed distance to that edge (negative inside), set in by 1.5 pixels.
    auto field = [&](Float2 q) {
      float d = 1e9f;
      for (const auto& [a, b] : edges)
        d = std::min(d, Segment(q, a, b));
      d = inside(q) ? -d : d;
      return d + 1.5f;
    };
    Canvas c(w, h);
    c.Paint([&](Float2 q) {
      const float d = field(q);
      if (d > 1.0f) return Rgba(0.0f);
      const float rim = 1.0f - Smooth(kRim - 1.0f, kRim + 0.5f, -d);
      const Float2 n = EdgeNormal(field, q, d, kRim + 1.0f);
      const float light = glm::dot(n, LightDir());
      const float grey = Mix(1.0f, light > 0.0f ? 1.0f : 0.7f, std::abs(light) * rim);
      return Grey(grey, Cover(d) * Mix(0.14f, 1.0f, rim));
    });
    const Float2 anchor(kPad + (-lo.x + 0.5f) * kCell, kPad + (hi.y + 0.5f) * kCell);
    sheet.AddPivoted(shape.sprite.c_str(), c, kCell, Float2(anchor.x / w, 1.0f - anchor.y / h),
                     1.0f);
  }
}

void DrawPieces(Sheet& sheet) {
  const Float2 mid(32.0f);
  auto cell = [&](Float2 p) { return RoundBox(p, mid, Float2(30.5f), 8.0f); };
  {
    Canvas c(64, 64);
    PaintTile(c, cell, Bevel{0.94f, 1.0f, 0.62f, 6.0f, 0.62f});
    sheet.Add(art::kPieceCell, c, kCellPpu, 0.62f);
  }
  {  // a hole: the rim at the top left throws a shadow into the cell, the far lip catches light
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float d = cell(p);
      if (d > 1.0f) return Rgba(0.0f);
      const float lit = RoundBox(p, mid + Float2(3.5f), Float2(29.0f), 8.0f);
      float v = Mix(0.64f, 0.4f, Smooth(-3.0f, 4.0f, lit));
      const float rim = 1.0f - Smooth(0.0f, 3.0f, -d);
      v += 0.22f * rim * std::max(0.0f, -glm::dot(EdgeNormal(cell, p, d, 3.0f), LightDir()));
      return Grey(v, Cover(d));
    });
    sheet.Add(art::kHole, c, kCellPpu, 0.5f);
  }
  {  // the "!" badge
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float disc = Circle(p, mid, 21.0f);
      const float halo = 0.35f * (1.0f - Smooth(-2.0f, 8.0f, disc));
      const float mark = std::min(Segment(p, Float2(32, 21), Float2(32, 35)) - 3.6f,
                                  Circle(p, Float2(32, 43.5f), 3.8f));
      const float v = Mix(1.0f, 0.25f, Cover(mark));
      return Layer(Grey(1.0f, halo), Grey(v, Cover(disc)));
    });
    sheet.Add(art::kHint, c, kCellPpu);
  }
  {  // the cross-hatched frame: marks a cell while leaving its colour visible
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float box = RoundBox(p, mid, Float2(29.0f), 8.0f);
      const float u = std::abs(std::fmod(p.x + p.y, 12.0f) - 6.0f);
      const float w = std::abs(std::fmod(p.x - p.y + 64.0f, 12.0f) - 6.0f);
      const float hatch = 0.5f * Cover(std::min(u, w) - 1.1f) * Cover(box + 1.0f);
      const float frame = Cover(std::abs(box) - 1.8f);
      return Grey(1.0f, std::max(hatch, 0.95f * frame));
    });
    sheet.Add(art::kHintHatch, c, kCellPpu);
  }
  {
    Canvas c(64, 64);
    c.Paint([](Float2 p) {
      const float shaft = Segment(p, Float2(13, 32), Float2(47, 32));
      const float head = std::min(Segment(p, Float2(32, 15), Float2(49, 32)),
                                  Segment(p, Float2(49, 32), Float2(32, 49)));
      return Grey(1.0f, Cover(std::min(shaft, head) - 5.5f));
    });
    sheet.Add(art::kArrow, c, kCellPpu);
  }
  {  // a selection cell: dashes along a rounded outline, centred on each side
    Canvas c(64, 64);
    c.Paint([&](Float2 p) {
      const float box = RoundBox(p, mid, Float2(28.0f), 9.0f);
      const Float2 q = glm::abs(p - mid);
      const float along = q.x > q.y ? p.y : p.x;
      const float phase = std::fmod((along - 32.0f) / 12.8f + 64.5f, 1.0f);
      const float dash = Smooth(0.12f, 0.22f, phase) * (1.0f - Smooth(0.78f, 0.88f, phase));
      const float outline = Cover(std::abs(box) - 2.2f) * dash;
      return Grey(1.0f, std::max(outline, 0.22f * Cover(box)));
    });
    sheet.Add(art::kShapeCell, c, kCellPpu);
  }
}

void DrawSelectionShapes(Sheet& sheet) {
  auto outlined = [](float d) {
    return Grey(1.0f, std::max(Cover(std::abs(d) - 2.4f), 0.2f * Cover(d)));
  };
  const std::array<std::pair<const char*, float (*)(Float2)>, 4> shapes = {{
      {art::kShapeLine, [](Float2 p) { return Segment(p, Float2(14, 48), Float2(82, 48)) - 9.0f; }},
      {art::kShapeTriangle, [](Float2 p) { return Triangle(p, Float2(48, 55.5f), 39.0f) - 4.0f; }},
      {art::kShapeSquare, [](Float2 p) { return RoundBox(p, Float2(48), Float2(42.0f), 11.0f); }},
      {art::kShapeCircle, [](Float2 p) { return Circle(p, Float2(48), 43.0f); }},
  }};
  for (const auto& shape : shapes) {
    float (*field)(Float2) = shape.second;
    Canvas c(96, 96);
    c.Paint([&](Float2 p) { return outlined(field(p)); });
    sheet.Add(shape.first, c, 96.0f);
  }
}

// ---------------------------------------------------------------------------------------------
// Title pixel art, laid as mosaic tiles with grout between them

struct Ink {
  char key;
  Rgba colour;
};

Rgba Hex(uint32_t rgb) {
  return Rgba(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
              1.0f);
}

template <size_t Rows>
Canvas MosaicArt(const std::array<std::string_view, Rows>& rows, const std::vector<Ink>& inks,
                 int tile, float grout = 0.55f) {
  const int cols = static_cast<int>(rows[0].size());
  Canvas c(cols * tile, static_cast<int>(Rows) * tile);
  const float t = static_cast<float>(tile);
  const Float2 centre(t * 0.5f);
  const Float2 half(t * 0.5f - 0.45f);
  auto shape = [&](Float2 q) { return RoundBox(q, centre, half, t * 0.22f); };
  // Every tile has the same shape, so its bevel and coverage are worked out once.
  const Bevel bevel{1.0f, 1.22f, 0.76f, t * 0.3f, 0.9f};
  std::vector<float> grey(static_cast<size_t>(tile) * tile), cover(grey.size());
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x) {
      const Float2 q(x + 0.5f, y + 0.5f);
      const float d = shape(q);
      grey[y * tile + x] = BevelGrey(-d, EdgeNormal(shape, q, d, bevel.width), bevel);
      cover[y * tile + x] = Cover(d);
    }
  std::array<const Ink*, 128> byKey{};
  for (const Ink& i : inks)
    byKey[static_cast<unsigned char>(i.key) & 127] = &i;
  c.Paint([&](Float2 p) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const Ink* ink = byKey[static_cast<unsigned char>(rows[y / tile][x / tile]) & 127];
    if (!ink) return Rgba(0.0f);
    // Each tile is its colour with a gentle bevel (brightening towards white where lit); the
    // grout between tiles is a darker shade of the same colour.
    const size_t at = static_cast<size_t>(y % tile) * tile + x % tile;
    const float g = grey[at];
    const Float3 colour(ink->colour);
    const Float3 lit = glm::min(colour * g + Float3(std::max(0.0f, g - 1.0f)), Float3(1.0f));
    return Rgba(glm::mix(colour * grout, lit, cover[at]), 1.0f);
  });
  return c;
}

void DrawTitleArt(Sheet& sheet) {
  constexpr std::array<std::string_view, 16> heart = {
      "................", "..OOOO....OOOO..", ".OWHPPO..OPPPPO.", "OWHPPPPOOPPPPPSO",
      "OHPPPPPPPPPPPPSO", "OHPPPPPPPPPPPPSO", "OPPPPPPPPPPPPSSO", ".OPPPPPPPPPPPSO.",
      ".OPPPPPPPPPPSSO.", "..OPPPPPPPPSSO..", "...OPPPPPPSSO...", "....OPPPPSSO....",
      ".....OPPSSO.....", "......OSSO......", ".......OO.......", "................",
  };
  sheet.Add(art::kLogoHeart,
            MosaicArt(heart,
                      {{'O', Hex(0x6B2D4F)},
                       {'P', Hex(0xF2607E)},
                       {'S', Hex(0xC9406A)},
                       {'H', Hex(0xFF9FB2)},
                       {'W', Hex(0xFFF0F3)}},
                      8),
            64.0f, 0.4f);

  // A mosaic medallion: rings of five colours around a cream centre, lighter on alternate
  // tiles as real tesserae never match exactly.
  std::array<std::string, 16> ringRows;
  constexpr std::string_view ringKeys = "CCGRRMBO";  // by distance from the middle, 1..8
  for (int y = 0; y < 16; ++y) {
    ringRows[y].assign(16, '.');
    for (int x = 0; x < 16; ++x) {
      const int d = static_cast<int>(std::abs(x - 7.5f) + std::abs(y - 7.5f));  // 1..15
      if (d > 8) continue;
      const char key = ringKeys[d - 1];
      ringRows[y][x] = ((x + y) % 2 && key != 'O') ? static_cast<char>(key + 32) : key;
    }
  }
  std::array<std::string_view, 16> mosaic;
  for (int y = 0; y < 16; ++y)
    mosaic[y] = ringRows[y];
  std::vector<Ink> inks;
  auto both = [&](char key, uint32_t rgb) {
    const Rgba c = Hex(rgb);
    inks.push_back({key, c});
    inks.push_back(
        {static_cast<char>(key + 32), Rgba(glm::mix(Float3(c), Float3(1.0f), 0.1f), 1.0f)});
  };
  both('C', 0xFFF1D6);
  both('R', 0xFF7A6B);
  both('G', 0xFFC857);
  both('M', 0x6FD6A8);
  both('B', 0x5AA9E6);
  inks.push_back({'O', Hex(0x3B2D4F)});
  sheet.Add(art::kLogoMosaic, MosaicArt(mosaic, inks, 8), 64.0f, 0.3f);

  constexpr std::array<std::string_view, 9> star = {
      "....W....", "...WWL...", "...WWL...", "WWWWWLLLL", ".WWWWLLL.",
      "..WWWLL..", "..WWDLL..", ".WWD.DLL.", ".WD...DL.",
  };
  sheet.Add(art::kPixelStar,
            MosaicArt(star, {{'W', Grey(1.0f)}, {'L', Grey(0.86f)}, {'D', Grey(0.68f)}}, 8, 0.8f),
            64.0f, 0.6f);
}

}  // namespace

void DrawContentArt(SpriteAtlas& atlas) {
  Sheet sheet;
  DrawCells(sheet);
  DrawGrids(sheet);
  DrawButtons(sheet);
  DrawPanels(sheet);
  DrawShapesUi(sheet);
  DrawListLines(sheet);
  DrawBackdrops(sheet);
  DrawEffects(sheet);
  DrawTransitions(sheet);
  DrawPieces(sheet);
  DrawCatalogueShapes(sheet);
  DrawPad(sheet);
  DrawSelectionShapes(sheet);
  DrawTitleArt(sheet);
  sheet.PackInto(atlas);
}
