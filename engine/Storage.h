// The private data folder: whole-file operations only.
//
// A write never touches the file it replaces until the new text is safely on the disk: the
// text goes into a temporary file beside it, which is flushed to the disk, closed and renamed
// over the old file, and then the folder itself is flushed so that the rename survives a power
// loss. A crash or a kill at any moment leaves either the old file or the new one, whole; an
// empty file is never made ahead of the write. Temporary files left by a killed write are
// removed when the folder is set at start.
//
// One copy of the game writes to a folder at a time: setting the folder takes a lock on it
// (a lock file inside it, held for the life of the process). A second copy started on the same
// folder reads everything but writes nothing: every write and move fails with the reason, and
// OpenElsewhere() says so for the screens. Temporary files carry the process and a count in
// their names, so no two writes ever share one.
//
// Every write says whether it reached the disk. Callers that save the player's data check it:
//
//   if (!Storage::WriteAllText(path, text)) { /* take the change back, tell the player */ }
//
// and Storage::LastError() says why in words for the log.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Storage {
 public:
  // The folder, with a trailing separator. Set by the frame loop from the backend; creates the
  // folder and removes the temporary files of writes that never finished.
  static void SetFolder(std::string folder);
  static const std::string& Folder();
  // True when another copy of the game holds the folder: nothing is written to it. Set by
  // SetFolder; a platform with a lock of its own (the browser's tabs) may set it afterwards.
  static bool OpenElsewhere();
  static void SetOpenElsewhere(bool elsewhere);
  // The name of the lock file inside the folder.
  static constexpr const char* kLockName = "Tessera.lock";
  // True for the name of a temporary file (a write's, under way or left by a kill).
  static bool IsTemporaryName(std::string_view fileName);

  // True when a regular file is at the path (a folder standing there does not count).
  static bool Exists(const std::string& path);
  // True when anything at all is at the path.
  static bool Occupied(const std::string& path);
  // The whole file, or nothing when it cannot be read (missing, a folder, no permission, an
  // input error). Never throws.
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Writes through a temporary file as described above. True only when the new text is on the
  // disk under `path`. On false no temporary file stays and the old file (if any) is untouched,
  // except after a failed flush of the folder: the new file is then in place but might not
  // survive a power loss, so the write still counts as failed.
  static bool WriteAllText(const std::string& path, std::string_view text);
  // Makes the folder and any missing folders above it; true when it is there afterwards.
  static bool CreateFolder(const std::string& path);
  // Renames a file aside (used to keep a damaged save file out of the way).
  static bool Move(const std::string& from, const std::string& to);
  // Removes a file and flushes the folder, so that the removal lasts like a write's rename. True
  // when nothing is at the path afterwards.
  static bool Remove(const std::string& path);
  // The names of the regular files in the folder (no temporary ones), in no set order.
  static std::vector<std::string> FileNames();
  // Why the last failed operation failed, for the log.
  static const std::string& LastError();
  // A name no other write uses, in this process or any other, for a write's temporary file.
  static std::string TemporaryPath(const std::string& path);
  // How many writes were attempted since start, successful or not (the monkey checks the files
  // after each one).
  static uint64_t WriteCount();

  // Told before each write starts (done false) and when it has ended (done true, with whether
  // it reached the disk): the monkey's checks and the journal of the kill test listen.
  struct WriteEvent {
    const std::string& path;
    std::string_view text;
    bool done;
    bool ok;
    bool removal = false;  // the file is being removed, not written
  };
  static std::function<void(const WriteEvent&)> observer;

  // Called with each path a write or a move changed in the folder, so a platform whose folder
  // lives in memory first (the browser's) carries the change on to its lasting store before the
  // write reports. False when the store refused it (full, say): the platform has put the file
  // back as the store holds it, and the write or move counts as failed.
  static bool (*afterChange)(const std::string& path);

  // The steps of a write, in order.
  enum class Step { None, Open, Write, Flush, Close, Rename, FolderFlush };
  // Tests and the monkey make the folder misbehave the way a phone's storage can. Each fault
  // fails the system call it names with the error the system would give, and the write then
  // runs its real failure path.
  struct Faults {
    Step failAt = Step::None;  // that step of every write fails (an input/output error)
    bool diskFull = false;     // no byte can be written: "No space left on device"
    bool readOnly = false;     // nothing can be created, renamed or removed in the folder
    // Files of this name are there but cannot be opened: "Permission denied" (a test run as
    // root reads any file, whatever its permissions say).
    std::string unreadable;
    bool any() const { return failAt != Step::None || diskFull || readOnly || !unreadable.empty(); }
  };
  static Faults& faults;  // the world's (engine/EngineContext.h)

  // The power cut. From this call on, every write, flush, rename and removal in the data folder
  // is also noted in `logFolder` (which is emptied first, and gets a copy of the data folder as
  // it stands, counted as on the disk), so that a simulated loss of power can later drop or
  // tear whatever had not been flushed yet (app/PowerCut.h). It changes nothing the game sees.
  static bool StartPowerLog(const std::string& logFolder, const std::string& dataFolder);
  static void StopPowerLog();

 private:
  static bool Write(const std::string& path, std::string_view text);
};
