/*
 * Each frame this reads the first mouse button, moves the ribbon's head towards the pointer and
 * pushes the cloud roughly the other way. Press and release also start routines that run on past
 * the frame: Excursion redraws the random direction ex while isMove holds, Stop hides and parks
 * the ribbon, and Homing brings the cloud back. They share their state with Update, so a press
 * stops them all before starting over.
 */
#include "scenes/TouchTrail.h"

#include "engine/Idle.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {

// A vector too short to have a direction gives zero, which avoids dividing by almost nothing.
Float3 Normalised(Float3 v) {
  const float l = glm::length(v);
  return l > 1e-6f ? v / l : Float3(0.0f);
}

}  // namespace

void TouchTrail::Start() {
  if (!trail) trail = GetComponent<TrailRenderer>();
  if (trail) trail->SetEnabled(false);
  if (particle && !noise) noise = particle->GetComponent<ParticleCloud>();
  // minMax is the working copy of the noise strength that Update and Homing change and write back.
  if (noise) minMax = noise->noiseStrength;
}

void TouchTrail::Update() {
  // The sparkles stop coming on a screen left alone; those out live their time and go.
  if (noise) noise->emitting = !AmbientSettled();
  // At most one of the three is true in a frame, and release wins: a tap that goes down and up
  // within one frame counts as a release.
  const bool released = Input::GetMouseButtonUp(0);
  const bool pressed = !released && Input::GetMouseButtonDown(0);
  const bool held = !released && !pressed && Input::GetMouseButton(0);
  if (!released && !pressed && !held) return;
  isMove = true;

  Camera* main = Camera::main();
  if (!main) return;
  Float3 p = main->ScreenToWorldPoint(Input::mousePosition());
  if (cmr) p += cmr->transform().position() - main->transform().position();
  const Float3 flat(p.x, p.y, 0.0f);

  if (held) {
    target = flat - oldPos;
    const float d = speed * Time::deltaTime;
    // The head moves by whole steps of d, so it cannot overshoot: at speed 60 and 0.02 s a step is
    // 1.2 units, and nearer than that it stays put.
    if (glm::length(target) > d) {
      oldPos = oldPos + Normalised(target) * d;
      transform().SetPosition(oldPos);
      if (particle) {
        Transform& cloud = particle->transform;
        cloud.SetPosition(cloud.position() -
                          Normalised(Normalised(target) + ex * 0.25f) * d / 20.0f);
      }
      if (noise) {
        if (noise->noiseStrength.min < noiseMin * 2.5f) minMax.min += Time::deltaTime * 0.5f;
        if (noise->noiseStrength.max < noiseMax * 2.5f) minMax.max += Time::deltaTime;
        noise->noiseStrength = minMax;
      }
    } else if (particle) {
      Transform& cloud = particle->transform;
      cloud.SetPosition(cloud.position() - ex * d / 50.0f);
    }
  }
  if (pressed) {
    StopAllRoutines();
    oldPos = startPos = flat;
    transform().SetPosition(oldPos);
    if (trail) {
      trail->Clear();
      trail->SetEnabled(true);
    }
    if (noise) noise->noiseFrequency *= 2.0f;
    StartRoutine(Excursion());
  }
  if (released) {
    isMove = false;
    if (noise) noise->noiseFrequency *= 0.5f;
    StartRoutine(Stop());
    StartRoutine(Excursion());
    StartRoutine(Homing());
  }
}

Routine TouchTrail::Excursion() {
  while (isMove) {
    ex = Normalised(Float3(Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), 0.0f));
    co_await Wait(Random::Range(0.3f, 1.0f));
  }
}

Routine TouchTrail::Stop() {
  co_await Wait(trail ? trail->time : 0.0f);
  if (isMove) co_return;
  if (trail) trail->SetEnabled(false);
  co_await Wait(4.0f);
  transform().SetPosition(kParked);
}

Routine TouchTrail::Homing() {
  if (!particle) co_return;
  Transform& cloud = particle->transform;
  const Float3 home = cloud.parent() ? cloud.parent()->position() : Float3(0.0f);
  const Float3 destination =
      home + Float3(0, 0, 10) + Normalised(startPos - oldPos) * Random::Range(0.1f, 3.0f);
  const float t = 1.0f / 700.0f;
  int k = 0;
  // Squared distance: the cloud counts as home within about 0.22 units.
  while (glm::dot(cloud.position() - destination, cloud.position() - destination) > 0.05f) {
    ++k;
    const Float3 at = cloud.position();
    // The pull grows with k, from 1/700 of the remaining way on the first step to a tenth on the
    // 70th.
    cloud.SetPosition(at + (destination - at) * std::min(1.0f, t * k) + ex * speed * 0.003f);
    if (noise) {
      if (noise->noiseStrength.min > noiseMin) minMax.min -= 0.015f;
      if (noise->noiseStrength.max > noiseMax) minMax.max -= 0.03f;
      noise->noiseStrength = minMax;
    }
    co_await Wait(0.02f);
  }
}
