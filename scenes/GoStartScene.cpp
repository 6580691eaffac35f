/*
 * Loads the saved data, shows either the name input or the greeting, and moves to the "Start"
 * scene after a delay. SetLove clears can, which holds back a move already scheduled; SaveLove
 * stores the name, sets can again and schedules another move.
 */
#include "scenes/GoStartScene.h"

#include "core/JsonSerialization.h"
#include "core/StaticUtils.h"
#include "engine/ui/Text.h"
#include "scenes/LoadScene.h"

void GoStartScene::Start() {
  JsonSerialization::Deserialize(*data);
  can = true;
  const bool noName = StaticUtils::IsNullOrEntry(data->lovename);
  if (inputtext) inputtext->SetActive(noName);
  if (text) text->SetActive(!noName);
  if (greeting) greeting->SetActive(!noName);
  if (!noName && text) {
    // The name is shown as typed, even if it looks like markup.
    if (UI::Text* label = text->GetComponent<UI::Text>())
      label->text = UI::Text::EscapeRichText(data->lovename);
  }
  MoveOnLater();
}

void GoStartScene::MoveOnLater() {
  // The flag is tested when the delay ends, not when it is scheduled, so SetLove still works in
  // between.
  StaticUtils::DelayToDo(*this, t, [this] {
    if (can && LoadScene::Instance) LoadScene::Instance->StartLoad("Start");
  });
}

void GoStartScene::SetLove() {
  can = false;
}

void GoStartScene::SaveLove(const std::string& str) {
  data->lovename = str;
  JsonSerialization::Serialize(*data);
  can = true;
  MoveOnLater();
}
