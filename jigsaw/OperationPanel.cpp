/*
 * Keeps the chosen operation in one static value that outlives the panel, and recolours the four
 * faces when it changes or the panel starts.
 */
#include "jigsaw/OperationPanel.h"

#include "engine/ui/Image.h"

colour::Operation OperationPanel::remembered_ = colour::Operation::add;

void OperationPanel::Start() {
  Refresh();
}

void OperationPanel::Choose(int x) {
  if (x < 0 || x > 3) return;
  remembered_ = static_cast<colour::Operation>(x);
  Refresh();
}

void OperationPanel::Refresh() {
  for (int i = 0; i < 4; ++i)
    if (faces[i]) faces[i]->color = i == static_cast<int>(remembered_) ? chosen : other;
}
