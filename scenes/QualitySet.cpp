/*
 * Turns the stored quality number into what the screen shows: the picture's material, the
 * post-processing and the printer look. Start and StepAndSave both go through ApplyLevel, which
 * also writes the level's name on the button and fades it out. The fade changes only the label's
 * colour, so its words can be replaced while it runs.
 */
#include "scenes/QualitySet.h"

#include <algorithm>

#include "core/JsonSerialization.h"
#include "core/SaveTransaction.h"
#include "engine/PostProcess.h"
#include "engine/Shader.h"
#include "scenes/GlowPulse.h"
#include "scenes/PrinterEffect.h"

const char* QualitySet::Label(int quality) {
  switch (quality) {
    case 0:
      return "质量： 正常";
    case 1:
      return "质量： 高";
    case 2:
      return "质量： 极致";
    default:
      return "";
  }
}

void QualitySet::Start() {
  if (!qualityData) qualityData = &SettingsRecord::BuiltIn();
  JsonSerialization::Deserialize(*qualityData);
  ApplyLevel(qualityData->Quality);
}

void QualitySet::StepAndSave() {
  // Clamping first brings a stored number outside 0 to 2 back into the cycle: 7 counts as 2 and
  // steps to 0, -4 counts as 0 and steps to 1.
  if (!SaveChange(*qualityData,
                  [](SettingsRecord& q) { q.Quality = (std::clamp(q.Quality, 0, 2) + 1) % 3; })) {
    // The next start would come back at the old quality, so the game stays there now and says
    // why on the button.
    ApplyLevel(qualityData->Quality);
    // Written after ApplyLevel, which would otherwise put the level's name over it.
    if (text) text->text = kNotSaved;
    return;
  }
  ApplyLevel(qualityData->Quality);
}

void QualitySet::ApplyLevel(int index) {
  // An older fade left running would write the label's colour against the new one.
  StopRoutine(fade_);
  fade_ = RoutineHandle();
  if (text) text->color = color;
  if (index == 1 || index == 2) {
    if (text) text->text = Label(index);
    TurnPostOn();
    SetMaterial(index == 2 ? acmePath : highPath);
    if (printer) printer->SetEnabled(index == 2);
  } else if (index == 0) {
    if (text) text->text = Label(0);
    TurnPostOff();
    SetMaterial(normalPath);
    if (printer) printer->SetEnabled(false);
  }
  // FadeLabel uses text without a check, so it starts only when there is a label.
  if (text) fade_ = StartRoutine(FadeLabel());
}

void QualitySet::TurnPostOn() {
  if (!post) return;
  if (auto* layer = post->GetComponent<PostProcessLayer>()) layer->SetEnabled(true);
  if (auto* volume = post->GetComponent<PostProcessVolume>()) volume->SetEnabled(true);
  if (auto* bloom = post->GetComponent<GlowPulse>()) {
    // Enabling starts a new pulse; an already enabled one is restarted.
    bloom->SetEnabled(false);
    bloom->SetEnabled(true);
  }
}

void QualitySet::TurnPostOff() {
  if (!post) return;
  if (auto* bloom = post->GetComponent<GlowPulse>()) bloom->Close();
  if (auto* volume = post->GetComponent<PostProcessVolume>()) volume->SetEnabled(false);
  if (auto* layer = post->GetComponent<PostProcessLayer>()) layer->SetEnabled(false);
}

void QualitySet::SetMaterial(const std::string& path) {
  Material m(Shader::Find(path));
  m.SetTexture("_MainTex", texture);
  if (image) image->material = std::move(m);
}

Routine QualitySet::FadeLabel() {
  // With time at 1 this gives 51, so the alpha goes from 51/51 down to 0/51 in 0.02 second steps,
  // a little over a second in all.
  const int n = static_cast<int>(time * 50.0f) + 1;
  for (int i = n; i >= 0; --i) {
    text->color = Rgba(color.r, color.g, color.b, color.a * static_cast<float>(i) / n);
    co_await Wait(0.02f);
  }
}
