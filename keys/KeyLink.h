// The link form of a share key: the same key as a short text of URL-safe characters, to follow a
// web address after "#" or to fill a small QR code. It turns back into exactly the key it was
// made from, byte for byte, check field included.
//
// A link form is one version character, "1" for this layout, followed by the payload in the
// URL-safe base-64 alphabet (A-Z a-z 0-9 - _, no padding, unused low bits zero):
//   byte 0        shape: bit 0 set when field 4 holds its one character (clear when it is
//                 empty), bit 1 set when the key carries its check field; other bits are zero
//   bytes 1-2     field 0: the alphabet positions of the two seed characters
//   byte 3        field 1: the alphabet position of the palette character
//   bytes 4-99    field 3: the alphabet positions of the 96 picture characters
//   byte 100      field 4: its character's alphabet position (only when bit 0 is set)
//   next 2 bytes  the check of the first five fields, high byte first, also for a key that does
//                 not write it out: a link that was damaged on its way is then always refused
//   the rest      field 2, the name as the key holds it (shifted), in UTF-8
// Characters are stored by their position in the plain alphabet, not in the key's shuffle, so
// no shuffle is needed in either direction. A 16 x 16 picture with a name of n UTF-8 bytes of
// its shifted form makes 1 + ceil((104 + n) * 4 / 3) characters: 140 plus about 1.33 a byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A key or a link form, or the reason there is none: status is KeyManager::noError on success.
struct LinkOutcome {
  std::string status;
  std::string text;

  bool ok() const;
};

namespace KeyLink {

inline constexpr char kVersion = '1';
// Longer texts are refused before any decoding: the link of the longest key the import takes
// (KeyImport::kMaxKeyBytes) is well below this.
inline constexpr size_t kMaxLinkBytes = 24 * 1024;
// The statuses of a link that cannot be read; the player sees them as the import's answer.
inline constexpr std::string_view kIncomplete = "非密匙或密匙串不完整";
inline constexpr std::string_view kNotALink = "非密匙";
// A version character this game does not know: a link from a newer game.
inline constexpr std::string_view kNewerVersion = "游戏版本低于对方";
// The status of a key that has no link form (fields this game never writes).
inline constexpr std::string_view kNoLinkForm = "这个密匙做不成链接";

// The link form of a key that reads (KeyManager::Decode), given as UTF-8. Keys this game makes
// always have one; a key with broken UTF-8, more than six fields, a field 4 of more than one
// character or a sixth field other than its check has none.
LinkOutcome FromKey(std::string_view key);

// The key inside a link form, or inside a whole address that carries one after "#". Spaces and
// line breaks around it are ignored. Everything that comes back has passed KeyManager::Decode;
// a refusal logs its reason as an error, once, unless `log` is false (a look at the clipboard).
LinkOutcome ToKey(std::string_view linkOrAddress, bool log = true);

// The link form in a text: what follows the first "#" when there is one, else the whole text,
// without surrounding spaces and line breaks.
std::string_view LinkPart(std::string_view text);

// Whether a text is meant as a link rather than as a key: it holds no key separator, and either
// carries "#" or starts with the version character. The import asks this to choose its reader.
bool LooksLikeLink(std::string_view text);

// A whole link: the base address, "#" (unless the base already ends with one), the link form.
std::string Address(std::string_view base, std::string_view linkForm);

}  // namespace KeyLink
