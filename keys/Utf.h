// UTF-8 <-> UTF-16 conversion for the share keys. The key format shifts the picture's name one
// 16-bit unit at a time, so the codec thinks in UTF-16, while the rest of the game (labels, JSON
// records, the clipboard) passes UTF-8 around.
//
// Keys and names arrive from other players and the clipboard, so neither direction ever fails:
// whatever cannot be converted becomes U+FFFD, the replacement character. That keeps every
// string that leaves these functions well formed, which matters because the JSON writer refuses
// broken UTF-8 and a label would draw garbage from it.
#pragma once

#include <string>
#include <string_view>

namespace Utf {

inline constexpr char16_t replacement = u'\uFFFD';

// Invalid input is replaced the way the Unicode standard recommends ("maximal subparts"): a
// truncated but otherwise valid sequence becomes one U+FFFD, every other offending byte
// (a stray continuation byte, an overlong form, an encoded surrogate, a value past U+10FFFF)
// becomes one U+FFFD of its own, and decoding carries on with the next byte.
std::u16string ToUtf16(std::string_view utf8);

// A lone surrogate (a high one without a low one after it, or a low one without a high one
// before it) becomes U+FFFD; surrogate pairs become one four-byte sequence.
std::string ToUtf8(std::u16string_view utf16);

// True when every surrogate in the text is part of a pair, that is, when ToUtf8 would keep it
// whole.
bool IsWellFormed(std::u16string_view utf16);

}  // namespace Utf
