// A ribbon left behind a moving object (the pointer's trail): it remembers where the object was
// over the last `time` seconds and draws a strip through those points that narrows and fades
// towards its old end.
#pragma once

#include <vector>

#include "engine/Renderer.h"

struct Sprite;

class TrailRenderer : public WorldDrawable {
 public:
  // How long a point stays on the trail, in seconds.
  float time = 0.5f;
  // A new point is laid once the object has moved this far from the last one.
  float minVertexDistance = 0.1f;
  float startWidth = 0.4f;  // world units at the head
  float endWidth = 0.0f;    // at the tail
  Rgba startColor{1.0f};
  Rgba endColor{1.0f, 1.0f, 1.0f, 0.0f};
  BlendMode blend = BlendMode::Alpha;
  // The strip's cross-section is the middle column of this picture, so a soft round sprite gives
  // a ribbon with soft edges. Without one the strip is solid.
  const Sprite* sprite = nullptr;
  // Whether the moving object lays new points; the old ones still fade out when it stops.
  bool emitting = true;
  // Points kept at most, made once so that the trail never allocates as it moves. When a trail
  // needs more (a fast object with a tiny vertex distance) its oldest points go early.
  int maxPoints = 128;

  // Forgets every point, so a trail moved far away does not draw a streak to its new place.
  void Clear() { count_ = 0; }
  // Points laid so far and still alive, oldest first (the object's current place not included).
  int positionCount() const { return count_; }
  Float3 GetPosition(int i) const { return At(i).position; }

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void Draw(RenderList& out, const WorldView& view) override;

 private:
  struct Point {
    Float3 position;
    double time;
  };
  const Point& At(int i) const { return points_[(first_ + i) % points_.size()]; }
  void Push(Float3 position, double time);
  void Reserve();

  std::vector<Point> points_;
  int first_ = 0;
  int count_ = 0;
};
