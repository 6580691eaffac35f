// Scroll views: drags forwarded by list lines, the normalised position, the spring at the ends,
// and the clipping of what lies outside the viewport.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EventSystem.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// A list line that is itself a button and passes its drags on to the list, as the library's
// lines do.
class DragForwarder : public UI::PointerHandler {
 public:
  UI::ScrollRect* scroll = nullptr;
  void OnBeginDrag(const UI::PointerEventData& e) override { scroll->OnBeginDrag(e.position); }
  void OnDrag(const UI::PointerEventData& e) override { scroll->OnDrag(e.position); }
  void OnEndDrag(const UI::PointerEventData& e) override { scroll->OnEndDrag(e.position); }
};

// The viewport spans y 480..1680 (1200 high); twenty lines of 250 make 5000 of content, so
// 3800 are hidden. At rest line k spans 1680 - 250 (k + 1) .. 1680 - 250 k.
constexpr float kViewTop = 1680, kViewBottom = 480, kLine = 250, kHidden = 3800;

class ScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Get().Register("ScrollTest", [this](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      GameObject& view = uitest::MakeWidget(
          s, canvas, "Scroll", UI::Rect(140, kViewBottom, 800, kViewTop - kViewBottom));
      view.AddComponent<UI::Image>();
      scroll = &view.AddComponent<UI::ScrollRect>();
      scroll->onValueChanged.AddListener([this](float v) { reported.push_back(v); });
      GameObject& content = s.CreateObject("Content", &view);
      UI::RectTransform& crt = UI::RectTransform::Of(content);
      crt.anchorMin = Float2(0, 1);
      crt.anchorMax = Float2(1, 1);
      crt.pivot = Float2(0.5f, 1);
      crt.sizeDelta = Float2(0);
      content.AddComponent<UI::VerticalLayoutGroup>();
      scroll->content = &crt;
      for (int i = 0; i < 20; ++i) {
        GameObject& line = s.CreateObject("Line" + std::to_string(i), &content);
        UI::RectTransform::Of(line).sizeDelta = Float2(0, kLine);
        line.AddComponent<UI::Image>();
        line.AddComponent<UI::Button>().onClick.AddListener([this] { ++clicks; });
        line.AddComponent<DragForwarder>().scroll = scroll;
      }
    });
    h.Load("ScrollTest");
    h.Frame();
  }
  float ContentY() const { return scroll->content->anchoredPosition.y; }

  Harness h;
  UI::ScrollRect* scroll = nullptr;
  std::vector<float> reported;
  int clicks = 0;
};

TEST_F(ScrollRectTest, DragOnALineScrollsTheListInsteadOfPressingIt) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1.0f) << "a list starts at its top";
  h.Tap(h.Get("Line1"));
  EXPECT_EQ(clicks, 1) << "a line is still a button";

  h.PointerDown(Float2(540, 1300));
  h.PointerMove(Float2(540, 1320));  // past the drag threshold: the drag begins here
  for (float y : {1400.0f, 1500.0f, 1700.0f})
    h.PointerMove(Float2(540, y));
  EXPECT_FLOAT_EQ(ContentY(), 1700 - 1320);
  EXPECT_NEAR(scroll->normalizedPosition(), 1 - 380 / kHidden, 1e-5);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back(), 1 - 380 / kHidden, 1e-5);

  h.PointerUp();
  EXPECT_EQ(clicks, 1) << "the drag took the press away";
  const float released = scroll->normalizedPosition();
  h.Step(3.0f);
  EXPECT_LT(scroll->normalizedPosition(), released) << "the flick coasts on";
  EXPECT_GE(scroll->normalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, PulledPastTheTopSpringsBack) {
  h.PointerDown(Float2(540, 1300));
  for (float y : {1280.0f, 1100.0f, 900.0f})
    h.PointerMove(Float2(540, y));
  EXPECT_LT(ContentY(), 0.0f);
  EXPECT_GT(ContentY(), 900.0f - 1280.0f) << "the pull past the end is resisted";
  h.PointerUp();
  h.Step(2.0f);
  EXPECT_NEAR(ContentY(), 0.0f, 0.5f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, ViewportClipsDrawingAndRays) {
  // Scrolled by 100: line 0 is cut by the top edge (1530..1780), line 5 by the bottom one
  // (280..530), and lines 6 to 19 lie wholly below.
  scroll->SetNormalizedPosition(1.0f - 100 / kHidden);
  h.Frame();
  const auto& verts = h.game().lastFrame().vertices;
  // The viewport's own image, then lines 0 to 5.
  EXPECT_EQ(verts.size(), 4u * 7u);
  for (const Vertex& v : verts) {
    EXPECT_GE(v.position.y, 2160 - kViewTop);
    EXPECT_LE(v.position.y, 2160 - kViewBottom);
  }
  auto topName = [](float y) {
    auto hits = EventSystem::RaycastAll(Float2(540, y));
    return hits.empty() ? std::string() : hits.front().gameObject->name;
  };
  EXPECT_EQ(topName(kViewBottom + 20), "Line5");
  EXPECT_EQ(topName(kViewBottom - 20), "") << "the hidden part of a line takes no presses";
  EXPECT_EQ(topName(kViewTop - 20), "Line0");
}

}  // namespace
