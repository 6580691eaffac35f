// Markup parsing for labels: tags are paired up first, so only complete spans take effect.
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

#include "engine/ui/Utf8.h"

namespace UI {

namespace {

// A tag longer than this is text: no real tag comes close, and it bounds the search for '>'.
constexpr size_t kMaxTagLength = 64;

// Bytes go through unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes can be where char is signed.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool NamedColor(std::string_view name, Rgba& out) {
  struct Named {
    const char* name;
    const char* hex;
  };
  static constexpr Named kNames[] = {
      {"aqua", "00ffff"},   {"black", "000000"},     {"blue", "0000ff"},    {"brown", "a52a2a"},
      {"cyan", "00ffff"},   {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},
      {"grey", "808080"},   {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"},
      {"maroon", "800000"}, {"navy", "000080"},      {"olive", "808000"},   {"orange", "ffa500"},
      {"purple", "800080"}, {"red", "ff0000"},       {"silver", "c0c0c0"},  {"teal", "008080"},
      {"white", "ffffff"},  {"yellow", "ffff00"},
  };
  for (const Named& n : kNames)
    if (EqualsIgnoreCase(name, n.name)) return HexToColor(n.hex, out);
  return false;
}

// Accepts only digits and at most one dot, so signs and exponents fail. A lone "." passes the
// loop, but strtof makes it 0 and the last check rejects it.
bool ReadSize(std::string_view v, float& out) {
  if (v.empty() || v.size() > 8) return false;
  int dots = 0;
  for (char ch : v) {
    if (ch == '.') {
      if (++dots > 1) return false;
    } else if (ch < '0' || ch > '9') {
      return false;
    }
  }
  out = std::strtof(std::string(v).c_str(), nullptr);
  return out > 0.0f;
}

}  // namespace

// Takes the body between the angle brackets, without them. False means it is no valid tag and
// FindTags leaves it as text.
bool RichTextParser::ReadTag(std::string_view body, Tag& tag) {
  tag.closing = !body.empty() && body.front() == '/';
  if (tag.closing) body.remove_prefix(1);
  const size_t eq = body.find('=');
  const std::string_view name = body.substr(0, eq);
  std::string_view value = eq == std::string_view::npos ? std::string_view() : body.substr(eq + 1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  const bool hasValue = eq != std::string_view::npos;
  if (EqualsIgnoreCase(name, "b") || EqualsIgnoreCase(name, "i")) {
    tag.kind = EqualsIgnoreCase(name, "b") ? Kind::Bold : Kind::Italic;
    return !hasValue;
  }
  if (EqualsIgnoreCase(name, "color")) {
    tag.kind = Kind::Color;
    if (tag.closing) return !hasValue;
    if (!value.empty() && value.front() == '#') return HexToColor(value, tag.color);
    return NamedColor(value, tag.color);
  }
  if (EqualsIgnoreCase(name, "size")) {
    tag.kind = Kind::Size;
    if (tag.closing) return !hasValue;
    return ReadSize(value, tag.size);
  }
  return false;
}

// Records candidate tags in text order and pairs them through open_, a stack of indexes into
// tags_. Openings that are never closed stay recorded with matched false.
void RichTextParser::FindTags(std::string_view text) {
  tags_.clear();
  open_.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    size_t j = i + 1;
    while (j < text.size() && j - i <= kMaxTagLength && text[j] != '>' && text[j] != '<')
      ++j;
    // Leaves i in place, so the scan resumes just after this '<': in "a < b <b>" the second one is
    // still found.
    if (j >= text.size() || text[j] != '>') continue;
    Tag tag{i, j + 1, Kind::Bold, false, false, Rgba(1.0f), 0.0f};
    // An opening with a bad value is dropped here, so its closing tag finds no partner and shows
    // as text too.
    if (!ReadTag(text.substr(i + 1, j - i - 1), tag)) continue;
    const int index = static_cast<int>(tags_.size());
    if (!tag.closing) {
      tags_.push_back(tag);
      open_.push_back(index);
    } else if (!open_.empty() && tags_[open_.back()].kind == tag.kind) {
      tag.matched = true;
      tags_[open_.back()].matched = true;
      open_.pop_back();
      tags_.push_back(tag);
    }
    // A closing tag without its opening one stays text: it is simply not recorded.
    i = j;
  }
}

// Walks the text and the recorded tags side by side. The back of styles_ is the style in force,
// with the label's own at the bottom.
void RichTextParser::Parse(std::string_view text, bool richText, const TextStyle& base,
                           std::vector<StyledChar>& out) {
  out.clear();
  if (richText)
    FindTags(text);
  else
    tags_.clear();
  styles_.clear();
  styles_.push_back(base);
  size_t next = 0;  // the next tag to reach
  int charIndex = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // Unmatched tags are emitted character by character, so pos moves past their start; they must
    // be skipped here or next would stick on them.
    while (next < tags_.size() && tags_[next].begin < pos)
      ++next;
    if (next < tags_.size() && tags_[next].begin == pos && tags_[next].matched) {
      const Tag& tag = tags_[next++];
      if (tag.closing) {
        if (styles_.size() > 1) styles_.pop_back();
      } else {
        TextStyle s = styles_.back();
        switch (tag.kind) {
          case Kind::Bold:
            s.bold = true;
            break;
          case Kind::Italic:
            s.italic = true;
            break;
          // A span's colour replaces the label's, but still fades with the label's alpha.
          case Kind::Color:
            // Uses the label's alpha rather than the enclosing span's, so nested colours do not
            // fade twice: an opaque tag in a label at 0.5 gives 0.5 at any depth.
            s.color = Rgba(Float3(tag.color), tag.color.a * base.color.a);
            break;
          case Kind::Size:
            s.size = tag.size;
            break;
        }
        styles_.push_back(s);
      }
      // Tags emit nothing but still count, so charIndex refers to the source text: in "<b>A</b>B",
      // A gets 3 and B gets 8.
      charIndex += Utf8::CountCodePoints(text.substr(tag.begin, tag.end - tag.begin));
      pos = tag.end;
      continue;
    }
    // Decode advances pos, which is what moves the loop on outside tags.
    const uint32_t cp = Utf8::Decode(text, pos);
    out.push_back(StyledChar{cp, charIndex++, styles_.back()});
  }
}

std::string RichTextParser::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  Escape(text, out);
  return out;
}

// The mark after each '<' becomes part of the would-be tag name, so ReadTag no longer recognises
// it. The result is cleared first, so text must not view into out.
void RichTextParser::Escape(std::string_view text, std::string& out) {
  out.clear();
  for (char ch : text) {
    out += ch;
    if (ch == '<') Utf8::Append(out, kEscapeMark);
  }
}

}  // namespace UI
