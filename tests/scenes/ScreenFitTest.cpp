// The screen fit: the camera keeps the design width in view, the interface follows the height or
// the width, and a wide window shows the portrait design centred with the backdrop at the sides.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "scenes/FitScreen.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/Harness.h"

namespace {

UI::Rect ScreenRectOf(Harness& h, const std::string& name) {
  return h.Get(name).GetComponent<UI::RectTransform>()->ScreenRect();
}

bool Overlap(const UI::Rect& a, const UI::Rect& b) {
  const UI::Rect i = a.Intersect(b);
  return i.width > 0.5f && i.height > 0.5f;
}

std::string SizeText(Int2 s) {
  return std::to_string(s.x) + "x" + std::to_string(s.y);
}

// The shapes the puzzle screens are checked on: 9:21, 9:16 and 3:4 phones, a square window and
// a landscape one.
const Int2 kPhonesAndWindows[] = {Int2(1080, 2520), Int2(1080, 1920), Int2(1080, 1440),
                                  Int2(1440, 1440), Int2(1920, 1080)};

// A screen with its board in the world, opened as the bank or the library opens it: the
// puzzles on a library entry of one picture.
void OpenBoardScreen(Harness& h, const std::string& scene) {
  if (scene != "Draw") {
    h.WriteDataFile("KeysData0.json",
                    libtest::LibraryFile({{"晚霞", libtest::Key(3, "晚霞"), 0, "", {}}}));
    h.Load("Library");
    DataManager::Instance->dataIndex = 0;
  }
  h.Load(scene);
}

// What a world sprite covers, in world units.
UI::Rect WorldRectOf(const SpriteRenderer& r) {
  const Float3 p = r.transform().position();
  const Float3 scale = r.transform().lossyScale();
  const Float2 size = r.size * Float2(scale.x, scale.y);
  const Float2 pivot = r.sprite ? r.sprite->pivot : Float2(0.5f);
  return UI::Rect::MinMax(Float2(p.x, p.y) - pivot * size,
                          Float2(p.x, p.y) + (Float2(1.0f) - pivot) * size);
}

// The same on the screen, in pixels.
UI::Rect ScreenRectOf(Harness& h, const SpriteRenderer& r) {
  const UI::Rect w = WorldRectOf(r);
  return UI::Rect::MinMax(h.WorldToScreen(w.min()), h.WorldToScreen(w.max()));
}

void ExpectSkyCoversTheView(Harness& h) {
  const Camera& cam = *Camera::main();
  const Float3 c = cam.transform().position();
  const Float2 half(cam.orthographicSize * cam.aspect(), cam.orthographicSize);
  const auto layers = h.Get("Backdrop").GetComponentsInChildren<SpriteRenderer>();
  ASSERT_FALSE(layers.empty());
  for (const SpriteRenderer* layer : layers) {
    SCOPED_TRACE(layer->gameObject().name);
    const UI::Rect r = WorldRectOf(*layer);
    EXPECT_LE(r.x, c.x - half.x);
    EXPECT_LE(r.y, c.y - half.y);
    EXPECT_GE(r.xMax(), c.x + half.x);
    EXPECT_GE(r.yMax(), c.y + half.y);
  }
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

// The sky behind the board of the editor and of both puzzles reaches every edge of what the
// camera shows, on a screen opened at each shape and after the window is resized to the next.
TEST(ScreenFit, WorldBackdropCoversTheViewOnEveryShapeAndAfterAResize) {
  const size_t n = std::size(kPhonesAndWindows);
  for (const char* scene : {"Draw", "Jigsaw", "Pintu"}) {
    SCOPED_TRACE(scene);
    for (size_t i = 0; i < n; ++i) {
      const Int2 first = kPhonesAndWindows[i], next = kPhonesAndWindows[(i + 1) % n];
      SCOPED_TRACE(SizeText(first));
      Harness h(1, first);
      OpenBoardScreen(h, scene);
      ExpectSkyCoversTheView(h);
      SCOPED_TRACE("resized to " + SizeText(next));
      h.backend().SetScreenSize(next);
      h.Frames(2);
      ExpectSkyCoversTheView(h);
    }
  }
}

// A message on either puzzle's toast stays on the screen and leaves the board and every button
// in sight (and the fill-in puzzle's pad, which takes the finger without being a button).
TEST(ScreenFit, PuzzleToastCoversNeitherTheBoardNorAButton) {
  struct Case {
    const char* scene;
    const char* frame;  // the board's outermost world sprite
  };
  for (const Case& c : {Case{"Jigsaw", "Board/FrameOuter"}, Case{"Pintu", "Board/Frame"}}) {
    SCOPED_TRACE(c.scene);
    for (Int2 screen : kPhonesAndWindows) {
      SCOPED_TRACE(SizeText(screen));
      Harness h(1, screen);
      OpenBoardScreen(h, c.scene);
      h.Get("ToastText").GetComponent<ShowTip>()->Show("存档失败：这块拼板没有保存下来");
      h.Step(0.3f);
      const UI::Rect toast = ScreenRectOf(h, "ToastBack");
      ASSERT_GT(toast.width, 300.0f) << "the toast shows the message";
      EXPECT_GE(toast.x, -0.5f);
      EXPECT_GE(toast.y, -0.5f);
      EXPECT_LE(toast.xMax(), screen.x + 0.5f);
      EXPECT_LE(toast.yMax(), screen.y + 0.5f);
      EXPECT_FALSE(Overlap(toast, ScreenRectOf(h, *h.Get(c.frame).GetComponent<SpriteRenderer>())));
      std::vector<std::string> covered;
      int buttons = 0;
      for (const auto& o : SceneManager::Get().activeScene()->objects()) {
        if (!o->activeInHierarchy() || (!o->GetComponent<UI::Button>() && o->name != "Pad"))
          continue;
        ++buttons;
        if (Overlap(toast, o->GetComponent<UI::RectTransform>()->ScreenRect()))
          covered.push_back(o->name);
      }
      EXPECT_GE(buttons, 6);
      EXPECT_EQ(covered, std::vector<std::string>{});
    }
  }
}

}  // namespace
