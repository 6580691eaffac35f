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

  // Stores a fresh key and name as the current drawing and saves the library record.
  void SaveDrawData(const std::string& key, const std::string& name);
  // Whether `str` is the current or an earlier key of one of the player's own drawings; the
  // tip to show when it is.
  std::pair<bool, std::string> InDrawData(const std::string& str) const;
  // Whether `str` is the current or an earlier key of a library entry.
  std::pair<bool, std::string> InJigsawData(const std::string& str) const;

  // True when `str` is the key or in the history of an entry of `list`.
  static bool ContainsKey(const std::vector<KeyVessel>& list, const std::string& str);
};
