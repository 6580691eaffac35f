#include "jigsaw/JigswaIf.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

jigsaw::Conditions JigswaIf::flags;

void JigswaIf::Start() {
  SetIf(1);
}

void JigswaIf::SetIf(int index) {
  if (index == 0 && flags.Fei) {
    // A second press of Fei presses the buttons that put back the mode that was set, exactly
    // as taps would; with every button wired to its own index this clears Fei.
    UI::Button* buttons[5] = {bFei, bQuan, bYU, bHuo, bTong};
    const auto presses = flags.PressesForFei();
    for (int press : presses) {
      if (press < 0) continue;
      if (buttons[press])
        buttons[press]->Press();
      else
        flags.SetIf(press);
    }
  } else {
    flags.SetIf(index);
  }
  Refresh();
}

void JigswaIf::Refresh() {
  const bool set[5] = {flags.Fei, flags.Quan, flags.Yu, flags.Huo, flags.Tong};
  for (int i = 0; i < 5; ++i)
    if (faces[i]) faces[i]->color = set[i] ? on : off;
}
