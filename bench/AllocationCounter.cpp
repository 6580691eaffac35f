// The replaced global allocation functions that count every C++ heap allocation of the bench
// binary, and the hook that counts SDL's.
#include "bench/AllocationCounter.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic because threads may allocate at once; relaxed order is enough for plain totals that guard
// no other data. Constant initialisation makes the counters ready before static constructors
// allocate.
std::atomic<uint64_t> cppAllocations{0};
std::atomic<uint64_t> sdlAllocations{0};

void* Allocate(std::size_t n) {
  cppAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing forms would take for exhausted memory, so an
  // empty request asks for one byte.
  return std::malloc(n ? n : 1);
}
void* AllocateAligned(std::size_t n, std::align_val_t align) {
  cppAllocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t a = static_cast<std::size_t>(align);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64
  // become 163 / 64 * 64 = 128.
  return std::aligned_alloc(a, (n + a - 1) / a * a);
}

// SDL's allocations, forwarded to the functions SDL had before, so memory allocated before the
// hook went in is still freed by the right function.
SDL_malloc_func sdlMalloc;
SDL_calloc_func sdlCalloc;
SDL_realloc_func sdlRealloc;
SDL_free_func sdlFree;

}  // namespace

void* operator new(std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = Allocate(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return Allocate(n);
}
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = AllocateAligned(n, a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
  if (void* p = AllocateAligned(n, a)) return p;
  throw std::bad_alloc();
}
// Both malloc and aligned_alloc memory goes back through free, so each delete form can share it.
// Frees leave the counters alone, so these count allocations made, not blocks alive.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}

namespace bench {

uint64_t HeapAllocations() {
  return cppAllocations.load(std::memory_order_relaxed);
}

uint64_t SdlAllocations() {
  return sdlAllocations.load(std::memory_order_relaxed);
}

void CountSdlAllocations() {
  static bool hooked = false;
  // A second pass would fetch the lambdas below as SDL's previous functions, and each would then
  // call itself without end.
  if (hooked) return;
  hooked = true;
  // Must come before the swap: the lambdas capture nothing and forward through these four
  // pointers.
  SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
  SDL_SetMemoryFunctions(
      [](size_t n) {
        sdlAllocations.fetch_add(1, std::memory_order_relaxed);
        return sdlMalloc(n);
      },
      [](size_t n, size_t size) {
        sdlAllocations.fetch_add(1, std::memory_order_relaxed);
        return sdlCalloc(n, size);
      },
      [](void* p, size_t n) {
        // Resizing a block counts as one allocation, even if it stays in place.
        sdlAllocations.fetch_add(1, std::memory_order_relaxed);
        return sdlRealloc(p, n);
      },
      [](void* p) { sdlFree(p); });
}

}  // namespace bench
