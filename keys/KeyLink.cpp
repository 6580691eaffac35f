// Turning share keys into link forms and back.
#include "keys/KeyLink.h"

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Log.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"

bool LinkOutcome::ok() const {
  return status == KeyManager::noError;
}

namespace KeyLink {

namespace {

constexpr int kPictureChars = 96;
constexpr uint8_t kHasDataIndex = 1;
constexpr uint8_t kHasCheck = 2;
// Shape, two seeds, palette, picture, check: every payload has at least these.
constexpr size_t kFixedBytes = 1 + 2 + 1 + kPictureChars + 2;

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<int8_t, 256> kDigitValue = [] {
  std::array<int8_t, 256> table{};
  table.fill(-1);
  for (size_t i = 0; i < kDigits.size(); ++i)
    table[static_cast<uint8_t>(kDigits[i])] = static_cast<int8_t>(i);
  return table;
}();

std::string ToDigits(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() * 4 + 2) / 3);
  uint32_t bits = 0;
  int count = 0;
  for (uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    count += 8;
    while (count >= 6) {
      count -= 6;
      out += kDigits[(bits >> count) & 63];
    }
  }
  if (count > 0) out += kDigits[(bits << (6 - count)) & 63];
  return out;
}

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (kDigitValue[static_cast<uint8_t>(c)] < 0) return false;
  return true;
}

// The payload of a text of digits only. Strict, so that one payload has one text: false when
// the bits left over after the last whole byte are not the zeros the writer pads with.
bool FromDigits(std::string_view text, std::vector<uint8_t>& bytes) {
  bytes.clear();
  bytes.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    bits = (bits << 6) | static_cast<uint32_t>(kDigitValue[static_cast<uint8_t>(c)]);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return (bits & ((1u << count) - 1)) == 0;
}

LinkOutcome Refuse(std::string_view logText, std::string_view status, bool log = true) {
  if (log) Log::Error(logText);
  return {std::string(status), {}};
}

std::vector<std::u16string_view> Split(std::u16string_view key) {
  std::vector<std::u16string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t end = key.find(KeyManager::tab, start);
    if (end == std::u16string_view::npos) {
      fields.push_back(key.substr(start));
      return fields;
    }
    fields.push_back(key.substr(start, end - start));
    start = end + 1;
  }
}

bool AllInAlphabet(std::u16string_view field) {
  for (char16_t c : field)
    if (KeyManager::IndexOf(c) < 0) return false;
  return true;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

LinkOutcome FromKey(std::string_view key) {
  const std::u16string key16 = Utf::ToUtf16(key);
  if (Utf::ToUtf8(key16) != key) {
    return Refuse("link: the key is not valid UTF-8   这个密匙做不成链接", kNoLinkForm);
  }
  const DecodedKey16 decoded = KeyManager::Decode(key16);
  if (decoded.status != KeyManager::noError) return {decoded.status, {}};

  // Decode has checked fields 0, 1 and 3 and a check field of two alphabet characters; what it
  // lets pass beyond that (other texts in fields 4 and 5, more fields) has no place in a link.
  const std::vector<std::u16string_view> fields = Split(key16);
  const bool hasCheck = fields.size() == 6;
  if (fields.size() > 6 || fields[4].size() > 1 || !AllInAlphabet(fields[4]) ||
      (hasCheck && (fields[5].size() != 2 || !AllInAlphabet(fields[5])))) {
    return Refuse("link: field 4 or 5 is not of the game's own form   这个密匙做不成链接",
                  kNoLinkForm);
  }

  const std::string name = Utf::ToUtf8(fields[2]);
  std::vector<uint8_t> payload;
  payload.reserve(kFixedBytes + 1 + name.size());
  const bool hasDataIndex = fields[4].size() == 1;
  payload.push_back(
      static_cast<uint8_t>((hasDataIndex ? kHasDataIndex : 0) | (hasCheck ? kHasCheck : 0)));
  for (int i : {0, 1, 3, 4})
    for (char16_t c : fields[i])
      payload.push_back(static_cast<uint8_t>(KeyManager::IndexOf(c)));
  // The check of the five fields as they stand before the fifth separator.
  const size_t fiveFieldsEnd = fields[0].size() + fields[1].size() + fields[2].size() +
                               fields[3].size() + fields[4].size() + 4;
  const uint16_t check = KeyManager::Checksum(Utf::ToUtf8(key16.substr(0, fiveFieldsEnd)));
  payload.push_back(static_cast<uint8_t>(check >> 8));
  payload.push_back(static_cast<uint8_t>(check & 0xFF));
  payload.insert(payload.end(), name.begin(), name.end());

  return {std::string(KeyManager::noError), kVersion + ToDigits(payload)};
}

LinkOutcome ToKey(std::string_view linkOrAddress, bool log) {
  const std::string_view link = LinkPart(linkOrAddress);
  if (link.empty()) return Refuse("link: empty   非密匙或密匙串不完整", kIncomplete, log);
  if (link.size() > kMaxLinkBytes) return Refuse("link: too long   非密匙", kNotALink, log);
  if (!AllDigits(link.substr(1)))
    return Refuse("link: not URL-safe base 64   非密匙", kNotALink, log);
  if (link[0] != kVersion) {
    // A digit or letter there is the mark of a link format this game does not know yet.
    if (link[0] != '-' && link[0] != '_' && AllDigits(link.substr(0, 1))) {
      return Refuse("link: unknown version   游戏版本低于对方", kNewerVersion, log);
    }
    return Refuse("link: no version mark   非密匙", kNotALink, log);
  }
  const std::string_view digits = link.substr(1);
  // A text cut on its way: too short for the fixed part, or ending on six bits that cannot
  // finish a byte.
  if (digits.size() * 6 / 8 < kFixedBytes || digits.size() % 4 == 1) {
    return Refuse("link: cut short   非密匙或密匙串不完整", kIncomplete, log);
  }
  std::vector<uint8_t> payload;
  if (!FromDigits(digits, payload)) {
    return Refuse("link: padding bits set   密匙被错误修改", KeyManager::altered, log);
  }
  const uint8_t shape = payload[0];
  if (shape & ~(kHasDataIndex | kHasCheck)) {
    return Refuse("link: unknown shape bits   密匙被错误修改", KeyManager::altered, log);
  }
  const bool hasDataIndex = shape & kHasDataIndex;
  const size_t checkAt = 1 + 2 + 1 + kPictureChars + (hasDataIndex ? 1 : 0);
  if (payload.size() < checkAt + 2) {
    return Refuse("link: payload too short   非密匙或密匙串不完整", kIncomplete, log);
  }
  const std::string_view name(reinterpret_cast<const char*>(payload.data()) + checkAt + 2,
                              payload.size() - checkAt - 2);
  const std::u16string name16 = Utf::ToUtf16(name);
  if (Utf::ToUtf8(name16) != name || name16.find(KeyManager::tab) != std::u16string::npos) {
    return Refuse("link: name is broken UTF-8 or holds a separator   密匙被错误修改",
                  KeyManager::altered, log);
  }

  std::u16string key16;
  key16.reserve(checkAt + name16.size() + 6);
  const auto put = [&](size_t from, size_t count) {
    for (size_t i = from; i < from + count; ++i)
      key16 += KeyManager::str[payload[i]];
  };
  put(1, 2);
  key16 += KeyManager::tab;
  put(3, 1);
  key16 += KeyManager::tab;
  key16 += name16;
  key16 += KeyManager::tab;
  put(4, kPictureChars);
  key16 += KeyManager::tab;
  if (hasDataIndex) put(4 + kPictureChars, 1);
  const std::string fiveFields = Utf::ToUtf8(key16);
  const uint16_t check = static_cast<uint16_t>((payload[checkAt] << 8) | payload[checkAt + 1]);
  if (KeyManager::Checksum(fiveFields) != check) {
    return Refuse("link: check does not match   密匙被错误修改", KeyManager::altered, log);
  }
  if (shape & kHasCheck) {
    key16 += KeyManager::tab;
    put(checkAt, 2);
  }
  // The usual reading of the key has the last word (a cell value of 7, say); it logs its own
  // line, also for a quiet look, which only a link made by hand with a matching check reaches.
  const DecodedKey16 decoded = KeyManager::Decode(key16);
  if (decoded.status != KeyManager::noError) return {decoded.status, {}};
  return {std::string(KeyManager::noError), Utf::ToUtf8(key16)};
}

std::string_view LinkPart(std::string_view text) {
  const size_t hash = text.find('#');
  if (hash != std::string_view::npos) text.remove_prefix(hash + 1);
  while (!text.empty() && IsSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

bool LooksLikeLink(std::string_view text) {
  // Every key holds the separator, and no link does.
  if (text.find(static_cast<char>(KeyManager::tab)) != std::string_view::npos) return false;
  const std::string_view part = LinkPart(text);
  return text.find('#') != std::string_view::npos || (!part.empty() && part[0] == kVersion);
}

std::string Address(std::string_view base, std::string_view linkForm) {
  std::string out(base);
  if (out.empty() || out.back() != '#') out += '#';
  out += linkForm;
  return out;
}

}  // namespace KeyLink
