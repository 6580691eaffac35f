/*
 * Paints a puzzle's icons, selection shapes and board tray into a sprite atlas, and builds its
 * three sound effects. For each sprite a canvas runs a shading lambda at every pixel, the lambda
 * turns signed distances into grey and alpha, and Add stores the result under its name. The sounds
 * mix bells and filtered noise into a float buffer, which goes to ToClips paired with its name.
 */
#include "content/ColourPuzzleArt.h"

#include <utility>

#include "content/ArtCanvas.h"
#include "content/SoundSynth.h"

using namespace artkit;

namespace {

// A plus or a minus of bars `len` long and `w` thick centred on c.
float Sign(Float2 p, Float2 c, float len, float w, bool plus) {
  // Both sizes are half-extents: 6 and 1.6 give a bar 12 pixels long and 3.2 thick, with round
  // ends because the corner radius equals w.
  float d = RoundBox(p, c, Float2(len, w), w);
  if (plus) d = std::min(d, RoundBox(p, c, Float2(w, len), w));
  return d;
}

Canvas SunIcon(bool plus) {
  Canvas c(64, 64);
  const Float2 centre(17.0f, 17.0f);
  c.Paint([&](Float2 p) {
    const float disc = Circle(p, centre, 11.0f);
    // Eight short rays around the disc.
    float rays = 1e9f;
    for (int k = 0; k < 8; ++k) {
      const float a = k * kPi / 4.0f;
      const Float2 dir(std::cos(a), std::sin(a));
      // A segment grown by 1.3 pixels: the ray runs from 12.2 to 17.3 off the centre, leaving a
      // gap of 1.2 to the disc.
      rays = std::min(rays, Segment(p, centre + dir * 13.5f, centre + dir * 16.0f) - 1.3f);
    }
    const float sign = Sign(p, centre, 6.0f, 1.6f, plus);
    const float body = std::min(disc, rays);
    // The sign is darkened, not cut out: alpha comes from the body alone.
    const float v = Mix(1.0f, 0.15f, Cover(sign));
    return Grey(v, Cover(body));
  });
  return c;
}

Canvas DropIcon(bool plus) {
  Canvas c(64, 64);
  const Float2 centre(46.0f, 48.0f);
  c.Paint([&](Float2 p) {
    // A drop: a disc with a point above it.
    const float disc = Circle(p, centre, 10.5f);
    // Subtracting 1 grows the triangle by a pixel and rounds its corners; its base, near y = 46,
    // lies inside the disc, so the two shapes merge.
    const float cone = Triangle(p, centre + Float2(0.0f, -8.0f), 9.0f) - 1.0f;
    const float body = std::min(disc, cone);
    const float sign = Sign(p, centre + Float2(0, 1), 5.5f, 1.6f, plus);
    const float v = Mix(1.0f, 0.15f, Cover(sign));
    return Grey(v, Cover(body));
  });
  return c;
}

// Signed distance to a triangle (pixels, negative inside).
float TriangleField(Float2 p, Float2 a, Float2 b, Float2 c) {
  const float d = std::min({Segment(p, a, b), Segment(p, b, c), Segment(p, c, a)});
  auto side = [&p](Float2 u, Float2 v) {
    return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
  };
  const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
  // Equal signs on all three sides mean inside, whichever way round the corners are given.
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -d : d;
}

// One selection shape on an n x n canvas: 0 line, 1 triangle, 2 square, 3 circle.
float ShapeField(int kind, Float2 p, float n) {
  const float m = n * 0.03f;  // a margin for the anti-aliased rim
  const Float2 c(n * 0.5f);
  switch (kind) {
    case 0:
      return RoundBox(p, c, Float2(n * 0.5f - m, n * 0.5f - m), n * 0.04f);
    case 1:
      return TriangleField(p, Float2(n * 0.5f, m), Float2(n - m, n - m), Float2(m, n - m));
    case 2:
      return RoundBox(p, c, Float2(n * 0.5f - m), n * 0.06f);
    default:
      return Circle(p, c, n * 0.5f - m);
  }
}

Canvas ShapeLook(int kind, bool big) {
  const int n = big ? 192 : 96;
  Canvas c(n, n);
  c.Paint([&](Float2 p) {
    const float d = ShapeField(kind, p, static_cast<float>(n));
    // The line is stretched along its length: its ends get only the fill, so they do not
    // thicken with it.
    const bool end = kind == 0 && std::abs(p.x - n * 0.5f) > n * 0.5f - n * 0.08f;
    // A band centred 2 pixels inside the edge: 5.2 pixels wide on the 96 canvas, 4.4 on the 192
    // one, so per unit the big rim is less than half as wide.
    float rim = end ? 0.0f : Cover(std::abs(d + 2.0f) - (big ? 2.2f : 2.6f));
    float a = std::max(rim, (big ? 0.3f : 0.2f) * Cover(d));
    if (big && !end) a = std::max(a, 0.5f * Cover(std::abs(d + 11.0f) - 0.9f));
    return Grey(1.0f, a);
  });
  return c;
}

void Add(SpriteAtlas& atlas, const char* name, const Canvas& c, float ppu,
         glm::vec4 border = glm::vec4(0.0f)) {
  // A name already in the atlas keeps its picture, and the new canvas is dropped.
  if (atlas.Find(name)) return;
  Sprite& s = atlas.Add(name, c.ToImage(1.0f), ppu, Float2(0.5f));
  s.border = border;
}

}  // namespace

void DrawColourPuzzleArt(SpriteAtlas& atlas) {
  Add(atlas, art::kLumPlus, SunIcon(true), 64.0f);
  Add(atlas, art::kLumMinus, SunIcon(false), 64.0f);
  Add(atlas, art::kSatPlus, DropIcon(true), 64.0f);
  Add(atlas, art::kSatMinus, DropIcon(false), 64.0f);
  // Index k is also the kind ShapeField switches on, so both name lists must keep its order.
  const char* lit[4] = {art::kShapeLineLit, art::kShapeTriangleLit, art::kShapeSquareLit,
                        art::kShapeCircleLit};
  const char* big[4] = {art::kShapeLineBig, art::kShapeTriangleBig, art::kShapeSquareBig,
                        art::kShapeCircleBig};
  for (int k = 0; k < 4; ++k) {
    Add(atlas, lit[k], ShapeLook(k, false), 96.0f);
    Add(atlas, big[k], ShapeLook(k, true), 192.0f);
  }
  {  // the board's well: darker towards its top-left rim, where the light cannot reach
    Canvas c(96, 96);
    c.Paint([&](Float2 p) {
      const float d = RoundBox(p, Float2(48), Float2(46.0f), 18.0f);
      // The second box sits 3 pixels down and right: at the left rim (2, 48) its distance is 3 and
      // the shade 0.65, at the right rim (94, 48) it is -3 and the shade about 0.73.
      const float shade =
          1.0f -
          0.35f * (1.0f - Smooth(0.0f, 10.0f, -RoundBox(p, Float2(51), Float2(46.0f), 18.0f)));
      return Grey(shade, Cover(d));
    });
    // A border of 30 clears the rounded corners, which end 20 pixels in, and the rim's shading, so
    // the stretched middle is plain white.
    Add(atlas, art::kBoardWell, c, 100.0f, glm::vec4(30.0f));
  }
}

using namespace synth;

namespace {

void Bell(std::vector<float>& s, float start, float hz, float decay, float amp) {
  AddModes<3>(s, start, 0.002f,
              {Mode(hz, decay, amp), Mode(hz * 2.0f, decay / 2.0f, amp * 0.3f),
               Mode(hz * 3.01f, decay / 3.0f, amp * 0.12f)});
}

std::vector<float> Lay() {
  auto s = Buffer(0.12f);
  Noise n(41);
  Svf f;
  Pluck env(0.004f, 0.025f);
  for (size_t i = 0; i < s.size() && !env.Done(); ++i) {
    const float t = TimeOf(i);
    s[i] += 0.7f * env.Next() * f.BandPass(n.Next(), 2400.0f + 6000.0f * t, 3.0f);
  }
  Bell(s, 0.0f, 1760.0f, 0.03f, 0.25f);
  return s;
}

std::vector<float> Apply() {
  auto s = Buffer(0.7f);
  // A quick run up a D major arpeggio, each note a small glass bell.
  const float notes[] = {587.33f, 739.99f, 880.0f, 1174.66f};
  // The bells start 45 ms apart and get quieter, from 0.5 down to 0.32.
  for (int k = 0; k < 4; ++k)
    Bell(s, 0.045f * k, notes[k], 0.18f, 0.5f - 0.06f * k);
  AddRoom(s, 0.25f);
  return s;
}

std::vector<float> PieceDone() {
  auto s = Buffer(1.0f);
  Bell(s, 0.0f, 1318.5f, 0.35f, 0.6f);
  Bell(s, 0.08f, 1975.5f, 0.4f, 0.5f);
  // Comes after both bells so that it works on their mix.
  AddRoom(s, 0.3f);
  return s;
}

}  // namespace

std::vector<AudioClip> SynthesiseColourPuzzleSounds() {
  std::vector<std::pair<const char*, std::vector<float>>> made;
  made.emplace_back(sfx::kShapeLay, Lay());
  made.emplace_back(sfx::kShapeApply, Apply());
  made.emplace_back(sfx::kPieceDone, PieceDone());
  return ToClips(std::move(made));
}
