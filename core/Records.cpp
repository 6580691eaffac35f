#include "core/Records.h"

#include <algorithm>

#include "content/Palettes.h"
#include "content/Tips.h"
#include "core/JsonSerialization.h"
#include "engine/Json.h"

#include <climits>
#include <cstdint>

#include <nlohmann/json.hpp>

std::string_view KeyPictureFields(std::string_view key) {
  size_t end = 0;
  for (int separators = 0; separators < 4; ++separators) {
    end = key.find(kKeySeparator, end);
    if (end == std::string_view::npos) return key;
    ++end;
  }
  return key.substr(0, end - 1);
}

void KeyVessel::AddKey(const std::string& code, const std::string& newName) {
  name = newName;
  if (key.empty()) {
    key = code;
    return;
  }
  oldeList.push_back(key);
  key = code;
  if (oldeList.size() > 12) {
    // Keep the oldest key, every second one of the older keys and the three most recent.
    for (int i : {9, 7, 5, 3, 1})
      oldeList.erase(oldeList.begin() + i);
  }
}

std::string KeysData::ToPrettyJson() const {
  return Json::ToPrettyString(*this);
}
bool KeysData::OverwriteFromJson(const std::string& text, std::string* error) {
  KeysData copy = *this;
  // A file without the colour-class lists has no progress of that puzzle, whatever the record
  // held before.
  copy.jigsawOutlineData.clear();
  copy.jigsawCompleteness.clear();
  copy.bests.clear();
  if (!Json::Overwrite(text, copy, error)) return false;
  // The three library lists describe the same entries; a file whose lists disagree would send
  // the puzzles to the wrong slot, so it counts as damaged.
  if (copy.outlineData.size() != copy.jigsawData.size() ||
      copy.completeness.size() != copy.jigsawData.size()) {
    if (error) *error = "the library lists have different lengths";
    return false;
  }
  drawData = std::move(copy.drawData);
  jigsawData = std::move(copy.jigsawData);
  outlineData = std::move(copy.outlineData);
  completeness = std::move(copy.completeness);
  jigsawOutlineData = std::move(copy.jigsawOutlineData);
  jigsawCompleteness = std::move(copy.jigsawCompleteness);
  bests = std::move(copy.bests);
  AlignJigsawLists();
  for (PuzzleBest& b : bests)
    b.Bound();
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
               const std::vector<size_t>& kept, size_t entries, std::vector<std::string>& states,
               std::vector<int>& progress) {
  states.assign(kept.size(), "");
  progress.assign(kept.size(), 0);
  const auto s = file.find(statesName), p = file.find(progressName);
  if (s == file.end() && p == file.end()) return 0;  // an older file without this puzzle
  const bool aligned = s != file.end() && p != file.end() && s->is_array() && p->is_array() &&
                       s->size() == entries && p->size() == entries;
  // Out of line with the entries, no state can be trusted to be its entry's.
  if (!aligned) return static_cast<int>(kept.size());
  int dropped = 0;
  for (size_t k = 0; k < kept.size(); ++k) {
    const size_t i = kept[k];
    int value = 0;
    if ((*s)[i].is_string() && ReadInt((*p)[i], value)) {
      states[k] = (*s)[i].get<std::string>();
      progress[k] = value;
    } else {
      ++dropped;
    }
  }
  return dropped;
}

}  // namespace

bool KeysData::ReadWhatIsSound(const std::string& text, std::string* report) {
  const nlohmann::ordered_json file = nlohmann::ordered_json::parse(text, nullptr, false);
  if (file.is_discarded() || !file.is_object()) return false;
  KeysData read;
  size_t drawings = 0, entries = 0;
  if (const auto d = file.find("drawData"); d != file.end() && d->is_array()) {
    drawings = d->size();
    for (const auto& e : *d) {
      KeyVessel v;
      if (ReadElement(e, v)) read.drawData.push_back(std::move(v));
    }
  }
  std::vector<size_t> kept;
  if (const auto j = file.find("jigsawData"); j != file.end() && j->is_array()) {
    entries = j->size();
    for (size_t i = 0; i < j->size(); ++i) {
      KeyVessel v;
      if (!ReadElement((*j)[i], v)) continue;
      read.jigsawData.push_back(std::move(v));
      kept.push_back(i);
    }
  }
  if (read.drawData.empty() && read.jigsawData.empty()) return false;
  int states = ReadStates(file, "outlineData", "completeness", kept, entries, read.outlineData,
                          read.completeness);
  states += ReadStates(file, "jigsawOutlineData", "jigsawCompleteness", kept, entries,
                       read.jigsawOutlineData, read.jigsawCompleteness);
  read.bests.assign(kept.size(), PuzzleBest());
  if (const auto b = file.find("bests"); b != file.end() && b->is_array()) {
    for (size_t k = 0; k < kept.size(); ++k)
      if (kept[k] < b->size()) ReadElement((*b)[kept[k]], read.bests[k]);
  }
  for (PuzzleBest& best : read.bests)
    best.Bound();
  read.AlignJigsawLists();
  if (report) {
    // In the player's words: drawings and puzzles read back, and puzzles that start afresh.
    *report = "读回 " + std::to_string(read.drawData.size()) + "/" + std::to_string(drawings) +
              " 幅画、" + std::to_string(read.jigsawData.size()) + "/" + std::to_string(entries) +
              " 个拼图";
    if (states > 0) *report += "，" + std::to_string(states) + " 个拼图进度重来";
  }
  *this = std::move(read);
  return true;
}

void KeysData::AlignJigsawLists() {
  jigsawOutlineData.resize(jigsawData.size());
  jigsawCompleteness.resize(jigsawData.size(), 0);
  bests.resize(jigsawData.size());
}
void KeysData::ResetToBuiltIn() {
  drawData.clear();
  jigsawData.clear();
  outlineData.clear();
  completeness.clear();
  jigsawOutlineData.clear();
  jigsawCompleteness.clear();
  bests.clear();
}
bool KeysData::Save() {
  return JsonSerialization::Serialize(*this);
}
void KeysData::Load() {
  JsonSerialization::Deserialize(*this);
}
KeysData& KeysData::BuiltIn() {
  static KeysData data;
  return data;
}

std::string DrawQuality::ToPrettyJson() const {
  return Json::ToPrettyString(*this);
}
bool DrawQuality::OverwriteFromJson(const std::string& text, std::string* error) {
  if (!Json::Overwrite(text, *this, error)) return false;
  // A level the game does not have reads as the nearest one it has.
  Quality = std::clamp(Quality, 0, 2);
  return true;
}
void DrawQuality::ResetToBuiltIn() {
  Quality = 0;
  lovename.clear();
}
DrawQuality& DrawQuality::BuiltIn() {
  static DrawQuality q;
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
  KeysData::BuiltIn().ResetToBuiltIn();
  DrawQuality::BuiltIn().ResetToBuiltIn();
  ColorsData::BuiltIn().ResetToBuiltIn();
  TipsString::BuiltIn().ResetToBuiltIn();
  JsonSerialization::TakeKeptAside();
}
