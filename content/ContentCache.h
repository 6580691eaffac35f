// The content made once: the packed atlas and the synthesised clips kept in a file beside the
// saves, so a start after the first reads them instead of drawing and synthesising them again.
//
// Why a cache file rather than a file made at build time: the browser build would need the
// generator run on the build machine for another target, and a file beside the binary can go
// missing or stale just the same, so it would need every check below anyway. A cache rebuilds
// itself from the one source of truth (the drawing code) wherever the game runs; its cost is one
// slow start after each new build.
//
// It is never trusted blindly. The file carries the build's stamp (a hash of the drawing and
// synthesis sources and of the compiler and its flags, made by the build) and a hash of
// everything after its header; a missing, stale, damaged or short file is drawn afresh and
// written again. A cache that cannot be written costs only the slow start. It is written through
// a temporary file and a rename, so a reader sees the old file or the new one, never half of
// one; it is not flushed to the disk, because a torn file after a power loss is caught by its
// hash. The browser build keeps no cache: its saves are the player's small files in local
// storage, and there the content is drawn at each start.
#pragma once

#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

namespace content_cache {

// The cache's name inside the data folder.
inline constexpr const char* kFileName = "Content.cache";

// This build's stamp: a file with another one is stale.
const std::string& BuildStamp();

enum class Outcome {
  Restored,  // read from the cache
  Missing,   // no cache: drawn
  Stale,     // another build's cache (or another format): drawn
  Damaged,   // unreadable, short or failing its hash: drawn
};
const char* OutcomeName(Outcome outcome);

// Reads the cache into a fresh atlas (the engine's white block alone) and an empty clip list.
// Anything but Restored leaves both as they were.
Outcome Restore(const std::string& path, SpriteAtlas& atlas, std::vector<AudioClip>& clips);
// Writes the atlas's sprites and the clips; true when the whole file is in place.
bool Store(const std::string& path, const SpriteAtlas& atlas, const std::vector<AudioClip>& clips,
           const std::string& stamp = BuildStamp());

}  // namespace content_cache
