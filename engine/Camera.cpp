/*
 * Keeps the world's list of enabled cameras and converts between screen pixels and world units.
 * OnEnable and OnDisable maintain the list, and main searches it by scene. Both conversions use
 * the same half extents around the camera's position, so in x and y each undoes the other.
 */
#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/Game.h"

#include <algorithm>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/Screen.h"

namespace {

// Every enabled camera on an active object, in the order they were enabled.
std::vector<Camera*>& Enabled() {
  return Game::World().cameras;
}

void Drop(Camera* camera) {
  auto& all = Enabled();
  all.erase(std::remove(all.begin(), all.end(), camera), all.end());
}

}  // namespace

Camera* Camera::main() {
  SceneManager& scenes = SceneManager::Get();
  const Scene* active = scenes.activeScene();
  for (Camera* c : Enabled())
    if (&c->gameObject().scene() == active) return c;
  for (Camera* c : Enabled())
    if (&c->gameObject().scene() == &scenes.persistent()) return c;
  return nullptr;
}

// Covers a camera destroyed while still listed, which would leave a dangling pointer for main to
// follow.
Camera::~Camera() {
  Drop(this);
}

void Camera::OnEnable() {
  // Removing first keeps a camera from being listed twice and puts one that is enabled again at
  // the end.
  Drop(this);
  Enabled().push_back(this);
}

void Camera::OnDisable() {
  Drop(this);
}

float Camera::aspect() const {
  return Screen::height > 0 ? static_cast<float>(Screen::width) / Screen::height : 0.5f;
}

Float3 Camera::ScreenToWorldPoint(Float3 screen) const {
  const Float3 c = transform().position();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  // Maps pixels to -1..1 across the screen: x = 810 of 1080 gives 0.75 * 2 - 1 = 0.5, halfway from
  // the centre to the right edge.
  const float nx = Screen::width > 0 ? screen.x / Screen::width * 2.0f - 1.0f : 0.0f;
  const float ny = Screen::height > 0 ? screen.y / Screen::height * 2.0f - 1.0f : 0.0f;
  return Float3(c.x + nx * halfW, c.y + ny * halfH, c.z + screen.z);
}

Float3 Camera::WorldToScreenPoint(Float3 world) const {
  const Float3 c = transform().position();
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  const float nx = halfW > 0 ? (world.x - c.x) / halfW : 0.0f;
  const float ny = halfH > 0 ? (world.y - c.y) / halfH : 0.0f;
  return Float3((nx + 1.0f) * 0.5f * Screen::width, (ny + 1.0f) * 0.5f * Screen::height,
                world.z - c.z);
}
