// Counting heap allocations in the benchmarks: every C++ allocation of the process goes through
// the replaced operator new of AllocationCounter.cpp, and SDL's own allocations through the
// memory functions installed by CountSdlAllocations, so a frame's allocations are the difference
// of the counters around it. Any bench may use these; a steady frame should count none.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made through operator new (and new[]) since the start.
uint64_t HeapAllocations();
// Allocations made through SDL's allocator since CountSdlAllocations was first called.
uint64_t SdlAllocations();
// Routes SDL's allocator through the counter; calling it again does nothing.
void CountSdlAllocations();

// The allocations between its creation and PerFrame().
class AllocationScope {
 public:
  AllocationScope() : cpp_(HeapAllocations()), sdl_(SdlAllocations()) {}
  double PerFrame(double frames) const {
    return frames > 0.0 ? static_cast<double>(HeapAllocations() - cpp_) / frames : 0.0;
  }
  double SdlPerFrame(double frames) const {
    return frames > 0.0 ? static_cast<double>(SdlAllocations() - sdl_) / frames : 0.0;
  }

 private:
  uint64_t cpp_;
  uint64_t sdl_;
};

}  // namespace bench
