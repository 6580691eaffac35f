// The ray test: which widgets lie under a screen point, topmost first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

std::vector<std::string> NamesAt(Float2 screen) {
  std::vector<std::string> names;
  for (const UI::RaycastResult& r : EventSystem::RaycastAll(screen))
    names.push_back(r.gameObject->name);
  return names;
}

TEST(Raycast, ListsWidgetsTopFirst) {
  Harness h;
  SceneManager::Get().Register("Rays", [](Scene& s) {
    auto image = [&](GameObject& parent, const char* name, UI::Rect r) -> UI::Image& {
      return uitest::MakeWidget(s, parent, name, r).AddComponent<UI::Image>();
    };
    // Created first but drawn above the others: a higher sorting order wins.
    GameObject& top = uitest::MakeCanvas(s, "Top", 5);
    image(top, "Popup", UI::Rect(450, 950, 100, 100));

    GameObject& main = uitest::MakeCanvas(s, "Main", 0);
    image(main, "Back", UI::Rect(0, 0, 1080, 2160));
    UI::Image& panel = image(main, "Panel", UI::Rect(300, 800, 500, 500));
    // Children draw over their parent, later siblings over earlier ones.
    image(panel.gameObject(), "Icon", UI::Rect(100, 100, 300, 300));
    image(main, "Decor", UI::Rect(300, 800, 500, 500)).raycastTarget = false;
    image(main, "Hidden", UI::Rect(300, 800, 500, 500)).gameObject().SetActive(false);
    image(main, "Elsewhere", UI::Rect(0, 0, 100, 100));

    // The same order as Top but enabled later, so drawn later: it comes first.
    GameObject& later = uitest::MakeCanvas(s, "Later", 5);
    image(later, "Toast", UI::Rect(400, 900, 300, 300));
  });
  h.Load("Rays");

  EXPECT_EQ(NamesAt(Float2(500, 1000)),
            (std::vector<std::string>{"Toast", "Popup", "Icon", "Panel", "Back"}));
  EXPECT_EQ(NamesAt(Float2(310, 810)), (std::vector<std::string>{"Panel", "Back"}));
  EXPECT_EQ(NamesAt(Float2(50, 50)), (std::vector<std::string>{"Elsewhere", "Back"}));
}

}  // namespace
