// The display quality: 0 shows the plain frame, 1 adds a real glow (a steady one through the
// picture's shader and a pulse through the post-processing), 2 adds the printer look on top.
// The menu's quality button steps through them and saves each step; every other screen carries
// one without a button and applies the stored level when it starts.
#pragma once

#include <string>

#include "core/Records.h"
#include "engine/FullScreenPass.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Text.h"

struct Sprite;
class PrinterEffect;

class QualitySet : public Component {
 public:
  SettingsRecord* qualityData = nullptr;
  // The game picture; the platform keeps the frame itself, so this is only handed on as the
  // material's "_MainTex".
  const Sprite* texture = nullptr;
  // Shows the game picture through the level's shader.
  FullScreenPass* image = nullptr;
  UI::Text* text = nullptr;  // may be absent on screens without the button
  // Carries the post-processing layer, the volume and the glow pulse (GlowPulse).
  GameObject* post = nullptr;
  std::string normalPath = "Tessera/Picture";
  std::string highPath = "Tessera/PictureGlow";
  std::string acmePath = "Tessera/PictureGlow";
  float time = 1.0f;
  Rgba color{1.0f};
  // Our addition: the camera's printer look, on only at the highest level.
  PrinterEffect* printer = nullptr;

  void Start() override;
  void StepAndSave();
  void ApplyLevel(int index);
  void TurnPostOn();
  void TurnPostOff();
  void SetMaterial(const std::string& path);

  static const char* Label(int quality);
  // Shown on the button when a step could not be saved; the quality stays where it was.
  static constexpr const char* kNotSaved = "质量没能存档";

 private:
  Routine FadeLabel();
  RoutineHandle fade_;
};
