// The colour-class puzzle's controller. It owns the board in play (one colour::Game), opens it
// from the library entry in a fixed order (the pieces, the picture cells over them, the signs
// over those, then storing a new board at once), follows the finger across the board so the
// selection shape stretches from where the drag began, and on every release applies the panel's
// choice, scores, stores and shows the board. The components it is handed only show what it
// tells them; the panels answer what is chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "jigsaw/ColourEntry.h"
#include "jigsaw/ColourGame.h"

class PieceLayer;
class PictureBoard;
class SignLayer;
class SelectionShapes;
class OperationPanel;
class ConditionPanel;
class StepControl;
class ShowTip;
class Guide;
class FinishCard;
class FaultMarks;
class AudioSource;
struct AudioClip;
namespace UI {
class Button;
class Text;
}  // namespace UI

class ColourPuzzle : public Component {
 public:
  PieceLayer* pieces = nullptr;
  PictureBoard* picture = nullptr;
  SignLayer* signs = nullptr;
  SelectionShapes* shapes = nullptr;
  OperationPanel* operations = nullptr;
  ConditionPanel* conditions = nullptr;
  StepControl* lightnessStep = nullptr;
  StepControl* saturationStep = nullptr;
  // The completeness pill: its caption and its value, which stands this far under the pill's
  // middle while the caption shows.
  static constexpr float kLabelBelowCaption = -14.0f;
  UI::Text* progressCaption = nullptr;
  UI::Text* progressLabel = nullptr;
  // Shown once the board is finished.
  GameObject* finishedRibbon = nullptr;
  ShowTip* tip = nullptr;
  AudioSource* audioSource = nullptr;
  const AudioClip* applyClip = nullptr;
  const AudioClip* pieceClip = nullptr;
  const AudioClip* endClip = nullptr;
  // Pressed, as a tap would, to leave when the entry cannot be played.
  UI::Button* backButton = nullptr;
  // Takes back the last release; it takes presses only while there is one to take back.
  UI::Button* undoButton = nullptr;
  const AudioClip* undoClip = nullptr;
  // The guided start (told of every release), and the card a finish ends on.
  Guide* guide = nullptr;
  FinishCard* finishCard = nullptr;
  // The marks of why pieces are not complete, shown and hidden by a tap on the pill.
  FaultMarks* faults = nullptr;
  // Seconds from the finishing release to the card: the picture is revealed meanwhile.
  static constexpr float kRevealSeconds = 1.6f;

  void Awake() override;
  void Start() override;
  void Update() override;
  bool playable() const { return playable_; }
  const colour::Game& game() const { return game_; }
  // The steps the two step controls have chosen.
  colour::CellValues steps() const;
  // Takes back the last release of this visit not yet taken back, and stores the board so.
  void Undo();
  int undoable() const { return static_cast<int>(history_.size()); }
  // The finish card's 再来一局: a fresh board of this puzzle for this entry (its best is kept),
  // stored, and the screen opened on it again.
  void Again();
  // Shows why the incomplete pieces are not complete yet, or hides it again; while shown, the
  // marks follow every release and every undo.
  void ToggleFaults();
  // The share of complete pieces the pill shows, as the pill writes it.
  std::string shareText() const;

 private:
  void Open();
  void Release();
  // Shows every cell whose lighting or values differ between `before` and the game, taking
  // `before`'s values as what the signs show now.
  void ShowCells(const colour::Game& before, bool all);
  void ShowProgress();
  void ShowUndo();
  // The finish: every cell lights in the picture's own colour, the pieces' outlines fade, and
  // then the card shows.
  void Reveal(const colour::SaveOutcome& saved);
  void FadeFrames(float t);
  colour::Game game_;
  // Seconds since the reveal began, or below zero while there is none.
  float revealed_ = -1.0f;
  // The board before each release of this visit, the latest last.
  std::vector<colour::Game> history_;
  bool playable_ = false;
  std::string problem_;
  Grid2<int> pictureIndexes_{};
  std::string pictureName_;
  int palette_ = -1;
  // The drag: the cell where it began and the last cell seen under the finger, or no cell.
  Int2 start_ = colour::kNoCell;
  Int2 last_ = colour::kNoCell;
};
