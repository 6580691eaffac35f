/*
 * Maps a world square onto the frame's screen rectangle and draws the sprites of the sources'
 * direct children through that view.
 */
#include "fillin/PictureView.h"

#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

void PictureView::Draw(RenderList& out) {
  if (!frame || !frame->gameObject().activeInHierarchy()) return;
  const UI::Rect r = frame->ScreenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // The view's centre lands on the frame's centre: RenderList pixels run y down.
  const Float2 centre(r.x + r.width * 0.5f,
                      static_cast<float>(Screen::height) - (r.y + r.height * 0.5f));
  WorldView view;
  view.center = lower + Float2(side * 0.5f);
  // One scale serves both axes and comes from the width: 160 pixels over 16 units gives 10 per
  // unit.
  view.pixelsPerUnit = r.width / side;
  // The view's centre falls at half of screenSize, so doubling the frame's centre puts it there.
  view.screenSize = centre * 2.0f;
  for (GameObject* source : sources) {
    if (!source || !source->activeInHierarchy()) continue;
    for (Transform* child : source->transform.children()) {
      GameObject& o = child->gameObject();
      if (o.destroyed() || !o.activeSelf()) continue;
      const Float3 p = o.transform.position();
      // Tests the object's position, not the extent of its sprite.
      if (p.x < lower.x || p.y < lower.y || p.x > lower.x + side || p.y > lower.y + side) continue;
      if (auto* s = o.GetComponent<SpriteRenderer>()) s->Draw(out, view);
    }
  }
}
