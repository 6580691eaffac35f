// A cloud of small glowing sprites: emitted over time, over the distance its object moves and in
// bursts, each living a while with its own size, colour, velocity and spin, pulled by gravity and
// stirred by a smooth swirling noise (the pointer's trail of sparkles).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Effects.h"
#include "engine/Renderer.h"

struct Sprite;

class ParticleCloud : public WorldDrawable {
 public:
  enum class Space : uint8_t {
    World,  // particles stay where they were emitted while the object moves on
    Local,  // particles move with the object
  };

  struct Particle {
    Float3 position{0.0f};  // in the simulation space
    Float3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;  // degrees
    float spin = 0.0f;      // degrees per second
    float noise = 0.0f;     // this particle's noise strength, drawn from noiseStrength
    Rgba color{1.0f};
  };

  const Sprite* sprite = nullptr;  // nothing is drawn without one
  BlendMode blend = BlendMode::Additive;
  Space simulationSpace = Space::World;
  // The cloud holds this many at most; they are made once, so emitting never allocates.
  int maxParticles = 128;
  bool emitting = true;

  float rateOverTime = 10.0f;     // particles per second
  float rateOverDistance = 0.0f;  // particles per world unit the object moves
  float shapeRadius = 0.0f;       // emitted from a disc of this radius around the object
  Float2 direction{0.0f, 1.0f};   // the middle of the emission cone
  float coneAngle = 360.0f;       // degrees across the cone; 360 sends them every way

  MinMax startLifetime{1.0f};  // seconds
  MinMax startSpeed{1.0f};     // units per second
  MinMax startSize{0.3f};      // world units
  MinMax startRotation{0.0f};  // degrees
  MinMax rotationSpeed{0.0f};  // degrees per second
  // Each particle's colour is a random blend of these two.
  Rgba startColorA{1.0f};
  Rgba startColorB{1.0f};

  Float3 gravity{0.0f};  // units per second squared
  float drag = 0.0f;     // share of the velocity lost per second

  // Over each particle's life, 0..1, multiplying its start values.
  Gradient colorOverLifetime{Rgba(1.0f), Rgba(1.0f, 1.0f, 1.0f, 0.0f)};
  Curve sizeOverLifetime{1.0f};

  // The swirl: each particle drifts with the noise field at this many units per second, its own
  // strength drawn from the range. The frequency is how many eddies per world unit; scrolling
  // makes the field itself change over time.
  MinMax noiseStrength{0.0f};
  float noiseFrequency = 0.5f;
  float noiseScrollSpeed = 0.0f;

  // The same seed gives the same cloud every run; 0 picks one from the object's creation order,
  // so two clouds in a scene differ yet repeat from run to run.
  uint32_t randomSeed = 0;

  void Play() { emitting = true; }
  void Stop(bool clear = false);
  // A burst: up to `count` particles at once (fewer when the cloud is full).
  void Emit(int count);
  void Clear();
  int particleCount() const { return count_; }
  // Oldest first.
  const Particle& GetParticle(int i) const { return particles_[i]; }
  // Where particle i is in the world.
  Float3 ParticleWorldPosition(int i) const;

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Draw(RenderList& out, const WorldView& view) override;

 private:
  void Reserve();
  void Spawn(Float3 at);
  Float3 EmitterPosition() const;

  std::vector<Particle> particles_;
  int count_ = 0;
  EffectRandom random_;
  uint32_t noiseSeed_ = 0;
  Float2 noiseOffset_{0.0f};
  float timeCarry_ = 0.0f;
  float distanceCarry_ = 0.0f;
  Float3 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
  float clock_ = 0.0f;
};
