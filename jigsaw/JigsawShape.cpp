/*
 * Lays the chosen selection shape over the board and, when it is closed, turns it into a set of
 * cells that drives the whole move. Show stores the geometry in laid_, and Close reads it back to
 * pick the cells, recolour those whose activation differs, change values, score the board, count
 * the release and save. The static ShowShape and CloseShape reach the live component through
 * Instance and do nothing without one. SetShape changes the static shape, which picks both the
 * object on view and the rule for selecting cells.
 */
#include "jigsaw/JigsawShape.h"

#include "core/DataManager.h"
#include "core/PuzzleBest.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/AudioSource.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jigsaw/BlockManager.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigswaIf.h"
#include "jigsaw/TetrisManager.h"

jigsaw::EShape JigsawShape::shape = jigsaw::EShape::xian;
JigsawShape* JigsawShape::Instance = nullptr;

namespace {

const Float3 kAway(999.0f, 999.0f, 0.0f);

// The entry's progress of this puzzle, or none when dataIndex names no entry.
int* Completeness() {
  // The result points into the entry itself, so a write through it changes the puzzle's data
  // directly. Callers must take null as having no progress to score or show.
  DataManager* dm = DataManager::Instance;
  if (!dm) return nullptr;
  KeysData& data = *dm->data;
  const int i = dm->dataIndex;
  if (i < 0 || i >= data.EntryCount()) return nullptr;
  return &data.entries[i].colourClass.progress;
}

}  // namespace

void JigsawShape::Awake() {
  Instance = this;
  for (GameObject* o : objects)
    if (o) o->transform.localPosition = kAway;
  laid_ = jigsaw::LaidShape{};
  StaticUtils::DelayToDo(*this, 1.0f, [this] { SetFenshu(); });
}

void JigsawShape::Start() {
  RefreshFaces();
}

void JigsawShape::OnDestroy() {
  // Cleared only while it still names this object, so a successor whose Awake has already run
  // keeps its place.
  if (Instance == this) Instance = nullptr;
}

void JigsawShape::SetShape(int x) {
  // The shape indexes the four-element arrays without further checks in Show and Hide, so a value
  // outside 0..3 must never be stored.
  if (x < 0 || x > 3) return;
  shape = static_cast<jigsaw::EShape>(x);
  RefreshFaces();
}

void JigsawShape::RefreshFaces() {
  for (int i = 0; i < 4; ++i)
    if (faces[i]) faces[i]->color = i == static_cast<int>(shape) ? chosen : other;
}

void JigsawShape::ShowShape(Int2 origin, Int2 destiantion) {
  if (Instance) Instance->Show(origin, destiantion);
}

void JigsawShape::CloseShape() {
  if (Instance) Instance->Close();
}

void JigsawShape::Show(Int2 origin, Int2 destination) {
  const int k = static_cast<int>(shape);
  // The geometry is worked out afresh from both end cells, so repeated calls during one drag don't
  // accumulate.
  laid_ = jigsaw::LayShape(origin, destination);
  // Only the current shape is out on the board.
  for (int i = 0; i < 4; ++i)
    if (objects[i] && i != k) objects[i]->transform.localPosition = kAway;
  if (GameObject* o = objects[k]) {
    o->transform.localPosition = Float3(laid_.centre, 0.0f);
    o->transform.localEulerAngles = Float3(0.0f, 0.0f, laid_.angle);
    // A line stretches along its own y axis only and keeps its thickness: size 3 gives scale (1,
    // 3, 1), where the other shapes get (3, 3, 1).
    const float s = laid_.size;
    o->transform.localScale =
        shape == jigsaw::EShape::xian ? Float3(1.0f, s, 1.0f) : Float3(s, s, 1.0f);
  }
  if (looks[k]) looks[k]->sprite = laid_.big() ? big[k] : lit[k];
  Play(layClip);
}

void JigsawShape::Close() {
  BlockManager* board = BlockManager::Instance;
  ChangeBlockManager* values = ChangeBlockManager::Instance;
  TetrisManager* pieces = TetrisManager::Instance;
  // Needs laid_ as Show left it, which is why Hide, which resets it, comes last.
  const jigsaw::CellSet s = jigsaw::SelectCells(shape, jigsaw::ShapeMarkers(shape, laid_));
  bool changed = false;
  bool any = false;
  for (bool in : s)
    any = any || in;
  // An empty selection leaves the cells alone, but the scoring, counting and saving below still
  // run.
  if (any && board && values) {
    // Combined in a copy, so that each cell can be compared with the board's present state and
    // only the differing ones are recoloured.
    jigsaw::CellSet active = board->blockActivate;
    jigsaw::CombineActivation(active, s, JigswaIf::GetBlockif());
    for (int x = 0; x < jigsaw::kSize; ++x)
      for (int y = 0; y < jigsaw::kSize; ++y) {
        const bool on = active[jigsaw::CellIndex(x, y)];
        if (on == board->GetActivate(x, y)) continue;
        changed = true;
        if (on)
          board->Colour(x, y);
        else
          board->UnColour(x, y);
      }
    // Change has to run for each selected cell, so its call must not be put behind the changed
    // flag, which would stop it after the first success.
    for (int x = 0; x < jigsaw::kSize; ++x)
      for (int y = 0; y < jigsaw::kSize; ++y)
        if (s[jigsaw::CellIndex(x, y)] && values->Change(x, y)) changed = true;
  }
  if (changed) Play(applyClip);

  int* progress = Completeness();
  const int before = progress ? *progress : 0;
  // A board at 1000 is no longer scored. Going from 999 to 1000 plays endClip and sets
  // finishedNow; on the next release before is already 1000, so neither happens again.
  if (progress && *progress <= 999 && pieces) {
    const int v = jigsaw::CompletenessOf(pieces->GetFenshu());
    *progress = v;
    if (text) text->text = jigsaw::CompletenessText(v);
    if (v >= 1000) {
      Play(endClip);
      if (finished) finished->SetActive(true);
    } else if (pieces->newlyComplete() > 0) {
      Play(pieceClip);
    }
  }
  // Every release counts toward the fewest it took to finish this board; the release that
  // finishes it tells its count beside the best.
  bool best = false;
  const bool finishedNow = progress && before < 1000 && *progress >= 1000;
  DataManager* dm = DataManager::Instance;
  // Runs ahead of SaveData, so that what it records in the data is there to be stored.
  if (progress && dm)
    best = puzzlebest::ColourClassReleased(*dm->data, dm->dataIndex, before, *progress);
  // A failed save takes the tip even on the finishing release, in place of the finish text.
  if (JigsawGameData::Instance && !JigsawGameData::Instance->SaveData()) {
    if (tip) tip->Show("存档失败：这一步没有保存下来");
  } else if (finishedNow && dm && tip) {
    const PuzzleBest b = puzzlebest::Of(*dm->data, dm->dataIndex);
    tip->Show(puzzlebest::ColourClassFinishText(b.releasesSoFar, b, best));
  }
  Hide();
}

void JigsawShape::Hide() {
  const int k = static_cast<int>(shape);
  if (objects[k]) objects[k]->transform.localPosition = kAway;
  laid_ = jigsaw::LaidShape{};
}

// Shows the stored progress without scoring. It can also hide the finished object, which Close
// only ever shows.
void JigsawShape::SetFenshu() {
  const int* progress = Completeness();
  if (!progress) return;
  if (text) text->text = jigsaw::CompletenessText(*progress);
  if (finished) finished->SetActive(*progress >= 1000);
}

void JigsawShape::Play(const AudioClip* clip) {
  if (!audioSource || !clip) return;
  // Sounds of one release may overlap: the cells changing and a piece completing.
  audioSource->PlayOneShot(clip);
}
