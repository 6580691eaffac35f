// Reads and writes the records' files in the private data folder.
#pragma once

#include <string>
#include <vector>

#include "core/Records.h"
#include "engine/Json.h"

class JsonSerialization {
 public:
  // The folder's full path, "/", the name, "0.json" (the names the save files have always had).
  static std::string Path(const std::string& name);
  // A free name beside a damaged file: the time of the start, and a number when that is taken.
  static std::string AsideName(const std::string& path);
  // The file's own name, without its folder: what the player is told.
  static std::string FileNameOf(const std::string& path);
  // Writes the record to its file and says whether the file now holds it. A failed write leaves
  // the previous file whole (when there was one) and is logged. Whoever changed the record must
  // check the answer: on false, put the change back in memory and tell the player, so that the
  // screen never claims a save the next start would not find.
  //
  // Two things refuse a save before any byte is written: another copy of the game holding the
  // folder (Storage::OpenElsewhere), and a file that was there at start but could not be read.
  // The refusal's reason goes up as a toast at once, and a toast the caller shows in the same
  // frame carries it on a line of its own (RefusalOfThisFrame).
  [[nodiscard]] static bool Serialize(ISerializableData& data);
  // False, with the reason told as for a refused save, when nothing may be written to `path`:
  // another copy holds the folder, or the file could not be read and may hold the player's
  // data. Every save file's write asks first.
  [[nodiscard]] static bool MayWrite(const std::string& path);
  // Notes a save file that is there but cannot be read: nothing is written over it, and the
  // first screen names it.
  static void MarkUnreadable(const std::string& path);
  // Notes a file set aside as damaged for the first screen, with what was read back from it
  // (nothing: the record started afresh).
  static void NoteKeptAside(const std::string& asideName, const std::string& readBack);
  // Loads the record from its file, or creates the file when there is none (an empty file, such
  // as an older version left when it was killed during its first save, counts as none). A file
  // that cannot be read or parsed, or holds members of the wrong type, is moved aside (the log
  // says where, and KeptAside() remembers it for the first screen) and the record starts from
  // its built-in values, which are written in its place.
  //
  // A file that is there but cannot be read at all (no permission, an input error) is not
  // damaged: it is left exactly as it is, the record runs on its built-in values, and every save
  // of it is refused until a start that can read it (TakeUnreadable() names it for the first
  // screen).
  static void Deserialize(ISerializableData& data);
  // The file names of the damaged files set aside since the last call, to tell the player once.
  static std::vector<std::string> TakeKeptAside();
  // What was read back from a file set aside (empty when nothing was: the record started
  // afresh).
  static std::string ReadBackFrom(const std::string& asideName);
  // The file names of the files found unreadable since the last call, to tell the player once.
  static std::vector<std::string> TakeUnreadable();
  // The reason of a save refused in this frame, or an empty text.
  static std::string RefusalOfThisFrame();
  // What the player is told.
  static constexpr const char* kOpenElsewhereText = "游戏已在别处打开，这里不存档";
  static constexpr const char* kUnreadableText = "存档文件读不出，没能存档";

  template <typename T>
  static std::string StringSerialize(const T& record) {
    return Json::ToString(record);
  }
  // Overwrites the members present in `str`; false (record untouched) on anything else.
  template <typename T>
  static bool StringDeserialize(const std::string& str, T& record) {
    return Json::Overwrite(str, record);
  }
};
