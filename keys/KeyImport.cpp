// The import rules: refusals, appending an entry and the words the library uses for a key.
#include "keys/KeyImport.h"

#include <array>
#include <utility>

#include "core/DataManager.h"
#include "core/SaveTransaction.h"
#include "core/ShownName.h"
#include "engine/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyLink.h"

namespace {

// The length of the character at the start (or, with `back`, at the end) of `text` when it is
// one a chat program may put around a key without showing it: whitespace of any width, line and
// paragraph breaks, zero-width spaces and joiners, byte-order marks, direction marks, soft
// hyphens. 0 for anything else.
size_t InvisibleAt(std::string_view text, bool back) {
  if (text.empty()) return 0;
  // The code point there, and its length.
  size_t start = back ? text.size() - 1 : 0;
  if (back)
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80 &&
           text.size() - start < 4)
      --start;
  const std::string_view rest = text.substr(start);
  const size_t length = UI::Utf8::OffsetOfCodePoint(rest, 1);
  if (length == 0 || (back && start + length != text.size())) return 0;
  uint32_t cp = static_cast<unsigned char>(rest[0]);
  if (length == 2) cp = ((cp & 0x1F) << 6) | (rest[1] & 0x3F);
  if (length == 3) cp = ((cp & 0x0F) << 12) | ((rest[1] & 0x3F) << 6) | (rest[2] & 0x3F);
  if (length == 4) return 0;
  const bool invisible = cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 ||
                         cp == 0xAD || cp == 0x034F || cp == 0x061C || cp == 0x115F ||
                         cp == 0x1160 || cp == 0x1680 || cp == 0x180E ||
                         (cp >= 0x2000 && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202F) ||
                         (cp >= 0x205F && cp <= 0x206F) || cp == 0x3000 || cp == 0x3164 ||
                         cp == 0xFEFF || cp == 0xFFA0;
  return invisible ? length : 0;
}

// The decoder answers text with fewer than four separators with its "incomplete" status, so a
// preview can say so without asking it (and without the decoder's log line).
bool HasFiveFields(std::string_view text) {
  int separators = 0;
  for (char c : text)
    if (c == static_cast<char>(KeyManager::tab) && ++separators >= 4) return true;
  return false;
}

std::string FirstCodePoints(std::string_view text, int count) {
  return std::string(text.substr(0, UI::Utf8::OffsetOfCodePoint(text, count)));
}

}  // namespace

std::string_view KeyImport::Trimmed(std::string_view text) {
  while (const size_t n = InvisibleAt(text, false))
    text.remove_prefix(n);
  while (const size_t n = InvisibleAt(text, true))
    text.remove_suffix(n);
  return text;
}

KeyCheck KeyImport::Check(const DataManager& dm, std::string_view clipboardText, bool preview) {
  KeyCheck check;
  if (clipboardText.size() > kMaxKeyBytes) {
    if (!preview) Log::Error("clipboard.Length > 16384   非密匙");
    check.tip = "非密匙";
    return check;
  }
  std::string_view text = Trimmed(clipboardText);
  check.key = std::string(text);
  // Said as the clipboard card says it, rather than as a key that is not one.
  if (text.empty()) {
    check.tip = std::string(kEmptyClipboard);
    return check;
  }
  // A link a friend sent is the key in another form: read it back, then judge the key.
  if (KeyLink::LooksLikeLink(text)) {
    const LinkOutcome key = KeyLink::ToKey(text, !preview);
    if (!key.ok()) {
      check.tip = key.status;
      return check;
    }
    check.key = key.text;
    text = check.key;
  }
  if (preview && !HasFiveFields(text)) {
    check.tip = "非密匙或密匙串不完整";
    return check;
  }
  check.decoded = KeyManager::Decode(text);
  if (check.decoded.status != KeyManager::noError) {
    check.tip = check.decoded.status;
    return check;
  }
  if (preview) {
    if (DataManager::ContainsKey(dm.data->drawData, check.key)) {
      check.result = KeyCheck::Result::OwnDrawing;
      return check;
    }
  } else if (auto [found, tip] = dm.InDrawData(check.key); found) {
    check.result = KeyCheck::Result::OwnDrawing;
    check.tip = std::move(tip);
    return check;
  }
  if (auto [found, tip] = dm.InLibrary(check.key); found) {
    check.result = KeyCheck::Result::InLibrary;
    check.tip = std::move(tip);
    return check;
  }
  if (check.decoded.colorIndex >= static_cast<int>(dm.colorsData->vessels.size())) {
    check.result = KeyCheck::Result::UnknownPalette;
    check.tip = std::string(kVersionTip);
    return check;
  }
  check.result = KeyCheck::Result::Accepted;
  return check;
}

int KeyImport::Append(DataManager& dm, const KeyCheck& check) {
  int added = -1;
  const bool saved = SaveChange(*dm.data, [&](LibraryRecord& data) {
    LibraryEntry entry;
    entry.AddKey(check.key, check.decoded.name);
    data.entries.push_back(std::move(entry));
    added = data.EntryCount() - 1;
    // The log line has always given the number of entries with the new one.
    Log::Info("dataIndex " + std::to_string(data.EntryCount()));
  });
  if (!saved) return -1;
  dm.dataIndex = added;
  return added;
}

std::string KeyImport::NotSaved(const DecodedKey& decoded) {
  return UI::RichTextParser::Escape(DisplayName(decoded.name)) + std::string(kNotSavedTip);
}

int KeyImport::DominantColor(const Grid2<int>& map) {
  std::array<int, 6> counts{};
  for (int cell : map.cells)
    if (cell >= 0 && cell < 6) ++counts[cell];
  int best = 0;
  for (int i = 1; i < 6; ++i)
    if (counts[i] > counts[best]) best = i;
  return best;
}

std::string KeyImport::DisplayName(std::string_view name) {
  if (UI::Utf8::CountCodePoints(name) <= kDisplayChars) return NameOnOneLine(name);
  return NameOnOneLine(FirstCodePoints(name, kDisplayChars - 1)) + "…";
}

std::string KeyImport::Announcement(std::string_view paletteName, Rgba color,
                                    std::string_view name) {
  // The picture's name in its own colour and quotes, the palette named as a palette, so neither
  // reads like a person who sent it.
  std::string text = "新画「<color=#";
  text += ColorToHex(color);
  text += ">";
  text += UI::RichTextParser::Escape(DisplayName(name));
  text += "</color>」已加入拼图库";
  if (!paletteName.empty()) {
    text += "，用";
    text += paletteName;
    text += "色板";
  }
  return text;
}

std::string KeyImport::Announcement(const DataManager& dm, const KeyCheck& check) {
  const int palette = check.decoded.colorIndex;
  const ColorsData& table = *dm.colorsData;
  Rgba color(1.0f);
  if (palette >= 0 && palette < static_cast<int>(table.vessels.size()) && check.decoded.map) {
    const auto& colors = table.vessels[palette].colors;
    const int index = DominantColor(*check.decoded.map);
    if (index < static_cast<int>(colors.size())) color = colors[index];
  }
  const std::string& paletteName =
      palette >= 0 && palette < static_cast<int>(table.names.size()) ? table.names[palette] : "";
  return Announcement(paletteName, color, check.decoded.name);
}

std::string KeyImport::ShortLiteral(std::string_view text, int maxChars) {
  if (UI::Utf8::CountCodePoints(text) <= maxChars) return UI::RichTextParser::Escape(text);
  return UI::RichTextParser::Escape(FirstCodePoints(text, maxChars - 1)) + "…";
}

std::string KeyImport::Preview(const DataManager& dm, std::string_view clipboardText) {
  if (Trimmed(clipboardText).empty()) return std::string(kEmptyClipboard);
  const KeyCheck check = Check(dm, clipboardText, true);
  const std::string name = check.decoded.name.empty()
                               ? std::string("一幅无名的画")
                               : "「" + ShortLiteral(check.decoded.name, 8) + "」";
  switch (check.result) {
    case KeyCheck::Result::NotAKey:
      return check.decoded.status == "密匙被错误修改" ? "剪贴板里的密匙被改动过了"
                                                      : "剪贴板里没有密匙";
    case KeyCheck::Result::OwnDrawing:
      return name + "是你自己的画";
    case KeyCheck::Result::InLibrary:
      return name + "已经在拼图库里了";
    case KeyCheck::Result::UnknownPalette:
      return name + "要更新游戏才能打开";
    case KeyCheck::Result::Accepted:
      break;
  }
  const int palette = check.decoded.colorIndex;
  const auto& names = dm.colorsData->names;
  const std::string from = palette < static_cast<int>(names.size()) ? names[palette] : "";
  return "来自" + from + "的" + name + "，点导入";
}
