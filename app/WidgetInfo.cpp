#include "app/WidgetInfo.h"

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
  if (auto* field = object.GetComponent<UI::InputField>())
    w.text = field->text();
  else if (auto* t = object.GetComponent<UI::Text>())
    w.text = t->text;
  return w;
}
