/*
 * Passes file and folder requests to the backend set last, which it doesn't own, and answers false
 * while there is none.
 */
#include "engine/Downloads.h"

#include "engine/Backend.h"

namespace {
Backend* backend = nullptr;
}  // namespace

void Downloads::SetBackend(Backend* b) {
  backend = b;
}

bool Downloads::Offer(const std::string& path) {
  return backend && backend->OfferDownload(path);
}

bool Downloads::OpensFolders() {
  return backend && backend->OpensFolders();
}

bool Downloads::OpenFolder(const std::string& folder) {
  return backend && backend->OpenFolder(folder);
}
