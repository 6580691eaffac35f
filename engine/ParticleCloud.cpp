// Simulating and drawing the cloud. Everything works in place on storage made at start-up.
#include "engine/ParticleCloud.h"

#include <algorithm>
#include <cmath>

#include "engine/Sprite.h"
#include "engine/Time.h"

namespace {
constexpr float kDegToRad = 0.017453293f;
}

void ParticleCloud::Awake() {
  const uint32_t seed =
      randomSeed != 0 ? randomSeed : static_cast<uint32_t>(creationIndex()) * 2654435761u + 1u;
  random_.Seed(seed);
  noiseSeed_ = random_.Next();
  // The noise is still at its lattice points, so the field is shifted off them: a cloud that
  // emits from a whole-numbered place must swirl like any other.
  noiseOffset_ = Float2(random_.Range(0.0f, 256.0f), random_.Range(0.0f, 256.0f));
  Reserve();
}

void ParticleCloud::OnEnable() {
  WorldDrawable::OnEnable();
  // Distance emission counts from where the cloud is now, not from where it was hidden.
  hasLastPosition_ = false;
}

void ParticleCloud::Reserve() {
  const int n = std::max(0, maxParticles);
  if (static_cast<int>(particles_.size()) != n) {
    particles_.resize(n);
    count_ = std::min(count_, n);
  }
}

void ParticleCloud::Stop(bool clear) {
  emitting = false;
  if (clear) Clear();
}

void ParticleCloud::Clear() {
  count_ = 0;
  timeCarry_ = distanceCarry_ = 0.0f;
}

Float3 ParticleCloud::EmitterPosition() const {
  return simulationSpace == Space::World ? transform().position() : Float3(0.0f);
}

Float3 ParticleCloud::ParticleWorldPosition(int i) const {
  const Float3 p = particles_[i].position;
  return simulationSpace == Space::World ? p : transform().TransformPoint(p);
}

void ParticleCloud::Emit(int count) {
  Reserve();
  const Float3 at = EmitterPosition();
  for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i)
    Spawn(at);
}

void ParticleCloud::Spawn(Float3 at) {
  if (count_ >= static_cast<int>(particles_.size())) return;
  Particle& p = particles_[count_++];
  Float2 offset(0.0f);
  if (shapeRadius > 0.0f) {
    // Uniform over the disc: the square root keeps the middle from crowding.
    const float r = shapeRadius * std::sqrt(random_.Value());
    const float a = random_.Range(0.0f, 6.2831853f);
    offset = Float2(std::cos(a), std::sin(a)) * r;
  }
  const float base = std::atan2(direction.y, direction.x);
  const float half = std::clamp(coneAngle, 0.0f, 360.0f) * 0.5f * kDegToRad;
  const float a = base + random_.Range(-half, half);
  p.position = at + Float3(offset, 0.0f);
  p.velocity = Float3(std::cos(a), std::sin(a), 0.0f) * random_.Range(startSpeed);
  p.age = 0.0f;
  p.lifetime = std::max(1e-3f, random_.Range(startLifetime));
  p.size = random_.Range(startSize);
  p.rotation = random_.Range(startRotation);
  p.spin = random_.Range(rotationSpeed);
  p.noise = random_.Range(noiseStrength);
  p.color = startColorA + (startColorB - startColorA) * random_.Value();
}

void ParticleCloud::LateUpdate() {
  Reserve();
  const float dt = Time::deltaTime;
  clock_ += dt;

  // Age, move and cull, keeping the survivors in emission order so the newest draw on top.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  const Float2 shift = noiseOffset_ + Float2(0.0f, clock_ * noiseScrollSpeed);
  int alive = 0;
  for (int i = 0; i < count_; ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = p.velocity * keep + gravity * dt;
    p.position += p.velocity * dt;
    if (p.noise != 0.0f) {
      // The field is sampled where the particle is, so neighbours swirl together.
      const Float2 swirl = CurlNoise(Float2(p.position) * noiseFrequency + shift, noiseSeed_);
      p.position += Float3(swirl, 0.0f) * (p.noise * dt);
    }
    p.rotation += p.spin * dt;
    particles_[alive++] = p;
  }
  count_ = alive;

  // Emission: the object's path this frame is shared out between the particles due, so a fast
  // pointer leaves an even line rather than clumps.
  const Float3 now = EmitterPosition();
  const Float3 worldNow = transform().position();
  const Float3 from = hasLastPosition_ ? lastPosition_ : worldNow;
  lastPosition_ = worldNow;
  hasLastPosition_ = true;
  if (!emitting) return;
  timeCarry_ += rateOverTime * dt;
  distanceCarry_ += rateOverDistance * glm::length(worldNow - from);
  int due = static_cast<int>(timeCarry_) + static_cast<int>(distanceCarry_);
  timeCarry_ -= std::floor(timeCarry_);
  distanceCarry_ -= std::floor(distanceCarry_);
  const Float3 start = simulationSpace == Space::World ? from : now;
  for (int k = 0; k < due; ++k) {
    const float f = static_cast<float>(k + 1) / due;
    Spawn(start + (now - start) * f);
  }
}

void ParticleCloud::Draw(RenderList& out, const WorldView& view) {
  if (!sprite || count_ == 0) return;
  const Float2 uv[4] = {Float2(sprite->uv0.x, sprite->uv0.y), Float2(sprite->uv1.x, sprite->uv0.y),
                        Float2(sprite->uv1.x, sprite->uv1.y), Float2(sprite->uv0.x, sprite->uv1.y)};
  for (int i = 0; i < count_; ++i) {
    const Particle& p = particles_[i];
    const float t = p.age / p.lifetime;
    const Rgba c = p.color * colorOverLifetime.Evaluate(t);
    const float size = p.size * sizeOverLifetime.Evaluate(t);
    if (c.a <= 0.0f || size <= 0.0f) continue;
    const Float2 centre = view.ToScreen(ParticleWorldPosition(i));
    const float h = size * view.pixelsPerUnit * 0.5f;
    // Screen y points down, so a turn that is counter-clockwise in the world is negated here.
    const float a = -p.rotation * kDegToRad;
    const Float2 ax = Float2(std::cos(a), std::sin(a)) * h;
    const Float2 ay = Float2(-ax.y, ax.x);
    const Float2 pos[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
    out.AddQuad(pos, uv, c, blend);
  }
}
