// World sprites with the same depth and sorting order draw in the order they were enabled, on
// any number of them: a sprite enabled again goes on top of its equals, and a lower sorting
// order still goes under, whenever it was enabled.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/RenderList.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kSprites = 40;  // enough that the sort partitions rather than inserting

// The red of every drawn quad, in drawing order: each sprite has a red of its own.
std::vector<int> RedsDrawn() {
  RenderList frame;
  Renderer::Get().BuildFrame(frame);
  std::vector<int> reds;
  for (size_t i = 0; i + 3 < frame.vertices.size(); i += 4)
    reds.push_back(frame.vertices[i].r);
  return reds;
}

int RedOf(int k) {
  return 4 * (k + 1);
}

}  // namespace

TEST(DrawOrder, EqualKeysDrawInTheOrderOfEnabling) {
  Harness h;
  std::vector<SpriteRenderer*> sprites;
  SceneManager::Get().Register("Stack", [&sprites](Scene& s) {
    s.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 18.0f;
    for (int k = 0; k <= kSprites; ++k) {
      auto& sprite = s.CreateObject("Sprite").AddComponent<SpriteRenderer>();
      sprite.sprite = &Resources::GetSprite("white");
      sprite.color = Rgba(RedOf(k) / 255.0f, 0.0f, 0.0f, 1.0f);
      sprites.push_back(&sprite);
    }
    // Enabled last, yet under all the others.
    sprites.back()->sortingOrder = -1;
  });
  h.Load("Stack");
  ASSERT_EQ(sprites.size(), static_cast<size_t>(kSprites + 1));

  std::vector<int> expected{RedOf(kSprites)};
  for (int k = 0; k < kSprites; ++k)
    expected.push_back(RedOf(k));
  EXPECT_EQ(RedsDrawn(), expected);

  sprites[5]->SetEnabled(false);
  sprites[5]->SetEnabled(true);
  expected.erase(expected.begin() + 6);
  expected.push_back(RedOf(5));
  EXPECT_EQ(RedsDrawn(), expected);
}
