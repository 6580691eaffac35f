// The share-key codec: a picture (palette number, name, 16 x 16 cells) becomes one line of text
// that players send each other, and a pasted line becomes a picture again after every check.
//
// A key is five fields joined by `tab`:
//   0  two characters: the seed numbers a and b, as `str[a]` and `str[b]`
//   1  one character: the palette number, in the shuffled alphabet
//   2  the name, every 16-bit unit increased by one
//   3  96 characters: 256 cells of 3 bits (cell + 1, most significant bit first, x-major),
//      cut into 96 bytes, each byte in the shuffled alphabet
//   4  one character: the drawing's data index when the key was made, in the shuffled alphabet
//   5  two characters: the check of everything before the fifth separator (see Checksum),
//      high byte then low byte, each as `str[value]`
// The shuffled alphabet is `str` permuted by KeyRandom seeded with a * b (see Shuffle).
//
// Field 5 is optional, so keys of every age read everywhere: readers that know only five fields
// ignore it, and a key without it (or with anything else there) reads as it always did. When it
// is two characters of the alphabet, it must match: a key changed on its way between players
// is then refused instead of opening as another picture.
//
// The codec works on UTF-16 because the name field shifts 16-bit units; the std::string
// overloads convert at the edges (keys/Utf.h) for callers that hold UTF-8, which is everyone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace KeyAlphabet {

// The 256 characters U+4E00..U+4EFF (the first CJK ideographs) in code-point order. Each is one
// 16-bit unit, printable, never the separator, no combining mark and unchanged by normalisation,
// so a key survives the clipboard and chat programs. The characters and their order are part of
// the format: changing them makes every key already sent unreadable.
consteval std::array<char16_t, 256> Make() {
  std::array<char16_t, 256> alphabet{};
  for (int i = 0; i < 256; ++i)
    alphabet[i] = static_cast<char16_t>(0x4E00 + i);
  return alphabet;
}

}  // namespace KeyAlphabet

// The two seed numbers at the head of a key, each 0..255.
struct KeySeeds {
  int a = 0;
  int b = 0;
};

// What Decode gives back, in the order callers unpack it:
//   auto [status, colorIndex, name, map, reserved] = KeyManager::Decode(key);
// On success: ("no", palette number, name, picture, 0). On failure: (message for the player, -1,
// "", no picture, -1); callers must test the status before using anything else.
template <typename Text>
struct BasicDecodedKey {
  std::string status;
  int colorIndex = -1;
  Text name;
  std::optional<Grid2<int>> map;
  int reserved = -1;
};
using DecodedKey = BasicDecodedKey<std::string>;
using DecodedKey16 = BasicDecodedKey<std::u16string>;

// What Encode gives back: status "no" and the key, or a message and an empty key when the
// picture cannot be carried by the format (see Encode).
template <typename Text>
struct BasicEncodedKey {
  std::string status;
  Text key;
};
using EncodedKey = BasicEncodedKey<std::string>;
using EncodedKey16 = BasicEncodedKey<std::u16string>;

class KeyManager {
 public:
  // The field separator. A name character one below it ("]") turns into it inside the key, which
  // is why the editor refuses such names.
  static constexpr char16_t tab = u'^';
  static constexpr std::array<char16_t, 256> str = KeyAlphabet::Make();
  // The status of a call that went well; callers compare with it.
  static constexpr std::string_view noError = "no";
  // The status of a key that was changed after it was made.
  static constexpr std::string_view altered = "密匙被错误修改";
  // The most characters (code points) the editor's name field takes: as many as the first-start
  // name field, a little more than a library card shows, few enough to fit the editor's field
  // whole at a readable size. Every key with such a name stays far below the import's size
  // limit. Names in keys from elsewhere may be longer; they are read as they are.
  static constexpr int nameLimit = 12;

  // The check field's value: CRC-16/CCITT-FALSE (polynomial 0x1021, initial value 0xFFFF, bits
  // not reflected, no final xor) over the UTF-8 bytes of the key's first five fields and the
  // four separators between them.
  static uint16_t Checksum(std::string_view utf8);

  // Makes a key. dataIndex is the data manager's `dataIndex` at the time of saving; the caller
  // passes it in so that the codec stays free of game state. The seed numbers come from the
  // shared Random unless given; fixed seeds are for tests and tools.
  //
  // What the format cannot carry:
  // - A palette number outside 0..255 is refused: wrapping it would silently give the picture
  //   another palette on every device that opens it.
  // - A cell outside -1..5 is refused: 3 bits hold at most 7, and the reader refuses 6 anyway.
  // - Fixed seed numbers outside 0..255 are refused.
  // - A name that would leave half a surrogate pair in the key is refused (U+D7FF, or a
  //   character beyond the Basic Multilingual Plane whose low half is U+DFFF or whose high half
  //   is U+DBFF): the shift by one breaks the pair, and broken UTF-16 cannot travel as UTF-8
  //   text through the clipboard or the save file.
  // - A dataIndex outside 0..255 (a bank with more than 256 drawings, or -1) is stored modulo
  //   256 rather than refused: that field is kept for the format's sake and nothing reads it,
  //   while refusing would stop the player from saving at all.
  // - A name that would put a control character into the key is refused: a control character
  //   itself (the editor's field never takes one), or one whose shifted form is one ("~" becomes
  //   DEL, U+FFFF becomes NUL). A key is one line of printable text; a tab would turn into a line
  //   break that chat programs split the key at.
  // A refusal logs the failed condition and returns its message with an empty key. A name with
  // "]" is not refused here; its key simply cannot be decoded (the editor checks names first).
  //
  // Every key made here carries the check field.
  static EncodedKey Encode(int colorIndex, std::string_view name, const Grid2<int>& map,
                           int dataIndex);
  static EncodedKey Encode(int colorIndex, std::string_view name, const Grid2<int>& map,
                           int dataIndex, KeySeeds seeds);
  static EncodedKey16 Encode(int colorIndex, std::u16string_view name, const Grid2<int>& map,
                             int dataIndex);
  static EncodedKey16 Encode(int colorIndex, std::u16string_view name, const Grid2<int>& map,
                             int dataIndex, KeySeeds seeds);

  // Reads a key, running the checks in their fixed order; the first failure logs its developer
  // text as an error and ends the call. The check field, when the key has one of two alphabet
  // characters, is compared last, after every check of the five fields. Any text is accepted:
  // broken UTF-8 is replaced before reading (keys/Utf.h), and a decoded name is always valid UTF-8
  // in the std::string overload.
  static DecodedKey Decode(std::string_view keyCode);
  static DecodedKey16 Decode(std::u16string_view keyCode);

  // The alphabet permuted by KeyRandom seeded with `seed`: for i = 0..255, swap position i with
  // a position drawn from i up to 255 exclusive. The last character therefore never moves.
  static std::array<char16_t, 256> Shuffle(int seed);

  // The position of c in `str`, or -1 when c is not one of its characters.
  static int IndexOf(char16_t c);
};
