/*
 * Times frames by the calling thread's CPU clock where there is one and paces them by the wall
 * clock. Begin notes both clocks, End stores the CPU difference and may sleep, and the statistics
 * turn the stored seconds into milliseconds. Each End relies on a Begin at the start of the same
 * frame.
 */
#include "platform/sdl/FrameProbe.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

namespace {

double WallSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

double FrameProbe::ThreadCpuSeconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#else
  // Without a per-thread clock the process's CPU time stands in (the game's other threads then
  // count too).
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

void FrameProbe::Begin() {
  wallStart_ = WallSeconds();
  cpuStart_ = ThreadCpuSeconds();
}

void FrameProbe::End() {
  const double used = ThreadCpuSeconds() - cpuStart_;
  // Past the reserved room frames go unrecorded, since growing the vector would allocate during
  // the run.
  if (cpuSeconds_.size() < cpuSeconds_.capacity()) cpuSeconds_.push_back(used);
  if (!paced_) return;
  // A frame 5 ms old has about 11.67 ms left and asks for 11, as the cast drops the fraction.
  const double left = wallStart_ + 1.0 / 60.0 - WallSeconds();
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

double FrameProbe::MedianMs() const {
  if (cpuSeconds_.empty()) return 0.0;
  std::vector<double> sorted = cpuSeconds_;
  std::sort(sorted.begin(), sorted.end());
  const size_t n = sorted.size();
  // An even count averages the two middle values: 1, 2, 3, 10 give 2.5, while their mean is 4.
  const double middle = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5;
  return middle * 1000.0;
}

double FrameProbe::MeanMs() const {
  if (cpuSeconds_.empty()) return 0.0;
  return std::accumulate(cpuSeconds_.begin(), cpuSeconds_.end(), 0.0) * 1000.0 /
         static_cast<double>(cpuSeconds_.size());
}

std::string FrameProbe::Summary() const {
  char line[160];
  std::snprintf(line, sizeof line,
                "probe: %zu frames, median %.4f ms, mean %.4f ms of main-thread CPU a frame",
                frames(), MedianMs(), MeanMs());
  return line;
}
