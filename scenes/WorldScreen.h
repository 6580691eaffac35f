// The opening every screen with its board in the world shares (the picture editor and the two
// puzzles): the camera looking at the board's part of the design frame, the interface canvas
// fitted to the window, and the night sky behind the board, which covers whatever the camera
// shows on any window and follows a resize.
#pragma once

#include "engine/Camera.h"
#include "engine/Scene.h"

namespace kit {

struct WorldScreen {
  Camera& camera;
  GameObject& canvas;
};

// `centre` is the world point at the middle of the design frame.
WorldScreen OpenWorldScreen(Scene& scene, Float2 centre);

}  // namespace kit
