// Reads and writes the records' files in the private data folder.
#pragma once

#include <cstdint>
#include <string>

#include "core/Records.h"
#include "engine/Json.h"

class JsonSerialization {
 public:
  // Never set, so every file name ends in "0.json".
  static uint32_t serialNumber;

  // The folder's full path, "/", the name, the serial number, ".json".
  static std::string Path(const std::string& name);
  // Writes the record to its file. A failed write leaves the previous file whole and is logged;
  // the return value says whether the file now holds the record.
  static bool Serialize(const ISerializableData& data);
  // Loads the record from its file, or creates the file when there is none. A file that cannot
  // be read or parsed, or holds members of the wrong type, is moved aside (the log says where)
  // and the record starts from its built-in values, which are written in its place.
  static void Deserialize(ISerializableData& data);

  template <typename T>
  static std::string StringSerialize(const T& record) {
    return Json::ToString(record);
  }
  // Overwrites the members present in `str`; false (record untouched) on anything else.
  template <typename T>
  static bool StringDeserialize(const std::string& str, T& record) {
    return Json::Overwrite(str, record);
  }
};
