#include "app/WidgetInfo.h"

std::optional<WidgetInfo> DescribeWidget(const GameObject& object) {
  return std::nullopt;
}
