// The game's sounds, each synthesised; the names are in content/Content.h.
#pragma once

#include <vector>

#include "engine/AudioClip.h"

// Synthesises every clip of sfx::kAll: mono, 44.1 kHz, peak 0.6, silent at both ends.
std::vector<AudioClip> SynthesiseContentSounds();
