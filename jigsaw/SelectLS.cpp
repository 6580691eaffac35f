/*
 * Reads the two current steps, taking an unset control as 0, and hands out sign icons through the
 * static select, giving null while no selector is awake.
 */
#include "jigsaw/SelectLS.h"

#include "jigsaw/AddOrSubButton.h"

SelectLS* SelectLS::select = nullptr;

void SelectLS::Awake() {
  select = this;
}

void SelectLS::OnDestroy() {
  if (select == this) select = nullptr;
}

jigsaw::LS2 SelectLS::value() const {
  return jigsaw::LS2(lum ? lum->AddOrSubOrZero : 0, sat ? sat->AddOrSubOrZero : 0);
}

const Sprite* SelectLS::GetLum(int l) {
  if (!select || l == 0) return nullptr;
  return l > 0 ? select->lumAdd : select->lumSub;
}

const Sprite* SelectLS::GetSat(int s) {
  if (!select || s == 0) return nullptr;
  return s > 0 ? select->satAdd : select->satSub;
}
