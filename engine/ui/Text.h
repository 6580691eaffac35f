// A text label: UTF-8 text laid out in its rectangle with one of nine alignments, wrapped at
// word (or CJK character) boundaries, with optional markup (see RichText.h). Glyphs are drawn
// at the screen's pixel size, so text stays crisp at any canvas scale; the geometry is kept and
// rebuilt only when something it depends on changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"
#include "engine/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace UI {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
 public:
  std::string text;
  FontFace font = FontFace::Text;
  int fontSize = 14;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Multiplies the font's line distance.
  float lineSpacing = 1.0f;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  bool richText = true;

  Text();

  // Makes any text show literally on a label with richText on (names from other players).
  static std::string EscapeRichText(std::string_view text) { return RichTextParser::Escape(text); }
  static void EscapeRichText(std::string_view text, std::string& out) {
    RichTextParser::Escape(text, out);
  }

  // The size the text needs in canvas units: the widest line unwrapped, and the height when
  // wrapped at the current width.
  virtual float preferredWidth();
  virtual float preferredHeight();

  // Forces a rebuild at the next draw (modifiers call it when their settings change).
  void SetVerticesDirty() { dirty_ = true; }
  // Rebuilds now if anything changed, for the rectangle where the label stands now, so the
  // geometry can be read outside drawing.
  void UpdateGeometry();

  // One laid-out character, drawn or not (spaces, line breaks and zero-width marks have no
  // quad). x is the pen position in RenderList pixels at the last build.
  struct Glyph {
    uint32_t codepoint;
    int charIndex;  // code point index in `text`, markup included
    int line;
    float x;
    float advance;
    int quad;  // index of its quad in vertices() / 4, or -1
  };
  struct Line {
    int firstGlyph, glyphCount;
    int firstQuad, quadCount;
    float left;      // pen start, RenderList pixels
    float baseline;  // RenderList pixels
    float ascent, descent;
    float width;  // without trailing spaces
  };
  // The geometry of the last build, after modifiers: four vertices per quad.
  const std::vector<Vertex>& vertices() const { return verts_; }
  int quadCount() const { return static_cast<int>(verts_.size() / 4); }
  const std::vector<Glyph>& glyphs() const { return glyphs_; }
  const std::vector<Line>& lines() const { return lines_; }
  // Screen pixels per canvas unit of the last build.
  float pixelsPerUnit() const { return builtCanvasScale_; }
  // The caret before character `charIndex` where the label was last drawn: top and bottom
  // points in RenderList pixels.
  void CaretPosition(int charIndex, Float2& top, Float2& bottom) const;

  void Populate(RenderList& out, const DrawContext& ctx) override;

 protected:
  // Kinds of label that reshape their own geometry do it here, before the modifiers run.
  virtual void OnGeometryBuilt(std::vector<Vertex>& verts) {}

 private:
  struct Item {
    StyledChar ch;
    GlyphInfo glyph;
    float advance;
    float bold;  // extra pixels of a fake bold stroke, 0 when not bold
    int pixelSize;
  };
  struct RawLine {
    int first, count;
    float width;
    int pixelSize;
  };
  DrawContext ContextNow() const;
  bool NeedsBuild(const DrawContext& ctx) const;
  void Build(const DrawContext& ctx);
  void Shape(float canvasScale);
  void BreakLines(bool wrap, float maxWidth, float canvasScale, std::vector<RawLine>& out) const;
  float BlockHeight(const std::vector<RawLine>& lines) const;
  Float2 UnscaledOrigin(const DrawContext& ctx, Float2& size) const;

  RichTextParser parser_;
  std::vector<StyledChar> chars_;
  std::vector<Item> items_;
  std::vector<RawLine> rawLines_;
  std::vector<Vertex> verts_;
  std::vector<float> quadBold_;
  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;

  // What the geometry was built from.
  bool dirty_ = true;
  std::string builtText_;
  FontFace builtFont_ = FontFace::Text;
  int builtFontSize_ = 0;
  Rgba builtColor_{-1.0f};
  TextAnchor builtAlignment_ = TextAnchor::UpperLeft;
  float builtLineSpacing_ = 0.0f;
  HorizontalWrapMode builtWrap_ = HorizontalWrapMode::Wrap;
  bool builtRich_ = true;
  Float2 builtSize_{-1.0f};
  float builtCanvasScale_ = 0.0f;
  int builtGeneration_ = -1;
  Float2 builtOrigin_{0.0f};
  // Where the label was drawn last, relative to where it was built.
  Float2 lastOffset_{0.0f};
};

}  // namespace UI
