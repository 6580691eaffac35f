// The little pictures of a long list's entries, each key decoded once, the first time its line
// comes into view: a line bound again as the list scrolls back only copies the picture.
#pragma once

#include <string_view>
#include <vector>

#include "core/Records.h"
#include "engine/Math.h"

class PicturePreview;

class PreviewCache {
 public:
  // Forgets every picture; the list now has `count` entries.
  void Reset(size_t count);
  // Forgets one picture (its entry's key changed).
  void Forget(int index);
  // Shows entry `index`'s picture in its own palette; a key that does not decode leaves the
  // preview as it was.
  void Show(PicturePreview& preview, int index, std::string_view key, const ColorsData& palettes);

 private:
  struct Picture {
    bool decoded = false;
    bool valid = false;
    int colorIndex = 0;
    Grid2<int> map{};
  };
  std::vector<Picture> pictures_;
};
