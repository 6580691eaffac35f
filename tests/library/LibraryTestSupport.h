// What the library tests share: keys made with fixed seeds, a library file written before the
// screen opens, and reading the screen back (its lines, the toast, a line's background).
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Palettes.h"
#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyManager.h"
#include "library/LibraryLine.h"
#include "library/LibraryList.h"
#include "tests/support/Harness.h"
#include "tests/support/LibraryColumns.h"

namespace libtest {

// A scene change through the loader's overlay takes under this long.
constexpr float kTransition = 0.8f;

// A picture holding `counts[i]` cells of colour i, filled column by column; the rest is empty.
inline Grid2<int> Picture(std::vector<int> counts) {
  Grid2<int> map;
  map.Fill(-1);
  int cell = 0;
  for (int colour = 0; colour < static_cast<int>(counts.size()); ++colour)
    for (int k = 0; k < counts[colour] && cell < 256; ++k)
      map.cells[cell++] = colour;
  return map;
}

// A key as another player's game makes it; the seeds fix its text.
inline std::string Key(int palette, const std::string& name, const Grid2<int>& map,
                       KeySeeds seeds = KeySeeds{11, 29}) {
  const EncodedKey k = KeyManager::Encode(palette, name, map, 0, seeds);
  EXPECT_EQ(k.status, "no");
  return k.key;
}
inline std::string Key(int palette, const std::string& name, KeySeeds seeds = KeySeeds{11, 29}) {
  return Key(palette, name, Picture({10, 20, 30}), seeds);
}

struct Entry {
  std::string name;
  std::string key;
  int completeness = 0;
  std::string state;
  std::vector<std::string> history;
};

inline nlohmann::ordered_json Vessel(const std::string& name, const std::string& key,
                                     const std::vector<std::string>& history = {}) {
  return {{"name", name}, {"oldeList", history}, {"key", key}};
}

// The library file, written compactly: the game always saves it indented, so the text still
// being compact afterwards shows that nothing saved it.
inline std::string LibraryFile(
    const std::vector<Entry>& entries,
    const nlohmann::ordered_json& drawings = nlohmann::ordered_json::array()) {
  nlohmann::ordered_json file;
  file["drawData"] = drawings;
  file["jigsawData"] = nlohmann::ordered_json::array();
  file["outlineData"] = nlohmann::ordered_json::array();
  file["completeness"] = nlohmann::ordered_json::array();
  for (const Entry& e : entries) {
    file["jigsawData"].push_back(Vessel(e.name, e.key, e.history));
    file["outlineData"].push_back(e.state);
    file["completeness"].push_back(e.completeness);
  }
  return file.dump();
}

// The same file with the colour-class puzzle's own lists, as the game writes them now: no boards,
// entry i at `progress[i]`.
inline std::string WithColourClass(const std::string& file, const std::vector<int>& progress) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(file);
  j["jigsawOutlineData"] = std::vector<std::string>(progress.size());
  j["jigsawCompleteness"] = progress;
  return j.dump();
}

// Entries named "E0", "E1", ... with the given progress, each its own picture.
inline std::vector<Entry> Entries(const std::vector<int>& progress) {
  std::vector<Entry> out;
  for (size_t i = 0; i < progress.size(); ++i) {
    const std::string name = "E" + std::to_string(i);
    out.push_back({name, Key(1, name, KeySeeds{static_cast<int>(i) + 1, 3}), progress[i], "", {}});
  }
  return out;
}

inline void OpenLibrary(Harness& h, const std::string& file) {
  h.WriteDataFile("KeysData0.json", file);
  h.Load("Library");
}

inline LibraryRecord& Data() {
  return *DataManager::Instance->data;
}
inline int DataIndex() {
  return DataManager::Instance->dataIndex;
}

inline std::string ToastText() {
  return ShowTip::Instance && ShowTip::Instance->text ? ShowTip::Instance->text->text : "";
}

inline bool ActiveSelf(const char* name) {
  GameObject* o = SceneManager::Get().Find(name, true);
  EXPECT_NE(o, nullptr) << "no object named " << name;
  return o && o->activeSelf();
}

inline LibraryList& List(Harness& h) {
  return *h.Get("JigsawList").GetComponent<LibraryList>();
}

// The entries the lines show, top to bottom, read from the content's children.
inline std::vector<int> LineIndices(Harness& h) {
  std::vector<int> out;
  GameObject& content = List(h).content->gameObject();
  for (Transform* child : content.transform.children())
    if (auto* line = child->gameObject().GetComponent<LibraryLine>()) out.push_back(line->index);
  return out;
}

// Which of the list's four backgrounds a line wears: the look whose sprite and colour it has.
inline int BackgroundOf(Harness& h, int entry) {
  LibraryList& list = List(h);
  for (LibraryLine* line : list.lines()) {
    if (line->index != entry) continue;
    const UI::Image* image = line->GetComponent<UI::Image>();
    for (int look = 0; look < 4; ++look)
      if (image->sprite == list.sprites[look] && image->color == list.colors[look]) return look;
  }
  return -1;
}

inline LibraryLine* Line(Harness& h, int entry) {
  for (LibraryLine* line : List(h).lines())
    if (line->index == entry) return line;
  return nullptr;
}

// The characters a label shows, markup taken out and escape marks (which take no room) left
// out.
inline std::string Shown(UI::Text& label) {
  label.UpdateGeometry();
  std::string out;
  for (const UI::Text::Glyph& g : label.glyphs())
    if (g.advance > 0) UI::Utf8::Append(out, g.codepoint);
  return out;
}

}  // namespace libtest
