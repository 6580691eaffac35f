#include "scenes/RunServices.h"

#include "core/DataManager.h"
#include "scenes/LoadScene.h"
#include "scenes/Services.h"

RunServices RunServicesFor(Scene& scene) {
  DataManager* data = DataManager::Instance;
  LoadScene* loader = LoadScene::Instance;
  if (!data || !loader) {
    // Made for this scene: they wake only once the scene is built, so they are found by their
    // object.
    GameObject* root = scene.Find("GameManager", true);
    if (!root) {
      EnsureServices(scene);
      root = scene.Find("GameManager", true);
    }
    if (root) {
      if (!data) data = root->GetComponent<DataManager>();
      if (!loader) loader = root->GetComponent<LoadScene>();
    }
  }
  RunServices services;
  services.data = data;
  services.startScene = [loader](const std::string& name) {
    if (loader) loader->StartLoad(name);
  };
  return services;
}
