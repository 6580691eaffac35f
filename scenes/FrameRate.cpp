/*
 * Applies FPS to the screen and the current game's backend, and keeps a parentless object across
 * scenes.
 */
#include "scenes/FrameRate.h"

#include "engine/Game.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"

void FrameRate::Awake() {
  Screen::targetFrameRate = FPS;
  if (Game* g = Game::Current()) g->backend().SetTargetFrameRate(FPS);
  if (!transform().parent()) SceneManager::Get().DontDestroyOnLoad(gameObject());
}
