#include "core/ShowTip.h"

#include <algorithm>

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
  if (Instance == this) Instance = nullptr;
}

void ShowTip::Start() {
  if (!text) text = GetComponent<UI::Text>();
}

void ShowTip::Show(const std::string& message) {
  StopAllRoutines();
  StartRoutine(ShowTime(message));
}

Routine ShowTip::ShowTime(std::string message) {
  if (!text) text = GetComponent<UI::Text>();
  if (text) text->text = message;
  popTime_ = Time::time;
  if (sound && !message.empty()) sound->Play();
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
  const float pop = 0.85f + 0.15f * (1.0f - (1.0f - t) * (1.0f - t));
  bg->sizeDelta = Float2(width, height) * pop;
}
