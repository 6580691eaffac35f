// The piece catalogue: the small shapes that both puzzles cut their pieces from, in a fixed
// order. A shape is known by its index, and stored boards refer to shapes by that index, so the
// catalogue only ever grows at its end (content/pieces.json, embedded by the build).
//
// How to use it:
//
//   const PieceCatalogue& bag = PieceCatalogue::BuiltIn();
//   for (size_t k = 0; k < bag.shapes.size(); ++k) {
//     const PieceShape& shape = bag.shapes[k];
//     for (Int2 p : shape.points) { ... }          // cells as offsets from the anchor cell,
//                                                  // x to the right, y upward, each in -2..2
//     sprite.sprite = &shape.Picture();            // its outline, centred on the anchor cell,
//   }                                              // one world unit per cell, white to tint
//
// The catalogue always holds at least one shape, and every shape at least one cell.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

struct Sprite;

// The 5 x 5 authoring grid of a shape: [i, j] is column i from the left and row j from the top;
// the anchor is the middle cell [2, 2].
using ShapeGrid = Grid2<bool, 5, 5>;

// One shape of the catalogue.
struct PieceShape {
  std::vector<Int2> points;
  // The atlas name of the shape's picture (content/ draws one per shape at start-up).
  std::string sprite;

  PieceShape() = default;
  PieceShape(std::vector<Int2> p, std::string s) : points(std::move(p)), sprite(std::move(s)) {}
  // The drawn picture; only valid once the game's content is loaded.
  const Sprite& Picture() const;
  bool operator==(const PieceShape&) const = default;
};

class PieceCatalogue {
 public:
  std::vector<PieceShape> shapes;

  // Adds a shape, or replaces the cells of the shape that already has this sprite (it keeps its
  // index). Logs "重复出现已更新" for a replacement, or "NO. " with the new count followed by one
  // line per offset for a new shape.
  void AddData(const ShapeGrid& shape, const std::string& sprite);

  // The catalogue as its data file holds it: one shape per line, in order.
  std::string ToFileText() const;
  // Reads a data file; false (and `error` says why, the catalogue untouched) when it is not a
  // usable catalogue: a shape without cells, a cell outside -2..2, a cell twice, two shapes with
  // one sprite, or no shape at all.
  bool FromFileText(const std::string& text, std::string* error);

  // The catalogue the game ships with, read once from the embedded data file.
  static const PieceCatalogue& BuiltIn();

  // The cells of an authoring grid as offsets: [i, j] gives (i - 2, 2 - j), i outer, j inner.
  static std::vector<Int2> Shape2Points(const ShapeGrid& shape);
};
