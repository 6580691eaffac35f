#include "core/LibraryStore.h"

#include <algorithm>
#include <charconv>

#include "core/JsonSerialization.h"
#include "core/ShowTip.h"
#include "engine/Json.h"
#include "engine/JsonWriter.h"
#include "engine/Log.h"
#include "engine/Storage.h"

namespace library_store {

namespace {

constexpr std::string_view kPrefix = "KeysData0-";
constexpr std::string_view kFillInSuffix = "-fillin.json";
constexpr std::string_view kColourSuffix = "-colour.json";

std::string FolderPath(const std::string& name) {
  std::string folder = Storage::Folder();
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/" + name;
}

// A board file as it is stored.
struct StateFile {
  std::string state;
  int progress = 0;
  int generation = -1;
  PuzzleBest best;
  template <typename V>
  void Fields(V& v) {
    v("state", state);
    v("progress", progress);
    v("generation", generation);
    v("best", best);
  }
};

// One entry's list values in the changes file.
struct ChangedEntry {
  int id = 0;
  int completeness = 0;
  int jigsawCompleteness = 0;
  PuzzleBest best;
  template <typename V>
  void Fields(V& v) {
    v("id", id);
    v("completeness", completeness);
    v("jigsawCompleteness", jigsawCompleteness);
    v("best", best);
  }
};
struct ChangesFile {
  int generation = -1;
  std::vector<ChangedEntry> entries;
  template <typename V>
  void Fields(V& v) {
    v("generation", generation);
    v("entries", entries);
  }
};

// The puzzle's own part of the bests: the fill-in time, or the colour-class counts.
void TakeBestPart(PuzzleBest& to, const PuzzleBest& from, PuzzleKind which) {
  if (which == PuzzleKind::FillIn) {
    to.fillInSeconds = from.fillInSeconds;
  } else {
    to.colourClassReleases = from.colourClassReleases;
    to.releasesSoFar = from.releasesSoFar;
  }
}

void Tell(const std::string& message) {
  if (ShowTip::Instance) ShowTip::Instance->Show(message);
}

// Writes the whole record for a move; on false the record's numbering is as before (the
// caller puts the entry back).
bool WriteRecord(LibraryRecord& record) {
  const int next = record.nextStateId, generation = record.generation;
  const std::vector<int> changed = record.changedSinceRecord;
  std::vector<size_t> unnamed;
  for (size_t i = 0; i < record.entries.size(); ++i)
    if (record.entries[i].stateId == 0) unnamed.push_back(i);
  if (JsonSerialization::Serialize(record)) return true;
  record.nextStateId = next;
  record.generation = generation;
  record.changedSinceRecord = changed;
  for (size_t i : unnamed)
    record.entries[i].stateId = 0;
  return false;
}

}  // namespace

std::string StateFileName(int id, PuzzleKind which) {
  return std::string(kPrefix) + std::to_string(id) +
         std::string(which == PuzzleKind::FillIn ? kFillInSuffix : kColourSuffix);
}

int StateIdOfName(std::string_view name) {
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  name.remove_prefix(kPrefix.size());
  for (std::string_view suffix : {kFillInSuffix, kColourSuffix}) {
    if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix)
      continue;
    const std::string_view digits = name.substr(0, name.size() - suffix.size());
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error == std::errc() && end == digits.data() + digits.size() && id > 0 &&
        digits.front() != '0')
      return id;
  }
  return 0;
}

bool IsLibraryFileName(std::string_view name) {
  return name == "KeysData0.json" || name == kChangesName || StateIdOfName(name) > 0;
}

std::string StateText(const LibraryEntry& entry, PuzzleKind which, int generation) {
  StateFile file;
  file.state = entry.Of(which).state;
  file.progress = entry.Of(which).progress;
  file.generation = generation;
  TakeBestPart(file.best, entry.best, which);
  std::string text;
  text.reserve(file.state.size() * 5 / 4 + 256);
  JsonWriter(text).Value(file);
  return text;
}

bool ReadStateText(const std::string& text, int generation, LibraryEntry& entry, PuzzleKind which) {
  StateFile file;
  if (!Json::Overwrite(text, file, nullptr)) return false;
  PuzzleProgress& p = entry.Of(which);
  p.state = std::move(file.state);
  p.stateRead = true;
  if (file.generation == generation) {
    // Written over this very record, after its list values: the move whose changes file a kill
    // or a power cut kept from the disk.
    p.progress = file.progress;
    file.best.Bound();
    TakeBestPart(entry.best, file.best, which);
  }
  return true;
}

std::string ChangesText(const LibraryRecord& record) {
  ChangesFile file;
  file.generation = record.generation;
  std::vector<int> ids = record.changedSinceRecord;
  std::sort(ids.begin(), ids.end());
  for (const LibraryEntry& e : record.entries) {
    if (!std::binary_search(ids.begin(), ids.end(), e.stateId)) continue;
    file.entries.push_back({e.stateId, e.fillIn.progress, e.colourClass.progress, e.best});
  }
  std::string text;
  JsonWriter(text).Value(file);
  return text;
}

bool LayChanges(LibraryRecord& record, const std::string& text) {
  ChangesFile file;
  if (!Json::Overwrite(text, file, nullptr)) return false;
  record.changedSinceRecord.clear();
  // Written over an earlier record: that record's writes already hold all of it.
  if (file.generation != record.generation) return true;
  std::sort(file.entries.begin(), file.entries.end(),
            [](const ChangedEntry& a, const ChangedEntry& b) { return a.id < b.id; });
  for (LibraryEntry& e : record.entries) {
    const auto it = std::lower_bound(file.entries.begin(), file.entries.end(), e.stateId,
                                     [](const ChangedEntry& c, int id) { return c.id < id; });
    if (it == file.entries.end() || it->id != e.stateId || e.stateId == 0) continue;
    e.fillIn.progress = it->completeness;
    e.colourClass.progress = it->jigsawCompleteness;
    e.best = it->best;
    e.best.Bound();
    record.changedSinceRecord.push_back(e.stateId);
  }
  return true;
}

const std::string& State(LibraryRecord& record, int index, PuzzleKind which) {
  static const std::string none;
  LibraryEntry* entry = record.Entry(index);
  if (!entry) return none;
  PuzzleProgress& p = entry->Of(which);
  if (p.stateRead) return p.state;
  p.stateRead = true;
  p.state.clear();
  const std::string path = FolderPath(StateFileName(entry->stateId, which));
  if (!Storage::Exists(path)) return p.state;  // no board yet
  const std::optional<std::string> text = Storage::ReadAllText(path);
  if (!text) {
    // Not damaged: unknown. It is left as it is and this puzzle saves nothing over it.
    Log::Error(path + " cannot be read (" + Storage::LastError() +
               "); it is left as it is and nothing is saved over it");
    JsonSerialization::MarkUnreadable(path);
    Tell(std::string(JsonSerialization::kUnreadableText) + "\n" +
         JsonSerialization::FileNameOf(path));
    return p.state;
  }
  if (ReadStateText(*text, record.generation, *entry, which)) return p.state;
  // A damaged board costs that board only: the puzzle starts afresh, the file is kept aside.
  const std::string aside = JsonSerialization::AsideName(path);
  if (!Storage::Move(path, aside)) {
    Log::Error(path + " was damaged and could not be moved aside (" + Storage::LastError() +
               "); it is left as it is");
    JsonSerialization::MarkUnreadable(path);
    Tell(std::string(JsonSerialization::kUnreadableText) + "\n" +
         JsonSerialization::FileNameOf(path));
    return p.state;
  }
  Log::Error(path + " was damaged; it was moved to " + aside + " and the puzzle starts afresh");
  Tell("存档有一部分损坏，这个拼图的进度重来，原文件已另存为\n" +
       JsonSerialization::FileNameOf(aside));
  return p.state;
}

bool SaveMove(LibraryRecord& record, int index, PuzzleKind which) {
  LibraryEntry& entry = record.entries[static_cast<size_t>(index)];
  // The earlier game's form keeps every board in the record: it is written whole.
  if (record.statesInRecord) return WriteRecord(record);
  // An entry the record names no files for yet (one from a record that had no boards to move
  // out) gets its id now: its board file first, then the record that names it.
  const bool unnamed = entry.stateId == 0;
  if (unnamed) entry.stateId = record.nextStateId++;
  const auto unname = [&] {
    if (!unnamed) return;
    entry.stateId = 0;
    --record.nextStateId;
  };
  const std::string path = FolderPath(StateFileName(entry.stateId, which));
  const std::string changesPath = FolderPath(kChangesName);
  if (!JsonSerialization::MayWrite(JsonSerialization::Path(record.FileName())) ||
      !JsonSerialization::MayWrite(path) || !JsonSerialization::MayWrite(changesPath)) {
    unname();
    return false;
  }
  // What the board file holds now, to put back byte for byte should the move not land.
  const std::optional<std::string> previous =
      Storage::Exists(path) ? Storage::ReadAllText(path) : std::nullopt;
  if (!Storage::WriteAllText(path, StateText(entry, which, record.generation))) {
    Log::Error("Could not write " + path + " (" + Storage::LastError() + ")");
    unname();
    return false;
  }
  if (unnamed) {
    if (WriteRecord(record)) return true;
    if (!Storage::Remove(path)) Log::Error("Could not remove " + path);
    unname();
    return false;
  }
  std::vector<int>& changed = record.changedSinceRecord;
  if (std::find(changed.begin(), changed.end(), entry.stateId) == changed.end())
    changed.push_back(entry.stateId);
  bool saved = false;
  if (changed.size() > kFoldAt) {
    saved = WriteRecord(record);
  } else {
    saved = Storage::WriteAllText(changesPath, ChangesText(record));
    if (!saved) Log::Error("Could not write " + changesPath + " (" + Storage::LastError() + ")");
  }
  if (saved) return true;
  // The entry stays among the changed ones: its board file was written over this generation
  // (if only to be put back), so the next record write must raise the generation.
  // The board file is put back, so that the next start finds what memory holds again.
  const bool putBack = previous ? Storage::WriteAllText(path, *previous) : Storage::Remove(path);
  if (!putBack) Log::Error("Could not put " + path + " back (" + Storage::LastError() + ")");
  return false;
}

void StartAfresh(LibraryRecord& record) {
  int highest = 0;
  for (const std::string& name : Storage::FileNames())
    highest = std::max(highest, StateIdOfName(name));
  record.nextStateId = std::max(record.nextStateId, highest + 1);
  if (const auto text = Storage::ReadAllText(FolderPath(kChangesName))) {
    ChangesFile file;
    if (Json::Overwrite(*text, file, nullptr))
      record.generation = std::max(record.generation, file.generation + 1);
  }
}

namespace {

// Moves the boards of an earlier game's record out into their files, then writes the record
// without them. Any failure leaves the record in its old form, in memory as on the disk.
void MoveBoardsOut(LibraryRecord& record) {
  if (Storage::OpenElsewhere()) return;  // a second copy writes nothing
  StartAfresh(record);
  const bool anyBoard = std::any_of(
      record.entries.begin(), record.entries.end(),
      [](const auto& e) { return !e.fillIn.state.empty() || !e.colourClass.state.empty(); });
  if (!anyBoard) {
    // Nothing to move: the record takes its new form at its next write, which gives the ids.
    record.statesInRecord = false;
    return;
  }
  const int firstId = record.nextStateId;
  for (LibraryEntry& e : record.entries)
    e.stateId = record.nextStateId++;
  const auto undo = [&] {
    for (LibraryEntry& e : record.entries)
      e.stateId = 0;
    record.nextStateId = firstId;
    record.statesInRecord = true;
  };
  int boards = 0;
  for (const LibraryEntry& e : record.entries) {
    for (PuzzleKind which : {PuzzleKind::FillIn, PuzzleKind::ColourClass}) {
      if (e.Of(which).state.empty()) continue;
      const std::string path = FolderPath(StateFileName(e.stateId, which));
      if (!JsonSerialization::MayWrite(path) ||
          !Storage::WriteAllText(path, StateText(e, which, -1))) {
        Log::Error("Could not move the boards out of the library record (" + Storage::LastError() +
                   "); they stay inside it");
        undo();
        return;
      }
      ++boards;
    }
  }
  record.statesInRecord = false;
  if (!JsonSerialization::Serialize(record)) {
    Log::Error("Could not write the library record without its boards; they stay inside it");
    undo();
    return;
  }
  Log::Info("Moved " + std::to_string(boards) + " boards out of the library record");
  // Board files a move cut short left behind, under ids this record does not name.
  std::vector<int> ids;
  for (const LibraryEntry& e : record.entries)
    ids.push_back(e.stateId);
  std::sort(ids.begin(), ids.end());
  for (const std::string& name : Storage::FileNames()) {
    const int id = StateIdOfName(name);
    if (id > 0 && !std::binary_search(ids.begin(), ids.end(), id))
      (void)Storage::Remove(FolderPath(name));
  }
}

}  // namespace

void AfterLoad(LibraryRecord& record) {
  if (record.statesInRecord) {
    MoveBoardsOut(record);
    return;
  }
  const std::string path = FolderPath(kChangesName);
  if (!Storage::Exists(path)) return;
  const std::optional<std::string> text = Storage::ReadAllText(path);
  if (!text) {
    Log::Error(path + " cannot be read (" + Storage::LastError() +
               "); it is left as it is and no move is saved over it");
    JsonSerialization::MarkUnreadable(path);
    return;
  }
  if (LayChanges(record, *text)) return;
  const std::string aside = JsonSerialization::AsideName(path);
  if (!Storage::Move(path, aside)) {
    Log::Error(path + " was damaged and could not be moved aside; it is left as it is");
    JsonSerialization::MarkUnreadable(path);
    return;
  }
  Log::Error(path + " was damaged; it was moved to " + aside +
             " and the library shows the progress of its record");
  JsonSerialization::NoteKeptAside(JsonSerialization::FileNameOf(aside), "最近几步的进度没读回");
}

void RemoveDropped(const LibraryRecord& before, const LibraryRecord& after) {
  if (before.statesInRecord) return;
  std::vector<int> kept;
  kept.reserve(after.entries.size());
  for (const LibraryEntry& e : after.entries)
    kept.push_back(e.stateId);
  std::sort(kept.begin(), kept.end());
  for (const LibraryEntry& e : before.entries) {
    if (e.stateId == 0 || std::binary_search(kept.begin(), kept.end(), e.stateId)) continue;
    for (PuzzleKind which : {PuzzleKind::FillIn, PuzzleKind::ColourClass}) {
      const std::string path = FolderPath(StateFileName(e.stateId, which));
      if (Storage::Exists(path) && !Storage::Remove(path))
        Log::Error("Could not remove " + path + " (" + Storage::LastError() + ")");
    }
  }
}

}  // namespace library_store
