/*
 * Measures what frames cost: Begin stamps the start of a frame, Worked adds the span since that
 * stamp to a running total, and Print divides the totals by the number of counted frames.
 */
#include "app/FrameReport.h"

#include <ctime>

#include "platform/sdl/SdlBackend.h"

namespace {

// Seconds of CPU time the calling thread has used (0 where the system cannot say).
double ThreadCpuSeconds() {
#if defined(CLOCK_THREAD_CPUTIME_ID)
  timespec t{};
  if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) == 0)
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
  return 0.0;
}

}  // namespace

void FrameReport::Begin() {
  frameStart_ = SdlBackend::Now();
  // seen_ reaches 30 after thirty Worked calls, so the clocks start at the 31st Begin, the same
  // frame that Worked counts first.
  if (seen_ == kWarmUpFrames) {
    start_ = frameStart_;
    startCpu_ = ThreadCpuSeconds();
  }
}

void FrameReport::Worked(bool kept) {
  if (seen_++ < kWarmUpFrames) return;
  lastWall_ = SdlBackend::Now();
  lastCpu_ = ThreadCpuSeconds();
  busy_ += lastWall_ - frameStart_;
  ++frames_;
  kept_ += kept;
}

void FrameReport::Print(std::FILE* to) const {
  if (frames_ <= 0) {
    std::fprintf(to, "frame report: no frames after the first %d\n", kWarmUpFrames);
    return;
  }
  const double n = static_cast<double>(frames_);
  // wall runs from the first counted Begin to the last Worked, so it takes in the waits between
  // frames, which busy leaves out.
  const double wall = (lastWall_ - start_) / n, busy = busy_ / n, cpu = (lastCpu_ - startCpu_) / n;
  std::fprintf(to,
               "frame report: %lld frames (%lld kept): main thread %.3f ms a frame, busy %.3f ms "
               "a frame (%.0f fps of work), %.2f ms apart (%.1f fps)\n",
               static_cast<long long>(frames_), static_cast<long long>(kept_), cpu * 1000.0,
               busy * 1000.0, busy > 0.0 ? 1.0 / busy : 0.0, wall * 1000.0,
               wall > 0.0 ? 1.0 / wall : 0.0);
}
