/*
 * Runs a command-line tool through the shell, with temporary files as its standard input and
 * output, and returns its exit code and output lines. The decode helper builds on this and parses
 * the first line as JSON.
 */
#include "tests/support/KeysTool.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

KeysToolRun RunKeysTool(const std::string& command, const std::string& input) {
  return RunTool("tessera-keys", command, input);
}

KeysToolRun RunTool(const std::string& toolName, const std::string& command,
                    const std::string& input) {
  // Tests run in parallel processes: each run gets files of its own.
  static int runs = 0;
  const std::string tag = std::to_string(::getpid()) + "_" + std::to_string(++runs);
  const std::filesystem::path dir = testing::TempDir();
  const std::filesystem::path in = dir / (toolName + "_in_" + tag + ".txt");
  const std::filesystem::path out = dir / (toolName + "_out_" + tag + ".txt");
  // The unnamed stream closes at the end of this statement, so the input is fully on disk before
  // the tool starts.
  std::ofstream(in, std::ios::binary) << input;
  const std::string tool = std::string(TESSERA_BINARY_DIR) + "/" + toolName;
  // The paths are quoted against spaces, but the command is not, so it can carry several
  // arguments. Error output is dropped.
  const std::string shell = "\"" + tool + "\" " + command + " < \"" + in.string() + "\" > \"" +
                            out.string() + "\" 2>/dev/null";
  const int status = std::system(shell.c_str());
  KeysToolRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream read(out, std::ios::binary);
  for (std::string line; std::getline(read, line);)
    run.lines.push_back(line);
  std::error_code ec;
  std::filesystem::remove(in, ec);
  std::filesystem::remove(out, ec);
  return run;
}

nlohmann::json DecodeWithKeysTool(const std::string& key) {
  const KeysToolRun run = RunKeysTool("decode", key + "\n");
  EXPECT_EQ(run.exitCode, 0);
  if (run.lines.empty()) return nlohmann::json(nlohmann::json::value_t::discarded);
  // With exceptions off, malformed output also gives a discarded value instead of throwing.
  return nlohmann::json::parse(run.lines[0], nullptr, false);
}

nlohmann::json PictureJson(const Grid2<int>& map) {
  // The outer index is x, so map(3, 5) lands at [3][5]. The map must cover 16 by 16 cells.
  nlohmann::json columns = nlohmann::json::array();
  for (int x = 0; x < 16; ++x) {
    nlohmann::json column = nlohmann::json::array();
    for (int y = 0; y < 16; ++y)
      column.push_back(map(x, y));
    columns.push_back(column);
  }
  return columns;
}
