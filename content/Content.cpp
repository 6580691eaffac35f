// Start-up loading of everything the game ships with: the sprite atlas and the audio clips.
#include "content/Content.h"

#include "content/ColourPuzzleArt.h"
#include "content/ContentArt.h"
#include "content/ContentCache.h"
#include "content/ContentSounds.h"
#include "engine/Resources.h"

void MakeContent(SpriteAtlas& atlas, std::vector<AudioClip>& clips) {
  // The colour puzzle's pictures are among the tallest, so they go in first: the skyline then
  // packs the rest, tallest first, around them.
  DrawColourPuzzleArt(atlas);
  DrawContentArt(atlas);
  for (AudioClip& clip : SynthesiseContentSounds())
    clips.push_back(std::move(clip));
  for (AudioClip& clip : SynthesiseColourPuzzleSounds())
    clips.push_back(std::move(clip));
}

ContentLoad LoadContentInto(const std::string& cachePath, SpriteAtlas& atlas,
                            std::vector<AudioClip>& clips) {
  ContentLoad load;
  const content_cache::Outcome found = content_cache::Restore(cachePath, atlas, clips);
  load.cache = content_cache::OutcomeName(found);
  if (found == content_cache::Outcome::Restored) {
    load.fromCache = true;
    return load;
  }
  MakeContent(atlas, clips);
  load.cacheWritten = content_cache::Store(cachePath, atlas, clips);
  return load;
}

ContentLoad LoadContent(const std::string& cacheFolder) {
  // Every test and every scene start may call this; the content is made once per run.
  ContentLoad load;
  if (Resources::Loaded()) return load;
  std::vector<AudioClip> clips;
#ifdef __EMSCRIPTEN__
  const bool cached = false;  // the browser keeps no cache (content/ContentCache.h)
#else
  const bool cached = !cacheFolder.empty();
#endif
  if (cached)
    load = LoadContentInto(cacheFolder + content_cache::kFileName, Resources::Atlas(), clips);
  else
    MakeContent(Resources::Atlas(), clips);
  // The first clip of a name wins, as names are unique by design (content/Content.h).
  for (AudioClip& clip : clips)
    if (!Resources::FindClip(clip.name)) Resources::AddClip(std::move(clip));
  Resources::Loaded() = true;
  return load;
}
