// The card a finished puzzle ends on: the picture's name, this run's figure beside the best,
// and two buttons, AgainButton (a fresh board of the same puzzle) and LibraryButton. The puzzle
// fills it in and shows it once its picture has been revealed.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

class Scene;
namespace UI {
class Text;
}

class FinishCard : public Component {
 public:
  UI::Text* name = nullptr;
  UI::Text* figure = nullptr;
  UI::Text* best = nullptr;
  // Shown when this run set the best.
  GameObject* newBest = nullptr;
  std::function<void()> onAgain;
  std::function<void()> onLibrary;

  // Fills the card in and shows it over the screen.
  void Show(const std::string& pictureName, const std::string& thisRun, const std::string& bestRun,
            bool isNewBest);
  void Hide();
};

namespace kit {

// The hidden card over `canvas`. `figureCaption` names the figure ("用时", "次数"...).
FinishCard& MakeFinishCard(Scene& scene, GameObject& canvas, const std::string& figureCaption);

}  // namespace kit
