#include "engine/JsonWriter.h"

#include <cassert>
#include <charconv>

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence that starts at `s[i]` (lead byte >= 0x80), or,
// when it is broken, minus the number of bytes to drop before reading on: the lead byte alone
// when it can start no sequence, otherwise the bytes before the one that broke it (that byte is
// read again). A sequence cut off by the end of the text drops all that is left.
int Utf8Sequence(std::string_view s, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogate halves
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return -1;
  }
  for (int k = 1; k < length; ++k) {
    if (i + k >= s.size()) return -static_cast<int>(s.size() - i);
    const unsigned char b = byte(i + k);
    if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return -k;
  }
  return length;
}

}  // namespace

void JsonWriter::AppendEscaped(std::string& out, std::string_view s) {
  size_t run = 0;  // the start of the bytes still to copy as they are
  size_t i = 0;
  const auto flush = [&](size_t end) { out.append(s.data() + run, end - run); };
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0xE1 && c <= 0xEC && i + 2 < s.size() &&
        (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80 &&
        (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80) {
      i += 3;  // most of the game's text: CJK, whose three-byte forms need no further check
      continue;
    }
    if (c >= 0x80) {
      const int n = Utf8Sequence(s, i);
      if (n > 0) {
        i += n;
        continue;
      }
      flush(i);
      out.append(kReplacement);
      i += -n;
      run = i;
      continue;
    }
    flush(i);
    out.push_back('\\');
    switch (c) {
      case '"':
        out.push_back('"');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case '\b':
        out.push_back('b');
        break;
      case '\f':
        out.push_back('f');
        break;
      case '\n':
        out.push_back('n');
        break;
      case '\r':
        out.push_back('r');
        break;
      case '\t':
        out.push_back('t');
        break;
      default:
        out.append("u00");
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
    run = ++i;
  }
  flush(i);
}

void JsonWriter::NewLine(int depth) {
  static constexpr std::string_view kSpaces =
      "                                                                ";
  out_.push_back('\n');
  size_t n = static_cast<size_t>(depth) * 4;
  for (; n > kSpaces.size(); n -= kSpaces.size())
    out_.append(kSpaces);
  out_.append(kSpaces.substr(0, n));
}

void JsonWriter::BeforeValue() {
  if (afterName_) {
    afterName_ = false;
    return;
  }
  if (depth_ == 0) return;
  if (filled_[depth_]) out_.push_back(',');
  filled_[depth_] = true;
  NewLine(depth_);
}

void JsonWriter::Name(std::string_view name) {
  BeforeValue();
  out_.push_back('"');
  AppendEscaped(out_, name);
  out_.append("\": ");
  afterName_ = true;
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_.push_back(bracket);
  assert(depth_ < kMaxDepth);
  filled_[++depth_] = false;
}

void JsonWriter::Close(char bracket) {
  if (filled_[depth_--]) NewLine(depth_);
  out_.push_back(bracket);
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  out_.push_back('"');
  AppendEscaped(out_, text);
  out_.push_back('"');
}

void JsonWriter::Integer(int64_t value) {
  BeforeValue();
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out_.append(digits, end);
}
