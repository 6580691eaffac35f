// Start-up loading of everything the game ships with: the sprite atlas and the audio clips.
#include "content/Content.h"

#include <future>

#include "content/ContentArt.h"
#include "content/ContentSounds.h"
#include "engine/Resources.h"

void LoadContent() {
  // Every test and every scene start may call this; the content is made once per run.
  if (Resources::Loaded()) return;
  // The clips need nothing from the atlas, so they are synthesised on a helper thread while the
  // sprites are drawn: start-up runs before every test, so its time adds up. Only this thread
  // touches Resources.
  std::future<std::vector<AudioClip>> sounds =
      std::async(std::launch::async, SynthesiseContentSounds);
  DrawContentArt(Resources::Atlas());
  for (AudioClip& clip : sounds.get())
    if (!Resources::FindClip(clip.name)) Resources::AddClip(std::move(clip));
  Resources::Loaded() = true;
}
