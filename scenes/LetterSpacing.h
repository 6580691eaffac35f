// Spreads the letters of the ordinary label on the same object by an extra spacing, counting
// only the characters a reader sees (markup tags are left out): character q of a line of L
// moves right by Spacing x q (left), Spacing x (q - (L - 1) / 2) (centre) or
// Spacing x (q - (L - 1)) (right), so a right-aligned line keeps its last letter in place.
#pragma once

#include "engine/ui/TextModifier.h"

class LetterSpacing : public UI::TextModifier {
 public:
  enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };

  // One line's range of stream vertices (six per character).
  class Line {
   public:
    Line(int startVertexIndex, int length)
        : _startVertexIndex(startVertexIndex),
          _endVertexIndex(startVertexIndex + 6 * length - 1),
          _vertexCount(6 * length) {}
    int StartVertexIndex() const { return _startVertexIndex; }
    int EndVertexIndex() const { return _endVertexIndex; }
    int VertexCount() const { return _vertexCount; }

   private:
    int _startVertexIndex, _endVertexIndex, _vertexCount;
  };

  float Spacing = 1.0f;  // canvas units per character
  static constexpr const char* m_RichTextRegexPatterns =
      "<b>|</b>|<i>|</i>|<size=.*?>|</size>|<Size=.*?>|</Size>|<color=.*?>|</color>|<Color=.*?>|"
      "</Color>|<material=.*?>|</material>";

  void ModifyMesh(std::vector<Vertex>& verts) override;
};
