// The back key on the fill-in screen closes the open picture panel before it leaves the screen,
// as it closes any panel lying over a screen; with the panel closed it leaves for the library.
#include <gtest/gtest.h>

#include <string>

#include "engine/SceneManager.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

std::string SceneName() {
  Scene* s = SceneManager::Get().activeScene();
  return s ? s->name() : "";
}

bool PanelShown() {
  Scene* s = SceneManager::Get().activeScene();
  GameObject* panel = s ? s->Find("PicturePanel") : nullptr;
  return panel && panel->activeInHierarchy();
}

TEST(PicturePanel, BackKeyClosesTheOpenPanelFirst) {
  Harness h;
  Open(h, LibraryFile(Key(), ""));
  h.Tap("PictureButton");
  h.Step(0.5f);
  ASSERT_TRUE(PanelShown());

  h.Key(KeyCode::Escape);
  h.Step(0.5f);
  EXPECT_EQ(SceneName(), "Pintu");
  EXPECT_FALSE(PanelShown());

  // The picture button opens it again after a back: its presses still alternate.
  h.Tap("PictureButton");
  h.Step(0.5f);
  EXPECT_TRUE(PanelShown());
  h.Tap("PictureButton");
  h.Step(0.5f);
  EXPECT_FALSE(PanelShown());

  h.Key(KeyCode::Escape);
  h.Step(1.0f);
  EXPECT_EQ(SceneName(), "Library");
}

}  // namespace
