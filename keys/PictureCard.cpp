// Drawing a picture card: paper, the picture, its name, and the QR code.
#include "keys/PictureCard.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyLink.h"
#include "keys/KeyManager.h"

#if __has_include(<qrcodegen.hpp>)
#include <qrcodegen.hpp>
#define TESSERA_CARD_QR 1
#else
#define TESSERA_CARD_QR 0
#endif

// The font rasteriser is compiled static here, so that no other library's copy can clash.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wconversion"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace card {

namespace {

// Colours as bytes, so the card is the same file wherever it is made.
struct Rgb8 {
  uint8_t r, g, b;
};
constexpr Rgb8 kPaper{250, 246, 238};
// Empty cells show as a faint checker, so that "empty" reads as empty and not as paper.
constexpr Rgb8 kEmptyLight{244, 238, 228};
constexpr Rgb8 kEmptyDark{234, 227, 215};
constexpr Rgb8 kInk{42, 34, 56};
constexpr Rgb8 kInkSoft{120, 110, 130};
// The code itself is black on white, whatever the paper: every scanner reads that best.
constexpr Rgb8 kQrLight{255, 255, 255};
constexpr Rgb8 kQrDark{0, 0, 0};
constexpr int kQuietModules = 4;
constexpr int kGap = 28;

constexpr std::string_view kCaptionLink = "扫一扫，把这幅画加入拼图库";
constexpr std::string_view kCaptionKey = "扫一扫得到密匙，粘贴到拼图库";

std::string& FontPath() {
  static std::string path;
  return path;
}

// The face's bytes, read once per path.
const std::string& FontBytes() {
  static std::string loadedPath;
  static std::string bytes;
  if (loadedPath != FontPath()) {
    loadedPath = FontPath();
    std::ifstream in(loadedPath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return bytes;
}

void Put(Image& img, int x, int y, Rgb8 c) {
  if (!img.Contains(x, y)) return;
  uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = 255;
}

void Rect(Image& img, int x0, int y0, int w, int h, Rgb8 c) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      Put(img, x, y, c);
}

// Ink over what is there, by the glyph's coverage, in whole-number steps.
void Cover(Image& img, int x, int y, Rgb8 ink, uint8_t coverage) {
  if (!img.Contains(x, y) || coverage == 0) return;
  uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  const auto mix = [coverage](uint8_t under, uint8_t over) {
    return static_cast<uint8_t>((under * (255 - coverage) + over * coverage + 127) / 255);
  };
  p[0] = mix(p[0], ink.r);
  p[1] = mix(p[1], ink.g);
  p[2] = mix(p[2], ink.b);
}

uint8_t Channel(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// One line of text, centred on `centreX` with its top at `top`, shrunk until it fits
// `maxWidth`; it stops with "…" when even the smallest size is too wide.
class Writer {
 public:
  bool Ready(const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    return offset >= 0 && stbtt_InitFont(&font_, data, offset) != 0;
  }

  void Line(Image& img, std::string_view text, int pixels, int top, int maxWidth, Rgb8 ink) {
    std::vector<uint32_t> points;
    for (size_t pos = 0; pos < text.size();)
      points.push_back(UI::Utf8::Decode(text, pos));
    const int smallest = pixels * 6 / 10;
    int size = pixels;
    while (size > smallest && Width(points, size) > maxWidth)
      --size;
    if (Width(points, size) > maxWidth) {
      while (!points.empty() && Width(points, size) + Width({0x2026}, size) > maxWidth)
        points.pop_back();
      points.push_back(0x2026);
    }
    const float scale = stbtt_ScaleForPixelHeight(&font_, static_cast<float>(size));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font_, &ascent, &descent, &lineGap);
    const int baseline = top + static_cast<int>(std::lround(ascent * scale));
    float x = static_cast<float>(img.width - Width(points, size)) / 2.0f;
    for (size_t i = 0; i < points.size(); ++i) {
      const int cp = static_cast<int>(points[i]);
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&font_, cp, &advance, &bearing);
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      stbtt_GetCodepointBitmapBox(&font_, cp, scale, scale, &x0, &y0, &x1, &y1);
      const int w = x1 - x0, h = y1 - y0;
      if (w > 0 && h > 0) {
        glyph_.assign(static_cast<size_t>(w) * h, 0);
        stbtt_MakeCodepointBitmap(&font_, glyph_.data(), w, h, w, scale, scale, cp);
        const int left = static_cast<int>(std::floor(x)) + x0;
        for (int gy = 0; gy < h; ++gy)
          for (int gx = 0; gx < w; ++gx)
            Cover(img, left + gx, baseline + y0 + gy, ink,
                  glyph_[static_cast<size_t>(gy) * w + gx]);
      }
      x += advance * scale;
      if (i + 1 < points.size()) {
        x += stbtt_GetCodepointKernAdvance(&font_, cp, static_cast<int>(points[i + 1])) * scale;
      }
    }
  }

  int LineHeight(int pixels) {
    const float scale = stbtt_ScaleForPixelHeight(&font_, static_cast<float>(pixels));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font_, &ascent, &descent, &lineGap);
    return static_cast<int>(std::lround((ascent - descent) * scale));
  }

 private:
  int Width(const std::vector<uint32_t>& points, int pixels) {
    const float scale = stbtt_ScaleForPixelHeight(&font_, static_cast<float>(pixels));
    float x = 0;
    for (size_t i = 0; i < points.size(); ++i) {
      int advance = 0, bearing = 0;
      stbtt_GetCodepointHMetrics(&font_, static_cast<int>(points[i]), &advance, &bearing);
      x += advance * scale;
      if (i + 1 < points.size()) {
        x += stbtt_GetCodepointKernAdvance(&font_, static_cast<int>(points[i]),
                                           static_cast<int>(points[i + 1])) *
             scale;
      }
    }
    return static_cast<int>(std::ceil(x));
  }

  stbtt_fontinfo font_{};
  std::vector<unsigned char> glyph_;
};

// The QR code's modules, row by row, dark as true.
struct Code {
  int version = 0;
  int size = 0;
  std::vector<bool> dark;
};

// Nothing when the text does not fit the largest code, or when this build has no encoder.
std::optional<Code> Encode(const std::string& text) {
  // The most bytes the largest code holds at this error correction (version 40, level M: 2334
  // data codewords, less the segment headers and the UTF-8 mark). Checked here rather than
  // left to the encoder's exception, which the browser build cannot catch.
  constexpr size_t kMostBytes = 2330;
  if (text.size() > kMostBytes) {
    Log::Error("card: the text does not fit the largest QR code");
    return std::nullopt;
  }
#if TESSERA_CARD_QR
  using qrcodegen::QrCode;
  using qrcodegen::QrSegment;
  std::vector<QrSegment> segments;
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  // A key is UTF-8 text: the code says so (ECI 26), so scanners never guess another encoding.
  if (!ascii) segments.push_back(QrSegment::makeEci(26));
  segments.push_back(QrSegment::makeBytes(std::vector<uint8_t>(text.begin(), text.end())));
  try {
    const QrCode qr = QrCode::encodeSegments(segments, QrCode::Ecc::MEDIUM);
    Code code;
    code.version = qr.getVersion();
    code.size = qr.getSize();
    code.dark.resize(static_cast<size_t>(code.size) * code.size);
    for (int y = 0; y < code.size; ++y)
      for (int x = 0; x < code.size; ++x)
        code.dark[static_cast<size_t>(y) * code.size + x] = qr.getModule(x, y);
    return code;
  } catch (const std::length_error&) {
    Log::Error("card: the text does not fit the largest QR code");
    return std::nullopt;
  }
#else
  (void)text;
  Log::Error("card: this build has no QR encoder");
  return std::nullopt;
#endif
}

Card Refuse(std::string_view status) {
  Card c;
  c.status = std::string(status);
  return c;
}

}  // namespace

void SetFontFile(std::string path) {
  FontPath() = std::move(path);
}

const std::string& FontFile() {
  return FontPath();
}

Card Make(std::string_view key, std::string_view base, const ColorsData& palettes) {
  const DecodedKey decoded = KeyManager::Decode(key);
  if (decoded.status != KeyManager::noError || !decoded.map) return Refuse(decoded.status);
  if (decoded.colorIndex >= static_cast<int>(palettes.vessels.size())) {
    return Refuse("游戏版本低于对方");
  }
  const std::vector<Rgba>& colors =
      palettes.vessels[static_cast<size_t>(decoded.colorIndex)].colors;

  Card c;
  c.name = decoded.name;
  c.scanned = std::string(key);
  bool isLink = false;
  if (!base.empty()) {
    const LinkOutcome link = KeyLink::FromKey(key);
    if (link.ok()) {
      c.scanned = KeyLink::Address(base, link.text);
      isLink = true;
    }
  }

  const std::optional<Code> qr = Encode(c.scanned);
  if (!qr) return Refuse(TESSERA_CARD_QR ? kTooLong : kNoQr);
  Writer writer;
  if (!writer.Ready(FontBytes())) {
    Log::Error("card: cannot read the font " + FontPath());
    return Refuse(kNoFont);
  }
  c.qrVersion = qr->version;
  const int modules = qr->size + 2 * kQuietModules;
  const int modulePixels = std::max(kMinModulePixels, kQrBox / modules);
  const int qrPixels = modules * modulePixels;

  const int picture = 16 * kCellSize;
  const int nameTop = kMargin + picture + kGap;
  const int qrTop = nameTop + writer.LineHeight(kNamePixels) + kGap;
  const int captionTop = qrTop + qrPixels + kGap / 2;
  const int height = captionTop + writer.LineHeight(kCaptionPixels) + kMargin;
  const int width = std::max(kWidth, qrPixels + 2 * kMargin);

  c.image = Image(width, height);
  Rect(c.image, 0, 0, width, height, kPaper);
  const int left = (width - picture) / 2;
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      // Row 15 is the top of the picture.
      const int px = left + x * kCellSize;
      const int py = kMargin + (15 - y) * kCellSize;
      const int v = (*decoded.map)(x, y);
      if (v >= 0 && v < static_cast<int>(colors.size())) {
        const Rgba col = colors[static_cast<size_t>(v)];
        Rect(c.image, px, py, kCellSize, kCellSize,
             {Channel(col.r), Channel(col.g), Channel(col.b)});
      } else {
        Rect(c.image, px, py, kCellSize, kCellSize, (x + y) % 2 ? kEmptyLight : kEmptyDark);
      }
    }
  }
  writer.Line(c.image, c.name, kNamePixels, nameTop, width - 2 * kMargin, kInk);

  const int qrLeft = (width - qrPixels) / 2;
  Rect(c.image, qrLeft, qrTop, qrPixels, qrPixels, kQrLight);
  for (int my = 0; my < qr->size; ++my) {
    for (int mx = 0; mx < qr->size; ++mx) {
      if (!qr->dark[static_cast<size_t>(my) * qr->size + mx]) continue;
      Rect(c.image, qrLeft + (mx + kQuietModules) * modulePixels,
           qrTop + (my + kQuietModules) * modulePixels, modulePixels, modulePixels, kQrDark);
    }
  }
  writer.Line(c.image, isLink ? kCaptionLink : kCaptionKey, kCaptionPixels, captionTop,
              width - 2 * kMargin, kInkSoft);
  c.status = std::string(KeyManager::noError);
  return c;
}

}  // namespace card
