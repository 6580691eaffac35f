// The display quality: the menu's button steps through the levels and saves each one, every
// screen applies the stored level when it starts, level 1 visibly glows in a real frame, and
// level 2 tiles the backdrop while the text stays sharp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/Registry.h"
#include "engine/Camera.h"
#include "engine/FullScreenPass.h"
#include "engine/Log.h"
#include "engine/PostProcess.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Shader.h"
#include "engine/Storage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/BackdropColourPlay.h"
#include "scenes/GlowPulse.h"
#include "scenes/PrinterEffect.h"
#include "scenes/QualitySet.h"
#include "tests/support/Harness.h"
#include "tests/support/Scratch.h"

namespace {

std::string Stored(Harness& h) {
  return h.ReadDataFile("DrawQualityData0.json");
}

struct Applied {
  bool post, printer;
  std::string shader;
};

Applied Look() {
  GameObject& cam = Camera::main()->gameObject();
  const Shader* s = cam.GetComponent<FullScreenPass>()->material.shader;
  return Applied{cam.GetComponent<PostProcessVolume>()->enabled() &&
                     cam.GetComponent<PostProcessLayer>()->enabled(),
                 cam.GetComponent<PrinterEffect>()->enabled(), s ? s->name() : ""};
}

TEST(Quality, TheButtonStepsThroughTheLevelsSavingEachAndComesBackToTheFirst) {
  Harness h;
  h.Load("Start");
  const UI::Text& label = *h.Get("QualityText").GetComponent<UI::Text>();
  EXPECT_EQ(label.text, "质量： 正常");
  struct Step {
    const char* label;
    const char* stored;
    Applied look;
  };
  const Step steps[] = {
      {"质量： 高", "\"Quality\": 1", {true, false, "Tessera/PictureGlow"}},
      {"质量： 极致", "\"Quality\": 2", {true, true, "Tessera/PictureGlow"}},
      {"质量： 正常", "\"Quality\": 0", {false, false, "Tessera/Picture"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.label);
    h.Tap("QualityButton");
    h.Frame();
    EXPECT_EQ(label.text, s.label);
    EXPECT_NE(Stored(h).find(s.stored), std::string::npos) << Stored(h);
    const Applied look = Look();
    EXPECT_EQ(look.post, s.look.post);
    EXPECT_EQ(look.printer, s.look.printer);
    EXPECT_EQ(look.shader, s.look.shader);
  }
}

TEST(Quality, AStepThatCannotBeSavedStaysAtTheOldLevelAndSaysSo) {
  Harness h;
  h.WriteDataFile("DrawQualityData0.json", R"({"Quality":1,"lovename":"小明"})");
  h.Load("Start");
  const std::string before = Stored(h);
  Storage::faults.readOnly = true;
  h.Tap("QualityButton");
  Storage::faults = {};
  h.Frame();
  EXPECT_EQ(h.Get("QualityText").GetComponent<UI::Text>()->text, QualitySet::kNotSaved);
  EXPECT_EQ(SettingsRecord::BuiltIn().Quality, 1);
  EXPECT_EQ(Stored(h), before);
  const Applied look = Look();
  EXPECT_TRUE(look.post);
  EXPECT_FALSE(look.printer);
}

// A screen reached through the loader is built while the screen being left still holds the
// main camera; its backdrop's colour play must tint the glow of its own camera, or it goes on
// writing into the old screen's glow after that screen is gone (memory by then given to
// something else, such as the vertices of a bank line's copy icon).
TEST(Quality, AScreenReachedThroughTheLoaderTintsItsOwnGlow) {
  Harness h;
  h.Load("DrawBank");
  h.Step(0.5f);
  h.Tap("NewPicture");
  h.Step(1.5f);
  ASSERT_EQ(SceneManager::Get().activeScene()->name(), "Draw");
  auto CheckGlow = [&](const char* screen) {
    SCOPED_TRACE(screen);
    ASSERT_EQ(SceneManager::Get().activeScene()->name(), screen);
    const BackdropColourPlay* play = h.Get("Backdrop").GetComponent<BackdropColourPlay>();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->profile, Camera::main()->GetComponent<PostProcessVolume>());
  };
  h.Tap("LeaveButton");
  h.Step(6.0f);
  CheckGlow("DrawBank");
  h.Tap("BackButton");
  h.Step(4.0f);
  CheckGlow("Start");
}

TEST(Quality, EveryScreenAppliesTheStoredLevelWhenItStarts) {
  for (const char* scene : {"Start", "DrawBank", "Draw", "Library"}) {
    SCOPED_TRACE(scene);
    Harness h;
    h.WriteDataFile("DrawQualityData0.json", R"({"Quality":2,"lovename":"小明"})");
    h.Load(scene);
    h.Frame();
    const Applied look = Look();
    EXPECT_TRUE(look.post);
    EXPECT_TRUE(look.printer);
    EXPECT_EQ(look.shader, "Tessera/PictureGlow");
  }
}

TEST(Quality, TheLabelFadesOutInFiftyTwoStepsOfTwoHundredthsWithTimeOne) {
  Harness h;
  h.Load("Start");
  QualitySet& q = *Camera::main()->GetComponent<QualitySet>();
  q.time = 1.0f;
  // A step finer than the fade's, so that every alpha it sets is seen.
  h.game().SetFixedStep(1.0 / 240.0);
  h.Tap("QualityButton");
  const UI::Text& label = *h.Get("QualityText").GetComponent<UI::Text>();
  std::set<int> alphas;
  float seconds = 0.0f;
  while (label.color.a > 0.0f && seconds < 3.0f) {
    alphas.insert(static_cast<int>(label.color.a * 51.0f + 0.5f));
    h.Frame();
    seconds += 1.0f / 240.0f;
  }
  alphas.insert(static_cast<int>(label.color.a * 51.0f + 0.5f));
  EXPECT_EQ(alphas.size(), 52u);
  EXPECT_EQ(*alphas.begin(), 0);
  EXPECT_EQ(*alphas.rbegin(), 51);
  // 51 waits of 0.02 s lie between the first alpha and the last (each wait ends on the first
  // frame after its time, so a little over).
  EXPECT_GE(seconds, 1.02f - 1e-3f);
  EXPECT_LE(seconds, 1.1f);
}

// The summed colour of the pixels inside a screen rectangle (origin bottom-left).
long SumIn(const Image& f, const UI::Rect& r) {
  long s = 0;
  for (int y = std::max(0, static_cast<int>(f.height - r.yMax()));
       y < std::min(f.height, static_cast<int>(f.height - r.y)); ++y)
    for (int x = std::max(0, static_cast<int>(r.x));
         x < std::min(f.width, static_cast<int>(r.xMax())); ++x) {
      const uint8_t* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
      s += p[0] + p[1] + p[2];
    }
  return s;
}

struct MenuFrame {
  long title, logo, corner;
  Image frame;
  UI::Rect card;  // the drawing bank's card
};

// How the printer is set for a frame of the menu, and where its colour steps are taken.
struct PrinterSetting {
  int tileSize = 10, displayMode = 0, colorLevel = 6;
  float cover = 1.0f;
  bool stepsOnCpu = false;
};

MenuFrame DrawMenuAt(int quality, const PrinterSetting* printer = nullptr) {
  Game::ResetWorld();
  Log::SetEcho(false);
  // The title's bob starts at a random phase: the same seed puts it in the same place.
  Random::Seed(7);
  const std::string data = ScratchName("tessera-quality-" + std::to_string(quality)) + "/";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  {
    std::FILE* f = std::fopen((data + "DrawQualityData0.json").c_str(), "w");
    std::fprintf(f, "{\"Quality\":%d,\"lovename\":\"\"}", quality);
    std::fclose(f);
  }
  SdlBackendOptions o;
  o.headless = true;
  o.windowSize = Int2(540, 1080);
  o.fontFolderOverride = std::string(TESSERA_BINARY_DIR) + "/fonts/";
  o.dataFolderOverride = data;
  o.printerStepsOnCpu = printer && printer->stepsOnCpu;
  SdlBackend backend(o);
  EXPECT_TRUE(backend.Ready());
  RegisterGame();
  MenuFrame out{};
  {
    Game game(backend);
    game.SetFixedStep(1.0 / 60.0);
    SceneManager::Get().LoadScene("Start");
    // The glow pulse is random; holding it off leaves the steady glow of the level alone.
    game.Frame();
    if (auto* pulse = Camera::main()->GetComponent<GlowPulse>()) pulse->Close();
    if (printer) {
      PrinterEffect& effect = *Camera::main()->GetComponent<PrinterEffect>();
      effect.tileSize = printer->tileSize;
      effect.displayModeID = printer->displayMode;
      effect.colorLevel = printer->colorLevel;
      effect.cover = printer->cover;
    }
    for (int i = 0; i < 3; ++i)
      game.Frame();
    Image frame;
    EXPECT_TRUE(backend.ReadFrame(frame));
    auto rect = [](const char* name) {
      return UI::RectTransform::Of(*SceneManager::Get().Find(name)).ScreenRect();
    };
    out.title = SumIn(frame, rect("Canvas/Title/Name"));
    out.logo = SumIn(frame, rect("Canvas/Title/Logo"));
    out.corner = SumIn(frame, UI::Rect(0, 0, 120, 120));
    out.card = rect("Canvas/Menu/DrawButton");
    out.frame = frame;
  }
  Game::ResetWorld();
  return out;
}

TEST(Quality, LevelOneMakesTheBrightTitleAndThePixelArtGlow) {
  const MenuFrame plain = DrawMenuAt(0);
  const MenuFrame glow = DrawMenuAt(1);
  // The light adds brightness over the cream title's box and the heart's (whose red alone is
  // bright enough to glow); both frames are otherwise the same pixels.
  EXPECT_GT(glow.title, plain.title * 105 / 100);
  EXPECT_GT(glow.logo, plain.logo * 102 / 100);
  // The dark corner stays dark.
  EXPECT_LT(glow.corner, plain.corner * 105 / 100 + 1000);
}

// The pixels of `r` (origin bottom-left) where the brightness (about ten times the luma) steps by
// more than `step` to the next pixel on the right or below: the outlines of letters, icons and
// shapes, or of tiles.
std::vector<bool> EdgesIn(const Image& f, const UI::Rect& r, int step = 400) {
  const int x0 = std::max(0, static_cast<int>(r.x)),
            x1 = std::min(f.width - 1, static_cast<int>(r.xMax()));
  const int y0 = std::max(0, static_cast<int>(f.height - r.yMax())),
            y1 = std::min(f.height - 1, static_cast<int>(f.height - r.y));
  auto light = [&f](int x, int y) {
    const uint8_t* p = &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
    return p[0] * 3 + p[1] * 6 + p[2];
  };
  std::vector<bool> edges;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const int here = light(x, y);
      edges.push_back(std::abs(here - light(x + 1, y)) > step ||
                      std::abs(here - light(x, y + 1)) > step);
    }
  return edges;
}

TEST(Quality, TheHighestLevelKeepsTheMenuCardsTextSharpAndTilesTheBackdrop) {
  const MenuFrame plain = DrawMenuAt(0);
  const MenuFrame printed = DrawMenuAt(2);
  ASSERT_GT(plain.card.width, 100.0f);
  // Over the card (its icon, its title and "画新画，或打开存好的画") the edges stand where they
  // stand at the plain level: the tile grid neither breaks them nor adds its own.
  const std::vector<bool> a = EdgesIn(plain.frame, plain.card);
  const std::vector<bool> b = EdgesIn(printed.frame, printed.card);
  ASSERT_EQ(a.size(), b.size());
  long plainEdges = 0, printedEdges = 0, shared = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    plainEdges += a[i];
    printedEdges += b[i];
    shared += a[i] && b[i];
  }
  ASSERT_GT(plainEdges, 500) << "the card shows its text";
  EXPECT_GE(shared * 100, plainEdges * 95) << "edges lost at the highest level";
  EXPECT_LE((printedEdges - shared) * 100, plainEdges * 5) << "edges added at the highest level";
  // The backdrop between the title and the cards still shows the tiles: a grid of edges where
  // the plain backdrop is smooth.
  const UI::Rect backdrop(40, printed.card.yMax() + 20, 200, 60);
  long smooth = 0, tiled = 0;
  for (bool e : EdgesIn(plain.frame, backdrop, 60))
    smooth += e;
  for (bool e : EdgesIn(printed.frame, backdrop, 60))
    tiled += e;
  EXPECT_LT(smooth, 20);
  EXPECT_GT(tiled, 200);
}

// The colour steps are cut on the renderer, with tinted copies added up, instead of reading the
// tiles back to the CPU: the frame comes out as the CPU's cut makes it, for every pattern, tile
// size, number of steps (of those that divide the channel's 255 evenly, as the game's 6 does)
// and cover.
TEST(Quality, ThePrintersColourStepsOnTheRendererMatchTheCutReadBackToTheCpu) {
  const PrinterSetting settings[] = {
      {10, 0, 6, 1.0f}, {7, 1, 4, 1.0f}, {12, 2, 16, 1.0f}, {10, 0, 2, 1.0f}, {9, 1, 6, 0.6f},
  };
  for (const PrinterSetting& setting : settings) {
    SCOPED_TRACE(testing::Message()
                 << "tile " << setting.tileSize << ", mode " << setting.displayMode << ", "
                 << setting.colorLevel << " steps, cover " << setting.cover);
    PrinterSetting onCpu = setting;
    onCpu.stepsOnCpu = true;
    const MenuFrame reference = DrawMenuAt(2, &onCpu);
    const MenuFrame stepped = DrawMenuAt(2, &setting);
    ASSERT_EQ(reference.frame.rgba.size(), stepped.frame.rgba.size());
    long off = 0;
    int worst = 0;
    for (size_t i = 0; i < reference.frame.rgba.size(); ++i) {
      const int d = std::abs(reference.frame.rgba[i] - stepped.frame.rgba[i]);
      off += d > 1;
      worst = std::max(worst, d);
    }
    // A value apart at most (the glow over the whole adds its own rounding), nowhere a step.
    EXPECT_LE(worst, 1);
    EXPECT_EQ(off, 0);
  }
}

// A still screen under a glow that changes strength (the pulse over the editor) shows its kept
// picture again under the new light instead of drawing it all: every such frame is the frame a
// full draw makes. A pending capture makes every headless frame a full draw, which is the
// reference.
TEST(Quality, AStillScreenUnderAChangingGlowLooksAsIfDrawnAnew) {
  auto editorUnderGlow = [](bool alwaysDrawn, int64_t& reshown) {
    Game::ResetWorld();
    Log::SetEcho(false);
    Random::Seed(7);
    const std::string data = ScratchName("tessera-quality-reshow") + "/";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
      std::FILE* f = std::fopen((data + "DrawQualityData0.json").c_str(), "w");
      std::fprintf(f, "{\"Quality\":1,\"lovename\":\"\"}");
      std::fclose(f);
    }
    std::vector<Image> frames;
    SdlBackendOptions o;
    o.headless = true;
    o.windowSize = Int2(540, 1080);
    o.fontFolderOverride = std::string(TESSERA_BINARY_DIR) + "/fonts/";
    o.dataFolderOverride = data;
    SdlBackend backend(o);
    EXPECT_TRUE(backend.Ready());
    RegisterGame();
    {
      Game game(backend);
      game.SetFixedStep(1.0 / 60.0);
      SceneManager::Get().LoadScene("Draw");
      game.Frame();
      if (auto* pulse = Camera::main()->GetComponent<GlowPulse>()) pulse->Close();
      // The backdrop's colours settle a few seconds after the last touch (long steps get there
      // in fewer frames).
      game.SetFixedStep(1.0 / 15.0);
      for (int i = 0; i < 300 && game.keptFrames() == 0; ++i)
        game.Frame();
      game.SetFixedStep(1.0 / 60.0);
      EXPECT_GT(game.keptFrames(), 0) << "the editor never came to rest";
      if (alwaysDrawn) backend.RequestCapture();
      BloomSettings& bloom = Camera::main()->GetComponent<PostProcessVolume>()->bloom;
      bloom.active = true;
      bloom.colorOverride = false;
      const int64_t reshownBefore = game.reshownFrames();
      for (float intensity : {0.2f, 0.5f, 1.0f, 1.7f, 0.0f}) {
        bloom.intensity = intensity;
        game.Frame();
        Image frame;
        EXPECT_TRUE(backend.ReadFrame(frame));
        frames.push_back(frame);
      }
      reshown = game.reshownFrames() - reshownBefore;
    }
    Game::ResetWorld();
    return frames;
  };
  int64_t reshown = 0, reshownWhenDrawn = 0;
  const std::vector<Image> shownAgain = editorUnderGlow(false, reshown);
  const std::vector<Image> drawn = editorUnderGlow(true, reshownWhenDrawn);
  EXPECT_EQ(reshown, 5);
  EXPECT_EQ(reshownWhenDrawn, 0);
  ASSERT_EQ(shownAgain.size(), drawn.size());
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(shownAgain[i].rgba == drawn[i].rgba);
    if (i > 0) {
      EXPECT_FALSE(drawn[i].rgba == drawn[i - 1].rgba) << "the glow did not change";
    }
  }
}

}  // namespace
