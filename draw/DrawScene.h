// The builders of the drawing editor ("Draw") and the drawing bank ("DrawBank"): every object of
// the two screens, the references between their components and their tuning values.
#pragma once

#include "engine/Scene.h"

void BuildDrawScene(Scene& scene);
void BuildDrawBankScene(Scene& scene);

namespace drawscene {

// Where the camera looks: the board (world -0.5..15.5 on both axes) sits in the upper middle of
// the 18 x 36 design frame, the controls below it.
inline constexpr float kCameraX = 7.5f;
inline constexpr float kCameraY = 4.0f;
// The tool objects' names, which the tool buttons pass to the registry.
inline constexpr const char* kBrushName = "Brush";
inline constexpr const char* kBucketName = "Buket";
inline constexpr const char* kEraserName = "Eraser";
inline constexpr const char* kDropperName = "Dropper";
// Palette tabs on one page of the tab strip.
inline constexpr int kTabsPerPage = 5;

}  // namespace drawscene
