// The board of picture cells: each shows the neutral colour while inactive and the picture's
// colour, tinted by its cell's lightness and saturation, while active. A cell that a piece
// covers hangs under that piece and moves with it.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "jigsaw/JigsawRules.h"

class DepthSprite;

class BlockManager : public Component {
 public:
  static BlockManager* Instance;
  Prefab blockStart;  // one picture cell: an object with a DepthSprite
  Rgba defaultColor{0.5f, 0.5f, 0.5f, 1.0f};
  jigsaw::CellSet blockActivate{};
  Grid2<DepthSprite*> blocks{};
  GameObject* blockParent = nullptr;
  Grid2<Rgba> colors{};

  // Reads the entry's picture; false, with the message for the player in `tip`, when the key no
  // longer decodes or names a palette this game lacks.
  bool Initialize(std::string* tip);
  void Creat();
  void Colour(int x, int y);
  void UnColour(int x, int y);
  bool GetActivate(int x, int y) const { return blockActivate[jigsaw::CellIndex(x, y)]; }
  // Shows cell (x, y) from its activation and its values together, so a board looks the same
  // just played and restored.
  void Refresh(int x, int y);
  void OnDestroy() override;
};
