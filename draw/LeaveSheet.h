// The sheet the editor shows when the player leaves with unsaved changes.
#pragma once

#include "engine/Scene.h"

class ConfirmSheet;

// Its choices are "SaveAndLeaveButton" (保存), "DiscardButton" (不保存) and "KeepDrawingButton"
// (继续画), which the back key and a tap beside the panel take; the backdrop is "LeaveSheet".
ConfirmSheet& BuildLeaveSheet(Scene& scene, GameObject& canvas);
