/*
 * Turns a press on the pad into steps of the piece in play, and a release over the drop button
 * into a drop. Update picks a marker each frame and lets it move the piece; when the piece's Down
 * returns true, Dropped updates the progress, brings in the next piece and saves. The member block
 * is what InsertBlock and ReBlock replace and Retint colours. Init reads PintuData::Instance
 * without a check, so that component must exist and have its state before Init runs.
 */
#include "fillin/PintuGameCtrl.h"

#include "core/DataManager.h"
#include "core/PuzzleBest.h"
#include "core/ShowTip.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fillin/FindFault.h"
#include "fillin/MouseCtrl.h"
#include "fillin/PintuBlock.h"
#include "fillin/PintuBlockCtrl.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuData.h"
#include "fillin/PintuMoveAsix.h"
#include "fillin/PintuTrail.h"
#include "fillin/TianbuAudioCtrl.h"
#include "fillin/TianbuManager.h"

PintuGameCtrl* PintuGameCtrl::Instance = nullptr;

namespace {

// The centre of a widget in world units, as the scene's camera sees it.
Float2 WorldCentre(GameObject& o) {
  auto* rt = o.GetComponent<UI::RectTransform>();
  // Without a rect or a main camera the origin stands in, so callers get a usable point.
  if (!rt || !Camera::main()) return Float2(0.0f);
  const UI::Rect r = rt->ScreenRect();
  const Float3 w =
      Camera::main()->ScreenToWorldPoint(Float3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0.0f));
  return Float2(w.x, w.y);
}

}  // namespace

void PintuGameCtrl::Init() {
  Instance = this;
  const PintuData& data = *PintuData::Instance;
  if (data.isNew) {
    gameEnd = false;
    FindFault::cnt = 3;
  } else {
    gameEnd = data.pintuEnd;
    // The record holds the hints used while cnt holds those left: a stored findCnt of 2 leaves 1.
    FindFault::cnt = 3 - data.findCnt;
  }
  inMove = false;
  dirVectors.clear();
  asixs.clear();
  // Both lists are filled in the same pass, so one index means the same marker in each;
  // GetAsixIndex and Update depend on that.
  for (Transform* child : transform().children())
    if (auto* m = child->gameObject().GetComponent<PintuMoveAsix>()) {
      dirVectors.push_back(WorldCentre(child->gameObject()));
      asixs.push_back(m);
    }
  hits_.reserve(16);
  trails_.reserve(64);
  candidates_.reserve(256);
}

void PintuGameCtrl::OnDestroy() {
  // The check keeps a newer instance's pointer when an older one is destroyed after it.
  if (Instance == this) Instance = nullptr;
}

// Gives 0 on the drop button, 1 on the pad alone and -1 elsewhere. The loop goes on past a pad
// hit, so the drop button wins in whatever order the hits arrive.
int PintuGameCtrl::InButton() {
  const Float3 p = Input::mousePosition();
  EventSystem::RaycastAll(Float2(p.x, p.y), hits_);
  bool onPad = false;
  for (const UI::RaycastResult& h : hits_) {
    if (h.gameObject == stopButton) return 0;
    onPad = onPad || h.gameObject == moveRay;
  }
  return onPad ? 1 : -1;
}

int PintuGameCtrl::GetAsixIndex(Float2 p) const {
  // Distances stay squared, so a marker must be within almost 100 world units to count. With none
  // that near, or no markers, the answer is 0, which is why Update tests for an empty list first.
  float best = 9999.0f;
  int answer = 0;
  for (size_t i = 0; i < dirVectors.size(); ++i) {
    const Float2 d = dirVectors[i] - p;
    const float sq = glm::dot(d, d);
    if (sq < best) {
      best = sq;
      answer = static_cast<int>(i);
    }
  }
  return answer;
}

void PintuGameCtrl::Update() {
  if (gameEnd) return;
  if (Input::GetMouseButtonDown(0) && InButton() >= 0) {
    inMove = true;
    // The markers are widgets: where they stand in the world follows the screen's shape.
    for (size_t i = 0; i < asixs.size(); ++i)
      dirVectors[i] = WorldCentre(asixs[i]->gameObject());
    // The piece does not step in the frame of the press; stepping starts with the next frame.
    return;
  }
  if (!inMove) return;
  if (Input::GetMouseButton(0)) {
    if (InButton() != 0) {
      if (!asixs.empty()) {
        const Float2 at = MouseCtrl::Instance ? MouseCtrl::Instance->GetMousePos() : Float2(0.0f);
        // The marker is chosen afresh each frame, so sliding the finger changes direction. Each
        // marker has its own timer, so one whose timer is at zero steps at once.
        PintuMoveAsix* m = asixs[GetAsixIndex(at)];
        if (moveButton) moveButton->sprite = m->sprite;
        m->Move();
      }
    } else if (moveButton) {
      moveButton->sprite = enterSprite;
    }
  }
  if (Input::GetMouseButtonUp(0)) {
    // Clearing all the timers lets the next press step without waiting out the rest of this one.
    for (PintuMoveAsix* m : asixs)
      m->t = 0.0f;
    if (InButton() == 0 && block && block->Down()) Dropped();
    inMove = false;
    if (moveButton) moveButton->sprite = oriSprite;
  }
}

// The order matters: progress counts the piece just placed, InsertBlock may then set gameEnd, and
// the save comes last so that it stores the result of both.
void PintuGameCtrl::Dropped() {
  PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  if (TianbuAudioCtrl* audio = TianbuAudioCtrl::Instance) audio->PlayOver(audio->drop);
  board.SetSawpColor(nullptr);
  DataManager& dm = *DataManager::Instance;
  int& completeness = dm.data->entries[dm.dataIndex].fillIn.progress;
  // A value of 1000 or more came from a finished game of the other puzzle (or an older file);
  // a fill-in drop never takes it back.
  if (completeness < 1000) completeness = pintu::Completeness(board.GetDownProportion());
  InsertBlock();
  // The last piece went in: the finishing time may be the entry's best, which the save below
  // writes with the board.
  if (gameEnd) TakeFinishingTime();
  if (PintuData::Instance) PintuData::Instance->Save();
}

void PintuGameCtrl::TakeFinishingTime() {
  DataManager& dm = *DataManager::Instance;
  if (!PintuData::Instance) return;
  // Minutes and seconds become one number: 2 and 5 give 125.
  const int seconds = PintuData::Instance->m * 60 + PintuData::Instance->s;
  // This runs before Of is read, so the message is built from the best as it stands after this
  // finish.
  const bool newBest = puzzlebest::FillInFinished(*dm.data, dm.dataIndex, seconds);
  if (ShowTip::Instance) {
    ShowTip::Instance->Show(
        puzzlebest::FillInFinishText(seconds, puzzlebest::Of(*dm.data, dm.dataIndex), newBest));
  }
}

void PintuGameCtrl::InsertBlock() {
  PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  // Squeezed-out pieces count as unplaced again, so they come back through here, and the game ends
  // when all pieces are down together.
  const int i = pintu::FirstUnplaced(board);
  if (i < 0) {
    block = nullptr;
    gameEnd = true;
    if (TianbuManager::Instance) TianbuManager::Instance->PintuEnd();
    return;
  }
  block = board.ptBlockList[i]->GetComponent<PintuBlock>();
  block->Entry();
  if (TianbuAudioCtrl::Instance) TianbuAudioCtrl::Instance->PlayEntryBlock();
  Retint();
}

void PintuGameCtrl::ReBlock() {
  if (!block || gameEnd) return;
  PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  candidates_.clear();
  // The piece in play is itself unplaced, so it is left out by index. If no other piece remains,
  // it simply stays in play.
  for (size_t i = 0; i < board.isDowns.size(); ++i)
    if (static_cast<int>(i) != block->index && !board.isDowns[i])
      candidates_.push_back(static_cast<int>(i));
  if (candidates_.empty()) return;
  block->Park();
  // The parked piece leaves the board's positions and gets its starting tint back here, because
  // Retint colours just the current piece.
  board.nowPoss[block->index] = board.nowDie;
  if (block->sprite) block->sprite->color = PintuColorCtrl::Instance->pintuStart;
  block = nullptr;
  const int r = Random::Range(0, static_cast<int>(candidates_.size()));
  block = board.ptBlockList[candidates_[r]]->GetComponent<PintuBlock>();
  block->Entry();
  if (TianbuAudioCtrl::Instance) TianbuAudioCtrl::Instance->PlayEntryBlock();
  Retint();
}

void PintuGameCtrl::Retint() {
  if (!block) return;
  PintuBlockCtrl& board = *PintuBlockCtrl::Instance;
  const bool can = board.GetInsetCanAndSwap(block->point, block->index);
  // The swap list is passed on only when the drop is allowed; otherwise null means no placed piece
  // is marked.
  board.SetSawpColor(can ? &board.swap() : nullptr);
  if (block->sprite)
    block->sprite->color =
        can ? PintuColorCtrl::Instance->pintuCan : PintuColorCtrl::Instance->pintuStart;
}

void PintuGameCtrl::LeaveTrail(Float3 at, Rgba color) {
  GameObject* piece = nullptr;
  // An inactive trail piece is free for reuse. A new one is made only when all are active, so the
  // pool grows with the number shown at once.
  for (GameObject* t : trails_)
    if (!t->activeSelf()) {
      piece = t;
      break;
    }
  if (!piece) {
    GameObject* parent =
        PintuBlockCtrl::Instance ? PintuBlockCtrl::Instance->blockObjects : nullptr;
    piece = &Instantiate(trail, gameObject().scene(), parent, at);
    trails_.push_back(piece);
  }
  piece->transform.localPosition = at;
  piece->SetActive(true);
  if (auto* t = piece->GetComponent<PintuTrail>()) t->TrailAnim(color);
}
