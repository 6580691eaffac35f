// The first scene's start: it loads the settings record, greets the player by the name given at
// first start or asks for one, and moves on to the menu after `t` seconds.
#pragma once

#include <string>

#include "core/Records.h"
#include "engine/GameObject.h"

namespace UI {
class Text;
}
class ShowTip;

class BootGreeting : public Component {
 public:
  // Long enough to read the greeting and see the title, short enough not to wait on it.
  float t = 2.5f;
  bool mayMoveOn = true;  // false while the player types a name: the menu waits for it
  GameObject* namePrompt = nullptr;
  GameObject* text = nullptr;
  SettingsRecord* data = &SettingsRecord::BuiltIn();
  // Shown beside the stored name ("欢迎回来"); hidden with it.
  GameObject* greeting = nullptr;
  // The first screen's toast: it tells the player once about a damaged save file that was set
  // aside at this start (naming the copy, so they know it is still there), and about a name
  // that could not be saved.
  ShowTip* tip = nullptr;
  static constexpr const char* kKeptAsideText = "存档损坏，游戏重新开始，原文件已另存为";
  // A save file that is there but cannot be read is left alone, and nothing is saved until a
  // start that can read it; a second copy of the game on the same folder saves nothing at all.
  static constexpr const char* kUnreadableText = "存档文件读不出，游戏没有动它，能读出之前不存档：";
  // A damaged file whose sound parts were read back: what came back, and where the file is.
  static constexpr const char* kPartlyReadText = "存档有一部分损坏，";
  static constexpr const char* kPartlyReadAsideText = "原文件已另存为";
  static constexpr const char* kOpenElsewhereText = "游戏已在别处打开，这里只能看，不存档";
  static constexpr float kKeptAsideSeconds = 6.0f;
  static constexpr const char* kNameNotSaved = "名字没能存档";

  void Start() override;
  // The player began typing: hold the move to the menu back until the name is submitted.
  void BeginNaming();
  void SaveName(const std::string& str);

 private:
  void MoveOnLater();
  void TellKeptAside();
};
