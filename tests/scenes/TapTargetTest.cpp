// Every control a finger can tap, on every screen and panel, measured as the event system sees it:
// its touch area is at least 44 CSS pixels on its smaller side on a 360-pixel-wide phone of each
// supported shape, and no other control takes a tap inside it, except one that sits wholly on
// top of it (a pill on a list line takes every tap over its own area, and the line the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/EventSystem.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "keys/KeyManager.h"
#include "scenes/BootGreeting.h"
#include "scenes/TouchSize.h"
#include "tests/fillin/FillInTestSupport.h"
#include "tests/jigsaw/ColourTestSupport.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using libtest::Entry;
using libtest::Key;
using libtest::LibraryFile;
using libtest::Vessel;

// The phones the rule is checked on, 1080 pixels wide so a CSS pixel is 3 of them: 360 x 840
// (9:21), 360 x 640 (9:16) and 360 x 480 (3:4) CSS pixels; and a landscape window, whose
// portrait column counts as the phone.
struct Phone {
  const char* name;
  Int2 screen;
};
const Phone kPhones[] = {{"360x840", Int2(1080, 2520)},
                         {"360x640", Int2(1080, 1920)},
                         {"360x480", Int2(1080, 1440)},
                         {"landscape 1920x1080", Int2(1920, 1080)}};

bool TakesPresses(const GameObject& o) {
  for (const auto& c : o.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (dynamic_cast<const UI::IPointerDownHandler*>(c.get()) ||
        dynamic_cast<const UI::IPointerUpHandler*>(c.get()) ||
        dynamic_cast<const UI::IPointerClickHandler*>(c.get()))
      return true;
  }
  return false;
}

// The control a press on `o` goes to: the nearest object from it up through its parents that
// takes presses, as the event system finds it.
GameObject* ControlOf(GameObject* o) {
  for (Transform* t = o ? &o->transform : nullptr; t; t = t->parent())
    if (TakesPresses(t->gameObject())) return &t->gameObject();
  return nullptr;
}

struct Control {
  GameObject* object = nullptr;
  UI::Rect area;  // screen pixels: where its graphics take rays, cut by their masks
  // The same before the masks cut it: a list line half scrolled out of view is measured whole,
  // as the list shows it once scrolled.
  UI::Rect whole;
  float css = 1.0f;
};

UI::Rect Union(const UI::Rect& a, const UI::Rect& b) {
  if (a.width <= 0.0f || a.height <= 0.0f) return b;
  return UI::Rect::MinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

bool Inside(const UI::Rect& inner, const UI::Rect& outer) {
  return inner.x >= outer.x - 1.0f && inner.y >= outer.y - 1.0f &&
         inner.xMax() <= outer.xMax() + 1.0f && inner.yMax() <= outer.yMax() + 1.0f;
}

std::vector<Control> Controls() {
  std::vector<Control> out;
  for (UI::Canvas* canvas : UI::Canvas::all()) {
    if (!canvas->isRootCanvas()) continue;
    canvas->UpdateLayout();
    const float css = touch::CssPixel(canvas);
    for (const auto& item : canvas->drawItems()) {
      if (!item.graphic->raycastTarget) continue;
      GameObject* control = ControlOf(&item.graphic->gameObject());
      if (!control) continue;
      const UI::Rect whole = item.graphic->TouchRect(item.ctx);
      UI::Rect r = whole;
      if (item.ctx.clipping) r = r.Intersect(item.ctx.clipRect);
      if (r.width <= 0.0f || r.height <= 0.0f) continue;
      auto it = std::find_if(out.begin(), out.end(),
                             [&](const Control& c) { return c.object == control; });
      if (it == out.end()) {
        out.push_back({control, r, whole, css});
      } else {
        it->area = Union(it->area, r);
        it->whole = Union(it->whole, whole);
      }
    }
  }
  return out;
}

bool IsUnder(const GameObject& o, const GameObject& ancestor) {
  for (const Transform* t = &o.transform; t; t = t->parent())
    if (&t->gameObject() == &ancestor) return true;
  return false;
}

std::string NameOf(const GameObject& o) {
  const Transform* parent = o.transform.parent();
  return parent ? parent->gameObject().name + "/" + o.name : o.name;
}

// Where a tap at a screen point goes.
GameObject* TapGoesTo(Float2 p) {
  const std::vector<UI::RaycastResult> hits = EventSystem::RaycastAll(p);
  return hits.empty() ? nullptr : ControlOf(hits.front().gameObject);
}

struct Smallest {
  std::string control;
  float css = 1e9f;
  std::string drawnControl;  // the smallest as drawn, where its touch area reaches further
  float drawnCss = 1e9f;
};

// The faults of the screen as it stands, one line each, and its smallest control.
// `board` is the screen rectangle of the world board the finger plays on, which no control may
// reach into (a stroke that begins there belongs to the board), or empty.
std::vector<std::string> Measure(Smallest& smallest, const UI::Rect& board,
                                 const GameObject* card) {
  const std::vector<Control> controls = Controls();
  std::vector<std::string> faults;
  for (const Control& c : controls) {
    if (card && !IsUnder(*c.object, *card)) continue;
    const float step = 4.0f * c.css;  // a tap every 4 CSS pixels, edges included
    std::map<GameObject*, int> takenBy;
    int reached = 0;
    for (float y = c.area.y + 0.5f;; y = std::min(y + step, c.area.yMax() - 0.5f)) {
      for (float x = c.area.x + 0.5f;; x = std::min(x + step, c.area.xMax() - 0.5f)) {
        GameObject* to = TapGoesTo(Float2(x, y));
        if (to == c.object) {
          ++reached;
        } else if (to) {
          auto other = std::find_if(controls.begin(), controls.end(),
                                    [&](const Control& o) { return o.object == to; });
          if (other == controls.end() || !Inside(other->area, c.area)) ++takenBy[to];
        }
        if (x >= c.area.xMax() - 0.5f) break;
      }
      if (y >= c.area.yMax() - 0.5f) break;
    }
    if (reached == 0) continue;  // under a panel: not a control of this screen as it stands
    const float side = std::min(c.whole.width, c.whole.height) / c.css;
    if (side < smallest.css) {
      smallest.control = NameOf(*c.object);
      smallest.css = side;
    }
    if (const auto* rt = c.object->GetComponent<UI::RectTransform>()) {
      const UI::Rect drawn = rt->ScreenRect();
      const float drawnSide = std::min(drawn.width, drawn.height) / c.css;
      if (drawnSide < smallest.drawnCss) {
        smallest.drawnControl = NameOf(*c.object);
        smallest.drawnCss = drawnSide;
      }
    }
    char size[64];
    std::snprintf(size, sizeof size, "%.0fx%.0f", c.area.width / c.css, c.area.height / c.css);
    if (side < touch::kSmallestTargetCss - 0.01f)
      faults.push_back(NameOf(*c.object) + " is " + size + " CSS px");
    for (const auto& [other, n] : takenBy)
      faults.push_back(NameOf(*c.object) + " (" + size + ") loses taps to " + NameOf(*other));
    const UI::Rect onBoard = c.area.Intersect(board);
    if (onBoard.width > 0.5f && onBoard.height > 0.5f)
      faults.push_back(NameOf(*c.object) + " (" + size + ") reaches into the board");
  }
  return faults;
}

// The screens and panels, each reached as a player reaches it.
struct Screenful {
  const char* name;
  std::function<void(Harness&)> open;
  const char* board = nullptr;  // the world sprite that frames the board, if the screen has one
  // A card laid over a screen measured on its own: only the card's controls are measured here.
  const char* card = nullptr;
  // Whether the screen fits the 3:4 column yet. The colour-class puzzle's control grid stands too
  // close on it for 44-pixel targets and waits for a layout of its own there (the disabled test
  // below lists what still falls short).
};

constexpr float kTransition = 0.8f;

std::string BankFile(int drawings) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int i = 0; i < drawings; ++i) {
    const std::string name = i % 2 ? "WWWWWWWWWWWW" : "春天的小鸭子在河边游泳啊";
    list.push_back(Vessel(name, Key(i % 8, name, KeySeeds{i + 1, 3})));
  }
  std::vector<Entry> entries;
  for (int i = 0; i < drawings; ++i) {
    const std::string name = i % 2 ? "WWWWWWWWWWWW" : "朋友送来的一张很长名字的画";
    entries.push_back({name, Key(3, name, KeySeeds{i + 7, 5}), i * 40, "", {}});
  }
  return LibraryFile(entries, list);
}

void Named(Harness& h) {
  h.WriteDataFile("DrawQualityData0.json", R"({"Quality":0,"lovename":"春天的小鸭子在河边"})");
  h.WriteDataFile("KeysData0.json", BankFile(8));
}

const Screenful kScreens[] = {
    {"first start",
     [](Harness& h) {
       h.Load("Boot");
       h.Step(0.5f);
       ASSERT_NE(h.Find("NameInput"), nullptr);
     }},
    {"menu",
     [](Harness& h) {
       Named(h);
       h.Load("Start");
     }},
    {"name panel",
     [](Harness& h) {
       Named(h);
       h.Load("Start");
       h.Tap("Hello");
       h.Step(0.5f);
     }},
    {"help",
     [](Harness& h) {
       Named(h);
       h.Load("Start");
       h.Tap("HelpButton");
       h.Step(0.5f);
     }},
    {"bank",
     [](Harness& h) {
       Named(h);
       h.Load("DrawBank");
       h.Step(0.2f);
     }},
    {"bank export sheet",
     [](Harness& h) {
       Named(h);
       h.Load("DrawBank");
       h.Step(0.2f);
       h.Tap("ExportLine");
       h.Step(0.6f);
       ASSERT_NE(h.Find("ExportPlain"), nullptr);
     }},
    {"editor",
     [](Harness& h) {
       Named(h);
       h.Load("Draw");
       h.Step(0.2f);
     },
     "Board/FrameOuter"},
    {"editor eraser",
     [](Harness& h) {
       Named(h);
       h.Load("Draw");
       h.Tap("Eraser");
       h.Step(0.2f);
     },
     "Board/FrameOuter"},
    {"editor export sheet",
     [](Harness& h) {
       Named(h);
       h.Load("Draw");
       h.TapWorld(4, 4);
       h.Tap("ExportButton");
       h.Step(0.6f);
     }},
    {"editor leave sheet",
     [](Harness& h) {
       Named(h);
       h.Load("Draw");
       h.TapWorld(4, 4);
       h.Tap("LeaveButton");
       h.Step(0.6f);
     }},
    {"library",
     [](Harness& h) {
       Named(h);
       h.Load("Library");
       h.Step(0.2f);
     }},
    {"library reset sheet",
     [](Harness& h) {
       Named(h);
       h.Load("Library");
       h.Tap("JigsawLine1");
       h.Tap("ResetButton");
       h.Step(0.5f);
       ASSERT_NE(h.Find("ConfirmButton"), nullptr);
     }},
    {"fill-in",
     [](Harness& h) {
       Named(h);
       fillintest::Open(h, fillintest::LibraryFile(fillintest::Key(), ""));
       h.Step(0.2f);
     }},
    {"fill-in picture panel",
     [](Harness& h) {
       Named(h);
       fillintest::Open(h, fillintest::LibraryFile(fillintest::Key(), ""));
       h.Tap("PictureButton");
       h.Step(0.6f);
     }},
    {"fill-in finish card",
     [](Harness& h) {
       Named(h);
       fillin::Board b = fillintest::MakeBoard({{fillintest::kDomino, {4, 4}}});
       fillintest::Place(b, 0, {4, 4});
       fillintest::Open(
           h, fillintest::LibraryFile(fillintest::Key(), fillintest::State(b, 0, 5, 1), 520));
       h.Step(2.6f);
       ASSERT_NE(SceneManager::Get().Find("FinishCard"), nullptr);
     },
     nullptr, "FinishCard"},
    {"colour-class guide",
     [](Harness& h) {
       Named(h);
       colourtest::OpenPuzzle(h);
       h.Step(0.3f);
     }},
    {"colour-class",
     [](Harness& h) {
       Named(h);
       colourtest::OpenPuzzle(h);
       h.Tap("GuideSkip");
       h.Step(0.3f);
     },
     "Board/FrameOuter"},
    {"colour-class rules panel",
     [](Harness& h) {
       Named(h);
       colourtest::OpenPuzzle(h);
       h.Tap("GuideSkip");
       h.Tap("RulesButton");
       h.Step(0.6f);
     }},
    {"colour-class finish card",
     [](Harness& h) {
       Named(h);
       colour::BoardRecord r = colourtest::EmptyBoard();
       colourtest::AddSingle(r, {3, 3});
       colourtest::OpenPuzzle(h, {colour::WriteBoard(r), 0});
       h.Tap("GuideSkip");
       for (const char* b : {"LumPlus", "SatPlus", "ShapeSquare", "OpAdd"})
         h.Tap(b);
       h.Drag({{2, 2}, {4, 4}});
       h.Step(ColourPuzzle::kRevealSeconds + 0.3f);
       ASSERT_NE(SceneManager::Get().Find("FinishCard"), nullptr);
     },
     nullptr, "FinishCard"},
};

UI::Rect BoardOnScreen(Harness& h, const char* name) {
  if (!name) return UI::Rect();
  const SpriteRenderer& r = *h.Get(name).GetComponent<SpriteRenderer>();
  const Float3 p = r.transform().position();
  const Float3 scale = r.transform().lossyScale();
  const Float2 size = r.size * Float2(scale.x, scale.y);
  const Float2 pivot = r.sprite ? r.sprite->pivot : Float2(0.5f);
  return UI::Rect::MinMax(h.WorldToScreen(Float2(p.x, p.y) - pivot * size),
                          h.WorldToScreen(Float2(p.x, p.y) + (Float2(1.0f) - pivot) * size));
}

TEST(TapTargets, EveryControlTakesAFingerAndNoNeighbourTakesItsTaps) {
  std::string table;
  for (const Screenful& s : kScreens) {
    for (const Phone& phone : kPhones) {
      SCOPED_TRACE(std::string(s.name) + " on " + phone.name);
      Harness h(1, phone.screen);
      s.open(h);
      h.Frame();
      Smallest smallest;
      const std::vector<std::string> faults =
          Measure(smallest, BoardOnScreen(h, s.board), s.card ? &h.Get(s.card) : nullptr);
      std::string all;
      for (const std::string& f : faults)
        all += "\n  " + f;
      EXPECT_TRUE(faults.empty()) << all;
      char line[200];
      std::snprintf(line, sizeof line, "%-26s %-20s %-36s %5.1f  (drawn %s %.1f)\n", s.name,
                    phone.name, smallest.control.c_str(), smallest.css,
                    smallest.drawnControl.c_str(), smallest.drawnCss);
      table += line;
    }
  }
  std::printf("Smallest touch area per screen, CSS px (and the smallest control as drawn):\n%s",
              table.c_str());
}

TEST(TapTargets, ACssPixelIsAThreeHundredSixtiethOfThePortraitColumn) {
  for (const Phone& phone : kPhones) {
    SCOPED_TRACE(phone.name);
    Harness h(1, phone.screen);
    h.Load("Start");
    const UI::Canvas* canvas = UI::Canvas::On(h.Get("Canvas"));
    ASSERT_NE(canvas, nullptr);
    // 1080 pixels wide, or the 3:4 column of a 1080-pixel-high window: 810 pixels.
    EXPECT_NEAR(touch::CssPixel(canvas), phone.screen.x == 1080 ? 3.0f : 2.25f, 1e-3f);
  }
}

}  // namespace
