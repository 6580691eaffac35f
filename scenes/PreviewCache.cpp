// Decoding a list's pictures once each.
#include "scenes/PreviewCache.h"

#include "keys/KeyManager.h"
#include "scenes/PicturePreview.h"

void PreviewCache::Reset(size_t count) {
  // Assigning fresh entries also clears those kept from the previous list, so no old picture shows
  // under a reused index.
  pictures_.assign(count, Picture{});
}

void PreviewCache::Forget(int index) {
  if (index >= 0 && index < static_cast<int>(pictures_.size())) pictures_[index].decoded = false;
}

void PreviewCache::Show(PicturePreview& preview, int index, std::string_view key,
                        const ColorsData& palettes) {
  if (index < 0) return;
  if (index >= static_cast<int>(pictures_.size())) pictures_.resize(index + 1);
  Picture& p = pictures_[index];
  const auto& vessels = palettes.vessels;
  if (!p.decoded) {
    const DecodedKey d = KeyManager::Decode(key);
    // Set even when the key turns out bad, so a bad key is not decoded again each time its line
    // appears.
    p.decoded = true;
    p.valid = d.status == KeyManager::noError && d.map && d.colorIndex >= 0 &&
              d.colorIndex < static_cast<int>(vessels.size());
    if (p.valid) {
      p.colorIndex = d.colorIndex;
      p.map = *d.map;
    }
  }
  // The palette index is checked again because a later call may pass a shorter palette list.
  if (!p.valid || p.colorIndex >= static_cast<int>(vessels.size())) return;
  preview.picture = p.map;
  preview.colors = vessels[p.colorIndex].colors;
}
