// Files the player made, handed to the system: in the browser an exported picture becomes a
// download; on a desktop or a phone it already lies in the folder the game wrote it to.
#pragma once

#include <string>

class Backend;

class Downloads {
 public:
  static void SetBackend(Backend* backend);
  // Offers the file at `path` (already written) to the player: true when the platform took it
  // as a download.
  static bool Offer(const std::string& path);
  // Whether the player can be shown the folder the files go to, and showing it.
  static bool OpensFolders();
  static bool OpenFolder(const std::string& folder);
};
