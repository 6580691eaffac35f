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
  // Called just before the record is written to its file (JsonSerialization::Serialize).
  virtual void BeforeWrite() {}
  // Called before a record made afresh (no file, an empty one, a damaged one) is first written,
  // so that it names nothing an earlier record left in the folder.
  virtual void StartAfresh() {}
};

// The share key's field separator (the key codec's `tab`).
inline constexpr char kKeySeparator = '^';

// The part of a share key that carries its picture: the first four fields (the seed numbers,
// the palette, the name and the cells) with the separators between them. The fields after them
// (the data index and the check) say nothing about the picture, so the duplicate checks compare
// this part: a key with a field added, or another or an empty data index, is still the same
// picture. Text with fewer than four separators is its own whole.
std::string_view KeyPictureFields(std::string_view key);

// One saved key: a drawing of the bank, or the picture of a library entry.
struct KeyRecord {
  std::string name;
  // Earlier keys of this picture, oldest first; empty until the key is first replaced.
  std::vector<std::string> history;
  std::string key;

  // Sets the name and the key; a replaced key goes into the history, which is thinned once it
  // holds 13 keys.
  void AddKey(const std::string& code, const std::string& newName);
  // Whether `picture` (the picture fields of a key, KeyPictureFields) is this key or one of its
  // earlier keys.
  bool HasPicture(std::string_view picture) const;

  template <typename V>
  void Fields(V& v) {
    v("name", name);
    v("oldeList", history);
    v("key", key);
  }
  bool operator==(const KeyRecord&) const = default;
};

// The two puzzles of a library entry.
enum class PuzzleKind { FillIn, ColourClass };

// Where one puzzle stands on one library entry: its saved board (empty when it has none) and
// its progress in per mille.
struct PuzzleProgress {
  std::string state;
  int progress = 0;
  // False while the board is still only in its state file: an entry loaded from the record is
  // listed with its progress, and its board is read when its puzzle opens
  // (LibraryRecord::State).
  bool stateRead = true;
  bool operator==(const PuzzleProgress&) const = default;
};

// One entry of the puzzle library: the picture's key, name and earlier keys, where each of the
// two puzzles stands on it, and its bests. The two puzzles keep their state and progress apart,
// so playing one never wipes the other.
struct LibraryEntry : KeyRecord {
  PuzzleProgress fillIn;
  PuzzleProgress colourClass;
  PuzzleBest best;
  // Names the entry's state files (core/LibraryStore.h); 0 until the record is next written,
  // which gives it a number no entry of this folder has had. Deletes and reorders keep it.
  int stateId = 0;

  PuzzleProgress& Of(PuzzleKind which) {
    return which == PuzzleKind::FillIn ? fillIn : colourClass;
  }
  const PuzzleProgress& Of(PuzzleKind which) const {
    return which == PuzzleKind::FillIn ? fillIn : colourClass;
  }
  // Both puzzles start afresh: no board, no progress, and new state files, so that nothing
  // written for the old boards can come back. The bests stay.
  void StartPuzzlesAfresh();
  bool operator==(const LibraryEntry&) const = default;
};

// The library record: the drawing bank and the puzzle library.
//
// Its file (KeysData0.json) holds what the library list shows: the keys, each puzzle's
// progress and the bests, with "stateIds" naming each entry's state files, "nextStateId" the
// number the next new entry takes and "generation" counting the writes of the record. The
// boards themselves live in a file per entry and puzzle beside it, and a move writes only its
// board's file and a small file of the list values changed since the record (see
// core/LibraryStore.h). The earlier game kept the boards inside the record, in "outlineData"
// and "jigsawOutlineData"; such a file loads as before and its boards are moved out once.
//
// Its file keeps the library as parallel lists, one element per entry: "jigsawData" (the keys),
// "outlineData" and "completeness" (the fill-in puzzle), "jigsawOutlineData" and
// "jigsawCompleteness" (the colour-class puzzle) and "bests". Files written before the
// colour-class puzzle had its own lists lack those two, and files written before there were
// bests lack the last: their entries read with no such progress and no best. In the days before
// the colour-class lists both puzzles kept their board in "outlineData": a colour-class board
// found there is read into its own puzzle's slot, with the progress beside it.
struct LibraryRecord : ISerializableData {
  std::vector<KeyRecord> drawData;
  std::vector<LibraryEntry> entries;
  // The number the next entry without one gets for its state files; never given twice.
  int nextStateId = 1;
  // Raised by a record write that follows moves: the changes file and a board file tell which
  // record they were written over by it.
  int generation = 0;
  // True while the boards are still kept inside the record's file, as the earlier game kept
  // them (until they have been moved out, and for good when that cannot be done here): the
  // record is then written in that form, boards included.
  bool statesInRecord = false;
  // The state ids of the entries moved since the record was last written (the changes file
  // holds their list values); a move that failed keeps its entry here too.
  std::vector<int> changedSinceRecord;

  std::string FileName() const override { return "KeysData"; }
  std::string ToPrettyJson() const override;
  // A file whose first three library lists differ in length counts as damaged: it would hand
  // one entry another's progress. The colour-class lists and the bests are cut or padded to the
  // entries.
  bool OverwriteFromJson(const std::string& text, std::string* error) override;
  // Keeps every drawing and every library entry that reads cleanly. An entry's puzzle state
  // and progress that do not read, or lists of such states that do not line up with the
  // entries (so that no state can be trusted to be its entry's), are dropped: those puzzles
  // start afresh. The report counts, in the player's words, what was read back.
  bool ReadWhatIsSound(const std::string& text, std::string* report) override;
  void ResetToBuiltIn() override;
  // Gives a state id to every entry without one and starts a new generation after moves: the
  // record about to be written holds every list value.
  void BeforeWrite() override;
  void StartAfresh() override;
  // Entry `index`'s board in puzzle `which`, read from its state file the first time it is
  // asked for (the puzzle opening it). A board file that does not read is set aside and the
  // puzzle starts afresh, and the player is told.
  const std::string& State(int index, PuzzleKind which);
  // Writes the whole record to its file; false when it did not reach the disk. Changes go
  // through SaveChange (core/SaveTransaction.h), which puts memory back when this fails.
  [[nodiscard]] bool Save();
  // Reads the record, lays the changes file over it and moves the boards of an earlier game's
  // record out into their files.
  void Load();

  // Entry `index`, or null when the library has none there.
  LibraryEntry* Entry(int index);
  const LibraryEntry* Entry(int index) const;
  int EntryCount() const { return static_cast<int>(entries.size()); }

  // The application's built-in record object, shared by every holder.
  static LibraryRecord& BuiltIn();
};

// The settings record: display quality and the name entered at first start.
struct SettingsRecord : ISerializableData {
  int Quality = 0;  // 0 normal, 1 high, 2 ultimate
  std::string playerName;
  // The puzzles whose guided start the player has seen or skipped, by name ("fillin",
  // "colour"). Files written before the guides lack it: no guide has been seen then.
  std::vector<std::string> guidesSeen;

  std::string FileName() const override { return "DrawQualityData"; }
  std::string ToPrettyJson() const override;
  bool OverwriteFromJson(const std::string& text, std::string* error) override;
  void ResetToBuiltIn() override;

  template <typename V>
  void Fields(V& v) {
    v("Quality", Quality);
    v("lovename", playerName);
    v("guidesSeen", guidesSeen);
  }

  static SettingsRecord& BuiltIn();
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
