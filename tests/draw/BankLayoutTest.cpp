// The drawing bank's layout on every phone shape: the new-picture card and every drawing's line
// stand in the list screens' one column, centred, whatever the screen's width; a long name keeps
// inside its box and clear of the line's arrow, and the line's buttons stay on the card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "scenes/UiKit.h"
#include "tests/support/Harness.h"

namespace {

UI::Rect ScreenRectOf(GameObject& o) {
  return o.GetComponent<UI::RectTransform>()->ScreenRect();
}

GameObject& Child(GameObject& line, const std::string& name) {
  for (Transform* t : line.transform.children())
    if (t->gameObject().name == name) return t->gameObject();
  ADD_FAILURE() << "no " << name;
  return line;
}

// A full bank of names at the length limit, wide letters and wide characters.
void FillBank(Harness& h, int count) {
  h.Load("DrawBank");
  LibraryRecord& data = *DataManager::Instance->data;
  Grid2<int> map;
  map.Fill(-1);
  for (int i = 0; i < count; ++i) {
    const std::string name = i % 2 ? "WWWWWWWWWWWW" : "春天的小鸭子在河边游泳啊";
    map(i % 16, i / 16) = i % 6;
    KeyRecord v;
    v.name = name;
    v.key = KeyManager::Encode(i % 8, name, map, i).key;
    data.drawData.push_back(v);
  }
  ASSERT_TRUE(data.Save());
  h.Load("DrawBank");
  h.Frame();
}

// The lines in view, the new-picture card among them while the list is at its top.
std::vector<GameObject*> ShownLines(Harness& h) {
  std::vector<GameObject*> out;
  for (Transform* t : h.Get("Content").transform.children())
    if (t->gameObject().activeSelf()) out.push_back(&t->gameObject());
  return out;
}

TEST(BankLayout, CardAndLinesShareOneCentredColumnOnEveryShape) {
  for (Int2 screen : {Int2(1080, 2520), Int2(900, 2100), Int2(1080, 1920), Int2(1080, 1440),
                      Int2(1200, 1600), Int2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Harness h(1, screen);
    FillBank(h, 22);
    const UI::RectTransform& canvas = *h.Get("Canvas").GetComponent<UI::RectTransform>();
    const float unit = canvas.ScreenRect().width / canvas.rect().width;  // pixels per unit
    const UI::Rect card = ScreenRectOf(h.Get("NewPicture"));
    EXPECT_NEAR(card.center().x, screen.x * 0.5f, 1.0f);
    EXPECT_NEAR(card.width, kit::kColumn * unit, 1.0f);

    // At the top with the card, then scrolled to the oldest drawings.
    for (float at : {1.0f, 0.0f}) {
      SCOPED_TRACE(at);
      h.Get("DrawList").GetComponent<UI::ScrollRect>()->SetNormalizedPosition(at);
      h.Frame();  // the frame that shows the lines which came into view
      const std::vector<GameObject*> lines = ShownLines(h);
      ASSERT_GE(lines.size(), 3u);
      for (GameObject* line : lines) {
        SCOPED_TRACE(line->name);
        const UI::Rect r = ScreenRectOf(*line);
        EXPECT_NEAR(r.x, card.x, 1.0f);
        EXPECT_NEAR(r.xMax(), card.xMax(), 1.0f);
        if (line->name == "NewPicture") continue;
        for (const char* part : {"PreviewFrame", "Name", "CopyKey", "ExportLine", "Open"}) {
          const UI::Rect p = ScreenRectOf(Child(*line, part));
          EXPECT_GE(p.x, r.x) << part;
          EXPECT_LE(p.xMax(), r.xMax()) << part;
        }
        UI::Text& name = *Child(*line, "Name").GetComponent<UI::Text>();
        EXPECT_LE(name.preferredWidth(), name.rectTransform()->rect().width + 0.5f);
        EXPECT_LE(ScreenRectOf(name.gameObject()).xMax(), ScreenRectOf(Child(*line, "Open")).x);
      }
    }
  }
}

}  // namespace
