// Which camera is the main one: only a camera that is awake in the active scene, never one of a
// scene still being prepared behind the transition, and none once it is destroyed.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {

Camera* CameraOf(Scene* scene) {
  GameObject* o = scene ? scene->Find("Main Camera") : nullptr;
  return o ? o->GetComponent<Camera>() : nullptr;
}

TEST(CameraTest, OnlyTheActiveScenesCameraIsMain) {
  Harness h;
  SceneManager& scenes = SceneManager::Get();
  h.Load("DrawBank");
  Camera* bank = CameraOf(scenes.activeScene());
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(Camera::main(), bank);

  // A scene prepared behind the transition does not take the camera while it waits...
  std::shared_ptr<AsyncOperation> library = scenes.LoadSceneAsync("Library");
  library->allowSceneActivation = false;
  h.Frames(3);
  EXPECT_EQ(Camera::main(), bank);
  // ... nor does it leave one behind when a newer load discards it.
  std::shared_ptr<AsyncOperation> draw = scenes.LoadSceneAsync("Draw");
  draw->allowSceneActivation = false;
  h.Frames(3);
  EXPECT_EQ(Camera::main(), bank);
  EXPECT_EQ(scenes.activeScene()->name(), "DrawBank");

  draw->allowSceneActivation = true;
  h.Frames(2);
  ASSERT_EQ(scenes.activeScene()->name(), "Draw");
  Camera* editor = CameraOf(scenes.activeScene());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Camera::main(), editor);

  // Its destruction leaves no main camera behind.
  scenes.activeScene()->Destroy(editor->gameObject());
  h.Frame();
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
