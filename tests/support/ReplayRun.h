// A replay script played through the replay driver, as from the command line: in a temporary
// folder of its own, with the data folder `data/` in it, from which the script's dumps and
// screenshots are written. The folder goes when the run does.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/Json.h"

struct ReplayRun {
  std::filesystem::path dir;
  int code = -1;       // the driver's exit code: 0 when every line ran
  std::string errors;  // what the driver said went wrong

  // `files` (name, text) are written into the data folder before the game starts.
  explicit ReplayRun(const std::string& script, const std::string& firstScene = "Boot",
                     const std::vector<std::pair<std::string, std::string>>& files = {});
  ~ReplayRun();
  ReplayRun(const ReplayRun&) = delete;
  ReplayRun& operator=(const ReplayRun&) = delete;

  // A dump the script wrote, or a discarded value when it wrote none or no JSON.
  OrderedJson Dump(const std::string& name) const;
  // The dumped object of that name, or null.
  static const OrderedJson* Object(const OrderedJson& dump, const std::string& name);
};

// A whole text file, as it is on disk.
std::string ReadTextFile(const std::filesystem::path& path);
