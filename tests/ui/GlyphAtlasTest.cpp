// The glyph region of the atlas filling up: labels drawn earlier in a frame never end up
// pointing at another glyph's pixels, and the region is repacked between frames, also while
// the player goes from the editor back to the bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/GlyphCache.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyManager.h"
#include "scenes/Icons.h"
#include "scenes/LoadScene.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Null glyphs that carry their own code point in their top-left pixel, and a draw that reads
// back, for every quad, which glyph the atlas holds where the quad points.
class MarkedGlyphs : public NullBackend {
 public:
  using NullBackend::NullBackend;
  std::vector<std::vector<uint32_t>> frames;  // the glyphs each drawn frame shows, in order
  // The glyph quads of the last drawn frame: the glyph shown and where (RenderList pixels).
  struct Shown {
    uint32_t codepoint;
    Float2 topLeft, bottomRight;
  };
  std::vector<Shown> lastFrame;

  bool RenderGlyph(FontFace face, int size, uint32_t cp, GlyphBitmap& out) override {
    if (!NullBackend::RenderGlyph(face, size, cp, out)) return false;
    if (out.image.width > 0)
      out.image.Set(0, 0,
                    Rgba((cp & 0xFF) / 255.0f, ((cp >> 8) & 0xFF) / 255.0f,
                         ((cp >> 16) & 0xFF) / 255.0f, 1.0f));
    return true;
  }
  void Draw(const RenderList& list) override {
    NullBackend::Draw(list);
    const Image& atlas = Resources::Atlas().image();
    std::vector<uint32_t>& shown = frames.emplace_back();
    lastFrame.clear();
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
      const Float2 uv = list.vertices[i].uv;  // the quad's top-left corner
      const int x = static_cast<int>(std::lround(uv.x * atlas.width));
      const int y = static_cast<int>(std::lround(uv.y * atlas.width));
      const uint8_t* p = &atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4];
      shown.push_back(p[0] | (p[1] << 8) | (p[2] << 16));
      if (y >= SpriteAtlas::kGlyphRegionTop)
        lastFrame.push_back(
            Shown{shown.back(), list.vertices[i].position, list.vertices[i + 2].position});
    }
  }
};

std::unique_ptr<NullBackend> MakeMarked(const std::string& folder, Int2 screen) {
  return std::make_unique<MarkedGlyphs>(folder, screen);
}

// Whether `shown` is `meant` with some glyphs left out (a glyph that waits for the repack
// shows no ink) and none changed.
bool ShowsOnlyMeantGlyphs(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& meant) {
  size_t j = 0;
  for (uint32_t cp : shown) {
    while (j < meant.size() && meant[j] != cp)
      ++j;
    if (j == meant.size()) return false;
    ++j;
  }
  return true;
}

TEST(GlyphAtlas, AFullRegionIsRepackedBetweenFramesWithoutAWrongGlyph) {
  Harness h(1, Int2(1080, 2160), MakeMarked);
  auto& backend = static_cast<MarkedGlyphs&>(h.backend());
  // At 200 px a null CJK glyph takes 162 x 162 pixels of the 2048 x 1024 region: 72 fit. Three
  // labels of 20 distinct glyphs fit; changing two of them for 40 new glyphs does not, and the
  // first label, drawn before them and unchanged, must keep showing its own glyphs.
  std::vector<UI::Text*> labels;
  SceneManager::Get().Register("Glyphs", [&](Scene& s) {
    GameObject& canvas = uitest::MakeCanvas(s);
    for (int i = 0; i < 3; ++i) {
      auto& t =
          uitest::MakeWidget(s, canvas, "Label" + std::to_string(i), UI::Rect(0, 0, 1080, 2160))
              .AddComponent<UI::Text>();
      t.fontSize = 200;
      labels.push_back(&t);
    }
  });
  h.Load("Glyphs");
  std::vector<uint32_t> meant;
  auto Show = [&](uint32_t first) {
    meant.clear();
    for (int i = 0; i < 3; ++i) {
      std::string text;
      for (int k = 0; k < 20; ++k) {
        const uint32_t cp = i == 0 ? 0x4E00 + k : first + i * 20 + k;
        UI::Utf8::Append(text, cp);
        meant.push_back(cp);
      }
      labels[i]->text = text;
    }
  };

  for (uint32_t first : {0x4E00u, 0x4F00u, 0x5000u, 0x4E00u}) {
    SCOPED_TRACE(first);
    Show(first);
    backend.frames.clear();
    const int generation = GlyphCache::Get().generation();
    h.Frames(3);
    if (first != 0x4E00u) {
      EXPECT_NE(GlyphCache::Get().generation(), generation) << "the region filled up";
    }
    ASSERT_EQ(backend.frames.size(), 3u);
    for (const auto& frame : backend.frames)
      EXPECT_TRUE(ShowsOnlyMeantGlyphs(frame, meant)) << "a frame shows a glyph it should not";
    EXPECT_EQ(backend.frames.back(), meant) << "after the repack every glyph shows";
  }
}

// Where a label stands on screen, in RenderList pixels (origin top-left, y down).
struct ScreenBox {
  Float2 topLeft, bottomRight;
  bool Holds(const MarkedGlyphs::Shown& q, float margin) const {
    return q.topLeft.x >= topLeft.x - margin && q.topLeft.y >= topLeft.y - margin &&
           q.bottomRight.x <= bottomRight.x + margin && q.bottomRight.y <= bottomRight.y + margin;
  }
};

ScreenBox BoxOf(const GameObject& object) {
  float sf = 1.0f;
  const UI::Rect r = UI::RectTransform::LayoutOf(object, sf).rect;
  return ScreenBox{Float2(r.x * sf, Screen::height - (r.y + r.height) * sf),
                   Float2((r.x + r.width) * sf, Screen::height - r.y * sf)};
}

// The copy button's icon on a bank line is a glyph of the icon face drawn by a label. Back
// from the editor, with the region emptied again and again around the scene change, every
// glyph on screen is one its own label shows and stands inside that label, and the copy icon
// stands on its button, never over its label.
TEST(GlyphAtlas, BankLinesKeepTheirGlyphsInPlaceWhileTheRegionIsRepackedOnTheWayBack) {
  Harness h(1, Int2(1080, 2160), MakeMarked);
  auto& backend = static_cast<MarkedGlyphs&>(h.backend());
  h.Load("DrawBank");
  LibraryRecord& data = *DataManager::Instance->data;
  for (const char* name : {"月亮和太阳", "Hello world", "星"}) {
    KeyRecord v;
    v.name = name;
    Grid2<int> map;
    map.Fill(-1);
    map(3, 3) = 1;
    v.key = KeyManager::Encode(2, name, map, static_cast<int>(data.drawData.size())).key;
    data.drawData.push_back(v);
  }
  ASSERT_TRUE(data.Save());
  h.Load("DrawBank");
  h.Step(0.5f);
  h.Tap("NewPicture");
  h.Step(1.5f);
  h.TapWorld(8, 8);
  h.Tap("NameField");
  h.Type("星星");
  h.Key(KeyCode::Return);
  h.Tap("SaveButton");
  h.Step(0.3f);
  h.Tap("LeaveButton");

  // A glyph no label shows, then one taller than the region that finds no room beside it: the
  // region counts as full and is emptied after the next frame, and the frame after that packs
  // every glyph anew, in the order the labels now ask for them.
  auto FillRegion = [] {
    GlyphCache::Get().Glyph(FontFace::Text, 40, 0x6000);
    GlyphCache::Get().Glyph(FontFace::Text, 1300, 0x6001);
    ASSERT_TRUE(GlyphCache::Get().full());
  };
  // Every label on screen: where it stands and the glyphs it lays out.
  struct Placed {
    ScreenBox box;
    std::vector<uint32_t> glyphs;
  };
  auto Labels = [] {
    std::vector<Placed> out;
    SceneManager::Get().ForEachScene([&](Scene& scene) {
      for (GameObject* root : scene.roots())
        for (UI::Text* t : root->GetComponentsInChildren<UI::Text>()) {
          Placed& p = out.emplace_back(Placed{BoxOf(t->gameObject()), {}});
          for (const UI::Text::Glyph& g : t->glyphs())
            p.glyphs.push_back(g.codepoint);
        }
    });
    return out;
  };
  auto CopyIcons = [] {
    std::vector<GameObject*> out;
    for (Transform* line : SceneManager::Get().Find("Content")->transform.children())
      if (line->gameObject().activeSelf() && line->gameObject().name == "DrawLine")
        for (Transform* part : line->children())
          if (part->gameObject().name == "CopyKey")
            for (Transform* icon : part->children())
              if (icon->gameObject().name == "Icon") out.push_back(&icon->gameObject());
    return out;
  };

  // What the last drawn frame shows: every glyph one its own label lays out, inside that
  // label, and the copy icons on their buttons.
  auto CheckFrame = [&](const std::string& when) {
    const std::vector<Placed> labels = Labels();
    const std::vector<GameObject*> icons = CopyIcons();
    for (const MarkedGlyphs::Shown& q : backend.lastFrame) {
      SCOPED_TRACE(testing::Message() << when << ", glyph U+" << std::hex << q.codepoint << " at "
                                      << std::dec << q.topLeft.x << ", " << q.topLeft.y);
      bool owned = false;
      for (const Placed& label : labels)
        owned = owned ||
                (label.box.Holds(q, 4.0f) && std::find(label.glyphs.begin(), label.glyphs.end(),
                                                       q.codepoint) != label.glyphs.end());
      EXPECT_TRUE(owned) << "a glyph shows where no label of it stands";
      if (q.codepoint != kit::icon::kCopy) continue;
      bool onButton = false;
      for (GameObject* icon : icons)
        onButton = onButton || BoxOf(*icon).Holds(q, 1.0f);
      EXPECT_TRUE(onButton) << "the copy icon is off its button";
    }
  };

  const int generation = GlyphCache::Get().generation();
  int bankFrames = 0;
  // From the moment the loader covers the editor until the bank has settled, a repack every
  // seventh frame: the editor's last frames, the scene change and the bank's first frames.
  for (int f = 0; f < 320 && !HasFailure(); ++f) {
    const bool changing = LoadScene::Instance && LoadScene::Instance->isLoad;
    if (f % 7 == 0 && (changing || (bankFrames > 0 && bankFrames < 80))) FillRegion();
    const bool bankBefore = SceneManager::Get().activeScene()->name() == "DrawBank";
    h.Frame();
    // The frame of the scene change still drew the editor.
    if (!bankBefore || SceneManager::Get().activeScene()->name() != "DrawBank") continue;
    ++bankFrames;
    CheckFrame("frame " + std::to_string(f));
  }
  EXPECT_GT(bankFrames, 100);
  EXPECT_GT(GlyphCache::Get().generation(), generation + 15) << "the region was repacked";

  // Settled, the list is pulled down and let go: the lines move under the finger and spring
  // back without a repack, and their glyphs go with them.
  const int settled = GlyphCache::Get().generation();
  const Float2 from = h.CentreOf("DrawList");
  h.PointerDown(from);
  for (int k = 1; k <= 12 && !HasFailure(); ++k) {
    h.PointerMove(from - Float2(0.0f, 25.0f * k));
    CheckFrame("pulled " + std::to_string(k));
  }
  h.PointerUp();
  for (int k = 0; k < 60 && !HasFailure(); ++k) {
    h.Frame();
    CheckFrame("let go " + std::to_string(k));
  }
  EXPECT_EQ(GlyphCache::Get().generation(), settled);

  // Each of the four lines shows its copy icon once, on its button.
  const std::vector<GameObject*> icons = CopyIcons();
  ASSERT_EQ(icons.size(), 4u);
  for (GameObject* icon : icons) {
    int shown = 0;
    for (const MarkedGlyphs::Shown& q : backend.lastFrame)
      shown += q.codepoint == kit::icon::kCopy && BoxOf(*icon).Holds(q, 1.0f);
    EXPECT_EQ(shown, 1);
  }
}

}  // namespace
