// Building, loading and painting the editor's canvas.
#include "draw/EditorCanvas.h"

#include "core/DataManager.h"
#include "draw/CellGeometry.h"
#include "draw/ChoiceRow.h"
#include "draw/ColorManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/InputField.h"
#include "keys/KeyManager.h"

void EditorCanvas::Start() {
  BuildCells();
  StartRoutine(OpenPicture());
}

const Sprite* EditorCanvas::RandomEmptySprite() const {
  const int n = static_cast<int>(sprites.size());
  return n >= 2 ? sprites[Random::Range(1, n)] : (n == 1 ? sprites[0] : nullptr);
}

void EditorCanvas::BuildCells() {
  if (built_ || !cellTemplate) return;
  Scene& scene = gameObject().scene();
  indexList.Fill(-1);
  for (int x = 0; x < board::kSize; ++x) {
    for (int y = 0; y < board::kSize; ++y) {
      GameObject& cell = Instantiate(cellTemplate, scene, cellParent, Float3(x, y, 0.0f));
      // The rotation is drawn before the sprite, cell by cell.
      cell.transform.localEulerAngles = Float3(0.0f, 0.0f, 90.0f * Random::Range(0, 4));
      CanvasCell* c = cell.GetComponent<CanvasCell>();
      if (c && !c->sprite) c->sprite = cell.GetComponent<SpriteRenderer>();
      if (c && c->sprite) c->sprite->sprite = RandomEmptySprite();
      cellObjects(x, y) = &cell;
      cells_(x, y) = c;
    }
  }
  built_ = true;
}

void EditorCanvas::PressTab(int k) {
  if (!tabs || k < 0 || k >= static_cast<int>(tabs->buttons.size()) || !tabs->buttons[k]) return;
  tabs->buttons[k]->Press();
}

Routine EditorCanvas::OpenPicture() {
  co_await Wait(0.1f);
  DataManager* dm = DataManager::Instance;
  if (!dm) {
    Log::Error("EditorCanvas: the editor started without a data manager");
    co_return;
  }
  const int count = static_cast<int>(dm->data->drawData.size());
  if (dm->dataIndex == -1) {
    // A new picture takes the slot that its first save will append.
    dm->dataIndex = count;
    PressTab(kDefaultTab);
    co_return;
  }
  if (dm->dataIndex < 0 || dm->dataIndex >= count) co_return;  // nothing to open
  const DecodedKey d = KeyManager::Decode(dm->data->drawData[dm->dataIndex].key);
  if (d.status != KeyManager::noError || !d.map) co_return;
  if (inputText) inputText->SetText(d.name);
  indexList = *d.map;
  int tab = d.colorIndex;
  if (!tabs || tab < 0 || tab >= static_cast<int>(tabs->buttons.size())) {
    // A key of this bank names a palette this build lacks (the save file was edited, or comes
    // from a newer game). Opening it with the default palette keeps the picture visible and
    // editable instead of showing an empty canvas over cells that hold paint.
    Log::Error("The drawing's palette " + std::to_string(tab) + " is missing; default used");
    tab = kDefaultTab;
  }
  PressTab(tab);
}

bool EditorCanvas::SetColor(int x, int y, float time) {
  CanvasCell* cell = cells_(x, y);
  if (!cell || !color) return false;
  const Rgba c = color->GetColor();
  const bool empty = indexList(x, y) == -1;
  // An empty cell always takes paint: it shows the empty colour, and a palette colour that
  // happens to match it must still paint the cell rather than leave a hole in the picture.
  if (!cell->SetColor(c, time) && !empty) return false;
  if (empty && cell->sprite && !sprites.empty()) cell->sprite->sprite = sprites[0];
  indexList(x, y) = color->colorIndex;
  return true;
}

void EditorCanvas::SetColor(float time) {
  if (!built_ || !color) return;
  for (int x = 0; x < board::kSize; ++x) {
    for (int y = 0; y < board::kSize; ++y) {
      const int i = indexList(x, y);
      if (i == -1) continue;
      CanvasCell* cell = cells_(x, y);
      if (!cell) continue;
      cell->SetColor(color->GetColor(i), time);
      if (cell->sprite && !sprites.empty()) cell->sprite->sprite = sprites[0];
    }
  }
}
