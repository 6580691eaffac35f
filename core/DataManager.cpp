#include "core/DataManager.h"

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
  std::vector<KeyVessel>& list = data->drawData;
  // A negative index has no entry to store into; treat it like an index past the end.
  if (dataIndex < 0) {
    Log::Error("DataIndexError");
    return false;
  }
  const bool appended = dataIndex >= static_cast<int>(list.size());
  if (appended) list.emplace_back();
  if (dataIndex >= static_cast<int>(list.size())) {
    list.pop_back();
    Log::Error("DataIndexError");
    return false;
  }
  const KeyVessel before = list[dataIndex];
  list[dataIndex].AddKey(key, name);
  if (data->Save()) return true;
  if (appended)
    list.pop_back();
  else
    list[dataIndex] = before;
  return false;
}

bool DataManager::ContainsKey(const std::vector<KeyVessel>& list, const std::string& str) {
  const std::string_view picture = KeyPictureFields(str);
  for (const KeyVessel& v : list) {
    if (KeyPictureFields(v.key) == picture) return true;
    for (const std::string& old : v.oldeList)
      if (KeyPictureFields(old) == picture) return true;
  }
  return false;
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

std::pair<bool, std::string> DataManager::InJigsawData(const std::string& str) const {
  if (!ContainsKey(data->jigsawData, str)) return {false, ""};
  return {true, tipStr->inJigsawTips};
}
