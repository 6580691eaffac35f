// Runs the tessera-keys tool as its own process, the way a player's tool or another build of the
// game would, for tests that check keys from outside the game.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Math.h"

struct KeysToolRun {
  int exitCode = -1;
  std::vector<std::string> lines;
};

// Feeds `input` to `TOOL <command>` (a tool built beside the game) on standard input and
// collects its output by lines.
KeysToolRun RunTool(const std::string& tool, const std::string& command, const std::string& input);
// The same for tessera-keys.
KeysToolRun RunKeysTool(const std::string& command, const std::string& input);
// The tool's reading of one key (one JSON object), or a discarded value when it printed nothing.
nlohmann::json DecodeWithKeysTool(const std::string& key);
// A picture as the tool writes it: 16 arrays of 16 cells, map[x][y].
nlohmann::json PictureJson(const Grid2<int>& map);
