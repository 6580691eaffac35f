/*
 * Shifts the quads of a finished text mesh sideways to spread its letters. It strips the markup to
 * count the visible characters of each line, then walks the label's glyph list in step with those
 * counts. The two must agree character for character, or the later lines would get wrong offsets.
 */
#include "scenes/LetterSpacing.h"

#include <regex>
#include <string>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

void LetterSpacing::ModifyMesh(std::vector<Vertex>& verts) {
  if (!isActiveAndEnabled() || verts.empty()) return;
  UI::Text* label = text();
  if (!label) {
    Log::Error("Missing Text component");
    return;
  }
  HorizontalAlignment align = HorizontalAlignment::Left;
  switch (label->alignment) {
    case UI::TextAnchor::UpperCenter:
    case UI::TextAnchor::MiddleCenter:
    case UI::TextAnchor::LowerCenter:
      align = HorizontalAlignment::Center;
      break;
    case UI::TextAnchor::UpperRight:
    case UI::TextAnchor::MiddleRight:
    case UI::TextAnchor::LowerRight:
      align = HorizontalAlignment::Right;
      break;
    default:
      break;
  }

  // The characters a reader sees, split at line breaks. This runs only when the label
  // rebuilds, never per frame.
  static const std::regex tags(m_RichTextRegexPatterns);
  // Only the counts come from this copy; the label's own text keeps its markup.
  const std::string plain = std::regex_replace(label->text, tags, "");
  std::vector<int> lengths(1, 0);
  size_t at = 0;
  while (at < plain.size()) {
    const uint32_t cp = UI::Utf8::Decode(plain, at);
    if (cp == '\n')
      lengths.push_back(0);
    else
      ++lengths.back();
  }

  // The stream's characters are the label's laid-out characters in order, without markup;
  // the ones it drew have a quad.
  const auto& glyphs = label->glyphs();
  const int streamVertices = static_cast<int>(glyphs.size()) * 6;
  const float spacing = Spacing * label->pixelsPerUnit();
  int start = 0;
  for (size_t k = 0; k < lengths.size(); ++k) {
    const int len = lengths[k];
    const bool last = k + 1 == lengths.size();
    // A line break takes a place in the glyph list too, so each line but the last covers one more.
    // For "ab\nc" the lengths are 2 and 1: the first line covers vertices 0 to 17, the second
    // starts at 18.
    const Line line(start, last ? len : len + 1);
    for (int v = line.StartVertexIndex(); v <= line.EndVertexIndex(); v += 6) {
      if (v >= streamVertices) break;
      const float q = static_cast<float>((v - line.StartVertexIndex()) / 6);
      const float L = static_cast<float>(len);
      // For two centred letters the offsets are -0.5 and +0.5 times the spacing, so the line's
      // middle stays put.
      float dx = spacing * q;
      if (align == HorizontalAlignment::Center)
        dx = spacing * (q - (L - 1.0f) * 0.5f);
      else if (align == HorizontalAlignment::Right)
        dx = spacing * (q - (L - 1.0f));
      const int quad = glyphs[v / 6].quad;
      // A character without a quad is not moved, but it still counts in q.
      if (quad < 0) continue;
      for (int c = 0; c < 4; ++c)
        verts[quad * 4 + c].position.x += dx;
    }
    start = line.EndVertexIndex() + 1;
  }
}
