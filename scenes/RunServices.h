// What a scene builder hands its components of the objects that live for the whole run: the
// player's data and a way to change scene. Components keep these instead of looking the run's
// objects up themselves.
#pragma once

#include <functional>
#include <string>

#include "engine/Scene.h"

class DataManager;

struct RunServices {
  DataManager* data = nullptr;
  // Covers the screen and opens the named scene.
  std::function<void(const std::string&)> startScene;
};

// Makes the run's objects in `scene` unless they exist (EnsureServices), and hands them out.
RunServices RunServicesFor(Scene& scene);
