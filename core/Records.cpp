#include "core/Records.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/Palettes.h"
#include "content/Tips.h"
#include "core/JsonSerialization.h"
#include "core/LibraryFileWriter.h"
#include "core/LibraryStore.h"
#include "engine/Json.h"

#include <climits>
#include <cstdint>

std::string_view KeyPictureFields(std::string_view key) {
  size_t end = 0;
  for (int separators = 0; separators < 4; ++separators) {
    end = key.find(kKeySeparator, end);
    if (end == std::string_view::npos) return key;
    ++end;
  }
  return key.substr(0, end - 1);
}

namespace {

// The library record as its file holds it: the library as parallel lists, in the order the file
// has always had them.
struct LibraryFile {
  std::vector<KeyRecord> drawData;
  std::vector<KeyRecord> jigsawData;
  std::vector<std::string> outlineData;
  std::vector<int> completeness;
  std::vector<std::string> jigsawOutlineData;
  std::vector<int> jigsawCompleteness;
  std::vector<PuzzleBest> bests;
  // The record that keeps its boards apart (absent from the earlier game's files).
  std::vector<int> stateIds;
  int nextStateId = 1;
  int generation = 0;

  template <typename V>
  void Fields(V& v) {
    v("drawData", drawData);
    v("jigsawData", jigsawData);
    v("outlineData", outlineData);
    v("completeness", completeness);
    v("jigsawOutlineData", jigsawOutlineData);
    v("jigsawCompleteness", jigsawCompleteness);
    v("bests", bests);
    v("stateIds", stateIds);
    v("nextStateId", nextStateId);
    v("generation", generation);
  }
};

LibraryFile ToFile(const LibraryRecord& data) {
  LibraryFile file;
  file.drawData = data.drawData;
  const size_t n = data.entries.size();
  file.jigsawData.reserve(n);
  file.outlineData.reserve(n);
  file.completeness.reserve(n);
  file.jigsawOutlineData.reserve(n);
  file.jigsawCompleteness.reserve(n);
  file.bests.reserve(n);
  for (const LibraryEntry& e : data.entries) {
    file.jigsawData.push_back(static_cast<const KeyRecord&>(e));
    file.outlineData.push_back(e.fillIn.state);
    file.completeness.push_back(e.fillIn.progress);
    file.jigsawOutlineData.push_back(e.colourClass.state);
    file.jigsawCompleteness.push_back(e.colourClass.progress);
    file.bests.push_back(e.best);
    file.stateIds.push_back(e.stateId);
  }
  file.nextStateId = data.nextStateId;
  file.generation = data.generation;
  return file;
}

// Whether the state ids of a record are one per entry, each its own and each given out by it.
bool StateIdsSound(const std::vector<int>& ids, int next) {
  std::vector<int> sorted = ids;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] <= 0 || sorted[i] >= next) return false;
    if (i > 0 && sorted[i] == sorted[i - 1]) return false;
  }
  return true;
}

// The members a colour-class board is stored with, and the lists a fill-in board cannot be read
// without. The two puzzles once shared one slot per entry ("outlineData"), so a file from then
// can hold a colour-class board there; the fill-in puzzle would find none of its lists in it,
// refuse it and cut a new board over it.
constexpr const char* kColourBoardMembers[] = {"tetrisPoints",  "tetrisNumbers", "tetrisColors",
                                               "blockActivate", "lums",          "sats"};
constexpr const char* kFillInBoardLists[] = {"Indexs", "oldPoss", "isDowns", "nowPoss", "blockMap"};

// Whether a stored state has the form of a colour-class board and not of a fill-in board. Only
// the form: the colour-class puzzle checks the board itself when it opens it.
bool IsColourClassBoard(const std::string& state) {
  if (state.empty() || state.front() != '{') return false;
  const nlohmann::json j = nlohmann::json::parse(state, nullptr, false);
  if (!j.is_object()) return false;
  for (const char* member : kColourBoardMembers)
    if (!j.contains(member)) return false;
  for (const char* list : kFillInBoardLists)
    if (j.contains(list)) return false;
  return true;
}

// A colour-class board in an entry's fill-in slot goes to the colour-class slot, with the
// progress stored beside it (in the shared slot's days the two belonged together), when that
// slot is free. Files from the shared slot's days hold such boards, and so do files the game
// saved from them before it knew to move them: either way the board is the player's colour-class
// game, which the fill-in puzzle could only throw away. A colour-class slot that holds a board
// of its own keeps it.
void MoveColourClassBoard(LibraryEntry& e) {
  if (!e.colourClass.state.empty() || !IsColourClassBoard(e.fillIn.state)) return;
  e.colourClass = std::move(e.fillIn);
  e.fillIn = {};
}

}  // namespace

void KeyRecord::AddKey(const std::string& code, const std::string& newName) {
  name = newName;
  if (key.empty()) {
    key = code;
    return;
  }
  history.push_back(key);
  key = code;
  if (history.size() > 12) {
    // Keep the oldest key, every second one of the older keys and the three most recent.
    for (int i : {9, 7, 5, 3, 1})
      history.erase(history.begin() + i);
  }
}

bool KeyRecord::HasPicture(std::string_view picture) const {
  if (KeyPictureFields(key) == picture) return true;
  for (const std::string& old : history)
    if (KeyPictureFields(old) == picture) return true;
  return false;
}

std::string LibraryRecord::ToPrettyJson() const {
  return WriteLibraryFile(*this);
}

std::string WriteLibraryFileThroughTree(const LibraryRecord& data) {
  OrderedJson j = json_detail::ToJson(ToFile(data));
  const std::vector<const char*> apart = {"stateIds", "nextStateId", "generation"};
  const std::vector<const char*> inside = {"outlineData", "jigsawOutlineData"};
  for (const char* member : data.statesInRecord ? apart : inside)
    j.erase(member);
  return j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool LibraryRecord::OverwriteFromJson(const std::string& text, std::string* error) {
  // Members the text lacks keep what the record holds, except the colour-class lists and the
  // bests: a file without them has no such progress, whatever the record held before.
  LibraryFile file = ToFile(*this);
  file.outlineData.clear();
  file.jigsawOutlineData.clear();
  file.jigsawCompleteness.clear();
  file.bests.clear();
  file.stateIds.clear();
  file.nextStateId = -1;  // stays so only in a file that keeps its boards inside
  if (!Json::Overwrite(text, file, error)) return false;
  const size_t n = file.jigsawData.size();
  const bool apart = file.nextStateId != -1;
  if (apart) {
    if (file.completeness.size() != n || file.stateIds.size() != n) {
      if (error) *error = "the library lists have different lengths";
      return false;
    }
    if (!StateIdsSound(file.stateIds, file.nextStateId)) {
      if (error) *error = "the state ids are not one per entry";
      return false;
    }
    file.outlineData.assign(n, std::string());
  } else if (file.outlineData.size() != n || file.completeness.size() != n) {
    if (error) *error = "the library lists have different lengths";
    return false;
  }
  file.jigsawOutlineData.resize(n);
  file.jigsawCompleteness.resize(n, 0);
  file.bests.resize(n);
  std::vector<LibraryEntry> read(n);
  for (size_t i = 0; i < n; ++i) {
    LibraryEntry& e = read[i];
    static_cast<KeyRecord&>(e) = std::move(file.jigsawData[i]);
    e.fillIn = {std::move(file.outlineData[i]), file.completeness[i]};
    e.colourClass = {std::move(file.jigsawOutlineData[i]), file.jigsawCompleteness[i]};
    e.best = file.bests[i];
    if (apart) {
      e.stateId = file.stateIds[i];
      e.fillIn.stateRead = e.colourClass.stateRead = false;
    } else {
      MoveColourClassBoard(e);
    }
  }
  for (LibraryEntry& e : read)
    e.best.Bound();
  drawData = std::move(file.drawData);
  entries = std::move(read);
  statesInRecord = !apart;
  nextStateId = apart ? file.nextStateId : 1;
  generation = apart ? file.generation : 0;
  changedSinceRecord.clear();
  return true;
}

namespace {

// One element of a list as the record type reads it, or false.
template <typename T>
bool ReadElement(const nlohmann::ordered_json& element, T& out) {
  if (!element.is_object()) return false;
  T read;
  if (!Json::Overwrite(element.dump(), read, nullptr)) return false;
  out = std::move(read);
  return true;
}

bool ReadInt(const nlohmann::ordered_json& element, int& out) {
  if (!element.is_number_integer()) return false;
  const long long v = element.get<long long>();
  if (v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The puzzle states and progress of one puzzle, one pair per entry; a pair that does not read
// is dropped (empty state, no progress), and so are all of them when the lists do not line up
// with the entries. Counts the entries whose state was dropped.
int ReadStates(const nlohmann::ordered_json& file, const char* statesName, const char* progressName,
               const std::vector<size_t>& kept, size_t entries, std::vector<LibraryEntry>& read,
               PuzzleProgress LibraryEntry::*puzzle, bool apart) {
  const auto s = file.find(statesName), p = file.find(progressName);
  if (s == file.end() && p == file.end()) return 0;  // an older file without this puzzle
  // A record that keeps its boards apart has only the progress here.
  const bool statesAligned = apart || (s != file.end() && s->is_array() && s->size() == entries);
  const bool aligned = statesAligned && p != file.end() && p->is_array() && p->size() == entries;
  // Out of line with the entries, no state can be trusted to be its entry's.
  if (!aligned) return static_cast<int>(kept.size());
  int dropped = 0;
  for (size_t k = 0; k < kept.size(); ++k) {
    const size_t i = kept[k];
    int value = 0;
    if (apart && ReadInt((*p)[i], value)) {
      (read[k].*puzzle).progress = value;
    } else if (!apart && (*s)[i].is_string() && ReadInt((*p)[i], value)) {
      read[k].*puzzle = {(*s)[i].get<std::string>(), value};
    } else {
      ++dropped;
    }
  }
  return dropped;
}

}  // namespace

bool LibraryRecord::ReadWhatIsSound(const std::string& text, std::string* report) {
  const nlohmann::ordered_json file = nlohmann::ordered_json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) return false;
  LibraryRecord read;
  size_t drawings = 0, stored = 0;
  if (const auto d = file.find("drawData"); d != file.end() && d->is_array()) {
    drawings = d->size();
    for (const auto& e : *d) {
      KeyRecord r;
      if (ReadElement(e, r)) read.drawData.push_back(std::move(r));
    }
  }
  std::vector<size_t> kept;
  if (const auto j = file.find("jigsawData"); j != file.end() && j->is_array()) {
    stored = j->size();
    for (size_t i = 0; i < j->size(); ++i) {
      KeyRecord r;
      if (!ReadElement((*j)[i], r)) continue;
      LibraryEntry e;
      static_cast<KeyRecord&>(e) = std::move(r);
      read.entries.push_back(std::move(e));
      kept.push_back(i);
    }
  }
  if (read.drawData.empty() && read.entries.empty()) return false;
  const bool apart = file.contains("stateIds");
  int states = ReadStates(file, "outlineData", "completeness", kept, stored, read.entries,
                          &LibraryEntry::fillIn, apart);
  states += ReadStates(file, "jigsawOutlineData", "jigsawCompleteness", kept, stored, read.entries,
                       &LibraryEntry::colourClass, apart);
  if (const auto b = file.find("bests"); b != file.end() && b->is_array()) {
    for (size_t k = 0; k < kept.size(); ++k)
      if (kept[k] < b->size()) ReadElement((*b)[kept[k]], read.entries[k].best);
  }
  for (LibraryEntry& e : read.entries)
    e.best.Bound();
  // A record that keeps its boards apart: the entries keep their state files when the ids are
  // sound, and otherwise start their puzzles afresh under new ids (StartAfresh gives them).
  read.statesInRecord = !apart;
  if (!read.statesInRecord) {
    std::vector<int> ids;
    const auto s = file.find("stateIds");
    const auto next = file.find("nextStateId");
    int nextId = 0;
    const bool aligned =
        s->is_array() && s->size() == stored && next != file.end() && ReadInt(*next, nextId);
    if (aligned) {
      for (size_t i : kept) {
        int id = 0;
        ids.push_back(ReadInt((*s)[i], id) ? id : 0);
      }
    }
    const bool sound = aligned && StateIdsSound(ids, nextId);
    for (size_t k = 0; k < read.entries.size(); ++k) {
      LibraryEntry& e = read.entries[k];
      e.stateId = sound ? ids[k] : 0;
      e.fillIn.stateRead = e.colourClass.stateRead = !sound;
      if (!sound && (e.fillIn.progress > 0 || e.colourClass.progress > 0)) ++states;
      if (!sound) e.fillIn = e.colourClass = {};
    }
    read.nextStateId = sound ? nextId : 1;
    if (const auto g = file.find("generation"); g != file.end()) ReadInt(*g, read.generation);
  }
  if (report) {
    // In the player's words: drawings and puzzles read back, and puzzles that start afresh.
    *report = "读回 " + std::to_string(read.drawData.size()) + "/" + std::to_string(drawings) +
              " 幅画、" + std::to_string(read.entries.size()) + "/" + std::to_string(stored) +
              " 个拼图";
    if (states > 0) *report += "，" + std::to_string(states) + " 个拼图进度重来";
  }
  drawData = std::move(read.drawData);
  entries = std::move(read.entries);
  statesInRecord = read.statesInRecord;
  nextStateId = read.nextStateId;
  generation = read.generation;
  changedSinceRecord.clear();
  return true;
}

void LibraryRecord::ResetToBuiltIn() {
  drawData.clear();
  entries.clear();
  nextStateId = 1;
  generation = 0;
  statesInRecord = false;
  changedSinceRecord.clear();
}

void LibraryEntry::StartPuzzlesAfresh() {
  fillIn = {};
  colourClass = {};
  stateId = 0;
}

void LibraryRecord::BeforeWrite() {
  if (statesInRecord) return;  // the earlier game's form names no state files
  for (LibraryEntry& e : entries)
    if (e.stateId == 0) e.stateId = nextStateId++;
  // Moves since the last write left board files and a changes file over this generation; the
  // record about to land holds all of it, and a new generation says so. With no move since,
  // nothing was written over this generation, and the same record gives the same text.
  if (!changedSinceRecord.empty()) ++generation;
  changedSinceRecord.clear();
}

void LibraryRecord::StartAfresh() {
  library_store::StartAfresh(*this);
}

const std::string& LibraryRecord::State(int index, PuzzleKind which) {
  return library_store::State(*this, index, which);
}
bool LibraryRecord::Save() {
  return JsonSerialization::Serialize(*this);
}
void LibraryRecord::Load() {
  JsonSerialization::Deserialize(*this);
  library_store::AfterLoad(*this);
}
LibraryEntry* LibraryRecord::Entry(int index) {
  return index >= 0 && index < EntryCount() ? &entries[index] : nullptr;
}
const LibraryEntry* LibraryRecord::Entry(int index) const {
  return index >= 0 && index < EntryCount() ? &entries[index] : nullptr;
}
LibraryRecord& LibraryRecord::BuiltIn() {
  static LibraryRecord data;
  return data;
}

std::string SettingsRecord::ToPrettyJson() const {
  // guidesSeen is written only once a guide has been seen, so a settings file stays as it was
  // until then.
  OrderedJson j = json_detail::ToJson(*this);
  if (guidesSeen.empty()) j.erase("guidesSeen");
  return j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}
bool SettingsRecord::OverwriteFromJson(const std::string& text, std::string* error) {
  if (!Json::Overwrite(text, *this, error)) return false;
  // A level the game does not have reads as the nearest one it has.
  Quality = std::clamp(Quality, 0, 2);
  return true;
}
void SettingsRecord::ResetToBuiltIn() {
  Quality = 0;
  playerName.clear();
  guidesSeen.clear();
}
SettingsRecord& SettingsRecord::BuiltIn() {
  static SettingsRecord q;
  return q;
}

void ColorsData::ResetToBuiltIn() {
  vessels.clear();
  names.clear();
  const auto& defs = BuiltInPalettes();
  for (size_t p = 0; p < defs.size(); ++p) {
    ColorVessel v;
    v.index = static_cast<int>(p);
    for (uint32_t c : defs[p].colors)
      v.colors.push_back(
          Rgba(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, 1.0f));
    vessels.push_back(std::move(v));
    names.emplace_back(defs[p].name);
  }
}
ColorsData& ColorsData::BuiltIn() {
  static ColorsData c;
  return c;
}

void TipsString::ResetToBuiltIn() {
  inDrawTips = BuiltInDrawTips();
  inJigsawTips = BuiltInJigsawTip();
}
TipsString& TipsString::BuiltIn() {
  static TipsString t;
  return t;
}

void ResetBuiltInRecords() {
  LibraryRecord::BuiltIn().ResetToBuiltIn();
  SettingsRecord::BuiltIn().ResetToBuiltIn();
  ColorsData::BuiltIn().ResetToBuiltIn();
  TipsString::BuiltIn().ResetToBuiltIn();
  JsonSerialization::TakeKeptAside();
}
