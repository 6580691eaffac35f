// Exporting pictures as PNG files.
#include "draw/PictureExport.h"

#include <cstdio>

#include "engine/Downloads.h"
#include "engine/Log.h"
#include "engine/PngEncoder.h"
#include "engine/Storage.h"
#include "keys/PictureImage.h"
#include "keys/Utf.h"

namespace picture {

namespace {

// Turns a board into a PNG on disk and reports the outcome as text for the player. Export turns
// away a blank board, renders and encodes the picture, then names the file and writes it. Encoding
// has to come before naming, because the name's tag is hashed from the encoded bytes. Each failure
// returns early with `ok` still false.
constexpr size_t kMaxNameUnits = 24;

bool Reserved(char16_t c) {
  if (c < 0x20 || c == 0x7F) return true;
  for (char16_t r : u"/\\:*?\"<>|")
    if (r != 0 && c == r) return true;
  return false;
}

uint32_t Fnv1a(const std::string& bytes) {
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps values of 0x80 and above from sign-extending into the
  // hash's upper bits.
  for (unsigned char b : bytes) {
    h ^= b;
    h *= 16777619u;
  }
  return h;
}

}  // namespace

std::string ExportFileName(const std::string& name, const std::string& png) {
  std::u16string safe;
  for (char16_t c : Utf::ToUtf16(name)) {
    if (safe.size() >= kMaxNameUnits) break;
    safe.push_back(Reserved(c) ? u'_' : c);
  }
  // A cut through a surrogate pair would leave half a character.
  if (!safe.empty() && safe.back() >= 0xD800 && safe.back() <= 0xDBFF) safe.pop_back();
  // Trimming follows the length cut, which can itself leave a space or dot at the end. A name of
  // nothing but dots ends up empty here and takes the fallback below.
  while (!safe.empty() && (safe.back() == u' ' || safe.back() == u'.'))
    safe.pop_back();
  while (!safe.empty() && safe.front() == u' ')
    safe.erase(safe.begin());
  // Leading spaces are gone by now, so a dot behind them is caught too: " .a" becomes "_a".
  if (!safe.empty() && safe.front() == u'.') safe.front() = u'_';
  std::string base = safe.empty() ? std::string("画") : Utf::ToUtf8(safe);
  // Six hex digits and the terminating null need seven of the eight bytes; the mask keeps the hash
  // to six digits.
  char tag[8];
  std::snprintf(tag, sizeof tag, "%06x", Fnv1a(png) & 0xFFFFFFu);
  return base + "-" + tag + ".png";
}

bool HasPaintedCell(const Grid2<int>& map) {
  for (int c : map.cells)
    if (c >= 0) return true;
  return false;
}

PictureExportResult Export(const Grid2<int>& map, const std::vector<Rgba>& colors,
                           const std::string& name, bool grid) {
  PictureExportResult r;
  if (!HasPaintedCell(map)) {
    r.message = kNothingToExport;
    return r;
  }
  PngEncoder* encoder = PngEncoder::Installed();
  std::string png;
  const Image img = ToImage(map, colors, kExportCellSize, grid);
  if (!encoder || !encoder->Encode(img, png)) {
    r.message = "图片导出失败：无法生成 PNG";
    Log::Error("Picture export: no PNG encoder, or it refused the image");
    return r;
  }
  const std::string folder = Storage::Folder() + kExportFolder + "/";
  r.path = folder + ExportFileName(name, png);
  if (!Storage::CreateFolder(folder) || !Storage::WriteAllText(r.path, png)) {
    r.message = std::string("图片导出失败：") + kExportFolderInWords + "写不进去";
    Log::Error("Picture export: could not write " + r.path);
    return r;
  }
  r.ok = true;
  // In a browser the data folder is out of the player's reach: the file goes to the downloads,
  // and the toast names the file rather than a folder nobody can open.
  if (Downloads::Offer(r.path))
    r.message = "图片已下载\n" + r.path.substr(folder.size());
  else
    r.message =
        std::string("图片已存进") + kExportFolderInWords + "\n" + r.path.substr(folder.size());
  Log::Info("Picture exported to " + r.path);
  return r;
}

}  // namespace picture
