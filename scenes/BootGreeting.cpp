#include "scenes/BootGreeting.h"

#include "core/JsonSerialization.h"
#include "core/SaveTransaction.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "keys/OpenedLink.h"
#include "scenes/LoadScene.h"

void BootGreeting::Start() {
  JsonSerialization::Deserialize(*data);
  mayMoveOn = true;
  TellKeptAside();
  const bool noName = StaticUtils::IsNullOrEmpty(data->playerName);
  if (namePrompt) namePrompt->SetActive(noName);
  if (text) text->SetActive(!noName);
  if (greeting) greeting->SetActive(!noName);
  if (!noName && text) {
    // The name is shown as typed, even if it looks like markup.
    if (UI::Text* label = text->GetComponent<UI::Text>())
      label->text = UI::Text::EscapeRichText(data->playerName);
  }
  MoveOnLater();
}

void BootGreeting::TellKeptAside() {
  // The library record was loaded before this scene started and the settings just now, so
  // every file set aside at this start is known here.
  const auto list = [](const std::vector<std::string>& files) {
    std::string names;
    for (const std::string& n : files)
      names += "\n" + UI::Text::EscapeRichText(n);
    return names;
  };
  std::string message;
  if (Storage::OpenElsewhere()) message = kOpenElsewhereText;
  const std::vector<std::string> unreadable = JsonSerialization::TakeUnreadable();
  if (!unreadable.empty())
    message += (message.empty() ? "" : "\n") + std::string(kUnreadableText) + list(unreadable);
  std::vector<std::string> afresh;
  for (const std::string& n : JsonSerialization::TakeKeptAside()) {
    const std::string readBack = JsonSerialization::ReadBackFrom(n);
    if (readBack.empty()) {
      afresh.push_back(n);
      continue;
    }
    message += (message.empty() ? "" : "\n") + std::string(kPartlyReadText) +
               UI::Text::EscapeRichText(readBack) + "，" + kPartlyReadAsideText + list({n});
  }
  if (!afresh.empty())
    message += (message.empty() ? "" : "\n") + std::string(kKeptAsideText) + list(afresh);
  if (message.empty() || !tip) return;
  tip->time = kKeptAsideSeconds;
  tip->Show(message);
  // The menu waits until the message could be read.
  if (t < kKeptAsideSeconds) t = kKeptAsideSeconds;
}

void BootGreeting::MoveOnLater() {
  StaticUtils::DelayToDo(*this, t, [this] {
    // A link the game was opened with leads to the library, which imports it; the name comes
    // first, since this call waits for it.
    if (mayMoveOn && LoadScene::Instance)
      LoadScene::Instance->StartLoad(OpenedLink::Waiting() ? "Library" : "Start");
  });
}

void BootGreeting::BeginNaming() {
  mayMoveOn = false;
}

void BootGreeting::SaveName(const std::string& str) {
  if (!SaveChange(*data, [&str](SettingsRecord& settings) { settings.playerName = str; })) {
    // The greeting would be gone at the next start; say so now. The game goes on with the name
    // it had, the one the file still holds.
    if (tip) tip->Show(kNameNotSaved);
  }
  mayMoveOn = true;
  MoveOnLater();
}
