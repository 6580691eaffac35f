// What a windowed run's frames cost, told when the game quits (tessera --frame-report): the main
// thread's CPU time a frame, the time a frame keeps the loop busy (its updates, drawing and
// present, without the wait for the next frame) and the frames a second that come of it. The
// first frames (start-up, the first scene's glyphs and targets) are left out.
#pragma once

#include <cstdint>
#include <cstdio>

class FrameReport {
 public:
  static constexpr int kWarmUpFrames = 30;

  // Around one frame of the loop: Begin before the frame, Worked after its work, before any
  // wait for the next one.
  void Begin();
  void Worked(bool kept);
  // One line: frames, drawn and kept, and the three means.
  void Print(std::FILE* to) const;

 private:
  int64_t frames_ = 0;  // counted ones, after the warm-up
  int64_t kept_ = 0;
  int seen_ = 0;
  double start_ = 0.0, startCpu_ = 0.0;  // when counting began
  double frameStart_ = 0.0;
  double busy_ = 0.0;
  double lastWall_ = 0.0, lastCpu_ = 0.0;
};
