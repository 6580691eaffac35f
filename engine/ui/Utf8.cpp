// UTF-8 decoding with replacement characters, shared by the text layout and the input field.
#include "engine/ui/Utf8.h"

namespace UI::Utf8 {

namespace {

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

uint32_t Decode(std::string_view s, size_t& pos) {
  const unsigned char b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int need = 0;
  uint32_t cp = 0;
  // The allowed range of the second byte excludes overlong forms, surrogates and values past
  // U+10FFFF, so those fail at the second byte and count as one bad byte.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++pos;
    return kReplacement;
  }
  size_t p = pos + 1;
  for (int i = 0; i < need; ++i, ++p) {
    if (p >= s.size()) {
      pos = p;
      return kReplacement;
    }
    const unsigned char b = static_cast<unsigned char>(s[p]);
    const bool ok = i == 0 ? (b >= lo && b <= hi) : IsContinuation(b);
    if (!ok) {
      pos = p;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos = p;
  return cp;
}

void Append(std::string& out, uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsValid(std::string_view s) {
  for (size_t pos = 0; pos < s.size();) {
    const size_t at = pos;
    const uint32_t cp = Decode(s, pos);
    // A U+FFFD that stands in the text itself takes three bytes; a replaced part does not.
    if (cp == kReplacement && !(pos - at == 3 && s.compare(at, 3, "\xEF\xBF\xBD") == 0))
      return false;
  }
  return true;
}

std::string MakeValid(std::string_view s) {
  if (IsValid(s)) return std::string(s);
  std::string out;
  out.reserve(s.size() + 8);
  for (size_t pos = 0; pos < s.size();)
    Append(out, Decode(s, pos));
  return out;
}

int CountCodePoints(std::string_view s) {
  int n = 0;
  for (size_t pos = 0; pos < s.size(); ++n)
    Decode(s, pos);
  return n;
}

size_t PreviousBoundary(std::string_view s, size_t pos) {
  if (pos == 0) return 0;
  // Walk forward from a few bytes back, so a broken sequence splits exactly as Decode reads it.
  size_t start = pos > 4 ? pos - 4 : 0;
  while (start > 0 && IsContinuation(static_cast<unsigned char>(s[start])))
    --start;
  size_t prev = start;
  for (size_t p = start; p < pos;) {
    prev = p;
    Decode(s, p);
  }
  return prev;
}

size_t NextBoundary(std::string_view s, size_t pos) {
  if (pos >= s.size()) return s.size();
  Decode(s, pos);
  return pos;
}

size_t OffsetOfCodePoint(std::string_view s, int index) {
  size_t pos = 0;
  for (int i = 0; i < index && pos < s.size(); ++i)
    Decode(s, pos);
  return pos;
}

}  // namespace UI::Utf8
