#include "engine/Downloads.h"

#include "engine/Backend.h"

namespace {
Backend* backend = nullptr;
}  // namespace

void Downloads::SetBackend(Backend* b) {
  backend = b;
}

void Downloads::Offer(const std::string& path) {
  if (backend) backend->OfferDownload(path);
}
