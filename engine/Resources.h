// What the game ships with, reachable by name: the sprite atlas and the audio clips. content/
// fills it once at start-up; scenes look things up by name while they are built.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

class Resources {
 public:
  static SpriteAtlas& Atlas();
  static const Sprite& GetSprite(std::string_view name) { return Atlas().Get(name); }
  static const Sprite* FindSprite(std::string_view name) { return Atlas().Find(name); }

  static AudioClip& AddClip(AudioClip clip);
  static const AudioClip* FindClip(std::string_view name);
  static const AudioClip& GetClip(std::string_view name);

  // True once content/ has filled the atlas and the clips (it does so at most once per run).
  static bool& Loaded();
};
