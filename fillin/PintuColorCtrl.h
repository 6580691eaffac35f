// The colours of the fill-in board: the entry's picture read from its key, the same picture
// dimmed by `raw` as the board shows it, and the tints that tell a piece's state.
#pragma once

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class PintuColorCtrl : public Component {
 public:
  static PintuColorCtrl* Instance;

  Rgba defaultColor{1.0f};
  Rgba pintuStart{1.0f};   // a piece in play that cannot drop here, and unplaced pieces
  Rgba pintuCan{1.0f};     // the piece in play where it can drop
  Rgba pintuInsert{1.0f};  // a placed piece
  Rgba pintuSawp{1.0f};    // a placed piece that the piece in play would squeeze out
  std::array<Rgba, 256> olds{};
  std::array<bool, 256> isDefault{};
  std::array<Rgba, 256> raws{};
  Rgba raw{0.5372549f, 0.5647059f, 0.6156863f, 1.0f};

  // Reads the entry's picture. Returns "no", or the message for the player when the entry's key
  // no longer decodes or names a palette this game does not have; the tables are then left
  // blank and no board may be built from them.
  std::string Init();
  Rgba GetRawColor(int x, int y) const { return raws[x * 16 + y]; }
  bool IsBlank(int x, int y) const { return isDefault[x * 16 + y]; }
  Rgba GetRawColor(Rgba c) const { return c * raw; }

  void OnDestroy() override;
};
