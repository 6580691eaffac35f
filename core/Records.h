// The records the game keeps: the library record and the settings record (each saved as a JSON
// file in the private data folder), the keys inside them, and the read-only tables the game
// ships with (palettes and tip texts).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/PuzzleBest.h"
#include "engine/Math.h"

// Names the file a record is saved in.
class ISerializableData {
 public:
  virtual ~ISerializableData() = default;
  virtual std::string FileName() const = 0;
  // Writes the record as indented JSON, and overwrites it from JSON text (only the members
  // present; false, with the record untouched, when the text is not a record of this kind).
  virtual std::string ToPrettyJson() const = 0;
  virtual bool OverwriteFromJson(const std::string& text, std::string* error) = 0;
  // Puts back the values the game ships with.
  virtual void ResetToBuiltIn() = 0;
  // For text that OverwriteFromJson refused: reads every part that is sound into the record
  // (from its built-in values) and says in `report` what was kept and dropped. False, with the
  // record untouched, when nothing at all could be read (not JSON, not an object, nothing
  // sound in it).
  virtual bool ReadWhatIsSound(const std::string& text, std::string* report) { return false; }
};

// The share key's field separator (the key codec's `tab`).
inline constexpr char kKeySeparator = '^';

// The part of a share key that carries its picture: the first four fields (the seed numbers,
// the palette, the name and the cells) with the separators between them. The fields after them
// (the data index and the check) say nothing about the picture, so the duplicate checks compare
// this part: a key with a field added, or another or an empty data index, is still the same
// picture. Text with fewer than four separators is its own whole.
std::string_view KeyPictureFields(std::string_view key);

// One saved key: a drawing of the bank or an entry of the puzzle library.
struct KeyVessel {
  std::string name;
  // Earlier keys of this entry, oldest first; empty until the key is first replaced.
  std::vector<std::string> oldeList;
  std::string key;

  // Sets the name and the key; a replaced key goes into the history, which is thinned once it
  // holds 13 keys.
  void AddKey(const std::string& code, const std::string& newName);

  template <typename V>
  void Fields(V& v) {
    v("name", name);
    v("oldeList", oldeList);
    v("key", key);
  }
  bool operator==(const KeyVessel&) const = default;
};

// The library record: the drawing bank, the imported keys, and per entry its puzzle state and
// progress. jigsawData, outlineData and completeness always have the same length, and so do the
// colour-class puzzle's own two lists: it keeps its state and progress apart from the fill-in
// puzzle's, so playing one never wipes the other.
struct KeysData : ISerializableData {
  std::vector<KeyVessel> drawData;
  std::vector<KeyVessel> jigsawData;
  std::vector<std::string> outlineData;
  std::vector<int> completeness;
  // The colour-class puzzle's state and progress per entry, in the same forms as the two lists
  // above. Files written before it had them lack both lists: every entry then has no progress.
  std::vector<std::string> jigsawOutlineData;
  std::vector<int> jigsawCompleteness;
  // Each entry's best results in the two puzzles (core/PuzzleBest.h). Files written before
  // there were bests lack the list: no entry has one then.
  std::vector<PuzzleBest> bests;

  std::string FileName() const override { return "KeysData"; }
  std::string ToPrettyJson() const override;
  bool OverwriteFromJson(const std::string& text, std::string* error) override;
  // Keeps every drawing and every library entry that reads cleanly. An entry's puzzle state
  // and progress that do not read, or lists of such states that do not line up with the
  // entries (so that no state can be trusted to be its entry's), are dropped: those puzzles
  // start afresh. The report counts, in the player's words, what was read back.
  bool ReadWhatIsSound(const std::string& text, std::string* report) override;
  void ResetToBuiltIn() override;
  // Writes the whole record to its file; false when it did not reach the disk (see
  // JsonSerialization::Serialize: the caller takes its change back and tells the player).
  [[nodiscard]] bool Save();
  void Load();

  template <typename V>
  void Fields(V& v) {
    v("drawData", drawData);
    v("jigsawData", jigsawData);
    v("outlineData", outlineData);
    v("completeness", completeness);
    v("jigsawOutlineData", jigsawOutlineData);
    v("jigsawCompleteness", jigsawCompleteness);
    v("bests", bests);
  }

  // Gives the colour-class puzzle's lists and the bests one entry per library entry (new entries
  // have no state, no progress and no best; entries beyond the library are dropped).
  void AlignJigsawLists();

  // The application's built-in record object, shared by every holder.
  static KeysData& BuiltIn();
};

// The settings record: display quality and the name entered at first start.
struct DrawQuality : ISerializableData {
  int Quality = 0;  // 0 normal, 1 high, 2 ultimate
  std::string lovename;

  std::string FileName() const override { return "DrawQualityData"; }
  std::string ToPrettyJson() const override;
  bool OverwriteFromJson(const std::string& text, std::string* error) override;
  void ResetToBuiltIn() override;

  template <typename V>
  void Fields(V& v) {
    v("Quality", Quality);
    v("lovename", lovename);
  }

  static DrawQuality& BuiltIn();
};

struct ColorVessel {
  int index = 0;
  std::vector<Rgba> colors;
};

// The palette table, indexed by palette number.
struct ColorsData {
  std::vector<ColorVessel> vessels;
  std::vector<std::string> names;

  void ResetToBuiltIn();
  static ColorsData& BuiltIn();
};

struct TipsString {
  std::vector<std::string> inDrawTips;  // text 0 is the rare one
  std::string inJigsawTips;

  void ResetToBuiltIn();
  static TipsString& BuiltIn();
};

// Puts every built-in record back to the values the game ships with (at start-up, and before
// each test).
void ResetBuiltInRecords();
