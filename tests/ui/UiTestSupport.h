// Builders for interface tests: a canvas at the reference resolution (one canvas unit is one
// screen pixel on the harness's 1080 x 2160 screen) and widgets placed by screen rectangles.
#pragma once

#include <string>

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline GameObject& MakeCanvas(Scene& s, const std::string& name = "Canvas", int sortingOrder = 0) {
  GameObject& go = s.CreateObject(name);
  UI::RectTransform::Of(go);
  go.AddComponent<UI::CanvasScaler>();
  go.AddComponent<UI::Canvas>().sortingOrder = sortingOrder;
  return go;
}

// A widget whose rectangle is `r` (pixels, y up) relative to its parent's lower-left corner.
inline GameObject& MakeWidget(Scene& s, GameObject& parent, const std::string& name, UI::Rect r) {
  GameObject& go = s.CreateObject(name, &parent);
  UI::RectTransform& rt = UI::RectTransform::Of(go);
  rt.anchorMin = rt.anchorMax = Float2(0.0f);
  rt.pivot = Float2(0.0f);
  rt.anchoredPosition = r.min();
  rt.sizeDelta = r.size();
  return go;
}

}  // namespace uitest
