// UTF-8 <-> UTF-16 conversion with replacement of anything broken.
#include "keys/Utf.h"

#include <cstdint>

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

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

namespace Utf {

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    const auto b0 = static_cast<uint8_t>(utf8[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    // The lead byte fixes the length and the range allowed for the second byte; the narrowed
    // ranges after E0, ED, F0 and F4 are what shut out overlong forms, encoded surrogates and
    // values past U+10FFFF.
    size_t length = 0;
    uint8_t secondLow = 0x80;
    uint8_t secondHigh = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      length = 3;
      if (b0 == 0xE0) secondLow = 0xA0;
      if (b0 == 0xED) secondHigh = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      length = 4;
      if (b0 == 0xF0) secondLow = 0x90;
      if (b0 == 0xF4) secondHigh = 0x8F;
    } else {
      out.push_back(replacement);
      ++i;
      continue;
    }
    char32_t cp = b0 & (0x7F >> length);
    size_t taken = 1;
    for (; taken < length && i + taken < n; ++taken) {
      const auto b = static_cast<uint8_t>(utf8[i + taken]);
      const uint8_t low = taken == 1 ? secondLow : 0x80;
      const uint8_t high = taken == 1 ? secondHigh : 0xBF;
      if (b < low || b > high) break;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (taken < length) {
      // The bytes taken so far are the start of a valid sequence that was cut off: they stand
      // for one replacement, and the byte that broke the sequence is read afresh.
      out.push_back(replacement);
      i += taken;
      continue;
    }
    AppendUtf16(out, cp);
    i += length;
  }
  return out;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 3);
  const size_t n = utf16.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = utf16[i];
    if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(utf16[i + 1])) {
      const char32_t cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) +
                          (static_cast<char32_t>(utf16[i + 1]) - 0xDC00);
      AppendUtf8(out, cp);
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      AppendUtf8(out, replacement);
    } else {
      AppendUtf8(out, c);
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
