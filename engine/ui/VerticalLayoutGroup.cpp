// Top-down stacking of a layout group's children.
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace UI {

void VerticalLayoutGroup::SetLayout() {
  float y = padding.top;
  int placed = 0;
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf() || child.destroyed()) continue;
    RectTransform* rt = RectTransform::On(child);
    if (!rt) continue;
    if (placed++ > 0) y += spacing;
    // A child keeps its own height; its vertical anchors go to the top edge.
    const float h = rt->sizeDelta.y;
    rt->anchorMin.y = rt->anchorMax.y = 1.0f;
    rt->anchoredPosition.y = -y - h * (1.0f - rt->pivot.y);
    if (childControlWidth) {
      rt->anchorMin.x = 0.0f;
      rt->anchorMax.x = 1.0f;
      rt->sizeDelta.x = -(padding.left + padding.right);
      rt->anchoredPosition.x = padding.left * (1.0f - rt->pivot.x) - padding.right * rt->pivot.x;
    }
    y += h;
  }
  if (!sizeToContent) return;
  if (RectTransform* own = RectTransform::On(gameObject());
      own && own->anchorMin.y == own->anchorMax.y)
    own->sizeDelta.y = y + padding.bottom;
}

}  // namespace UI
