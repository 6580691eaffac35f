#include "core/DataManager.h"

#include "core/SaveTransaction.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"

DataManager* DataManager::Instance = nullptr;

void DataManager::Awake() {
  // The scene that holds the data manager loads once per run; a second one would reload the
  // record over the first one's unsaved state, so it removes itself instead.
  if (Instance && Instance != this) {
    Log::Error("A second DataManager was created; it is removed");
    gameObject().scene().Destroy(gameObject());
    return;
  }
  Instance = this;
  data->Load();
  if (!gameObject().transform.parent()) SceneManager::Get().DontDestroyOnLoad(gameObject());
}

void DataManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool DataManager::SaveDrawData(const std::string& key, const std::string& name) {
  // Only an existing drawing or the one past the bank can take the key.
  if (dataIndex < 0 || dataIndex > static_cast<int>(data->drawData.size())) {
    Log::Error("DataIndexError");
    return false;
  }
  const size_t index = static_cast<size_t>(dataIndex);
  return SaveChange(*data, [&](LibraryRecord& record) {
    if (index == record.drawData.size()) record.drawData.emplace_back();
    record.drawData[index].AddKey(key, name);
  });
}

std::pair<bool, std::string> DataManager::InDrawData(const std::string& str) const {
  if (!ContainsKey(data->drawData, str)) return {false, ""};
  const auto& tips = tipStr->inDrawTips;
  if (tips.empty()) return {true, ""};
  int i = Random::Range(1, static_cast<int>(tips.size()));
  if (tips.size() < 2) i = 0;
  if (Random::Range(0.0f, 1.0f) > 0.99f) i = 0;
  return {true, tips[i]};
}

std::pair<bool, std::string> DataManager::InLibrary(const std::string& str) const {
  if (!ContainsKey(data->entries, str)) return {false, ""};
  return {true, tipStr->inJigsawTips};
}
