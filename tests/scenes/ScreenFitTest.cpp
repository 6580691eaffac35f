// The screen fit: the camera keeps the design width in view, the interface follows the height or
// the width, and a wide window shows the portrait design centred with the backdrop at the sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "scenes/FitScreen.h"
#include "tests/support/Harness.h"

namespace {

UI::Rect ScreenRectOf(Harness& h, const std::string& name) {
  return h.Get(name).GetComponent<UI::RectTransform>()->ScreenRect();
}

bool Overlap(const UI::Rect& a, const UI::Rect& b) {
  const UI::Rect i = a.Intersect(b);
  return i.width > 0.5f && i.height > 0.5f;
}

struct Shape {
  const char* name;
  Int2 screen;
  float size;   // the camera's orthographic size after the fit
  float match;  // the canvas scaler's match factor
};

TEST(ScreenFit, CameraAndCanvasFollowTheScreenShape) {
  const Shape shapes[] = {
      {"9:16", Int2(1080, 1920), 18.0f, 1.0f},      {"9:21", Int2(900, 2100), 21.0f, 0.0f},
      {"1:2", Int2(1080, 2160), 18.0f, 0.0f},       {"3:4", Int2(1200, 1600), 18.0f, 1.0f},
      {"landscape", Int2(1920, 1080), 18.0f, 1.0f},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    Harness h(1, s.screen);
    for (const char* scene : {"Start", "Draw", "Library"}) {
      SCOPED_TRACE(scene);
      h.Load(scene);
      ASSERT_NE(Camera::main(), nullptr);
      EXPECT_NEAR(Camera::main()->orthographicSize, s.size, 1e-4f);
      // The design width of 18 units is always in view.
      EXPECT_GE(2.0f * Camera::main()->orthographicSize * Camera::main()->aspect(), 18.0f - 1e-3f);
      EXPECT_EQ(h.Get("Canvas").GetComponent<UI::CanvasScaler>()->matchWidthOrHeight, s.match);
    }
  }
}

TEST(ScreenFit, AResizedWindowIsFittedAgainFromTheDesignSize) {
  Harness h(1, Int2(900, 2100));
  h.Load("Start");
  EXPECT_NEAR(Camera::main()->orthographicSize, 21.0f, 1e-4f);
  h.backend().SetScreenSize(Int2(1080, 1920));
  h.Frame();
  h.Frame();
  EXPECT_NEAR(Camera::main()->orthographicSize, 18.0f, 1e-4f);
  EXPECT_EQ(h.Get("Canvas").GetComponent<UI::CanvasScaler>()->matchWidthOrHeight, 1.0f);
}

// The menu as a new player meets it: the title, the two cards and the greeting never cover each
// other, on phones from 9:21 to 3:4, on a square window and on a landscape one.
TEST(ScreenFit, MenuPiecesNeverOverlapOnAnyShape) {
  for (Int2 screen :
       {Int2(900, 2100), Int2(1080, 1920), Int2(1200, 1600), Int2(1200, 1200), Int2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Harness h(1, screen);
    h.WriteDataFile("DrawQualityData0.json", R"({"Quality":0,"lovename":"小明"})");
    h.Load("Boot");
    h.Load("Start");
    const UI::Rect name = ScreenRectOf(h, "Canvas/Title/Name");
    const UI::Rect tagline = ScreenRectOf(h, "Canvas/Title/Tagline");
    const UI::Rect draw = ScreenRectOf(h, "DrawButton");
    const UI::Rect below = ScreenRectOf(h, "LockedHint");
    const UI::Rect hello = ScreenRectOf(h, "Hello");
    EXPECT_FALSE(Overlap(name, draw));
    EXPECT_FALSE(Overlap(tagline, draw));
    EXPECT_FALSE(Overlap(hello, below));
    EXPECT_FALSE(Overlap(hello, draw));
    // Everything stays on the screen.
    for (const UI::Rect& r : {name, draw, below, hello}) {
      EXPECT_GE(r.x, -0.5f);
      EXPECT_GE(r.y, -0.5f);
      EXPECT_LE(r.xMax(), screen.x + 0.5f);
      EXPECT_LE(r.yMax(), screen.y + 0.5f);
    }
  }
}

TEST(ScreenFit, AWideWindowCentresThePortraitColumnAndTheBackdropFillsIt) {
  Harness h(1, Int2(1920, 1080));
  h.Load("Library");
  const UI::Rect back = ScreenRectOf(h, "Backdrop");
  EXPECT_EQ(back, UI::Rect(0, 0, 1920, 1080));
  // The column is 3:4 at full height: 810 pixels wide, centred.
  const UI::Rect backButton = ScreenRectOf(h, "BackButton");
  EXPECT_GT(backButton.x, (1920 - 810) * 0.5f - 1.0f);
  EXPECT_LT(backButton.x, 1920 * 0.5f);
  const UI::Rect list = ScreenRectOf(h, "JigsawList");
  EXPECT_NEAR(list.center().x, 960.0f, 1.0f);
  EXPECT_LE(list.width, 810.0f);
  EXPECT_GT(list.height, 200.0f);
}

}  // namespace
