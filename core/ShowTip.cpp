/*
 * Puts one message at a time into a label, picks readable colours for it and empties it after a
 * set time. Show stops the running routine and starts ShowTime, which sets colours and text, notes
 * when the pop begins and waits. LateUpdate goes by the label's text alone: an empty text hides
 * the background, so the end of the wait needs no hiding step of its own.
 */
#include "core/ShowTip.h"

#include <algorithm>
#include <cmath>

#include "core/JsonSerialization.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ShowTip* ShowTip::Instance = nullptr;

void ShowTip::Awake() {
  Instance = this;
}

void ShowTip::OnDestroy() {
  // A newer instance may hold the slot by now, and it must stay registered.
  if (Instance == this) Instance = nullptr;
}

void ShowTip::Start() {
  if (!text) text = GetComponent<UI::Text>();
}

void ShowTip::Show(const std::string& message) {
  StopAllRoutines();
  // A save refused in this frame says why under whatever the screen says about it.
  const std::string refusal = JsonSerialization::RefusalOfThisFrame();
  // Left out when the message already contains the refusal, so it is not shown twice.
  if (!refusal.empty() && message.find(refusal) == std::string::npos)
    StartRoutine(ShowTime(message + "\n" + refusal));
  else
    StartRoutine(ShowTime(message));
}

float ShowTip::Contrast(Rgba a, Rgba b) {
  auto luminance = [](Rgba c) {
    auto lin = [](float v) {
      // Undoes the sRGB gamma, because the weights below apply to linear light.
      return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
  };
  const float la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so argument order does not matter: white and black give 1.05 /
  // 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void ShowTip::ChooseBackground(const std::string& message) {
  if (!background || !text) return;
  // Taken once, before the first swap; taken later, the light background could be mistaken for the
  // scene's own colour.
  if (!hasBase_) {
    baseBackground_ = background->color;
    baseText_ = text->color;
    hasBase_ = true;
  }
  background->color = baseBackground_;
  text->color = baseText_;
  // The first colour the message names, if any.
  const size_t at = message.find("<color=#");
  Rgba named;
  if (at == std::string::npos) return;
  const size_t end = message.find('>', at);
  // Skips the 8 characters of the tag's opening: in "<color=#FF0000>" the end is at 14, leaving 14
  // - 8 = 6 digits.
  if (end == std::string::npos || !HexToColor(message.substr(at + 8, end - at - 8), named)) return;
  const float onBase = Contrast(named, baseBackground_);
  // Swaps only if the base is under 3 and the light background does better: 2.0 against 1.8 keeps
  // the base.
  if (onBase >= 3.0f || Contrast(named, lightBackground) <= onBase) return;
  background->color = lightBackground;
  text->color = darkText;
}

Routine ShowTip::ShowTime(std::string message) {
  if (!text) text = GetComponent<UI::Text>();
  ChooseBackground(message);
  if (text) text->text = message;
  popTime_ = Time::time;
  if (sound && !message.empty()) sound->Play();
  // A newer Show stops the routine here, so an old wait cannot clear the new text.
  co_await Wait(time);
  if (text) text->text.clear();
}

void ShowTip::LateUpdate() {
  if (!background || !text) return;
  const bool showing = !text->text.empty();
  if (background->enabled() != showing) background->SetEnabled(showing);
  if (!showing) return;
  // The pill hugs the message, with room on both sides, and pops in over a tenth of a second.
  UI::RectTransform* bg = background->rectTransform();
  const float width = std::min(text->preferredWidth() + 120.0f, 1000.0f);
  const float height = std::max(text->preferredHeight() + 56.0f, 120.0f);
  const float t = std::clamp((Time::time - popTime_) / 0.12f, 0.0f, 1.0f);
  // Grows fast, then slows: t = 0.5 gives 0.85 + 0.15 * 0.75 = 0.9625 of full size.
  const float pop = 0.85f + 0.15f * (1.0f - (1.0f - t) * (1.0f - t));
  bg->sizeDelta = Float2(width, height) * pop;
}
