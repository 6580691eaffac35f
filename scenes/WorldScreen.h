// The opening every screen with its board in the world shares (the picture editor and the two
// puzzles): the camera looking at the board's part of the design frame, the interface canvas
// fitted to the window, and the night sky behind the board, which covers whatever the camera
// shows on any window and follows a resize.
#pragma once

#include <string>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace kit {

struct WorldScreen {
  Camera& camera;
  GameObject& canvas;
};

// `centre` is the world point at the middle of the design frame.
WorldScreen OpenWorldScreen(Scene& scene, Float2 centre);

// A sprite of the world (a board's frame, a cell, a marker) under `parent`, drawn in `order`.
SpriteRenderer& WorldSprite(Scene& scene, GameObject* parent, const std::string& name,
                            const char* sprite, Rgba color, Float3 pos, Float2 size, int order);

}  // namespace kit
