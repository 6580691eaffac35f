#include "engine/Resources.h"

#include <cassert>

namespace {
std::vector<std::unique_ptr<AudioClip>>& Clips() {
  static std::vector<std::unique_ptr<AudioClip>> clips;
  return clips;
}
}  // namespace

SpriteAtlas& Resources::Atlas() {
  static SpriteAtlas atlas(2048);
  return atlas;
}

AudioClip& Resources::AddClip(AudioClip clip) {
  assert(!FindClip(clip.name) && "Resources::AddClip: clip names must be unique");
  Clips().push_back(std::make_unique<AudioClip>(std::move(clip)));
  return *Clips().back();
}

const AudioClip* Resources::FindClip(std::string_view name) {
  for (const auto& c : Clips())
    if (c->name == name) return c.get();
  return nullptr;
}

const AudioClip& Resources::GetClip(std::string_view name) {
  const AudioClip* c = FindClip(name);
  assert(c && "Resources::GetClip: no clip of that name; content/ must synthesise it");
  return *c;
}

bool& Resources::Loaded() {
  static bool loaded = false;
  return loaded;
}
