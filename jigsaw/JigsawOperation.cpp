/*
 * Keeps the chosen operation in a static, repaints the button faces when a choice is made, and
 * applies it to a cell's values through LS2::Apply.
 */
#include "jigsaw/JigsawOperation.h"

#include "engine/ui/Image.h"
#include "jigsaw/JigswaIf.h"
#include "jigsaw/SelectLS.h"

jigsaw::EOp JigsawOperation::op = jigsaw::EOp::add;

// The static outlives the scene, so a new scene's faces must first be painted from it.
void JigsawOperation::Start() {
  Refresh();
}

void JigsawOperation::SetOp(int x) {
  if (x < 0 || x > 3) return;
  op = static_cast<jigsaw::EOp>(x);
  Refresh();
}

jigsaw::LS2 JigsawOperation::Call(jigsaw::LS2 block) {
  // Without step controls there are no steps: every step is 0.
  const jigsaw::LS2 step = SelectLS::select ? SelectLS::select->value() : jigsaw::LS2();
  return jigsaw::LS2::Apply(op, block, step, JigswaIf::flags);
}

void JigsawOperation::Refresh() {
  for (size_t i = 0; i < faces.size(); ++i)
    if (faces[i]) faces[i]->color = static_cast<int>(i) == static_cast<int>(op) ? chosen : other;
}
