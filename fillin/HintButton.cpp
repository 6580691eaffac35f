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

namespace {

bool SameColour(Rgba a, Rgba b) {
  const Rgba d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void HintButton::Start() {
  if (!text) text = GetComponentInChildren<UI::Text>();
  if (!image) image = GetComponent<UI::Image>();
  if (text && game) text->text = std::to_string(game->hintsLeft);
  ready = true;
  StaticUtils::DelayToDo(*this, 0.5f, [this] { ShowCount(); });
}

void HintButton::ShowCount() {
  const int left = game ? game->hintsLeft : 0;
  if (text) text->text = std::to_string(left);
  if (left > 0) return;
  if (text) text->text.clear();
  if (image && usedUp) image->sprite = usedUp;
  if (auto* b = GetComponent<UI::Button>()) b->interactable = false;
}

// The colour condition: the cell shows the colour of the home cell of the piece over it (the
// piece's cell keeps its home's colour wherever the piece stands); it is a fault when that is
// not the cell's own colour, blank counting as a colour of its own.
bool HintButton::IsFault(int x, int y, const std::array<int, 256>& homeOwners) const {
  const fillin::Board& board = game->board;
  const int j = board.cells[fillin::Cell(Int2(x, y))];
  if (j < 0) return false;
  const int home = homeOwners[fillin::Cell(Int2(x, y))];
  if (home < 0) return false;
  const Int2 shownFrom =
      board.homes[j] + (Int2(x, y) - Int2(board.placedAt[j].x, board.placedAt[j].y));
  const bool wrongColour =
      colours->IsBlank(shownFrom.x, shownFrom.y) != colours->IsBlank(x, y) ||
      !SameColour(colours->Shown(shownFrom.x, shownFrom.y), colours->Shown(x, y));
  return wrongColour && board.shapes[j] != board.shapes[home];
}

void HintButton::Click() {
  if (!game || !colours || game->hintsLeft <= 0 || !ready) return;
  const std::array<int, 256> owners = fillin::HomeOwners(game->board, *bag);
  found_.clear();
  auto markers = std::make_shared<std::vector<GameObject*>>();
  Scene& scene = gameObject().scene();
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      if (!IsFault(x, y, owners)) continue;
      const int j = game->board.cells[fillin::Cell(Int2(x, y))];
      if (std::find(found_.begin(), found_.end(), j) == found_.end()) found_.push_back(j);
      markers->push_back(&Instantiate(boardMarker, scene, markerParent, Float3(x, y, 0.0f)));
      markers->push_back(
          &Instantiate(pictureMarker, scene, markerParent, Float3(x + 50, y + 50, 0.0f)));
    }
  if (found_.empty()) return;
  ready = false;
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
