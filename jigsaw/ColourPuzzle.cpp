#include "jigsaw/ColourPuzzle.h"

#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/WorldPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "jigsaw/ColourEntry.h"
#include "jigsaw/ColourTeaching.h"
#include "jigsaw/ConditionPanel.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/FaultMarks.h"
#include "jigsaw/OperationPanel.h"
#include "jigsaw/PictureBoard.h"
#include "jigsaw/PieceLayer.h"
#include "jigsaw/PieceView.h"
#include "jigsaw/SelectionShapes.h"
#include "jigsaw/SignLayer.h"
#include "jigsaw/StepControl.h"
#include "keys/KeyManager.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"
#include "scenes/LoadScene.h"

void ColourPuzzle::Awake() {
  playable_ = false;
  colour::Entry entry;
  if (!colour::ReadEntry(entry)) {
    Log::Error("DataIndexError");
    problem_ = "还未选择目标";
    return;
  }
  const DecodedKey d = KeyManager::Decode(entry.key);
  if (d.status != KeyManager::noError || !d.map) {
    problem_ = d.status;
    return;
  }
  if (!colour::Palette(d.colorIndex)) {
    problem_ = "游戏版本低于对方";
    return;
  }
  pictureIndexes_ = *d.map;
  pictureName_ = d.name;
  palette_ = d.colorIndex;
  const auto catalogue = pieces ? pieces->Shapes() : std::vector<std::vector<Int2>>{};
  colour::BoardRecord stored;
  std::string why;
  if (!entry.storedBoard.empty() && colour::ReadBoard(entry.storedBoard, catalogue, stored, &why)) {
    game_ = colour::FromRecord(stored, catalogue);
    game_.releases = std::max(entry.best.releasesSoFar, 0);
  } else {
    if (!entry.storedBoard.empty())
      Log::Error("JigsawStateError: " + why + "; the board starts afresh");
    game_ = colour::NewLayout(catalogue, [](int lo, int hi) { return Random::Range(lo, hi); });
    // A fresh board counts its releases toward the entry's best from none.
    game_.releases = 0;
  }
  game_.progress = entry.progress;
  playable_ = pieces && picture && signs && shapes;
}

void ColourPuzzle::Start() {
  start_ = last_ = colour::kNoCell;
  if (!playable_) {
    // A key that no longer decodes, or names a palette this game lacks: nothing to play, and
    // nothing of the entry is touched.
    if (tip) tip->Show(problem_);
    StaticUtils::DelayToDo(*this, 1.5f, [this] {
      if (backButton) backButton->Press();
    });
    return;
  }
  Open();
  ShowUndo();
  // The pill shows the stored progress a moment after the screen opens.
  StaticUtils::DelayToDo(*this, 1.0f, [this] { ShowProgress(); });
  if (!colour::SaveEntry(game_, false).saved) {
    if (tip) tip->Show("存档失败：这块拼板没有保存下来");
  } else if (guide && kit::BeginGuideOnFirstVisit(*guide, colourscene::kGuideName)) {
    // The first visit of this puzzle: the guide shows how to play.
  } else if (game_.fresh && tip) {
    // A fresh board: how to begin.
    tip->Show("在画板上拖动手指，圈出一片格子");
  }
}

void ColourPuzzle::Open() {
  if (const std::vector<Rgba>* palette = colour::Palette(palette_))
    picture->SetPicture(pictureIndexes_, *palette);
  pieces->Build(game_);
  picture->Build(game_, *pieces);
  signs->Build(game_, *picture, *pieces);
  ShowCells(colour::Game{}, true);
}

colour::CellValues ColourPuzzle::steps() const {
  // Without step controls there are no steps: every step is 0.
  return colour::CellValues(lightnessStep ? lightnessStep->step() : 0,
                            saturationStep ? saturationStep->step() : 0);
}

void ColourPuzzle::Update() {
  if (!playable_) return;
  if (revealed_ >= 0.0f && revealed_ <= kRevealSeconds + Time::deltaTime) {
    revealed_ += Time::deltaTime;
    FadeFrames(revealed_);
  }
  auto cellUnderFinger = [] { return colour::CellAtWorld(WorldPointer::Position()); };
  if (WorldPointer::Down()) {
    start_ = cellUnderFinger();
  } else if (WorldPointer::Up()) {
    Release();
    start_ = last_ = colour::kNoCell;
  } else if (WorldPointer::Held()) {
    if (start_ == colour::kNoCell) {
      // The press began off the board: the drag starts at the first cell reached.
      start_ = cellUnderFinger();
      return;
    }
    const Int2 p = cellUnderFinger();
    if (p != last_) {
      last_ = p;
      if (p != colour::kNoCell && p != start_) shapes->Lay(start_, p);
    }
  }
}

void ColourPuzzle::Release() {
  const colour::CellSet selection = shapes->Take();
  colour::Game next = game_;
  const colour::ReleaseOutcome out =
      colour::Release(next, selection, operations ? operations->current() : colour::Operation::add,
                      steps(), conditions ? conditions->conditions() : colour::Conditions{});
  const colour::SaveOutcome saved = colour::SaveEntry(next, out.finishedNow);
  if (!saved.saved) {
    // The board stays as the file has it, so what the screen shows is what the next visit
    // finds; the player can make the same stroke again.
    if (tip) tip->Show("存档失败：这一步没有保存下来");
    return;
  }
  history_.push_back(std::move(game_));
  game_ = std::move(next);
  const colour::Game& before = history_.back();
  ShowCells(before, false);
  ShowUndo();
  if (before.progress <= 999) {
    pieces->ShowClasses(game_);
    ShowProgress();
  }
  auto play = [this](const AudioClip* clip) {
    // Sounds of one release may overlap: the cells changing and a piece completing.
    if (audioSource && clip) audioSource->PlayOneShot(clip);
  };
  if (out.changedCells) play(applyClip);
  if (out.finishedNow)
    play(endClip);
  else if (out.newlyComplete > 0)
    play(pieceClip);
  // The release that finishes the board tells its count beside the best, on the card that
  // follows the picture revealed.
  if (faults && faults->shown()) {
    if (game_.finished())
      faults->Hide();
    else
      faults->Show(game_);
  }
  if (out.finishedNow) {
    if (tip)
      tip->Show(puzzlebest::ColourClassFinishText(game_.releases, saved.best, saved.newBest));
    Reveal(saved);
  }
  if (guide) guide->Did("stroke");
}

void ColourPuzzle::Reveal(const colour::SaveOutcome& saved) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      const int i = colour::CellIndex(x, y);
      // The picture's own colour, as no lightness or saturation tints it, and no sign over it.
      const Rgba clean = picture->Show(x, y, true, colour::CellValues(0, 0));
      signs->Show(x, y, game_.values[i], colour::CellValues(0, 0), colour::ReadableSignTint(clean));
    }
  revealed_ = 0.0f;
  if (!finishCard) return;
  const std::string thisRun = std::to_string(game_.releases);
  const std::string best =
      saved.best.hasColourClass() ? std::to_string(saved.best.colourClassReleases) : thisRun;
  const bool newBest = saved.newBest;
  StaticUtils::DelayToDo(*this, kRevealSeconds, [this, thisRun, best, newBest] {
    if (finishCard) finishCard->Show(pictureName_, thisRun, best, newBest);
  });
}

void ColourPuzzle::FadeFrames(float t) {
  // The outlines and the pieces' own faces fade back over the reveal, so the picture shows
  // whole and clean.
  const float keep = 1.0f - std::clamp(t / kRevealSeconds, 0.0f, 1.0f);
  for (PieceView* view : pieces->views()) {
    if (!view || !view->sprite) continue;
    view->sprite->rimColor.a = keep;
    view->sprite->rimHalo.a = std::min(view->sprite->rimHalo.a, keep);
    view->sprite->color.a = std::min(view->sprite->color.a, keep);
  }
}

void ColourPuzzle::Again() {
  if (!playable_) return;
  const auto catalogue = pieces->Shapes();
  colour::Game fresh =
      colour::NewLayout(catalogue, [](int lo, int hi) { return Random::Range(lo, hi); });
  fresh.releases = 0;
  fresh.progress = 0;
  if (!colour::SaveEntry(fresh, false).saved) {
    if (tip) tip->Show("存档失败：新的拼板没有保存下来");
    return;
  }
  if (LoadScene::Instance) LoadScene::Instance->StartLoad("Jigsaw");
}

std::string ColourPuzzle::shareText() const {
  return colour::ShareText(game_.completeCount(), static_cast<int>(game_.pieces.size()),
                           game_.finished());
}

void ColourPuzzle::Undo() {
  if (!playable_ || history_.empty()) return;
  colour::Game back = history_.back();
  // Every release counts toward the entry's best, also one taken back.
  back.releases = game_.releases;
  // A finish is never taken back: its best is kept, and the board stays scored as finished
  // (its pieces keep their classes, and the progress its 100 %); only the cells go back.
  if (game_.finished()) {
    back.pieces = game_.pieces;
    back.progress = game_.progress;
  }
  if (!colour::SaveEntry(back, false).saved) {
    if (tip) tip->Show("存档失败：这一步没有撤回");
    return;
  }
  const colour::Game now = std::move(game_);
  game_ = std::move(back);
  history_.pop_back();
  ShowCells(now, false);
  pieces->ShowClasses(game_);
  ShowProgress();
  ShowUndo();
  if (faults && faults->shown()) faults->Show(game_);
  if (audioSource && undoClip) audioSource->PlayOneShot(undoClip);
}

void ColourPuzzle::ToggleFaults() {
  if (!playable_ || !faults) return;
  if (faults->shown()) {
    faults->Hide();
    return;
  }
  if (game_.finished()) {
    if (tip) tip->Show("每一块都完成了");
    return;
  }
  faults->Show(game_);
  if (tip) tip->Show("红圈：颜色不对的格子　黄点：挨着它的同类格子");
}

void ColourPuzzle::ShowUndo() {
  if (undoButton) undoButton->interactable = !history_.empty();
}

void ColourPuzzle::ShowCells(const colour::Game& before, bool all) {
  for (int x = 0; x < colour::kSize; ++x)
    for (int y = 0; y < colour::kSize; ++y) {
      const int i = colour::CellIndex(x, y);
      const colour::CellValues from = before.values[i], to = game_.values[i];
      if (!all && from == to && before.active[i] == game_.active[i]) continue;
      const Rgba tinted = picture->Show(x, y, game_.active[i], to);
      signs->Show(x, y, from, to, colour::ReadableSignTint(tinted));
    }
}

void ColourPuzzle::ShowProgress() {
  if (progressLabel) progressLabel->text = shareText();
  // The finished label says 完成度 itself: the caption over it steps aside and the label takes
  // the middle of the pill, so the word is not read twice.
  const bool finished = game_.finished();
  if (progressCaption) progressCaption->gameObject().SetActive(!finished);
  if (progressLabel)
    if (UI::RectTransform* r = progressLabel->rectTransform())
      r->anchoredPosition.y = finished ? 0.0f : kLabelBelowCaption;
  if (finishedRibbon) finishedRibbon->SetActive(finished);
}
