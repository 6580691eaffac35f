// Everything the game registers before its first frame: content and every scene by name.
#pragma once

#include <string>

// With a data folder the content comes through the cache kept there (content/ContentCache.h).
void RegisterGame(const std::string& contentCacheFolder = "");
