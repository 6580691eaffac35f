// UTF-8 walking for labels and input fields. Text reaches the interface from players, the
// clipboard and the keyboard, so nothing here fails: bytes that are not UTF-8 read as U+FFFD.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace UI::Utf8 {

inline constexpr uint32_t kReplacement = 0xFFFD;

// The code point at byte `pos`, moving `pos` past it. A broken sequence reads as one U+FFFD per
// maximal invalid part (the Unicode recommendation), so decoding always moves forward.
uint32_t Decode(std::string_view s, size_t& pos);
void Append(std::string& out, uint32_t codepoint);
int CountCodePoints(std::string_view s);
// The byte offset of the code point before / after the one that starts at `pos`.
size_t PreviousBoundary(std::string_view s, size_t pos);
size_t NextBoundary(std::string_view s, size_t pos);
// The text as valid UTF-8: unchanged when it already is, otherwise with every broken part read
// as U+FFFD the way Decode reads it. Text from outside (the clipboard, save files) passes
// through this once, where it comes in, so that what the game holds in memory is exactly what
// it writes back.
std::string MakeValid(std::string_view s);
bool IsValid(std::string_view s);
// Byte offset of code point number `index` (the end when the text is shorter).
size_t OffsetOfCodePoint(std::string_view s, int index);

}  // namespace UI::Utf8
