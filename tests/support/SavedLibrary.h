// The library as its files on disk hold it, for tests that look at what a save left: the
// record with the changes file laid over it and every entry's boards read from their files,
// written out in the one-file form (boards in "outlineData" and "jigsawOutlineData", one per
// entry), so a test reads any entry's stored board and progress from one JSON text.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "core/LibraryStore.h"
#include "core/Records.h"

namespace saved {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The record's text when it does not read as a record (so a test sees what is there).
inline std::string LibraryText(const std::string& dataDir) {
  const std::filesystem::path dir(dataDir);
  const std::string text = ReadFile(dir / "KeysData0.json");
  LibraryRecord r;
  if (!r.OverwriteFromJson(text, nullptr)) return text;
  if (!r.statesInRecord) {
    if (std::filesystem::exists(dir / library_store::kChangesName))
      library_store::LayChanges(r, ReadFile(dir / library_store::kChangesName));
    for (LibraryEntry& e : r.entries) {
      for (PuzzleKind which : {PuzzleKind::FillIn, PuzzleKind::ColourClass}) {
        const auto path = dir / library_store::StateFileName(e.stateId, which);
        e.Of(which).state.clear();
        if (std::filesystem::exists(path))
          library_store::ReadStateText(ReadFile(path), r.generation, e, which);
      }
    }
    r.statesInRecord = true;
  }
  return r.ToPrettyJson();
}

// Every library file (record, boards, changes) by name: equal before and after an action that
// must store nothing.
inline std::map<std::string, std::string> LibraryFiles(const std::string& dataDir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dataDir)) {
    const std::string name = e.path().filename().string();
    if (library_store::IsLibraryFileName(name)) files[name] = ReadFile(e.path());
  }
  return files;
}

}  // namespace saved
