#include "fillin/FillInController.h"

#include "core/JsonSerialization.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "fillin/BoardColours.h"
#include "fillin/FillInBoard.h"
#include "fillin/FillInPad.h"
#include "fillin/FillInPiece.h"
#include "fillin/FillInRules.h"
#include "fillin/FillInSounds.h"
#include "fillin/HintButton.h"
#include "fillin/StatusLabel.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"

void FillInController::Start() {
  entry_ = FillInEntry::Current();
  swap_.reserve(8);
  candidates_.reserve(256);
  // The unplayable screen shows an empty board: nothing to place, nothing to press.
  game_.board = fillin::Board();
  // The key is read before anything else: a board is never built from a key that no longer
  // gives a picture (a damaged save file) or from a palette this game lacks.
  const std::string why = entry_.exists() ? colours->ReadPicture(entry_.key(), entry_.palettes())
                                          : std::string("还未选择目标");
  if (why != "no") {
    Log::Error("Fill-in: entry " + std::to_string(entry_.index()) + " cannot be played: " + why);
    if (tip) tip->Show(why);
    if (pad) pad->Lock();
    if (status) status->Show(0, 0, 0);
    StaticUtils::DelayToDo(*this, 1.5f, [this] {
      if (leave) leave();
    });
    return;
  }
  playable_ = true;

  const std::string stored = entry_.storedState();
  std::optional<FillInGame> loaded;
  if (!StaticUtils::IsNullOrEmpty(stored)) {
    std::string problem;
    loaded = ReadFillInGame(stored, *bag, &problem);
    if (!loaded)
      Log::Error("Fill-in: the stored state of entry " + std::to_string(entry_.index()) +
                 " is not a fill-in board (" + problem + "); a new board is cut");
  }
  if (loaded) {
    game_ = std::move(*loaded);
    stored_ = game_;
  } else {
    game_ = FillInGame();
    game_.board = fillin::CutBoard(*bag, [](int lo, int hi) { return Random::Range(lo, hi); });
  }
  // The stored time shows from the first frame, not 00:00 for a second.
  ShowStatus();
  StartRoutine(Clock());
  board->Build(game_.board);
  Judge();
  // The hint button started before the game was read: it shows the entry's count from the
  // first frame drawn, not the count a new entry has.
  if (hints) hints->ShowCount();
  if (game_.Ended())
    Finish(game_.playedSeconds(), false);
  else if (game_.Full())
    TakeBackWrongPiece();  // a file from before the picture had to be right to end
  else
    EnterFirstUnplaced();
  if (game_.freshBoard) Save(false);
}

Routine FillInController::Clock() {
  co_await Wait(1.0f);
  for (;;) {
    // The clock stops with the game: the finishing time stays on the label and in the record.
    if (!game_.Ended()) {
      game_.Tick();
      ShowStatus();
    }
    co_await Wait(1.0f);
  }
}

void FillInController::ShowStatus() {
  if (status) status->Show(entry_.completeness(), game_.minutes, game_.seconds);
}

void FillInController::EnterFirstUnplaced() {
  const int i = fillin::FirstUnplaced(game_.board);
  inPlay_ = nullptr;
  if (i >= 0) Enter(i);
}

void FillInController::Judge() {
  game_.pictureRight = colours->PictureIsRight(game_.board);
}

// Every piece placed but the picture wrong: with nothing left in hand the player could only
// stare at the board, so the game hands a wrong piece back (the one with the lowest index
// that shows other colours than the picture) and says why. The player then moves it to where
// its colours belong; a drop there squeezes out whatever lies in the way, which comes next.
void FillInController::TakeBackWrongPiece() {
  const int j = colours->FirstWrongPiece(game_.board);
  if (j < 0) return;
  swap_.assign(1, j);
  fillin::Squeeze(game_.board, *bag, swap_);
  board->ShowParked(j);
  Judge();
  Enter(j);
  if (tip) tip->Show("画还不对：放错的块回到手上了");
}

void FillInController::Enter(int piece) {
  inPlay_ = board->pieces()[piece];
  const int x = Random::Range(3, 13);
  const int y = Random::Range(3, 13);
  inPlay_->Enter(Int2(x, y), colours->waiting);
  board->ShowInHand(piece, true);
  if (sounds) sounds->PlayEnter();
  Retint();
}

void FillInController::Finish(int runSeconds, bool newBest) {
  inPlay_ = nullptr;
  if (pad) pad->Lock();
  Log::Info("拼图结束");
  StaticUtils::DelayToDo(*this, 0.6f, [this] {
    if (sounds) sounds->PlayFinish();
    StartRoutine(Reveal());
  });
  StaticUtils::DelayToDo(*this, 2.1f, [this, runSeconds, newBest] {
    if (!finishCard) return;
    const PuzzleBest best = entry_.best();
    finishCard->Show(entry_.name(), puzzlebest::TimeText(runSeconds),
                     best.hasFillIn() ? puzzlebest::TimeText(best.fillInSeconds) : "--:--",
                     newBest);
  });
}

Routine FillInController::Reveal() {
  constexpr float kReveal = 1.2f;
  for (float t = 0.0f; t < kReveal; t += Time::deltaTime) {
    board->Reveal(t / kReveal);
    co_await NextFrame();
  }
  board->Reveal(1.0f);
}

void FillInController::Retint() {
  if (!inPlay_) return;
  const bool can = fillin::CanDrop(game_.board, *bag, inPlay_->point, inPlay_->index, swap_);
  board->TintPlaced(game_.board, can ? &swap_ : nullptr);
  inPlay_->Tint(can ? colours->canDrop : colours->waiting);
}

void FillInController::Step(Int2 dir) {
  if (!inPlay_ || game_.Ended()) return;
  const std::vector<Int2>& shape = bag->shapes[game_.board.shapes[inPlay_->index]].points;
  const Int2 step = fillin::CutStep(shape, inPlay_->point, dir);
  if (step == Int2(0)) return;
  // The piece first stands where its cell says, then leaves its trail there.
  inPlay_->FinishQuarter();
  for (Int2 p : shape) {
    const Int2 c = inPlay_->point + p;
    board->LeaveTrail(Float3(c.x, c.y, 3.0f), colours->picture[fillin::Cell(c)]);
  }
  inPlay_->StepBy(step);
  Retint();
  inPlay_->Flash();
  if (sounds) sounds->PlayStep();
  if (guide) guide->Did("step");
}

void FillInController::Drop() {
  if (!inPlay_ || game_.Ended()) return;
  const Int2 at = inPlay_->point;
  const int index = inPlay_->index;
  if (!fillin::CanDrop(game_.board, *bag, at, index, swap_)) {
    // Refused: the piece stays in hand where it is, and the player sees, hears and reads why.
    inPlay_->Shake();
    if (sounds) sounds->Play(sounds->refused);
    if (tip) tip->Show("放不下：这块压在了固定的格子上");
    return;
  }
  inPlay_->Settle();
  board->ShowInHand(index, false);
  if (!swap_.empty()) {
    fillin::Squeeze(game_.board, *bag, swap_);
    for (int j : swap_)
      board->ShowParked(j);
  }
  fillin::Insert(game_.board, *bag, at, index);
  if (sounds) sounds->PlayOver(sounds->drop);
  board->TintPlaced(game_.board, nullptr);
  inPlay_ = nullptr;
  Judge();
  if (guide) guide->Did("drop");
  if (game_.Ended()) {
    // The picture is right: the finishing time may be the entry's best, which the save writes
    // with the board.
    bool newBest = false;
    Save(true, game_.playedSeconds(), &newBest);
    Finish(game_.playedSeconds(), newBest);
    return;
  }
  if (game_.Full())
    TakeBackWrongPiece();
  else
    EnterFirstUnplaced();
  Save(true);
}

void FillInController::ChangePiece() {
  if (!inPlay_ || game_.Ended()) return;
  candidates_.clear();
  for (size_t i = 0; i < game_.board.placed.size(); ++i)
    if (static_cast<int>(i) != inPlay_->index && !game_.board.placed[i])
      candidates_.push_back(static_cast<int>(i));
  if (candidates_.empty()) return;
  inPlay_->Park();
  board->ShowInHand(inPlay_->index, false);
  game_.board.placedAt[inPlay_->index] = fillin::kParked;
  inPlay_->Tint(colours->waiting);
  inPlay_ = nullptr;
  const int r = Random::Range(0, static_cast<int>(candidates_.size()));
  Enter(candidates_[r]);
  if (guide) guide->Did("change");
}

void FillInController::HintUsed() {
  if (game_.hintsLeft <= 0) return;
  game_.hintsLeft = game_.hintsLeft - 1;
  Save(false);
}

void FillInController::NothingWrong() {
  if (tip) tip->Show("没有放错的块");
  if (guide) guide->Did("hint");
}

// Again gives a fresh board whose progress starts at 0, so that its label and the library
// line tell the truth about the board in play; the best time stays, and with it the library
// line's record of the finish.
void FillInController::Again() {
  FillInEntry::Change change;
  change.completeness = 0;
  if (!entry_.Save(change).saved) {
    if (tip) tip->Show("没能存档，进度未记下");
    return;
  }
  if (restart) restart();
}

void FillInController::ToLibrary() {
  SaveOnLeave();
  if (leave) leave();
}

void FillInController::SaveOnLeave() {
  if (!playable_) return;
  if (!game_.Ended() || !(game_ == stored_)) Save(false);
}

bool FillInController::Save(bool progress, int finishSeconds, bool* newBest) {
  FillInEntry::Change change;
  change.state = JsonSerialization::StringSerialize(RecordOf(game_));
  // Only pieces that lie where they show the picture's colours count.
  if (progress) change.completeness = fillin::Completeness(colours->RightShare(game_.board));
  change.finishSeconds = finishSeconds;
  const FillInEntry::Result result = entry_.Save(change);
  if (newBest) *newBest = result.newBest;
  if (finishSeconds >= 0 && tip)
    tip->Show(puzzlebest::FillInFinishText(finishSeconds, result.best, result.newBest));
  ShowStatus();
  if (result.saved) {
    stored_ = game_;
    return true;
  }
  // The board on the screen stays as it is and the next save writes it; the record is what the
  // file holds.
  if (tip) tip->Show("没能存档，进度未记下");
  return false;
}
