#include "core/JsonSerialization.h"

#include <ctime>

#include "engine/Log.h"
#include "engine/Storage.h"

uint32_t JsonSerialization::serialNumber = 0;

std::string JsonSerialization::Path(const std::string& name) {
  std::string folder = Storage::Folder();
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/" + name + std::to_string(serialNumber) + ".json";
}

bool JsonSerialization::Serialize(const ISerializableData& data) {
  const std::string path = Path(data.FileName());
  if (!Storage::Exists(path)) Storage::Create(path);
  if (!Storage::WriteAllText(path, data.ToPrettyJson())) {
    Log::Error("Could not write " + path + "; the previous file is kept");
    return false;
  }
  return true;
}

void JsonSerialization::Deserialize(ISerializableData& data) {
  const std::string path = Path(data.FileName());
  if (Storage::Exists(path)) {
    std::optional<std::string> text = Storage::ReadAllText(path);
    std::string why = "it could not be read";
    if (text && data.OverwriteFromJson(*text, &why)) return;
    // Never write over a file the player may still want back: set it aside first.
    std::string aside = path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    for (int n = 1; Storage::Exists(aside); ++n)
      aside = aside.substr(0, aside.rfind(".bad-")) + ".bad-" +
              std::to_string(static_cast<long long>(std::time(nullptr))) + "-" + std::to_string(n);
    if (Storage::Move(path, aside)) {
      Log::Error(path + " was damaged (" + why + "); it was moved to " + aside +
                 " and the game starts afresh");
    } else {
      Log::Error(path + " was damaged (" + why +
                 ") and could not be moved aside; it is left as it is");
      data.ResetToBuiltIn();
      return;
    }
    data.ResetToBuiltIn();
    Serialize(data);
    return;
  }
  Serialize(data);
  Log::Info("Unable to find the specified file.at" + path + "\n已按当前数据存档");
}
