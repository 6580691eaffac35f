// Listing the saved drawings.
#include "draw/DrawContentView.h"

#include "core/DataManager.h"
#include "draw/GoDrawLine.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "scenes/PicturePreview.h"

void DrawContentView::Start() {
  DataManager* dm = DataManager::Instance;
  // Without a data manager or a line template nothing is built, and the empty hint keeps its
  // state.
  if (!dm || !drawLine) return;
  const auto& drawings = dm->data->drawData;
  if (emptyHint) emptyHint->SetActive(drawings.empty());
  Scene& scene = gameObject().scene();
  // Walks from the end, where the newest drawing sits, and puts each line last: three drawings are
  // listed as 2, 1, 0.
  for (int i = static_cast<int>(drawings.size()) - 1; i >= 0; --i) {
    GameObject& line = Instantiate(drawLine, scene, &gameObject());
    line.transform.SetAsLastSibling();
    if (auto* image = line.GetComponent<UI::Image>(); image && !sprites.empty())
      image->sprite = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
    if (auto* label = line.GetComponentInChildren<UI::Text>()) {
      // A name is shown exactly as typed, markup characters included.
      label->text = UI::Text::EscapeRichText(drawings[i].name);
    }
    // This is the position in drawData, not the row on screen; with three drawings the top line
    // carries 2.
    if (auto* go = line.GetComponent<GoDrawLine>()) go->index = i;
    if (auto* preview = line.GetComponentInChildren<PicturePreview>()) {
      const DecodedKey d = KeyManager::Decode(drawings[i].key);
      const auto& vessels = dm->colorsData->vessels;
      // A key that does not decode, or whose palette index is outside vessels, still gets its
      // named line; only the preview is left unfilled.
      if (d.status == KeyManager::noError && d.map && d.colorIndex >= 0 &&
          d.colorIndex < static_cast<int>(vessels.size())) {
        preview->picture = *d.map;
        preview->colors = vessels[d.colorIndex].colors;
      }
    }
  }
}
