// The drawable size in pixels, set by the frame loop from the backend each frame.
#pragma once

struct ScreenState {
  int width = 1080;
  int height = 2160;
  int targetFrameRate = 60;
};

// The world's screen (engine/EngineContext.h), under the names the game reads it by.
class Screen {
 public:
  static int& width;
  static int& height;
  static int& targetFrameRate;
};
