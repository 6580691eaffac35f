// UTF-8 <-> UTF-16 conversion with replacement of anything broken. The UTF-8 side is the one
// decoder and encoder the whole game reads and writes text with (engine/ui/Utf8.h).
#include "keys/Utf.h"

#include <cstdint>

#include "engine/ui/Utf8.h"

namespace {

constexpr bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

namespace Utf {

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();)
    AppendUtf16(out, UI::Utf8::Decode(utf8, pos));
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  const size_t n = utf16.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = utf16[i];
    if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(utf16[i + 1])) {
      const uint32_t cp = 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) +
                          (static_cast<uint32_t>(utf16[i + 1]) - 0xDC00);
      UI::Utf8::Append(out, cp);
      ++i;
    } else {
      // A lone surrogate is not a character: the encoder writes U+FFFD for it.
      UI::Utf8::Append(out, c);
    }
  }
  return out;
}

bool IsWellFormed(std::u16string_view utf16) {
  const size_t n = utf16.size();
  for (size_t i = 0; i < n; ++i) {
    if (IsHighSurrogate(utf16[i])) {
      if (i + 1 >= n || !IsLowSurrogate(utf16[i + 1])) return false;
      ++i;
    } else if (IsLowSurrogate(utf16[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace Utf
