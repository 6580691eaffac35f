#include "engine/PngEncoder.h"

namespace {
PngEncoder*& Slot() {
  static PngEncoder* encoder = nullptr;
  return encoder;
}
}  // namespace

void PngEncoder::Install(PngEncoder* encoder) {
  Slot() = encoder;
}

PngEncoder* PngEncoder::Installed() {
  return Slot();
}
