// A text label that spreads its letters by an extra spacing. Every character of the label's
// text counts, markup and line breaks included: character j of a line of n moves right by
// spacing x j, less the alignment's share of spacing x (n - 1), so left-aligned lines grow to
// the right, centred ones on both sides and right-aligned ones to the left.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ui/Text.h"

class SpacedText : public UI::Text {
 public:
  float characterSpacing = 0.0f;  // canvas units per character

  // For each laid-out line, the stream index (six per character) of each of its characters.
  std::vector<std::vector<int>> GetLinesVertexStartIndexes() const;
  // 0 for the left anchors, 0.5 for the centred ones, 1 for the right ones.
  float GetAlignmentFactor() const;
  // Moves the stream vertex `index` by `offset`.
  static void AddVertexOffset(std::vector<Float3>& vertices, int index, Float3 offset);

  float preferredWidth() override;

 protected:
  void OnGeometryBuilt(std::vector<Vertex>& verts) override;
};
