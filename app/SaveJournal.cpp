#include "app/SaveJournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/LibraryStore.h"
#include "core/Records.h"
#include "engine/Storage.h"

namespace SaveJournal {

namespace {

int journalFd = -1;
// The fingerprint noted for a file's removal.
constexpr uint64_t kNoFile = 0;

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Note(const Storage::WriteEvent& e) {
  if (journalFd < 0) return;
  // Other files go through the same writes (exported pictures, named after them); only the
  // save files matter here, and their names hold no spaces.
  const std::string name = FileNameOf(e.path);
  if (name != "DrawQualityData0.json" && !library_store::IsLibraryFileName(name)) return;
  // A removal is noted as the text of no file at all.
  const uint64_t print = e.removal ? kNoFile : Fingerprint(e.text);
  char line[256];
  const int n = std::snprintf(line, sizeof line, "%s %s %016llx\n",
                              !e.done ? "begin"
                              : e.ok  ? "ok"
                                      : "fail",
                              name.c_str(), static_cast<unsigned long long>(print));
  if (n > 0 && n < static_cast<int>(sizeof line)) {
    // One write per line: a kill lands between lines, never inside one that matters.
    ssize_t ignored = ::write(journalFd, line, static_cast<size_t>(n));
    (void)ignored;
  }
}

namespace {

// What the journal allows a file to hold.
struct Allowed {
  bool acknowledged = false;   // some write of it returned true
  uint64_t last = 0;           // the last acknowledged text
  std::set<uint64_t> pending;  // texts begun after it (one may have landed)
};

bool Whole(const std::string& name, const std::string& text, std::string* why) {
  if (name == "KeysData0.json") {
    LibraryRecord record;
    return record.OverwriteFromJson(text, why);
  }
  if (name == library_store::kChangesName) {
    LibraryRecord record;
    if (library_store::LayChanges(record, text)) return true;
    *why = "not a changes file";
    return false;
  }
  if (library_store::StateIdOfName(name) > 0) {
    LibraryEntry entry;
    if (library_store::ReadStateText(text, -2, entry, PuzzleKind::FillIn)) return true;
    *why = "not a board file";
    return false;
  }
  SettingsRecord record;
  return record.OverwriteFromJson(text, why);
}

}  // namespace

uint64_t Fingerprint(std::string_view text) {
  uint64_t h = 1469598103934665603ull;
  for (const char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  return h;
}

bool Open(const std::string& path, const std::string& dataDir) {
  Close();
  journalFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (journalFd < 0) return false;
  struct stat st {};
  if (dataDir.empty() || ::fstat(journalFd, &st) != 0 || st.st_size > 0) return true;
  // A new journal on a folder that already holds save files (laid there before the run, such
  // as an earlier game's record) takes them as they are: what the player had before.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dataDir, ec)) {
    const std::string name = e.path().filename().string();
    if (name != "DrawQualityData0.json" && !library_store::IsLibraryFileName(name)) continue;
    const std::optional<std::string> text = Storage::ReadAllText(e.path().string());
    if (!text) continue;
    const std::string line = "ok " + name + " " + [&] {
      char hex[17];
      std::snprintf(hex, sizeof hex, "%016llx",
                    static_cast<unsigned long long>(Fingerprint(*text)));
      return std::string(hex);
    }() + "\n";
    ssize_t ignored = ::write(journalFd, line.data(), line.size());
    (void)ignored;
  }
  return true;
}

void Close() {
  if (journalFd >= 0) ::close(journalFd);
  journalFd = -1;
}

std::string Check(const std::string& dataDir, const std::string& journalPath) {
  std::map<std::string, Allowed> allowed;
  std::ifstream journal(journalPath);
  for (std::string line; std::getline(journal, line);) {
    std::istringstream in(line);
    std::string what, name, hex;
    if (!(in >> what >> name >> hex) || hex.size() != 16) continue;  // a line cut by the kill
    const uint64_t print = std::strtoull(hex.c_str(), nullptr, 16);
    Allowed& a = allowed[name];
    if (what == "begin") {
      a.pending.insert(print);
    } else if (what == "ok") {
      a.acknowledged = true;
      a.last = print;
      a.pending.clear();
    }
  }

  std::string problems;
  // Every save file the journal names, and every one in the folder.
  std::set<std::string> names = {"KeysData0.json", "DrawQualityData0.json"};
  for (const auto& [name, a] : allowed)
    names.insert(name);
  std::error_code listed;
  for (const auto& e : std::filesystem::directory_iterator(dataDir, listed)) {
    const std::string n = e.path().filename().string();
    if (library_store::IsLibraryFileName(n)) names.insert(n);
  }
  for (const std::string& name : names) {
    const std::string path = dataDir + "/" + name;
    const Allowed& a = allowed[name];
    const std::optional<std::string> text = Storage::ReadAllText(path);
    if (!text) {
      const bool mayBeGone = !a.acknowledged || a.last == kNoFile || a.pending.count(kNoFile) > 0;
      if (!mayBeGone) problems += name + " is gone after a save was acknowledged\n";
      continue;
    }
    std::string why;
    if (!Whole(name, *text, &why)) {
      problems +=
          name + " is not whole (" + why + "), " + std::to_string(text->size()) + " bytes\n";
      continue;
    }
    const uint64_t print = Fingerprint(*text);
    if (!(a.acknowledged && print == a.last) && !a.pending.count(print))
      problems += name + " holds a text no save of this run wrote last\n";
  }
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dataDir, ec)) {
    const std::string n = e.path().filename().string();
    if (n.find(".bad-") != std::string::npos) problems += n + " was set aside as damaged\n";
  }
  return problems;
}

}  // namespace SaveJournal
