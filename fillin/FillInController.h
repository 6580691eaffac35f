// The fill-in puzzle's game: it owns the one game value (board, hints left, clock), starts the
// screen's parts in their order (the picture, the stored or a new board, the clock, the first
// piece or the closing sequence), takes the pad's steps and drops and the buttons' presses,
// and stores the game after every drop and every hint used. The parts it drives never change
// the game themselves: they show it, or report to this controller through their callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/PieceCatalogue.h"
#include "engine/GameObject.h"
#include "fillin/FillInEntry.h"
#include "fillin/FillInGame.h"

namespace UI {
class Text;
}
class ShowTip;
class BoardColours;
class FinishCard;
class Guide;
class FillInBoard;
class FillInPad;
class FillInPiece;
class FillInSounds;
class HintButton;
class StatusLabel;

class FillInController : public Component {
 public:
  BoardColours* colours = nullptr;
  FillInBoard* board = nullptr;
  FillInPad* pad = nullptr;
  HintButton* hints = nullptr;
  StatusLabel* status = nullptr;
  FillInSounds* sounds = nullptr;
  ShowTip* tip = nullptr;
  // The card the finished picture ends on, and the guided start (told what the player did).
  FinishCard* finishCard = nullptr;
  Guide* guide = nullptr;
  const PieceCatalogue* bag = &PieceCatalogue::BuiltIn();
  // Where the player goes when the entry cannot be played or from the finish card, and the
  // fresh start of this puzzle that the finish card's 再来一局 asks for.
  std::function<void()> leave;
  std::function<void()> restart;

  void Start() override;

  const FillInGame& game() const { return game_; }
  // The piece in play; none once the game has ended.
  FillInPiece* inPlay() const { return inPlay_; }
  // False when the entry's key could not give a picture (the scene then only leads back).
  bool playable() const { return playable_; }

  // The pad's step and drop, the change-piece button and a hint that counted.
  void Step(Int2 dir);
  void Drop();
  // Swaps the piece in play for a random other unplaced piece.
  void ChangePiece();
  void HintUsed();
  // A hint pressed over a board with nothing wrong on it.
  void NothingWrong();
  // The finish card's buttons: a fresh board of this puzzle for this entry (the bests and the
  // guide stay as they are), or back to the library.
  void Again();
  void ToLibrary();
  // Leaving keeps what the visit used: the time played and any hint used since the last save.
  // An ended game that the file already holds as it is is left alone.
  void SaveOnLeave();

 private:
  // Brings the unplaced piece with the lowest index into play, or ends the game.
  void EnterFirstUnplaced();
  void Enter(int piece);
  // Tints the piece in play by whether it may drop where it stands, and the placed pieces by
  // what it would squeeze out.
  void Retint();
  // Whether the picture on the board is right, from the picture's colours.
  void Judge();
  // A full board that is not the picture: the first wrongly lying piece comes off the board and
  // into play, so the game always goes on.
  void TakeBackWrongPiece();
  // The closing sequence, counted from the call: the end sound after 0.6 s, the picture revealed
  // clean from 0.6 s to 1.8 s, then the finish card with this run's time beside the best.
  void Finish(int runSeconds, bool newBest);
  Routine Reveal();
  Routine Clock();
  void ShowStatus();
  // Writes the game; with `progress` the completeness a drop reached, with `finishSeconds` the
  // finishing time (told to the player, kept when it is the entry's best). True when the file
  // reached the disk; otherwise the player is told and the next save writes the game again.
  // `newBest` tells whether the finishing time became the entry's best.
  bool Save(bool progress, int finishSeconds = -1, bool* newBest = nullptr);

  FillInEntry entry_;
  FillInGame game_;
  // The game as the file holds it since the last save that reached the disk.
  FillInGame stored_;
  FillInPiece* inPlay_ = nullptr;
  bool playable_ = false;
  std::vector<int> swap_;
  std::vector<int> candidates_;
};
