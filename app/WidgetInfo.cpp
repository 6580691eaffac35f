/*
 * Fills a WidgetInfo from an object's components: the rectangle from its RectTransform, the rest
 * from whichever other parts it has.
 */
#include "app/WidgetInfo.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

std::optional<WidgetInfo> DescribeWidget(const GameObject& object) {
  auto* rt = object.GetComponent<UI::RectTransform>();
  if (!rt) return std::nullopt;
  WidgetInfo w;
  const UI::Rect r = rt->ScreenRect();
  w.x = r.x;
  w.y = r.y;
  w.width = r.width;
  w.height = r.height;
  if (auto* s = object.GetComponent<UI::Selectable>()) w.interactable = s->interactable;
  UI::DrawContext at;
  at.rect = r;
  for (const auto& c : object.components()) {
    const auto* g = dynamic_cast<const UI::Graphic*>(c.get());
    if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
    const UI::Rect t = g->TouchRect(at);
    // An area equal to the rectangle adds nothing, so touch stays unset for plain widgets.
    if (t == r) continue;
    // The smallest box around both areas: 0 to 10 joined with 30 to 40 gives 0 to 40, gap
    // included.
    const UI::Rect grown = w.touch ? UI::Rect::MinMax(glm::min(w.touch->min(), t.min()),
                                                      glm::max(w.touch->max(), t.max()))
                                   : t;
    w.touch = grown;
  }
  // An input field's own text wins over a Text on the same object.
  if (auto* field = object.GetComponent<UI::InputField>())
    w.text = field->text();
  else if (auto* t = object.GetComponent<UI::Text>())
    w.text = t->text;
  return w;
}
