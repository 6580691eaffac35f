// The export sheet: a small panel over the screen that asks how a picture is to be exported
// (plain, or with a 1-pixel grid between the cells, or as a picture card with a QR code of the
// drawing's key), writes it and tells the result in the
// screen's toast. The editor opens it for the picture on the board, the bank for a line's
// drawing; a tap beside the panel closes it without writing anything.
#pragma once

#include <string>
#include <vector>

#include "draw/PictureExport.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/UpdateOrder.h"

class DataManager;
class ShowTip;

class ExportSheet : public Component {
 public:
  // The back key closes an open sheet before the screen's back button sees it.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::PanelsBeforeBack;

  // Shown while the sheet is open: the dimmed backdrop with the panel on it.
  GameObject* sheet = nullptr;
  ShowTip* toast = nullptr;
  // The player's data, for the palettes a card is drawn in.
  const DataManager* data = nullptr;
  // The button that shows the exports folder, only where the platform can.
  GameObject* openFolder = nullptr;

  void Awake() override;
  void Update() override;
  // Opens the sheet for this picture, or says at once that there is nothing to export. `key` is
  // the drawing's saved key when the picture is exactly what it holds, else empty: the card
  // needs it.
  void Open(const Grid2<int>& map, const std::vector<Rgba>& colors, const std::string& name,
            const std::string& key = {});
  // The sheet's buttons: the picture with or without the grid, and the card.
  void Choose(bool grid);
  void ChooseCard();
  void Close();
  // Shows the folder the pictures are written to; the sheet stays open.
  void OpenFolder();
  bool isOpen() const { return sheet && sheet->activeSelf(); }
  const PictureExportResult& last() const { return last_; }

 private:
  void Tell(const std::string& message);

  Grid2<int> map_;
  std::vector<Rgba> colors_;
  std::string name_;
  std::string key_;
  PictureExportResult last_;
};

// Builds the sheet on `canvas` (last, so it covers everything built before it) and returns its
// component. Its buttons are "ExportPlain", "ExportGrid", "ExportCard" and "OpenExportsButton",
// the backdrop
// "ExportSheet".
ExportSheet& BuildExportSheet(Scene& scene, GameObject& canvas, ShowTip* toast,
                              const DataManager* data);
