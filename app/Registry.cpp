/*
 * Makes the game ready to start: the PNG encoder goes in, content is loaded, the built-in records
 * are reset, and then each scene name is tied to the function that builds it.
 */
#include "app/Registry.h"

#include "content/Content.h"
#include "core/Records.h"
#include "draw/DrawScene.h"
#include "engine/SceneManager.h"
#include "fillin/FillInScene.h"
#include "jigsaw/ColourScene.h"
#include "library/LibraryScene.h"
#include "menu/StartScene.h"
#include "platform/sdl/Png.h"
#include "scenes/BootScene.h"
#include "scenes/DiagnosticsScene.h"

void RegisterGame() {
  PngEncoder::Install(&StbPngEncoder::Shared());
  LoadContent();
  ResetBuiltInRecords();
  SceneManager& scenes = SceneManager::Get();
  // The name is the key that a replay script's load command and ReplayOptions::firstScene look up.
  scenes.Register("Boot", BuildBootScene);
  scenes.Register("Start", BuildStartScene);
  scenes.Register("DrawBank", BuildDrawBankScene);
  scenes.Register("Draw", BuildDrawScene);
  scenes.Register("Library", BuildLibraryScene);
  scenes.Register("Pintu", BuildFillInScene);
  scenes.Register("Jigsaw", BuildColourScene);
  scenes.Register("Diagnostics", BuildDiagnosticsScene);
}
