// The stored state of the board being played: read from the entry's slot of this puzzle when
// the scene starts, and written back (with the library file) at start and after every release.
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/JigsawState.h"

class JigsawGameData : public Component {
 public:
  static JigsawGameData* Instance;
  // True when the entry had no usable stored state at scene start; it stays true for the visit.
  bool isNew = true;
  jigsaw::StateRecord state;

  // Reads the entry's stored state; a state that describes no board of this catalogue is
  // logged and the board starts afresh.
  void Initialize(const std::vector<std::vector<Int2>>& catalogue);
  // Gathers the board and stores it; false when the library file could not be written.
  bool SaveData();
  void SaveTetris();
  void OnDestroy() override;
};
