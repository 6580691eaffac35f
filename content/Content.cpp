// Start-up loading of everything the game ships with: the sprite atlas and the audio clips.
#include "content/Content.h"

#include "content/ColourPuzzleArt.h"
#include "content/ContentArt.h"
#include "content/ContentSounds.h"
#include "engine/Resources.h"

void LoadContent() {
  // Every test and every scene start may call this; the content is made once per run.
  if (Resources::Loaded()) return;
  DrawContentArt(Resources::Atlas());
  DrawColourPuzzleArt(Resources::Atlas());
  for (AudioClip& clip : SynthesiseContentSounds())
    if (!Resources::FindClip(clip.name)) Resources::AddClip(std::move(clip));
  for (AudioClip& clip : SynthesiseColourPuzzleSounds())
    if (!Resources::FindClip(clip.name)) Resources::AddClip(std::move(clip));
  Resources::Loaded() = true;
}
