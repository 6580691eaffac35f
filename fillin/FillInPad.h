// The fill-in puzzle's direction pad with the drop button at its centre, as a pointer handler on
// the interface: every press, drag and release reaches it through the event system.
//
// A press must begin on the pad or on the drop button. While it lasts, the piece steps toward the
// pad marker nearest to the finger, wherever the finger is, except while it rests on the drop
// button: at once in the first frame after the press, then once every 0.24 s. Releasing on the
// drop button drops the piece; releasing anywhere else only ends the press. A press released
// before it has stepped (a quick click, even one whose press and release arrive in the same
// frame) steps once toward the marker under the finger.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/ui/PointerHandler.h"

namespace UI {
class Image;
}
class PadMarker;

class FillInPad : public UI::PointerHandler {
 public:
  UI::Image* picture = nullptr;        // the pad's picture
  GameObject* dropButton = nullptr;    // the drop button
  const Sprite* dropSprite = nullptr;  // the pad while the finger rests on the drop button
  const Sprite* restSprite = nullptr;  // the pad at rest
  std::vector<PadMarker*> markers;     // right first, then counter-clockwise
  std::function<void(Int2)> onStep;
  std::function<void()> onDrop;

  // From now on the pad takes no input (the game has ended).
  void Lock();
  bool pressed() const { return pressed_; }

  void OnPointerDown(const UI::PointerEventData& e) override;
  void OnPointerUp(const UI::PointerEventData& e) override;
  void OnBeginDrag(const UI::PointerEventData& e) override;
  void OnDrag(const UI::PointerEventData& e) override;
  void OnEndDrag(const UI::PointerEventData& e) override;
  void Update() override;

 private:
  void Release(Float2 at);
  bool OnDropButton(Float2 screen) const;
  int MarkerUnder(Float2 screen) const;
  void Step(int marker);

  bool locked_ = false;
  bool pressed_ = false;
  bool pressFrame_ = false;  // the press began this frame: the first step comes in the next one
  bool stepped_ = false;
  Float2 finger_{0.0f};
  // Seconds until each held direction steps again; a direction runs down only while it is held.
  std::array<float, 8> repeat_{};
};
