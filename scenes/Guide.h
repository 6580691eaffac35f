// The guided start of a puzzle: a few steps shown over the screen on the first visit, each
// pointing at the real control or board point it names (a ring around it and an arrow beside
// it) with a short text. A step is answered by doing what it says (the puzzle calls Did with
// the step's action when the player did it) or, when it has no action, by a tap on 继续; 跳过
// (GuideSkip) ends the guide at any step. Only those two buttons take taps: the ring, the arrow
// and the text card let every tap through, so a player who ignores the guide plays as usual.
// While it runs the guide is an active object named "Guide"; once ended it is hidden.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

struct SettingsRecord;
class Scene;
namespace UI {
class Text;
class RectTransform;
}  // namespace UI

struct GuideStep {
  std::string text;
  // What the step points at: a widget, or else a point of the world seen through the main
  // camera; neither leaves the ring hidden and the text alone.
  GameObject* target = nullptr;
  bool pointsAtWorld = false;
  Float3 worldPoint{0.0f};
  // The ring's size around a world point, in canvas units.
  Float2 worldSize{200.0f};
  // Empty: answered by a tap on 继续. Otherwise the step waits for Did(action) and shows no 继续.
  std::string action;
  // Where the text card stands, so that it covers nothing the step asks for: centred over a
  // widget, or else over a world point, or else at a fraction of the screen's height from its
  // lower edge.
  GameObject* cardOver = nullptr;
  bool cardAtWorld = false;
  Float3 cardWorldPoint{0.0f};
  float cardHeight = 0.5f;
};

// Where 继续 and 跳过 stand: on the text card, or (inCard false) side by side at a fixed place of
// the screen that holds no control, so that they never cover one, wherever the card goes.
struct GuideButtons {
  bool inCard = true;
  Float2 anchor{0.5f, 1.0f};
  Float2 pos{0.0f, -100.0f};
  // Outside the card the two stand side by side, or 继续 over 跳过 where the room beside them is
  // narrow (beside the fill-in pad), far enough apart for each to keep a finger's whole target
  // on every shape.
  bool stacked = false;
};

class Guide : public Component {
 public:
  std::vector<GuideStep> steps;
  // Called once when the guide ends, by its last step or by 跳过 (true when skipped).
  std::function<void(bool skipped)> onEnd;

  // The pieces the builder makes (kit::MakeGuide).
  UI::RectTransform* root = nullptr;
  UI::RectTransform* ring = nullptr;
  UI::RectTransform* arrow = nullptr;
  UI::RectTransform* card = nullptr;
  UI::Text* text = nullptr;
  UI::Text* counter = nullptr;
  GameObject* next = nullptr;

  // Shows the first step.
  void Begin();
  // The player did `action`: the current step goes on when it waits for it. Other actions, and
  // any action while the guide does not run, change nothing.
  void Did(std::string_view action);
  // 继续: the current step goes on when it waits for no action.
  void Next();
  void Skip();
  bool running() const { return running_; }
  int step() const { return step_; }

  void LateUpdate() override;

 private:
  void Show();
  void End(bool skipped);
  bool running_ = false;
  int step_ = 0;
};

// The puzzles' guides, by the name a puzzle gives its own ("fillin", "colour"): whether the
// player has seen it, kept in the settings record.
bool GuideSeen(const SettingsRecord& settings, std::string_view puzzle);
// Marks it seen and saves the settings; false when the file was not written (the record then
// stays as it was, and the guide shows again on the next visit).
bool MarkGuideSeen(SettingsRecord& settings, std::string_view puzzle);

namespace kit {

// Builds the guide over `canvas` (hidden until Begin). `puzzle` names the puzzle in the settings
// record: when the guide ends, by its last step or by 跳过, it is marked seen.
Guide& MakeGuide(Scene& scene, GameObject& canvas, std::vector<GuideStep> steps,
                 const std::string& puzzle, const GuideButtons& buttons = {});
// Begins the guide when the settings record says the player has not seen it; true when it began.
bool BeginGuideOnFirstVisit(Guide& guide, const std::string& puzzle);

}  // namespace kit
