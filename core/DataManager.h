// The data manager: the one object that lives for the whole run and carries the player's data
// from scene to scene (the library record, the palette table, the tip texts) and `dataIndex`,
// the drawing or library entry the player is working on.
#pragma once

#include <string>
#include <utility>

#include "core/Records.h"
#include "engine/GameObject.h"

class DataManager : public Component {
 public:
  static DataManager* Instance;

  // -1 until the drawing bank or the library sets it.
  int dataIndex = -1;
  KeysData* data = &KeysData::BuiltIn();
  ColorsData* colorsData = &ColorsData::BuiltIn();
  TipsString* tipStr = &TipsString::BuiltIn();

  void Awake() override;
  // The game never destroys it; a test that tears the world down does.
  void OnDestroy() override;

  // Stores a fresh key and name as the current drawing and saves the library record. True when
  // the record reached the disk. On false nothing changed: the entry (or the new entry) is put
  // back as it was, so memory and file agree, and the caller tells the player the save failed.
  //
  // Every other change of the library record follows the same rule (the import, the reset and
  // renewal, and the puzzles saving their state after each move):
  //
  //   const KeysData before = *dm.data;   // or just the entry being changed
  //   ... change dm.data ...
  //   if (!dm.data->Save()) { *dm.data = before; tip->Show("...没能保存..."); }
  [[nodiscard]] bool SaveDrawData(const std::string& key, const std::string& name);
  // Whether `str` is the current or an earlier key of one of the player's own drawings; the
  // tip to show when it is.
  std::pair<bool, std::string> InDrawData(const std::string& str) const;
  // Whether `str` is the current or an earlier key of a library entry.
  std::pair<bool, std::string> InJigsawData(const std::string& str) const;

  // True when `str` is the key or in the history of an entry of `list`, comparing the fields that
  // carry the picture (KeyPictureFields): what follows them cannot make a key new.
  static bool ContainsKey(const std::vector<KeyVessel>& list, const std::string& str);
};
