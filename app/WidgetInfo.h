// What the replay driver and the dumps need to know of an interface widget.
#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

struct WidgetInfo {
  // Screen rectangle in pixels, origin bottom-left.
  float x = 0, y = 0, width = 0, height = 0;
  std::optional<bool> interactable;  // set for buttons and other selectables
  std::optional<std::string> text;   // set for labels and input fields
  // Where the widget takes taps, screen pixels, origin bottom-left: set only where that reaches
  // beyond its rectangle (a small control's touch area).
  std::optional<UI::Rect> touch;
};

// Nothing when the object is not an interface widget.
std::optional<WidgetInfo> DescribeWidget(const GameObject& object);
