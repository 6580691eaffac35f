// Refreshes the shared palette table from the editor's palettes when the editor starts, so the
// library and the puzzles colour pictures exactly as the editor shows them.
#pragma once

#include "core/Records.h"
#include "engine/GameObject.h"

class SaveColors : public Component {
 public:
  ColorsData* data = nullptr;

  void Start() override { Save(); }
  void Save();
};
