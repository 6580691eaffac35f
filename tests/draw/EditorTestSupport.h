// What the editor's tests share: the harness with the editor open on a new or saved picture,
// the canvas and the tools looked up in the real scene, and small picture helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataManager.h"
#include "draw/Brush.h"
#include "draw/ChoiceRow.h"
#include "draw/ColorManager.h"
#include "draw/EditorCanvas.h"
#include "draw/Eraser.h"
#include "draw/PaintBucket.h"
#include "draw/UndoRedo.h"
#include "engine/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "tests/support/Harness.h"

namespace drawtest {

inline Grid2<int> Blank() {
  Grid2<int> g;
  g.Fill(-1);
  return g;
}

// The cells of `g` that are not empty, in loop order.
inline std::vector<Int2> Painted(const Grid2<int>& g) {
  std::vector<Int2> out;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      if (g(x, y) != -1) out.emplace_back(x, y);
  return out;
}

template <typename T>
T& Find(const std::string& object) {
  GameObject* o = SceneManager::Get().Find(object);
  EXPECT_NE(o, nullptr) << object;
  T* c = o ? o->GetComponent<T>() : nullptr;
  EXPECT_NE(c, nullptr) << object;
  return *c;
}

class EditorTest : public ::testing::Test {
 protected:
  Harness h;

  // Services first (the bank builds them), so the bank can be filled and the index set before
  // the editor loads; then the editor, run until its picture is loaded.
  void OpenBankServices() {
    if (!DataManager::Instance) h.Load("DrawBank");
  }
  void AddDrawing(int palette, const std::string& name, const Grid2<int>& map) {
    OpenBankServices();
    LibraryRecord& data = *DataManager::Instance->data;
    KeyRecord v;
    v.name = name;
    v.key = KeyManager::Encode(palette, name, map, static_cast<int>(data.drawData.size())).key;
    data.drawData.push_back(v);
    ASSERT_TRUE(data.Save());
  }
  void OpenEditor(int dataIndex = -1) {
    OpenBankServices();
    DataManager::Instance->dataIndex = dataIndex;
    h.Load("Draw");
    h.Step(0.2f);
  }

  EditorCanvas& canvas() { return Find<EditorCanvas>("Board"); }
  Grid2<int> picture() { return canvas().indexList; }
  Brush& brush() { return Find<Brush>("Brush"); }
  PaintBucket& bucket() { return Find<PaintBucket>("Buket"); }
  Eraser& eraser() { return Find<Eraser>("Eraser"); }
  UndoRedo& undo() { return Find<UndoRedo>("UndoButton"); }
  ColorManager& colors() { return Find<ColorManager>("Swatches"); }
  ChoiceRow& tabs() { return Find<ChoiceRow>("Strip"); }
  std::string tip() { return Find<UI::Text>("Tip").text; }
  std::string name() { return Find<UI::InputField>("NameField").text(); }
  int dataIndex() { return DataManager::Instance->dataIndex; }

  void Swatch(int i) { h.Tap("Swatch" + std::to_string(i)); }
  void Tab(int k) { h.Tap("Tab" + std::to_string(k)); }
  void Paint(int x, int y) { h.TapWorld(static_cast<float>(x), static_cast<float>(y)); }
  // One stroke through cell centres: down at the first, held over each, up at the last.
  void Stroke(const std::vector<Int2>& cells) {
    std::vector<Float2> pts;
    for (Int2 c : cells)
      pts.emplace_back(c.x, c.y);
    h.Drag(pts);
  }
  void Name(const std::string& text) {
    h.Tap("NameField");
    h.Type(text);
    h.Key(KeyCode::Return);
  }
  // The colour cell (x, y) shows once its fades have run out.
  Rgba Shown(int x, int y) { return canvas().Cell(x, y)->shown(); }
  float Angle(int x, int y) { return canvas().Cell(x, y)->angle(); }
};

}  // namespace drawtest
