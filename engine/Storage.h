// The private data folder: whole-file operations only. Writes go to a temporary file in the same
// folder that is then renamed over the old one, so a crash or power loss leaves either the old
// or the new file whole.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class Storage {
 public:
  // The folder, with a trailing separator. Set by the frame loop from the backend.
  static void SetFolder(std::string folder);
  static const std::string& Folder();

  static bool Exists(const std::string& path);
  // Creates an empty file if none is there.
  static bool Create(const std::string& path);
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Atomic: the old content stays whole unless the new content was written completely.
  static bool WriteAllText(const std::string& path, std::string_view text);
  // Makes the folder and any missing folders above it; true when it is there afterwards.
  static bool CreateFolder(const std::string& path);
  // Renames a file aside (used to keep a damaged save file out of the way).
  static bool Move(const std::string& from, const std::string& to);

  // Tests inject a failure at a step of the write: 1 after the temporary file is opened,
  // 2 after half of the text is written, 3 before the rename. 0 turns it off.
  static int failWriteAtStep;
};
