/*
 * Scene changes go through the one LoadScene instance and do nothing while there is none; Back
 * turns a key press into a press of its own button.
 */
#include "scenes/SceneButtons.h"

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "scenes/LoadScene.h"

void SceneLink::ToScene(const std::string& sceneName) {
  if (LoadScene::Instance) LoadScene::Instance->StartLoad(sceneName);
}

void Back::BackScene(const std::string& sceneName) {
  if (LoadScene::Instance) LoadScene::Instance->StartLoad(sceneName);
}

void Back::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape) && !Input::GetKeyDown(KeyCode::Home)) return;
  if (UI::Button* b = GetComponent<UI::Button>()) b->Press();
}
