// The drawing bank's list: one line per saved drawing, newest first, each with its name and a
// small picture, built when the bank opens.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class DrawContentView : public Component {
 public:
  // The line template: an image carrying a GoDrawLine, with a text label among its children
  // (and, in our scenes, a PicturePreview).
  Prefab drawLine;
  // Looks for the lines' images, one picked at random per line.
  std::vector<const Sprite*> sprites;
  // Shown instead of the list while the bank holds no drawing.
  GameObject* emptyHint = nullptr;

  void Start() override;
};
