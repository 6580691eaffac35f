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
  LibraryRecord* data = &LibraryRecord::BuiltIn();
  ColorsData* colorsData = &ColorsData::BuiltIn();
  TipsString* tipStr = &TipsString::BuiltIn();

  void Awake() override;
  // The game never destroys it; a test that tears the world down does.
  void OnDestroy() override;

  // Stores a fresh key and name as the current drawing (a new one when dataIndex is one past
  // the bank) and saves the library record. True when the record reached the disk; on false
  // nothing changed in memory either, and the caller tells the player the save failed.
  [[nodiscard]] bool SaveDrawData(const std::string& key, const std::string& name);
  // Whether `str` is the current or an earlier key of one of the player's own drawings; the
  // tip to show when it is.
  std::pair<bool, std::string> InDrawData(const std::string& str) const;
  // Whether `str` is the current or an earlier key of a library entry; the tip to show when it
  // is.
  std::pair<bool, std::string> InLibrary(const std::string& str) const;

  // True when `str` is the key or in the history of a record of `list`, comparing the fields
  // that carry the picture (KeyPictureFields): what follows them cannot make a key new.
  template <typename Records>
  static bool ContainsKey(const Records& list, const std::string& str) {
    const std::string_view picture = KeyPictureFields(str);
    for (const KeyRecord& r : list)
      if (r.HasPicture(picture)) return true;
    return false;
  }
};
