/*
 * Runs one replay script inside the test process, in a temporary folder that lives as long as the
 * ReplayRun object. The constructor does the whole run and keeps its exit code and error text;
 * Dump then reads files left in the folder, so it must be called before the object is destroyed.
 */
#include "tests/support/ReplayRun.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Replay.h"

namespace fs = std::filesystem;

ReplayRun::ReplayRun(const std::string& script, const std::string& firstScene,
                     const std::vector<std::pair<std::string, std::string>>& files) {
  // Tests run in parallel processes, and several runs in one: each gets a folder of its own.
  static int runs = 0;
  dir = fs::temp_directory_path() /
        ("tessera-replay-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  for (const auto& [name, text] : files)
    std::ofstream(dir / "data" / name, std::ios::binary) << text;
  std::ofstream(dir / "script.txt", std::ios::binary) << script;
  // The current folder belongs to the whole process: relative paths written by the replay land in
  // dir, and the old folder is put back afterwards.
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  ReplayOptions options;
  options.dataDir = (dir / "data").string();
  options.scriptPath = (dir / "script.txt").string();
  options.firstScene = firstScene;
  // If no temporary file can be opened, the replay keeps its default error stream and errors stays
  // empty.
  std::FILE* said = std::tmpfile();
  if (said) options.errors = said;
  code = RunReplay(options);
  if (said) {
    std::rewind(said);
    for (int c; (c = std::fgetc(said)) != EOF;)
      errors += static_cast<char>(c);
    std::fclose(said);
  }
  fs::current_path(cwd);
}

ReplayRun::~ReplayRun() {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

OrderedJson ReplayRun::Dump(const std::string& name) const {
  std::ifstream f(dir / name);
  return OrderedJson::parse(f, nullptr, false);
}

// Returns the first match as a pointer into the dump, so the dump must outlive it.
const OrderedJson* ReplayRun::Object(const OrderedJson& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

std::string ReadTextFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
