#include "scenes/SpacedText.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Utf8.h"

namespace {

// Six stream vertices per character, the quad's corners 0, 1, 2, 2, 3, 0.
constexpr int kCorner[6] = {0, 1, 2, 2, 3, 0};

}  // namespace

std::vector<std::vector<int>> SpacedText::GetLinesVertexStartIndexes() const {
  std::vector<std::vector<int>> out;
  const int total = static_cast<int>(UI::Utf8::CountCodePoints(text));
  const auto& ls = lines();
  const auto& gs = glyphs();
  for (size_t k = 0; k < ls.size(); ++k) {
    // The first line starts at the text's first character, markup before the first letter
    // included; every other line at its first laid-out character.
    const int first = k == 0 ? 0
                      : ls[k].firstGlyph < static_cast<int>(gs.size())
                          ? gs[ls[k].firstGlyph].charIndex
                          : total;
    int next = total;
    if (k + 1 < ls.size() && ls[k + 1].firstGlyph < static_cast<int>(gs.size()))
      next = gs[ls[k + 1].firstGlyph].charIndex;
    std::vector<int> line;
    for (int c = first; c < next; ++c)
      line.push_back(6 * c);
    out.push_back(std::move(line));
  }
  return out;
}

float SpacedText::GetAlignmentFactor() const {
  switch (alignment) {
    case UI::TextAnchor::UpperLeft:
    case UI::TextAnchor::MiddleLeft:
    case UI::TextAnchor::LowerLeft:
      return 0.0f;
    case UI::TextAnchor::UpperCenter:
    case UI::TextAnchor::MiddleCenter:
    case UI::TextAnchor::LowerCenter:
      return 0.5f;
    case UI::TextAnchor::UpperRight:
    case UI::TextAnchor::MiddleRight:
    case UI::TextAnchor::LowerRight:
      return 1.0f;
  }
  Log::Error("Invalid Convertions Here!");
  return 0.0f;
}

void SpacedText::AddVertexOffset(std::vector<Float3>& vertices, int index, Float3 offset) {
  if (index >= 0 && index < static_cast<int>(vertices.size())) vertices[index] += offset;
}

float SpacedText::preferredWidth() {
  const float base = Text::preferredWidth();
  size_t longest = 0;
  for (const auto& line : GetLinesVertexStartIndexes())
    longest = std::max(longest, line.size());
  return base + characterSpacing * (longest > 0 ? static_cast<float>(longest - 1) : 0.0f);
}

void SpacedText::OnGeometryBuilt(std::vector<Vertex>& verts) {
  if (characterSpacing == 0.0f) return;
  // The stream: six vertices for every character of the text; characters the label draws no
  // quad for (markup, spaces, line breaks) hold a point that nothing reads back.
  const int chars = static_cast<int>(UI::Utf8::CountCodePoints(text));
  std::vector<int> quadOf(chars, -1);
  for (const Glyph& g : glyphs())
    if (g.charIndex >= 0 && g.charIndex < chars) quadOf[g.charIndex] = g.quad;
  std::vector<Float3> stream(static_cast<size_t>(chars) * 6, Float3(0.0f));
  for (int c = 0; c < chars; ++c)
    if (quadOf[c] >= 0)
      for (int k = 0; k < 6; ++k)
        stream[c * 6 + k] = Float3(verts[quadOf[c] * 4 + kCorner[k]].position, 0.0f);

  const float spacing = characterSpacing * pixelsPerUnit();
  const float f = GetAlignmentFactor();
  for (const std::vector<int>& line : GetLinesVertexStartIndexes()) {
    const int n = static_cast<int>(line.size());
    for (int j = 0; j < n; ++j) {
      const Float3 offset(spacing * j - f * spacing * (n - 1), 0.0f, 0.0f);
      for (int k = 0; k < 6; ++k)
        AddVertexOffset(stream, line[j] + k, offset);
    }
  }
  // Back into the quads: stream positions 0, 1, 2 and 4 of a character are its four corners.
  for (int c = 0; c < chars; ++c) {
    if (quadOf[c] < 0) continue;
    Vertex* q = &verts[quadOf[c] * 4];
    q[0].position = Float2(stream[c * 6 + 0]);
    q[1].position = Float2(stream[c * 6 + 1]);
    q[2].position = Float2(stream[c * 6 + 2]);
    q[3].position = Float2(stream[c * 6 + 4]);
  }
}
