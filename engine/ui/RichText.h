// The markup of labels: <color=#RRGGBB>, <color=#RRGGBBAA> (or a colour name), <b>, <i>,
// <size=n>, nested, tag names in any case. A tag counts only with its partner: an opening tag
// that is never closed, a closing tag that does not close the innermost open one, an unknown
// tag or a bad value all show as the literal characters they are.
//
// Escaping: Escape() puts U+2060 WORD JOINER (invisible, zero width, no line break) right after
// every '<'. No tag name starts with it, so nothing in the text can form a tag, and the layout
// draws the joiner as nothing, so the text looks exactly as it was. Escaping twice is harmless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace UI {

struct TextStyle {
  Rgba color{1.0f};
  bool bold = false;
  bool italic = false;
  float size = 14.0f;  // canvas units
};

// One character of a label once its markup is taken out.
struct StyledChar {
  uint32_t codepoint;
  int charIndex;  // code point index in the source text, tags included
  TextStyle style;
};

class RichTextParser {
 public:
  static constexpr uint32_t kEscapeMark = 0x2060;

  // Splits `text` into styled characters; with `richText` off every character is literal.
  // Invalid UTF-8 reads as U+FFFD.
  void Parse(std::string_view text, bool richText, const TextStyle& base,
             std::vector<StyledChar>& out);
  static std::string Escape(std::string_view text);
  // The same into `out`, which keeps its room (a list binding names as it scrolls).
  static void Escape(std::string_view text, std::string& out);

 private:
  enum class Kind : uint8_t { Bold, Italic, Color, Size };
  struct Tag {
    size_t begin, end;  // bytes of '<' and one past '>'
    Kind kind;
    bool closing;
    bool matched;
    Rgba color;
    float size;
  };
  void FindTags(std::string_view text);
  static bool ReadTag(std::string_view body, Tag& tag);

  std::vector<Tag> tags_;
  std::vector<int> open_;
  std::vector<TextStyle> styles_;
};

}  // namespace UI
