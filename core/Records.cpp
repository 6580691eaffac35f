#include "core/Records.h"

#include <algorithm>

#include "content/Palettes.h"
#include "content/Tips.h"
#include "core/JsonSerialization.h"
#include "engine/Json.h"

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
