// Building the editor's leave sheet.
#include "draw/LeaveSheet.h"

#include "draw/LeaveButton.h"
#include "scenes/ConfirmSheet.h"
#include "scenes/Icons.h"
#include "scenes/Theme.h"

// Lists the sheet's three buttons in the same order as LeaveButton::Choice, whose values follow
// the button positions, so the two must be reordered together. The keep-drawing choice is passed
// separately, after the list.
ConfirmSheet& BuildLeaveSheet(Scene& scene, GameObject& canvas) {
  return BuildConfirmSheet(scene, canvas, "LeaveSheet",
                           {{"SaveAndLeaveButton", "保存", kit::icon::kSave, theme::kMint},
                            {"DiscardButton", "不保存", kit::icon::kClose, theme::kPaperShade},
                            {"KeepDrawingButton", "继续画", kit::icon::kBrush, theme::kHoney}},
                           LeaveButton::kKeepDrawing);
}
