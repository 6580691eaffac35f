// The five condition buttons: each shows whether its condition is set.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

namespace UI {
class Button;
class Image;
}  // namespace UI

class JigswaIf : public Component {
 public:
  // Kept for the whole run; the panel sets Quan alone whenever it starts.
  static jigsaw::Conditions flags;
  UI::Button* bFei = nullptr;
  UI::Button* bQuan = nullptr;
  UI::Button* bYU = nullptr;
  UI::Button* bHuo = nullptr;
  UI::Button* bTong = nullptr;
  // The buttons' faces in index order (Fei, Quan, Yu, Huo, Tong), and their looks set and not.
  std::array<UI::Image*, 5> faces{};
  Rgba on{1.0f};
  Rgba off{1.0f};

  void Start() override;
  // A condition button: 0 Fei, 1 Quan, 2 Yu, 3 Huo, 4 Tong.
  void SetIf(int index);
  static bool GetIf(int selet, int block) { return flags.GetIf(selet, block); }
  static int GetBlockif() { return flags.GetBlockif(); }
  void Refresh();
};
