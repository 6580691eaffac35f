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
  UI::Text* nameLabel = nullptr;  // shows "未完待续..." for a while at the end
  const PieceCatalogue* bag = &PieceCatalogue::BuiltIn();
  // Where the player goes when the entry cannot be played, and the scene-change curtain the
  // closing sequence plays.
  std::function<void()> leave;
  std::function<void()> playCurtain;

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
  // The closing sequence: the end sound after 0.6 s, the scene-change curtain after 1.6 s,
  // "未完待续..." from 2.1 s to 5.1 s, all counted from the call.
  void Finish();
  Routine Clock();
  void ShowStatus();
  // Writes the game; with `progress` the completeness a drop reached, with `finishSeconds` the
  // finishing time (told to the player, kept when it is the entry's best). True when the file
  // reached the disk; otherwise the player is told and the next save writes the game again.
  bool Save(bool progress, int finishSeconds = -1);

  FillInEntry entry_;
  FillInGame game_;
  // The game as the file holds it since the last save that reached the disk.
  FillInGame stored_;
  FillInPiece* inPlay_ = nullptr;
  bool playable_ = false;
  std::vector<int> swap_;
  std::vector<int> candidates_;
};
