// The content cache's file. Layout, all numbers in this machine's byte order (a file from a
// machine of the other order fails the marker check and is drawn afresh):
//
//   "TSRCACHE" | format u32 | byte-order marker u32 | stamp length u32 | stamp
//   | record bytes u64 | pixel bytes u64 | hash u64 | records | pixels
//
// The records are the atlas's width and packing skyline and every sprite and clip; the pixels are
// the atlas's sprite rows as they lie in memory, last, so they are read straight into the atlas.
// The hash covers records and pixels.
#include "content/ContentCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/Storage.h"

namespace content_cache {
namespace {

#include "ContentStamp.inc"  // kSourceStamp: the hash of the sources and the flags

constexpr char kMagic[8] = {'T', 'S', 'R', 'C', 'A', 'C', 'H', 'E'};
constexpr uint32_t kFormat = 2;  // 2: the packing is a skyline, no longer one shelf
constexpr uint32_t kByteOrder = 0x01020304u;
// Bounds that no real content comes near; a record beyond them is damage.
constexpr uint32_t kMaxName = 256;
constexpr uint32_t kMaxCount = 100000;
constexpr uint32_t kMaxSamples = 44100u * 60u;

// A fast 64-bit hash over whole words in four independent lanes. Each step is a bijection of the
// lane for a given word, so any change to a single word always changes the result.
uint64_t Mix(uint64_t h, uint64_t w) {
  h = (h ^ w) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 31);
}

struct Hasher {
  uint64_t lane[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                      0x082EFA98EC4E6C89ull};
  uint64_t length = 0;

  void Add(const uint8_t* p, size_t n) {
    length += n;
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
      for (int k = 0; k < 4; ++k) {
        uint64_t w;
        std::memcpy(&w, p + i + 8 * k, 8);
        lane[k] = Mix(lane[k], w);
      }
    // The tail, a byte at a time (only the records' end and odd sizes get here).
    for (; i < n; ++i)
      lane[0] = Mix(lane[0], p[i] | 0x100ull);
  }
  uint64_t Finish() const {
    uint64_t h = Mix(length, lane[0]);
    for (int k = 1; k < 4; ++k)
      h = Mix(h, lane[k]);
    return h;
  }
};

class Writer {
 public:
  template <typename T>
  void Put(const T& v) {
    const auto* p = reinterpret_cast<const char*>(&v);
    bytes.append(p, sizeof(T));
  }
  void PutString(const std::string& s) {
    Put(static_cast<uint32_t>(s.size()));
    bytes.append(s);
  }
  std::string bytes;
};

class Reader {
 public:
  Reader(const std::string& bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}
  template <typename T>
  bool Get(T& v) {
    if (static_cast<size_t>(end_ - p_) < sizeof(T)) return false;
    std::memcpy(&v, p_, sizeof(T));
    p_ += sizeof(T);
    return true;
  }
  bool GetString(std::string& s, uint32_t max) {
    uint32_t n = 0;
    if (!Get(n) || n > max || static_cast<size_t>(end_ - p_) < n) return false;
    s.assign(p_, n);
    p_ += n;
    return true;
  }
  bool AtEnd() const { return p_ == end_; }

 private:
  const char* p_;
  const char* end_;
};

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool ReadExactly(std::FILE* f, void* into, size_t n) {
  return std::fread(into, 1, n, f) == n;
}

std::string Records(const SpriteAtlas& atlas, const std::vector<AudioClip>& clips) {
  Writer w;
  w.Put(static_cast<int32_t>(atlas.image().width));
  w.Put(static_cast<uint32_t>(atlas.skyline().size()));
  for (const SpriteAtlas::Span& span : atlas.skyline())
    for (int v : {span.x, span.y, span.width})
      w.Put(static_cast<int32_t>(v));
  w.Put(static_cast<uint32_t>(atlas.sprites().size()));
  for (const auto& s : atlas.sprites()) {
    w.PutString(s->name);
    for (int v : {s->x, s->y, s->w, s->h})
      w.Put(static_cast<int32_t>(v));
    for (float v : {s->pivot.x, s->pivot.y, s->pixelsPerUnit, s->border.x, s->border.y, s->border.z,
                    s->border.w, s->uv0.x, s->uv0.y, s->uv1.x, s->uv1.y})
      w.Put(v);
  }
  w.Put(static_cast<uint32_t>(clips.size()));
  for (const AudioClip& c : clips) {
    w.PutString(c.name);
    w.Put(static_cast<int32_t>(c.sampleRate));
    w.Put(static_cast<uint32_t>(c.samples.size()));
    w.bytes.append(reinterpret_cast<const char*>(c.samples.data()),
                   c.samples.size() * sizeof(float));
  }
  return w.bytes;
}

// Parses the records; false on anything out of bounds or left over.
bool ParseRecords(const std::string& bytes, int atlasWidth, std::vector<SpriteAtlas::Span>& skyline,
                  int& rows, std::vector<Sprite>& sprites, std::vector<AudioClip>& clips) {
  Reader r(bytes);
  int32_t width = 0;
  uint32_t count = 0;
  if (!r.Get(width) || !r.Get(count) || width != atlasWidth || count < 1 ||
      count > static_cast<uint32_t>(width))
    return false;
  // The spans cover the columns from 1 to the width, left to right, inside the sprite region.
  rows = 1;
  int next = 1;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t span[3];
    for (int32_t& v : span)
      if (!r.Get(v)) return false;
    if (span[0] != next || span[2] < 1 || span[2] > width - next || span[1] < 1 ||
        span[1] > SpriteAtlas::kGlyphRegionTop)
      return false;
    skyline.push_back({span[0], span[1], span[2]});
    rows = std::max(rows, static_cast<int>(span[1]));
    next += span[2];
  }
  if (next != width || !r.Get(count) || count > kMaxCount) return false;
  for (uint32_t i = 0; i < count; ++i) {
    Sprite s;
    int32_t rect[4];
    float f[11];
    if (!r.GetString(s.name, kMaxName)) return false;
    for (int32_t& v : rect)
      if (!r.Get(v)) return false;
    for (float& v : f)
      if (!r.Get(v)) return false;
    s.x = rect[0];
    s.y = rect[1];
    s.w = rect[2];
    s.h = rect[3];
    // Every sprite lies inside the rows the file brings, gutter included.
    if (s.x < 1 || s.y < 1 || s.w < 1 || s.h < 1 || s.x + s.w + 1 > width || s.y + s.h + 1 > rows)
      return false;
    s.pivot = Float2(f[0], f[1]);
    s.pixelsPerUnit = f[2];
    s.border = glm::vec4(f[3], f[4], f[5], f[6]);
    s.uv0 = Float2(f[7], f[8]);
    s.uv1 = Float2(f[9], f[10]);
    sprites.push_back(std::move(s));
  }
  if (!r.Get(count) || count > kMaxCount) return false;
  for (uint32_t i = 0; i < count; ++i) {
    AudioClip c;
    int32_t rate = 0;
    uint32_t n = 0;
    if (!r.GetString(c.name, kMaxName) || !r.Get(rate) || !r.Get(n) || rate <= 0 || n > kMaxSamples)
      return false;
    c.sampleRate = rate;
    c.samples.resize(n);
    for (float& v : c.samples)
      if (!r.Get(v)) return false;
    clips.push_back(std::move(c));
  }
  return r.AtEnd();
}

}  // namespace

const std::string& BuildStamp() {
  // The sources' hash comes from the build; the compiler's own version joins it here.
  static const std::string stamp = std::string(kSourceStamp) + " " + __VERSION__;
  return stamp;
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Restored:
      return "restored";
    case Outcome::Missing:
      return "missing";
    case Outcome::Stale:
      return "stale";
    case Outcome::Damaged:
      return "damaged";
  }
  return "?";
}

Outcome Restore(const std::string& path, SpriteAtlas& atlas, std::vector<AudioClip>& clips) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return Storage::Exists(path) ? Outcome::Damaged : Outcome::Missing;
  char magic[8];
  uint32_t format = 0, order = 0, stampLength = 0;
  if (!ReadExactly(f.get(), magic, sizeof magic) || !ReadExactly(f.get(), &format, 4) ||
      !ReadExactly(f.get(), &order, 4) || !ReadExactly(f.get(), &stampLength, 4))
    return Outcome::Damaged;
  if (std::memcmp(magic, kMagic, sizeof magic) != 0) return Outcome::Damaged;
  if (format != kFormat || order != kByteOrder) return Outcome::Stale;
  const std::string& expected = BuildStamp();
  if (stampLength != expected.size()) return Outcome::Stale;
  std::string stamp(stampLength, '\0');
  if (!ReadExactly(f.get(), stamp.data(), stampLength)) return Outcome::Damaged;
  if (stamp != expected) return Outcome::Stale;

  uint64_t recordBytes = 0, pixelBytes = 0, hash = 0;
  if (!ReadExactly(f.get(), &recordBytes, 8) || !ReadExactly(f.get(), &pixelBytes, 8) ||
      !ReadExactly(f.get(), &hash, 8))
    return Outcome::Damaged;
  const uint64_t rowBytes = static_cast<uint64_t>(atlas.image().width) * 4;
  if (recordBytes > (64u << 20) || pixelBytes % rowBytes != 0 ||
      pixelBytes / rowBytes > static_cast<uint64_t>(SpriteAtlas::kGlyphRegionTop))
    return Outcome::Damaged;
  std::string records(recordBytes, '\0');
  if (!ReadExactly(f.get(), records.data(), records.size())) return Outcome::Damaged;

  std::vector<SpriteAtlas::Span> skyline;
  int rows = 0;
  std::vector<Sprite> sprites;
  std::vector<AudioClip> restoredClips;
  if (!ParseRecords(records, atlas.image().width, skyline, rows, sprites, restoredClips) ||
      pixelBytes != static_cast<uint64_t>(rows) * rowBytes)
    return Outcome::Damaged;

  // The pixels go straight into the atlas; if they fail the check the rows are cleared again.
  uint8_t* pixels = atlas.spritePixels();
  const bool read = ReadExactly(f.get(), pixels, pixelBytes) && std::fgetc(f.get()) == EOF;
  Hasher h;
  h.Add(reinterpret_cast<const uint8_t*>(records.data()), records.size());
  if (read) h.Add(pixels, pixelBytes);
  if (!read || h.Finish() != hash) {
    atlas.ClearSprites(rows);
    return Outcome::Damaged;
  }
  atlas.Restore(std::move(sprites), std::move(skyline));
  for (AudioClip& c : restoredClips)
    clips.push_back(std::move(c));
  return Outcome::Restored;
}

bool Store(const std::string& path, const SpriteAtlas& atlas, const std::vector<AudioClip>& clips,
           const std::string& stamp) {
  const std::string records = Records(atlas, clips);
  const size_t pixelBytes = static_cast<size_t>(atlas.spriteRows()) * atlas.image().width * 4;
  const uint8_t* pixels = atlas.image().rgba.data();
  Hasher h;
  h.Add(reinterpret_cast<const uint8_t*>(records.data()), records.size());
  h.Add(pixels, pixelBytes);

  Writer header;
  header.bytes.append(kMagic, sizeof kMagic);
  header.Put(kFormat);
  header.Put(kByteOrder);
  header.PutString(stamp);
  header.Put(static_cast<uint64_t>(records.size()));
  header.Put(static_cast<uint64_t>(pixelBytes));
  header.Put(h.Finish());

  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  const std::string temporary = Storage::TemporaryPath(path);
  bool ok = false;
  {
    File f(std::fopen(temporary.c_str(), "wb"));
    if (f) {
      ok = std::fwrite(header.bytes.data(), 1, header.bytes.size(), f.get()) ==
               header.bytes.size() &&
           std::fwrite(records.data(), 1, records.size(), f.get()) == records.size() &&
           std::fwrite(pixels, 1, pixelBytes, f.get()) == pixelBytes;
      ok = std::fclose(f.release()) == 0 && ok;
    }
  }
  if (ok) {
    std::filesystem::rename(temporary, path, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(temporary, ec);
  return ok;
}

}  // namespace content_cache
