// A CPU-side RGBA8 picture: what procedural sprites are drawn into and what screenshots read.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "engine/Math.h"

// The pixel buffer's allocator. Its memory comes zeroed from the system, so a new picture is
// not cleared a second time byte by byte, and a large one (the 16 MiB atlas) costs only the
// pages that are written: the rest stay the system's untouched zero pages. An element made
// without a value keeps the zero the memory holds; a buffer is never shrunk and grown again
// (that would bring back old bytes instead of zeros).
template <typename T>
struct ZeroedAllocator {
  using value_type = T;
  ZeroedAllocator() = default;
  template <typename U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}
  T* allocate(size_t n) {
    if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
    throw std::bad_alloc();
  }
  void deallocate(T* p, size_t) { std::free(p); }
  template <typename U>
  void construct(U*) noexcept {}
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const ZeroedAllocator<U>&) const {
    return true;
  }
};

using PixelBuffer = std::vector<uint8_t, ZeroedAllocator<uint8_t>>;

struct Image {
  int width = 0;
  int height = 0;
  PixelBuffer rgba;  // width * height * 4 bytes, rows top to bottom; a new picture is all zero

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void Set(int x, int y, Rgba c);    // ignores points outside
  void Blend(int x, int y, Rgba c);  // source-over, ignores points outside
  Rgba Get(int x, int y) const;
  void Fill(Rgba c);
};
