// The frame probe's clock, shared by the game and the bare program so both are timed alike:
// main-thread CPU time around each frame, and frames paced at 60 a second (the rest of each
// frame's sixtieth slept out, which costs no CPU time and keeps both sides at the game's rate;
// an unpaced probe, as in a headless run, does not sleep).
#pragma once

#include <string>
#include <vector>

class FrameProbe {
 public:
  // Room for `frames` frames, so timing allocates nothing while it runs.
  explicit FrameProbe(bool paced, size_t frames = 4096) : paced_(paced) {
    cpuSeconds_.reserve(frames);
  }
  void Begin();
  // Ends the frame's timing, then sleeps out the rest of its sixtieth of a second.
  void End();
  size_t frames() const { return cpuSeconds_.size(); }
  // Main-thread CPU milliseconds a frame: the median and the mean of the frames timed.
  double MedianMs() const;
  double MeanMs() const;
  // "probe: N frames, median M ms, mean A ms of main-thread CPU a frame".
  std::string Summary() const;
  void Clear() { cpuSeconds_.clear(); }

  // CPU seconds this thread has used.
  static double ThreadCpuSeconds();

 private:
  bool paced_ = true;
  std::vector<double> cpuSeconds_;
  double cpuStart_ = 0.0;
  double wallStart_ = 0.0;
};
