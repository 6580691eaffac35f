#include "fillin/FindFault.h"

#include <algorithm>
#include <memory>

#include "core/StaticUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fillin/PintuBlock.h"
#include "fillin/PintuBlockCtrl.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuData.h"
#include "fillin/TianbuAudioCtrl.h"

int FindFault::cnt = 3;

namespace {

bool SameColour(Rgba a, Rgba b) {
  const Rgba d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void FindFault::Start() {
  if (!text) text = GetComponentInChildren<UI::Text>();
  if (!image) image = GetComponent<UI::Image>();
  if (text) text->text = std::to_string(cnt);
  can = true;
  StaticUtils::DelayToDo(*this, 0.5f, [this] { ShowCount(); });
}

void FindFault::ShowCount() {
  if (text) text->text = std::to_string(cnt);
  if (cnt > 0) return;
  if (text) text->text.clear();
  if (image && end) image->sprite = end;
  if (auto* b = GetComponent<UI::Button>()) b->interactable = false;
}

// The colour condition: the cell shows the colour of the home cell of the piece over it (the
// piece-cell keeps its home's colour wherever the piece stands); it is a fault when that is not
// the cell's own colour, blank counting as a colour of its own.
bool FindFault::IsFault(int x, int y) {
  const PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  const PintuColorCtrl& colors = *PintuColorCtrl::Instance;
  const int j = board.blockMap[pintu::Cell(Int2(x, y))];
  if (j < 0) return false;
  const GameObject* h = board.blocksArray(x, y);
  const Transform* parent = h ? h->transform.parent() : nullptr;
  const PintuBlock* home = parent ? parent->gameObject().GetComponent<PintuBlock>() : nullptr;
  if (!home) return false;
  const Int2 shownFrom =
      board.oldPoss[j] + (Int2(x, y) - Int2(board.nowPoss[j].x, board.nowPoss[j].y));
  const bool wrongColour =
      colors.IsBlank(shownFrom.x, shownFrom.y) != colors.IsBlank(x, y) ||
      !SameColour(colors.GetRawColor(shownFrom.x, shownFrom.y), colors.GetRawColor(x, y));
  return wrongColour && board.Indexs[j] != board.Indexs[home->index];
}

void FindFault::Click() {
  if (cnt <= 0 || !can || !PintuBlockCtrl::Instance) return;
  found_.clear();
  auto markers = std::make_shared<std::vector<GameObject*>>();
  Scene& scene = gameObject().scene();
  const PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      if (!IsFault(x, y)) continue;
      const int j = board.blockMap[pintu::Cell(Int2(x, y))];
      if (std::find(found_.begin(), found_.end(), j) == found_.end()) found_.push_back(j);
      markers->push_back(&Instantiate(faultA, scene, faultParent, Float3(x, y, 0.0f)));
      markers->push_back(&Instantiate(faultB, scene, faultParent, Float3(x + 50, y + 50, 0.0f)));
    }
  if (found_.empty()) return;
  can = false;
  StaticUtils::DelayToDo(*this, 3.0f, [this, markers, &scene] {
    can = true;
    for (GameObject* m : *markers)
      scene.Destroy(*m);
  });
  cnt = cnt - 1;
  if (text) text->text = std::to_string(cnt);
  if (cnt == 0) ShowCount();
  if (TianbuAudioCtrl* audio = TianbuAudioCtrl::Instance) audio->PlayOver(audio->hint);
  // A use that counts is stored at once: leaving or closing the game never gives it back.
  if (PintuData::Instance) {
    PintuData::Instance->unsaved = true;
    PintuData::Instance->Save();
  }
}
