// A picture card: one image to send where a chat shows pictures better than text. The picture
// large, its name under it, and a QR code that any phone camera scans: the picture's link when
// a base address is known, otherwise its key. The export sheet and `tessera-keys card` both make
// it from the key alone, so the same key gives the same file everywhere.
#pragma once

#include <string>
#include <string_view>

#include "core/Records.h"
#include "engine/Image.h"

namespace card {

// The face the name is written in: the game's text face, which holds CJK and Latin alike. The
// game and the tool point it at the copy beside their binary.
void SetFontFile(std::string path);
const std::string& FontFile();

inline constexpr int kWidth = 640;
inline constexpr int kMargin = 48;
inline constexpr int kCellSize = 34;  // 16 cells fill the card between its margins
inline constexpr int kNamePixels = 52;
inline constexpr int kCaptionPixels = 28;
// The widest a QR code gets, quiet zone included; its modules are whole pixels, at least
// kMinModulePixels, so that a photo of the card at half size still shows every one.
inline constexpr int kQrBox = 400;
inline constexpr int kMinModulePixels = 4;

inline constexpr std::string_view kNoQr = "这个版本做不成卡片";
inline constexpr std::string_view kNoFont = "找不到字体，做不成卡片";
inline constexpr std::string_view kTooLong = "名字太长，放不进卡片的二维码";

struct Card {
  std::string status;  // KeyManager::noError, or what stopped the card
  Image image;
  std::string name;     // the picture's name, for the file's name
  std::string scanned;  // what the QR code reads as: the link, or the key
  int qrVersion = 0;    // 1..40: the code's size is 17 + 4 x version modules
};

// The card of a key. `base` is the address links start with, empty when none is known. Refused
// are keys that do not read, keys of a palette this game lacks (the status of each, as the
// import says it), and a name too long for the largest QR code.
Card Make(std::string_view key, std::string_view base, const ColorsData& palettes);

}  // namespace card
