// The drawable size in pixels, set by the frame loop from the backend each frame.
#pragma once

class Screen {
 public:
  static int width;
  static int height;
  static int targetFrameRate;
};
