// The save button's checks.
#include "draw/SaveCheck.h"

#include <algorithm>

#include "keys/KeyManager.h"

std::string CheckBeforeSave(std::string_view name, const Grid2<int>& picture) {
  if (name.empty()) return savetext::kNoName;
  // The key stores every name character one higher, so the character just below the separator
  // would become a separator and cut the key apart. It is ASCII, and no byte of a multi-byte
  // UTF-8 sequence can equal it, so the UTF-8 text can be scanned byte by byte.
  const char forbidden = static_cast<char>(KeyManager::tab - 1);
  if (name.find(forbidden) != std::string_view::npos)
    return std::string(savetext::kForbiddenBefore) + forbidden + savetext::kForbiddenAfter;
  const bool blank =
      std::all_of(picture.cells.begin(), picture.cells.end(), [](int v) { return v == -1; });
  if (blank) return savetext::kNotEdited;
  return {};
}
