// The drawing bank's list: one line per saved drawing, newest first, each with its name and a
// small picture. Only the lines in view exist: a small pool follows the scroll position
// (UI::RecycledList on the same object), each line showing the drawing at its place.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "scenes/PreviewCache.h"

namespace UI {
class RecycledList;
}

class BankList : public Component {
 public:
  // The line template: an image carrying a BankLine, with a text label among its children
  // (and, in our scenes, a PicturePreview).
  Prefab drawLine;
  // Looks for the lines' images, one picked at random per line.
  std::vector<const Sprite*> sprites;
  // Shown instead of the list while the bank holds no drawing.
  GameObject* emptyHint = nullptr;

  void Start() override;

 private:
  void Bind(GameObject& line, int position);

  UI::RecycledList* recycled_ = nullptr;
  std::vector<int> looks_;  // by drawing
  PreviewCache pictures_;
  std::string nameScratch_;
};
