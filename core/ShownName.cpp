/*
 * Scans the UTF-8 bytes once, writing back into the same string; the write position never passes
 * the read position, so no second buffer is needed.
 */
#include "core/ShownName.h"

void PutNameOnOneLine(std::string& text) {
  size_t out = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      // Takes CR LF as a single break, so "a\r\nb" gets one space, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      text[out++] = ' ';
    } else if (c == '\n' || c == '\v' || c == '\f') {
      text[out++] = ' ';
    } else if (c == 0xC2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0x85) {
      ++i;
      text[out++] = ' ';
    } else if (c == 0xE2 && i + 2 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      i += 2;
      text[out++] = ' ';
    } else {
      text[out++] = text[i];
    }
  }
  // Cuts the leftover tail: "a\r\nb" shrinks from four bytes to three.
  text.resize(out);
}

std::string NameOnOneLine(std::string_view name) {
  std::string text(name);
  PutNameOnOneLine(text);
  return text;
}
