// The rules of taking a friend's key into the puzzle library: which pasted texts are refused and
// with what toast, how a new entry is appended, and how it is announced. The import button and
// the key renewal both ask these rules; the clipboard card asks them quietly for its preview.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "keys/KeyManager.h"

class DataManager;

struct KeyCheck {
  enum class Result { Accepted, NotAKey, OwnDrawing, InLibrary, UnknownPalette };
  Result result = Result::NotAKey;
  // The toast of a refusal: the decoder's status, a drawing tip, the library tip or the version
  // text. Left empty by a preview, which says things in its own words.
  std::string tip;
  // The text as it is stored when accepted: the clipboard without the spaces and line breaks
  // that chat programs put around it.
  std::string key;
  DecodedKey decoded;

  bool accepted() const { return result == Result::Accepted; }
};

class KeyImport {
 public:
  // Longer clipboard text is refused as not a key before it is decoded. A key is 104 characters
  // plus its name, so this leaves room for a name of thousands of characters while a pasted
  // book costs nothing.
  static constexpr size_t kMaxKeyBytes = 16 * 1024;
  // The longest key this game makes: 102 alphabet characters of three bytes, five separators
  // and a name of nameLimit characters of at most four bytes; it must always come in.
  static constexpr size_t kLongestOwnKeyBytes = 102 * 3 + 5 + KeyManager::nameLimit * 4;
  static_assert(kLongestOwnKeyBytes <= kMaxKeyBytes);
  static constexpr std::string_view kVersionTip = "游戏版本低于对方";
  static constexpr std::string_view kEmptyClipboard = "剪贴板是空的";

  // The refusals in their fixed order: the decoder's checks, the player's own drawings (current
  // or earlier keys), the library (current or earlier keys), then the palette table. A preview
  // neither logs the decoder's line for text that has no separators at all nor draws a random
  // tip, so looking at the clipboard leaves the log and the shared random source alone.
  static KeyCheck Check(const DataManager& dm, std::string_view clipboardText,
                        bool preview = false);

  // The clipboard without the whitespace and invisible characters around it (spaces of any
  // width, line breaks, zero-width spaces and joiners, byte-order marks, direction marks), as
  // chat programs deliver a key. Keys never start or end with one, so this only takes off what
  // a chat program added.
  static std::string_view Trimmed(std::string_view text);

  // Appends an entry for an accepted key (name from the key, no puzzle state, no progress, no
  // best), saves the library record and selects the new entry (dataIndex). Returns the new
  // entry's position, or -1 when the record could not be saved: the library and the selection
  // are then as they were, in memory and in the file.
  [[nodiscard]] static int Append(DataManager& dm, const KeyCheck& check);
  // The toast of an accepted key that could not be saved: its display name, escaped, and
  // kNotSavedTip.
  static std::string NotSaved(const DecodedKey& decoded);
  static constexpr std::string_view kNotSavedTip = "没能存档，未加入拼图库";

  // The colour index 0..5 with the most cells (empty cells not counted); ties go to the lower
  // index, and an empty picture gives 0.
  static int DominantColor(const Grid2<int>& map);
  // A name of up to kDisplayChars characters as it is; a longer one cut to one less with "…";
  // line breaks in it as spaces.
  // Characters are code points, so a name never loses half of one.
  static constexpr int kDisplayChars = 6;
  static std::string DisplayName(std::string_view name);
  // "新画「<color=#RRGGBBAA><display name></color>」已加入拼图库，用<palette>色板", the name
  // escaped so that markup inside it shows literally.
  static std::string Announcement(std::string_view paletteName, Rgba color, std::string_view name);
  // The announcement of an accepted key, read from the palette table.
  static std::string Announcement(const DataManager& dm, const KeyCheck& check);

  // What the clipboard card says about the clipboard's text: whether the import would take it,
  // and the picture's name when there is one.
  static std::string Preview(const DataManager& dm, std::string_view clipboardText);

  // At most `maxChars` code points of `text`, with "…" when something was cut, escaped for a
  // label that renders markup.
  static std::string ShortLiteral(std::string_view text, int maxChars);
};
