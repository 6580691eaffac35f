/*
 * Builds the end card once, hidden, and later fills it in and reveals it. MakeFinishCard creates
 * the widgets and stores pointers to them in the component; Show writes through those pointers and
 * Hide only switches the object off. The buttons read onAgain and onLibrary at the moment of the
 * tap, so a puzzle may set or change them after the card is built.
 */
#include "scenes/FinishCard.h"

#include "content/Content.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

void FinishCard::Show(const std::string& pictureName, const std::string& thisRun,
                      const std::string& bestRun, bool isNewBest) {
  if (name) name->text = pictureName;
  if (figure) figure->text = thisRun;
  if (best) best->text = bestRun;
  if (newBest) newBest->SetActive(isNewBest);
  gameObject().SetActive(true);
  // The last sibling draws on top, so the card also covers widgets created after it.
  gameObject().transform.SetAsLastSibling();
}

void FinishCard::Hide() {
  gameObject().SetActive(false);
}

namespace kit {

FinishCard& MakeFinishCard(Scene& scene, GameObject& canvas, const std::string& figureCaption) {
  // The card stands in the lower part of the screen, so the revealed picture above it shows
  // whole; only the card itself takes taps.
  GameObject& root =
      Rect(scene, canvas, "FinishCard", Float2(0.5f, 0.0f), Float2(0, 420), Float2(960, 620));
  FinishCard& card = root.AddComponent<FinishCard>();
  // The shadow reaches 20 units past the face on the left and right (1000 against 960). It takes
  // no taps, so that rim does not block what lies under it.
  Image(scene, root, "Shadow", art::kShadow, Rgba(0, 0, 0, 0.45f), Float2(0.5f), Float2(0, -10),
        Float2(1000, 660), true)
      .raycastTarget = false;
  Image(scene, root, "Face", art::kPanel, theme::kPaper, Float2(0.5f), Float2(0), Float2(960, 620),
        true);
  card.name = &Label(scene, root, "FinishName", "", 60, theme::kInk, UI::TextAnchor::MiddleCenter,
                     Float2(0.5f, 1.0f), Float2(0, -80), Float2(860, 90), FontFace::Title);
  FitOneLine(*card.name);
  // Column 0 is this run, at x -220; column 1 is the best, at x 220. The address of each value
  // label goes into the field that Show fills.
  for (int column = 0; column < 2; ++column) {
    const float x = column == 0 ? -220.0f : 220.0f;
    Label(scene, root, column == 0 ? "RunCaption" : "BestCaption",
          column == 0 ? "本次" + figureCaption : "最佳", 36, theme::kInkSoft,
          UI::TextAnchor::MiddleCenter, Float2(0.5f), Float2(x, 150), Float2(400, 50));
    UI::Text& value = Label(scene, root, column == 0 ? "RunFigure" : "BestFigure", "", 72,
                            column == 0 ? theme::kCoral : theme::kInk, UI::TextAnchor::MiddleCenter,
                            Float2(0.5f), Float2(x, 70), Float2(400, 100), FontFace::Title);
    (column == 0 ? card.figure : card.best) = &value;
  }
  UI::Text& record =
      Label(scene, root, "NewBest", "新纪录", 40, theme::kCoral, UI::TextAnchor::MiddleCenter,
            Float2(0.5f), Float2(0, -10), Float2(400, 60));
  card.newBest = &record.gameObject();
  UI::Button& again = Button(scene, root, "AgainButton", "再来一局", icon::kRefresh, Float2(0.5f),
                             Float2(-220, -180), Float2(400, 140), FaceStyle(theme::kMint, 44));
  // The card is captured by reference, since the button is part of the card's own object tree.
  // With no callback set the tap does nothing.
  again.onClick.AddListener([&card] {
    if (card.onAgain) card.onAgain();
  });
  UI::Button& library = Button(scene, root, "LibraryButton", "回到图库", icon::kGrid, Float2(0.5f),
                               Float2(220, -180), Float2(400, 140), FaceStyle(theme::kHoney, 44));
  library.onClick.AddListener([&card] {
    if (card.onLibrary) card.onLibrary();
  });
  root.SetActive(false);
  return card;
}

}  // namespace kit
