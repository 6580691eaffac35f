// The colours of the fill-in board: the entry's picture read from its key, the same picture
// dimmed as the board shows it, and the tints that tell a piece's state.
#pragma once

#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "fillin/FillInRules.h"

struct ColorsData;

class BoardColours : public Component {
 public:
  Rgba blankCell{1.0f};  // an empty picture cell
  Rgba waiting{1.0f};    // a piece in play that cannot drop here, and unplaced pieces
  Rgba canDrop{1.0f};    // the piece in play where it can drop
  Rgba placed{1.0f};     // a placed piece
  Rgba squeezed{1.0f};   // a placed piece that the piece in play would squeeze out
  // Per cell (index x * 16 + y): the picture's colour, whether the picture cell is empty, and
  // the colour the board shows (the picture dimmed by `dim`).
  std::array<Rgba, 256> picture{};
  std::array<bool, 256> blank{};
  std::array<Rgba, 256> shown{};
  Rgba dim{0.5372549f, 0.5647059f, 0.6156863f, 1.0f};

  // Reads the entry's picture from its key. Returns "no", or the message for the player when the
  // key no longer decodes or names a palette this game does not have; the tables are then left
  // blank and no board may be built from them.
  std::string ReadPicture(const std::string& key, const ColorsData& palettes);
  Rgba Shown(int x, int y) const { return shown[x * 16 + y]; }
  bool IsBlank(int x, int y) const { return blank[x * 16 + y]; }

  // Whether cell (x, y), covered by a placed piece, shows another colour than its own: the
  // piece's cell keeps its home's colour wherever the piece stands, and blank counts as a colour
  // of its own. False for a cell no piece covers.
  bool ShowsWrongColour(const fillin::Board& board, int x, int y) const;
  // Whether every cell shows its own colour (a board with nothing placed over a wrong cell).
  bool PictureIsRight(const fillin::Board& board) const;
};
