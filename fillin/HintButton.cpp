/*
 * Click scans the 16 by 16 cells, marks each faulty one twice and locks the button until a delayed
 * call removes the markers. The hint count stays in the game: a use is reported through onUse,
 * then the label is redrawn from hintsLeft. ShowCount turns the button off for good at zero.
 */
#include "fillin/HintButton.h"

#include <algorithm>
#include <memory>

#include "core/StaticUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fillin/BoardColours.h"
#include "fillin/FillInGame.h"
#include "fillin/FillInSounds.h"

void HintButton::Start() {
  if (!text) text = GetComponentInChildren<UI::Text>();
  if (!image) image = GetComponent<UI::Image>();
  if (text && game) text->text = std::to_string(game->hintsLeft);
  ready = true;
  StaticUtils::DelayToDo(*this, 0.5f, [this] { ShowCount(); });
}

void HintButton::ShowCount() {
  // With no game attached the count reads as 0, so the button takes its used-up look.
  const int left = game ? game->hintsLeft : 0;
  if (text) text->text = std::to_string(left);
  if (left > 0) return;
  if (text) text->text.clear();
  if (image && usedUp) image->sprite = usedUp;
  if (auto* b = GetComponent<UI::Button>()) b->interactable = false;
}

bool HintButton::IsFault(int x, int y) const {
  return colours->ShowsWrongColour(game->board, x, y);
}

void HintButton::Click() {
  if (!game || !colours || game->hintsLeft <= 0 || !ready) return;
  found_.clear();
  auto markers = std::make_shared<std::vector<GameObject*>>();
  Scene& scene = gameObject().scene();
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      if (!IsFault(x, y)) continue;
      const int j = game->board.cells[fillin::Cell(Int2(x, y))];
      if (std::find(found_.begin(), found_.end(), j) == found_.end()) found_.push_back(j);
      // Cell (3, 4) gets its second marker at (53, 54), its place in the little picture.
      markers->push_back(&Instantiate(boardMarker, scene, markerParent, Float3(x, y, 0.0f)));
      markers->push_back(
          &Instantiate(pictureMarker, scene, markerParent, Float3(x + 50, y + 50, 0.0f)));
    }
  // Returning before the lock and the report is what keeps an empty search free.
  if (found_.empty()) return;
  ready = false;
  // The shared list outlives Click, so the delayed call can still reach the markers.
  StaticUtils::DelayToDo(*this, 3.0f, [this, markers, &scene] {
    ready = true;
    for (GameObject* m : *markers)
      scene.Destroy(*m);
  });
  // A use that counts is stored at once: leaving or closing the game never gives it back.
  if (onUse) onUse();
  if (text) text->text = std::to_string(game->hintsLeft);
  if (game->hintsLeft <= 0) ShowCount();
  if (sounds) sounds->PlayOver(sounds->hint);
}
