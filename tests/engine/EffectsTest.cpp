// Effects: named passes and their materials, the glow and full-screen passes in a drawn frame,
// the particle cloud and the trail.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/FullScreenPass.h"
#include "engine/Material.h"
#include "engine/ParticleCloud.h"
#include "engine/PostProcess.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Shader.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "tests/support/Harness.h"

namespace {

const RenderList& Frame() {
  return Game::Current()->lastFrame();
}
int Quads(const RenderList& list) {
  return static_cast<int>(list.indices.size() / 6);
}
int AdditiveQuads(const RenderList& list) {
  int n = 0;
  for (const DrawBatch& b : list.batches)
    if (b.blend == BlendMode::Additive) n += b.indexCount / 6;
  return n;
}
// The screen rectangle covered by the last `count` quads of the frame.
void LastQuadsBounds(const RenderList& list, int count, Float2& lo, Float2& hi) {
  lo = Float2(1e30f);
  hi = Float2(-1e30f);
  const size_t from = list.vertices.size() - static_cast<size_t>(count) * 4;
  for (size_t i = from; i < list.vertices.size(); ++i) {
    lo = glm::min(lo, list.vertices[i].position);
    hi = glm::max(hi, list.vertices[i].position);
  }
}

// A scene with a camera over the origin (60 pixels per unit on the 1080 x 2160 test screen)
// and whatever the test adds.
class EffectsTest : public ::testing::Test {
 protected:
  Harness h;

  void Build(std::function<void(Scene&, GameObject& camera)> add) {
    static std::function<void(Scene&, GameObject&)> pending;
    pending = std::move(add);
    SceneManager::Get().Register("EffectsTest", [](Scene& s) {
      GameObject& cam = s.CreateObject("Camera");
      cam.transform.localPosition = Float3(0, 0, -10);
      cam.AddComponent<Camera>();
      pending(s, cam);
    });
    h.Load("EffectsTest");
  }
  static const Sprite* White() { return &Resources::GetSprite("white"); }
};

TEST(ShaderTest, FindsEffectsByName) {
  for (const char* name : {"Tessera/Tint", "Tessera/Vignette", "Tessera/ColorGrade",
                           "Tessera/Duotone", "Tessera/Scanlines", "Tessera/Glow",
                           "Tessera/Picture", "Tessera/PictureGlow", "Tessera/Printer"}) {
    const Shader* s = Shader::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->name(), name);
  }
  for (const char* name : {"", "Tessera/Printr", "tessera/glow", "Tessera/Glow "})
    EXPECT_EQ(Shader::Find(name), nullptr) << '"' << name << '"';

  // A game's own effect joins the lookup; registering it again keeps materials pointing at it.
  int drawn = 0;
  const Shader& mine = Shader::Register(
      "Test/Counter", [&](RenderList&, const Material&, const Float2*) { ++drawn; });
  EXPECT_EQ(Shader::Find("Test/Counter"), &mine);
  Material m(&mine);
  EXPECT_EQ(&Shader::Register("Test/Counter",
                              [&](RenderList&, const Material&, const Float2*) { drawn += 10; }),
            &mine);
  RenderList list;
  Float2 corners[4];
  m.shader->Draw(list, m, corners);
  EXPECT_EQ(drawn, 10);
}

TEST(MaterialTest, StartsFromTheShaderDefaultsAndKeepsItsOwnValues) {
  Material a(Shader::Find("Tessera/Scanlines"));
  EXPECT_EQ(a.GetInt("_TileSize"), 10);
  EXPECT_FLOAT_EQ(a.GetColor("_Color").a, 0.18f);

  a.SetInt("_TileSize", 4);
  a.SetColor("_WhiteColor", Rgba(0.1f, 0.2f, 0.3f, 1.0f));
  a.SetFloat("_Strength", 2.75f);
  const Sprite* tex = &Resources::GetSprite("white");
  a.SetTexture("_MainTex", tex);
  Material b = a;
  b.SetInt("_TileSize", 7);
  b.SetTexture("_MainTex", nullptr);

  EXPECT_EQ(a.GetInt("_TileSize"), 4);
  EXPECT_EQ(b.GetInt("_TileSize"), 7);
  EXPECT_EQ(a.GetColor("_WhiteColor"), Rgba(0.1f, 0.2f, 0.3f, 1.0f));
  // Integers and floats share one store.
  EXPECT_EQ(a.GetInt("_Strength"), 2);
  EXPECT_FLOAT_EQ(a.GetFloat("_TileSize"), 4.0f);
  EXPECT_EQ(a.GetTexture("_MainTex"), tex);
  EXPECT_EQ(b.GetTexture("_MainTex"), nullptr);
  EXPECT_TRUE(b.HasTexture("_MainTex"));
  // Never set: zero, and the shader's defaults do not leak into other shaders' materials.
  EXPECT_EQ(a.GetColor("_BlackColor"), Rgba(0.0f));
  EXPECT_FALSE(Material(Shader::Find("Tessera/Glow")).HasFloat("_TileSize"));
}

TEST_F(EffectsTest, TheGlowIsAskedOfThePlatformOnlyWhileLayerVolumeAndGlowAreOn) {
  PostProcessLayer* layer = nullptr;
  PostProcessVolume* volume = nullptr;
  Build([&](Scene& s, GameObject& cam) {
    s.CreateObject("Bright").AddComponent<SpriteRenderer>().sprite = White();
    volume = &cam.AddComponent<PostProcessVolume>();
    layer = &cam.AddComponent<PostProcessLayer>();
    layer->volume = volume;
    volume->bloom.intensity = 0.8f;
    volume->bloom.color = Rgba(0.0f, 1.0f, 1.0f, 1.0f);
  });
  const int plain = Quads(Frame());

  struct Case {
    bool layer, volume, active, colorOverride;
    float intensity;
    bool glow;
    float red;  // of the light: the override colour's, or white's
  };
  const Case cases[] = {
      {true, true, true, true, 0.8f, true, 0.0f},   {true, true, true, false, 0.8f, true, 1.0f},
      {true, true, false, true, 0.8f, false, 0.0f}, {true, false, true, true, 0.8f, false, 0.0f},
      {false, true, true, true, 0.8f, false, 0.0f}, {true, true, true, true, 0.0f, false, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.layer << c.volume << c.active << c.colorOverride << c.intensity);
    layer->SetEnabled(c.layer);
    volume->SetEnabled(c.volume);
    volume->bloom.active = c.active;
    volume->bloom.colorOverride = c.colorOverride;
    volume->bloom.intensity = c.intensity;
    h.Frame();
    ASSERT_EQ(Frame().post.glow.on, c.glow);
    // The glow is work on the frame's pixels, never quads of its own.
    EXPECT_EQ(Quads(Frame()), plain);
    if (!c.glow) continue;
    EXPECT_FLOAT_EQ(Frame().post.glow.intensity, c.intensity);
    EXPECT_FLOAT_EQ(Frame().post.glow.color.r, c.red);
  }
}

TEST_F(EffectsTest, EveryPassCoversTheWholeScreenWhileEnabled) {
  FullScreenPass* pass = nullptr;
  Build([&](Scene& s, GameObject& cam) {
    s.CreateObject("Backdrop").AddComponent<SpriteRenderer>().sprite = White();
    pass = &cam.AddComponent<FullScreenPass>();
  });
  pass->SetEnabled(false);
  h.Frame();
  const int without = Quads(Frame());
  for (const char* name : {"Tessera/Tint", "Tessera/Vignette", "Tessera/ColorGrade",
                           "Tessera/Duotone", "Tessera/Scanlines", "Tessera/Glow"}) {
    SCOPED_TRACE(name);
    pass->material = Material(Shader::Find(name));
    // Passes whose defaults are see-through get something to show.
    for (const char* prop : {"_Color", "_Tint", "_Lift"})
      pass->material.SetColor(prop, Rgba(1.0f, 0.0f, 0.0f, 0.5f));
    pass->SetEnabled(true);
    h.Frame();
    const int added = Quads(Frame()) - without;
    ASSERT_GT(added, 0);
    Float2 lo, hi;
    LastQuadsBounds(Frame(), added, lo, hi);
    EXPECT_NEAR(lo.x, 0.0f, 1.0f);
    EXPECT_NEAR(lo.y, 0.0f, 1.0f);
    EXPECT_NEAR(hi.x, 1080.0f, 1.0f);
    EXPECT_NEAR(hi.y, 2160.0f, 12.0f);  // scan lines may stop short of the last row
    pass->SetEnabled(false);
    h.Frame();
    EXPECT_EQ(Quads(Frame()), without);
  }
  // A material without a shader passes the picture through.
  pass->material = Material();
  pass->SetEnabled(true);
  h.Frame();
  EXPECT_EQ(Quads(Frame()), without);
}

TEST_F(EffectsTest, ParticleCountNeverExceedsTheCap) {
  struct Case {
    const char* what;
    float rateOverTime, rateOverDistance;
    int burst;
    float stepPerFrame;  // how far the cloud moves before each frame
    int frames, cap, expected;
  };
  const Case cases[] = {
      {"a high rate stops at the cap", 600.0f, 0.0f, 0, 0.0f, 60, 50, 50},
      {"a burst larger than the cap", 0.0f, 0.0f, 500, 0.0f, 1, 50, 50},
      {"rate over time", 30.0f, 0.0f, 0, 0.0f, 60, 100, 30},
      {"rate over distance", 0.0f, 10.0f, 0, 0.1f, 31, 100, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleCloud* cloud = nullptr;
    Build([&](Scene& s, GameObject&) {
      cloud = &s.CreateObject("Cloud").AddComponent<ParticleCloud>();
      cloud->sprite = White();
      cloud->maxParticles = c.cap;
      cloud->rateOverTime = c.rateOverTime;
      cloud->rateOverDistance = c.rateOverDistance;
      cloud->startLifetime = 100.0f;
    });
    cloud->Emit(c.burst);
    for (int f = 0; f < c.frames; ++f) {
      cloud->transform().localPosition.x += c.stepPerFrame;
      h.Frame();
      ASSERT_LE(cloud->particleCount(), c.cap);
    }
    EXPECT_NEAR(cloud->particleCount(), c.expected, 1);
    // Every particle alive is drawn.
    EXPECT_EQ(AdditiveQuads(Frame()), cloud->particleCount());
  }
}

TEST_F(EffectsTest, ACloudRepeatsWithItsSeedAndNoiseStirsIt) {
  std::vector<ParticleCloud*> clouds;
  Build([&](Scene& s, GameObject&) {
    // Two clouds with one seed, one with another, and one with the first seed and no noise.
    for (uint32_t seed : {7u, 7u, 8u, 7u}) {
      auto& c = s.CreateObject("Cloud").AddComponent<ParticleCloud>();
      c.randomSeed = seed;
      c.rateOverTime = 20.0f;
      c.startSpeed = 0.0f;
      c.startLifetime = MinMax(2.0f, 3.0f);
      c.noiseStrength = MinMax(1.0f, 2.0f);
      c.noiseFrequency = 0.8f;
      clouds.push_back(&c);
    }
    clouds.back()->noiseStrength = 0.0f;
  });
  h.Step(1.5f);
  auto spread = [](const ParticleCloud& c) {
    float far = 0.0f;
    for (int i = 0; i < c.particleCount(); ++i)
      far = std::max(far, glm::length(c.ParticleWorldPosition(i)));
    return far;
  };
  auto same = [](const ParticleCloud& a, const ParticleCloud& b) {
    if (a.particleCount() != b.particleCount()) return false;
    for (int i = 0; i < a.particleCount(); ++i)
      if (a.ParticleWorldPosition(i) != b.ParticleWorldPosition(i)) return false;
    return true;
  };
  ASSERT_GT(clouds[0]->particleCount(), 20);
  EXPECT_TRUE(same(*clouds[0], *clouds[1]));
  EXPECT_FALSE(same(*clouds[0], *clouds[2]));
  // Without speed or gravity only the noise moves them.
  EXPECT_GT(spread(*clouds[0]), 0.3f);
  EXPECT_EQ(spread(*clouds[3]), 0.0f);
}

TEST_F(EffectsTest, TrailIsAsLongAsItsTimeAndFadesWhenStill) {
  TrailRenderer* trail = nullptr;
  Build([&](Scene& s, GameObject&) {
    trail = &s.CreateObject("Head").AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.25f;
  });
  // Six units a second to the right for two seconds.
  for (int f = 0; f < 120; ++f) {
    trail->transform().localPosition.x += 0.1f;
    h.Frame();
    const float head = trail->transform().localPosition.x;
    ASSERT_GE(trail->GetPosition(0).x, head - 6.0f * 0.5f - 0.25f - 1e-3f) << f;
  }
  EXPECT_GE(trail->positionCount(), 8);
  EXPECT_LE(trail->positionCount(), 14);
  // One quad between each pair of points, and one on to the head unless a point lies on it.
  const bool onHead =
      trail->GetPosition(trail->positionCount() - 1) == trail->transform().position();
  EXPECT_EQ(Quads(Frame()), trail->positionCount() - (onHead ? 1 : 0));

  h.Step(0.6f);
  EXPECT_LE(trail->positionCount(), 1);
  EXPECT_EQ(Quads(Frame()), 0);
  trail->emitting = false;
  h.Step(0.6f);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
