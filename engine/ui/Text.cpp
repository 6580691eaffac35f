// Text layout: markup to styled characters, characters to glyphs, glyphs to lines, lines to
// quads. Everything works in whole screen pixels from a pixel-aligned origin, so glyphs land
// on pixel boundaries and look sharp.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextModifier.h"
#include "engine/ui/Utf8.h"

namespace UI {

namespace {

// Glyphs are rasterised per pixel size; markup from outside must not ask for absurd ones.
constexpr int kMaxPixelSize = 512;
// The slant of fake italics: x moves this much per pixel of height above the baseline.
constexpr float kItalicShear = 0.2f;

bool IsBreakingSpace(uint32_t c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}

bool IsZeroWidth(uint32_t c) {
  return c == 0x200B || c == 0x200C || c == 0x200D || c == RichTextParser::kEscapeMark ||
         c == 0xFEFF;
}

// Ideographs, kana, hangul and full-width forms: a line may break between any two of them.
bool IsWide(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation that must not begin a line.
bool IsNoLineStart(uint32_t c) {
  switch (c) {
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF01:
    case 0xFF1F:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF09:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x300B:
    case 0x2019:
    case 0x201D:
      return true;
    default:
      return false;
  }
}

// Opening punctuation that must not end a line: it goes down with the character it opens.
bool IsNoLineEnd(uint32_t c) {
  switch (c) {
    case 0x300C:  // 「
    case 0x300E:  // 『
    case 0x3010:  // 【
    case 0x300A:  // 《
    case 0xFF08:  // （
    case 0x2018:  // ‘
    case 0x201C:  // “
      return true;
    default:
      return false;
  }
}

bool IsInvisible(uint32_t c) {
  return c == '\n' || IsBreakingSpace(c) || IsZeroWidth(c);
}

int PixelSize(float units, float canvasScale) {
  const int px = static_cast<int>(std::lround(units * canvasScale));
  return std::clamp(px, 1, kMaxPixelSize);
}

}  // namespace

Text::Text() {
  color = Rgba(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);
}

DrawContext Text::ContextNow() const {
  float sf = 1.0f;
  const RectLayout l = RectTransform::LayoutOf(gameObject(), sf);
  DrawContext ctx;
  ctx.rect = Rect(l.rect.x * sf, l.rect.y * sf, l.rect.width * sf, l.rect.height * sf);
  const RectTransform* rt = rectTransform();
  ctx.pivot = ctx.rect.min() + ctx.rect.size() * (rt ? rt->pivot : Float2(0.5f));
  ctx.pixelScale = l.scale * sf;
  ctx.canvasScale = sf;
  return ctx;
}

Float2 Text::UnscaledOrigin(const DrawContext& ctx, Float2& size) const {
  // Local scale stretches the finished geometry about the pivot, so a pulsing button does not
  // rasterise its label at every size it passes through.
  Float2 scale = ctx.pixelScale / ctx.canvasScale;
  scale = glm::max(glm::abs(scale), Float2(1e-4f));
  size = ctx.rect.size() / scale;
  const Float2 lo = ctx.pivot - (ctx.pivot - ctx.rect.min()) / scale;
  const float top = Screen::height - (lo.y + size.y);
  return Float2(std::round(lo.x), std::round(top));
}

bool Text::NeedsBuild(const DrawContext& ctx) const {
  if (dirty_ || text != builtText_ || font != builtFont_ || fontSize != builtFontSize_ ||
      drawColor() != builtColor_ || alignment != builtAlignment_ ||
      lineSpacing != builtLineSpacing_ || horizontalOverflow != builtWrap_ ||
      richText != builtRich_ || ctx.canvasScale != builtCanvasScale_ ||
      GlyphCache::Get().generation() != builtGeneration_)
    return true;
  Float2 size;
  UnscaledOrigin(ctx, size);
  return size != builtSize_;
}

void Text::Shape(float canvasScale) {
  TextStyle base;
  base.color = color;
  base.size = static_cast<float>(fontSize);
  parser_.Parse(text, richText, base, chars_);
  items_.clear();
  GlyphCache& cache = GlyphCache::Get();
  for (const StyledChar& ch : chars_) {
    const uint32_t cp = ch.codepoint;
    if (cp == '\r') continue;
    Item it{ch, GlyphInfo{}, 0.0f, 0.0f, PixelSize(ch.style.size, canvasScale)};
    if (cp != '\n' && !IsZeroWidth(cp)) {
      // A face without the character falls back inside the cache; a character no face has
      // shows as the replacement mark rather than vanishing.
      GlyphInfo g = cache.Glyph(font, it.pixelSize, cp == '\t' ? ' ' : cp);
      if (!g.valid) g = cache.Glyph(font, it.pixelSize, Utf8::kReplacement);
      if (!g.valid) g = cache.Glyph(font, it.pixelSize, '?');
      it.glyph = g;
      it.advance = g.valid ? static_cast<float>(g.advance) : 0.0f;
      if (ch.style.bold && g.valid) {
        it.bold = std::max(1.0f, std::round(it.pixelSize / 20.0f));
        it.advance += it.bold;
      }
    }
    items_.push_back(it);
  }
}

void Text::BreakLines(bool wrap, float maxWidth, float canvasScale,
                      std::vector<RawLine>& out) const {
  out.clear();
  const int n = static_cast<int>(items_.size());
  // An empty line still has a height: the label's own size.
  const int basePx = PixelSize(static_cast<float>(fontSize), canvasScale);
  int lineStart = 0;
  auto measure = [&](int start, int end) {
    RawLine line{start, end - start, 0.0f, 0};
    int visibleEnd = end;
    while (visibleEnd > start && IsInvisible(items_[visibleEnd - 1].ch.codepoint))
      --visibleEnd;
    for (int i = start; i < end; ++i) {
      if (i < visibleEnd) line.width += items_[i].advance;
      line.pixelSize = std::max(line.pixelSize, items_[i].pixelSize);
    }
    if (line.pixelSize == 0) line.pixelSize = basePx;
    return line;
  };
  auto finish = [&](int end) { out.push_back(measure(lineStart, end)); };
  float x = 0.0f;
  int breakAt = -1;
  for (int i = 0; i < n; ++i) {
    const uint32_t cp = items_[i].ch.codepoint;
    if (cp == '\n') {
      finish(i + 1);
      lineStart = i + 1;
      x = 0.0f;
      breakAt = -1;
      continue;
    }
    if (i > lineStart && !IsBreakingSpace(cp)) {
      const uint32_t prev = items_[i - 1].ch.codepoint;
      if (IsBreakingSpace(prev) ||
          ((IsWide(prev) || IsWide(cp)) && !IsNoLineStart(cp) && !IsNoLineEnd(prev)))
        breakAt = i;
    }
    // Spaces may hang past the edge; anything else that does not fit starts a new line at the
    // last break opportunity, or right here when the word is wider than the whole line.
    if (wrap && i > lineStart && !IsBreakingSpace(cp) && x + items_[i].advance > maxWidth + 0.01f) {
      const int cut = breakAt > lineStart ? breakAt : i;
      finish(cut);
      lineStart = cut;
      x = 0.0f;
      for (int k = cut; k < i; ++k)
        x += items_[k].advance;
      breakAt = -1;
    }
    x += items_[i].advance;
  }
  finish(n);

  // No wrapped paragraph ends in a line of one lone character ("…才能打" over "开。"): the
  // line before gives up its last character (two, when that would leave punctuation at the
  // start), as long as it keeps two of its own and only wide characters move.
  if (!wrap) return;
  for (size_t k = 1; k < out.size(); ++k) {
    RawLine& last = out[k];
    RawLine& before = out[k - 1];
    const bool endsParagraph =
        k + 1 == out.size() || items_[last.first + last.count - 1].ch.codepoint == '\n';
    if (!endsParagraph || items_[before.first + before.count - 1].ch.codepoint == '\n') continue;
    int letters = 0;
    for (int i = last.first; i < last.first + last.count; ++i) {
      const uint32_t cp = items_[i].ch.codepoint;
      if (!IsInvisible(cp) && !IsNoLineStart(cp)) ++letters;
    }
    if (letters != 1 || !IsWide(items_[last.first].ch.codepoint)) continue;
    int move = 1;
    if (IsNoLineStart(items_[before.first + before.count - 1].ch.codepoint)) move = 2;
    // Opening punctuation left at the end goes down too.
    if (before.count > move &&
        IsNoLineEnd(items_[before.first + before.count - move - 1].ch.codepoint))
      ++move;
    if (before.count - move < 2) continue;
    bool wide = true;
    for (int i = before.first + before.count - move; i < before.first + before.count; ++i)
      wide = wide && IsWide(items_[i].ch.codepoint);
    if (!wide) continue;
    const int split = before.first + before.count - move;
    const RawLine shorter = measure(before.first, split);
    const RawLine longer = measure(split, last.first + last.count);
    if (longer.width > maxWidth + 0.01f) continue;
    before = shorter;
    last = longer;
  }
}

float Text::BlockHeight(const std::vector<RawLine>& lines) const {
  float baseline = 0.0f, descent = 0.0f;
  for (size_t k = 0; k < lines.size(); ++k) {
    const FontMetrics m = GlyphCache::Get().Metrics(font, lines[k].pixelSize);
    baseline += k == 0 ? m.ascent : std::round(m.lineSkip * lineSpacing);
    descent = static_cast<float>(m.descent);
  }
  return baseline + descent;
}

void Text::Build(const DrawContext& ctx) {
  GlyphCache& cache = GlyphCache::Get();
  // Taken before shaping: if the cache starts over while this label asks for its glyphs, the
  // numbers differ and the label builds again next frame with fresh atlas places.
  const int generation = cache.generation();
  Shape(ctx.canvasScale);
  Float2 size;
  const Float2 origin = UnscaledOrigin(ctx, size);
  BreakLines(horizontalOverflow == HorizontalWrapMode::Wrap, size.x, ctx.canvasScale, rawLines_);

  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const float block = BlockHeight(rawLines_);
  const float alignY = row == 0   ? 0.0f
                       : row == 1 ? std::round((size.y - block) * 0.5f)
                                  : std::round(size.y - block);
  const Rgba tint = this->tint();

  verts_.clear();
  quadBold_.clear();
  glyphs_.clear();
  lines_.clear();
  float baseline = 0.0f;
  for (size_t k = 0; k < rawLines_.size(); ++k) {
    const RawLine& raw = rawLines_[k];
    const FontMetrics m = cache.Metrics(font, raw.pixelSize);
    baseline += k == 0 ? m.ascent : std::round(m.lineSkip * lineSpacing);
    const float alignX = column == 0   ? 0.0f
                         : column == 1 ? std::round((size.x - raw.width) * 0.5f)
                                       : std::round(size.x - raw.width);
    Line line{raw.first,
              raw.count,
              quadCount(),
              0,
              origin.x + alignX,
              origin.y + alignY + baseline,
              static_cast<float>(m.ascent),
              static_cast<float>(m.descent),
              raw.width};
    float pen = line.left;
    for (int i = raw.first; i < raw.first + raw.count; ++i) {
      const Item& it = items_[i];
      Glyph g{it.ch.codepoint, it.ch.charIndex, static_cast<int>(k), pen, it.advance, -1};
      const GlyphInfo& gi = it.glyph;
      if (gi.valid && gi.width > 0 && gi.height > 0 && !IsInvisible(it.ch.codepoint)) {
        const float x0 = pen + gi.bearingX, y0 = line.baseline - gi.bearingY;
        const float x1 = x0 + gi.width, y1 = y0 + gi.height;
        const float shear = it.ch.style.italic ? kItalicShear : 0.0f;
        const float topShift = (line.baseline - y0) * shear,
                    bottomShift = (line.baseline - y1) * shear;
        const Rgba c = it.ch.style.color * tint;
        const uint8_t r = ColorByte(c.r), gr = ColorByte(c.g), b = ColorByte(c.b),
                      a = ColorByte(c.a);
        verts_.push_back(Vertex{Float2(x0 + topShift, y0), r, gr, b, a, gi.uv0});
        verts_.push_back(
            Vertex{Float2(x1 + topShift, y0), r, gr, b, a, Float2(gi.uv1.x, gi.uv0.y)});
        verts_.push_back(Vertex{Float2(x1 + bottomShift, y1), r, gr, b, a, gi.uv1});
        verts_.push_back(
            Vertex{Float2(x0 + bottomShift, y1), r, gr, b, a, Float2(gi.uv0.x, gi.uv1.y)});
        quadBold_.push_back(it.bold);
        g.quad = line.quadCount++ + line.firstQuad;
      }
      pen += it.advance;
      glyphs_.push_back(g);
    }
    lines_.push_back(line);
  }

  // Kinds of label and modifiers work in canvas units and read the scale of this build.
  builtCanvasScale_ = ctx.canvasScale;
  OnGeometryBuilt(verts_);
  for (const auto& c : gameObject().components())
    if (auto* m = dynamic_cast<TextModifier*>(c.get()); m && m->isActiveAndEnabled())
      m->ModifyMesh(verts_);

  dirty_ = false;
  builtText_ = text;
  builtFont_ = font;
  builtFontSize_ = fontSize;
  builtColor_ = drawColor();
  builtAlignment_ = alignment;
  builtLineSpacing_ = lineSpacing;
  builtWrap_ = horizontalOverflow;
  builtRich_ = richText;
  builtSize_ = size;
  builtCanvasScale_ = ctx.canvasScale;
  builtGeneration_ = generation;
  builtOrigin_ = origin;
  lastOffset_ = Float2(0.0f);
}

void Text::UpdateGeometry() {
  const DrawContext ctx = ContextNow();
  if (NeedsBuild(ctx)) Build(ctx);
}

float Text::preferredWidth() {
  float sf = 1.0f;
  RectTransform::LayoutOf(gameObject(), sf);
  Shape(sf);
  BreakLines(false, std::numeric_limits<float>::max(), sf, rawLines_);
  float widest = 0.0f;
  for (const RawLine& l : rawLines_)
    widest = std::max(widest, l.width);
  return widest / sf;
}

float Text::preferredHeight() {
  const DrawContext ctx = ContextNow();
  Float2 size;
  UnscaledOrigin(ctx, size);
  Shape(ctx.canvasScale);
  BreakLines(horizontalOverflow == HorizontalWrapMode::Wrap, size.x, ctx.canvasScale, rawLines_);
  return BlockHeight(rawLines_) / ctx.canvasScale;
}

void Text::CaretPosition(int charIndex, Float2& top, Float2& bottom) const {
  top = bottom = Float2(0.0f);
  if (lines_.empty()) return;
  const Line* line = &lines_[0];
  float x = line->left;
  bool found = false;
  for (const Glyph& g : glyphs_) {
    if (g.charIndex >= charIndex) {
      line = &lines_[g.line];
      x = g.x;
      found = true;
      break;
    }
  }
  if (!found && !glyphs_.empty()) {
    const Glyph& last = glyphs_.back();
    if (last.codepoint == '\n') {
      line = &lines_[std::min<size_t>(last.line + 1, lines_.size() - 1)];
      x = line->left;
    } else {
      line = &lines_[last.line];
      x = last.x + last.advance;
    }
  }
  top = Float2(x, line->baseline - line->ascent) + lastOffset_;
  bottom = Float2(x, line->baseline + line->descent) + lastOffset_;
}

void Text::Populate(RenderList& out, const DrawContext& ctx) {
  if (NeedsBuild(ctx)) Build(ctx);
  Float2 size;
  lastOffset_ = UnscaledOrigin(ctx, size) - builtOrigin_;
  if (builtColor_.a <= 0.0f) return;
  Float2 scale = ctx.pixelScale / ctx.canvasScale;
  const bool scaled = scale != Float2(1.0f);
  const Float2 pivot(ctx.pivot.x, Screen::height - ctx.pivot.y);
  const size_t quads = verts_.size() / 4;
  Vertex q[4];
  for (size_t i = 0; i < quads; ++i) {
    for (int k = 0; k < 4; ++k) {
      q[k] = verts_[i * 4 + k];
      q[k].position += lastOffset_;
      if (scaled) q[k].position = pivot + (q[k].position - pivot) * scale;
    }
    EmitQuad(out, q, ctx);
    // Fake bold: the same glyph again, a stroke's width to the right.
    if (i < quadBold_.size() && quadBold_[i] > 0.0f) {
      for (Vertex& v : q)
        v.position.x += quadBold_[i] * scale.x;
      EmitQuad(out, q, ctx);
    }
  }
}

}  // namespace UI
