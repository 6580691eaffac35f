// Recording the trail's points in a ring and drawing the strip through them.
#include "engine/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Time.h"

void TrailRenderer::Awake() {
  Reserve();
}

void TrailRenderer::OnEnable() {
  WorldDrawable::OnEnable();
  // A trail shown again starts afresh where its object is now; old points from before it was
  // hidden would draw a line across the screen.
  Clear();
}

void TrailRenderer::Reserve() {
  const int n = std::max(2, maxPoints);
  if (static_cast<int>(points_.size()) != n) {
    points_.assign(n, Point{Float3(0.0f), 0.0});
    first_ = count_ = 0;
  }
}

void TrailRenderer::Push(Float3 position, double at) {
  if (count_ == static_cast<int>(points_.size())) {
    first_ = (first_ + 1) % static_cast<int>(points_.size());
    --count_;
  }
  points_[(first_ + count_) % points_.size()] = Point{position, at};
  ++count_;
}

void TrailRenderer::LateUpdate() {
  Reserve();
  const double now = Time::timeExact;
  while (count_ > 0 && now - At(0).time >= time - kTimeEpsilon) {
    first_ = (first_ + 1) % static_cast<int>(points_.size());
    --count_;
  }
  if (!emitting) return;
  const Float3 p = transform().position();
  if (count_ == 0 || glm::length(p - At(count_ - 1).position) >= minVertexDistance) Push(p, now);
}

void TrailRenderer::Draw(RenderList& out, const WorldView& view) {
  // The strip runs through the laid points and, while emitting, on to the object itself.
  const Float3 head = transform().position();
  const bool withHead = emitting && count_ > 0 && At(count_ - 1).position != head;
  const int n = count_ + (withHead ? 1 : 0);
  if (n < 2 || time <= 0.0f) return;

  const Sprite* tex = sprite ? sprite : Resources::FindSprite("white");
  if (!tex) return;
  const float u = (tex->uv0.x + tex->uv1.x) * 0.5f;
  const double now = Time::timeExact;
  auto screenAt = [&](int i) { return view.ToScreen(i < count_ ? At(i).position : head); };
  auto ageAt = [&](int i) {
    const float age = i < count_ ? static_cast<float>(now - At(i).time) : 0.0f;
    return std::clamp(age / time, 0.0f, 1.0f);
  };

  // Each point's edge pair lies across the direction from its neighbour before to its neighbour
  // after, so the joints of the strip stay closed.
  Float2 prevScreen = screenAt(0), curScreen = prevScreen, nextScreen = screenAt(1);
  Float2 normal(0.0f, 1.0f);
  Float2 lastLeft(0.0f), lastRight(0.0f);
  Rgba lastColor(0.0f);
  for (int i = 0; i < n; ++i) {
    const Float2 along = nextScreen - prevScreen;
    const float len = glm::length(along);
    if (len > 1e-4f) normal = Float2(-along.y, along.x) / len;
    const float t = ageAt(i);
    const float halfWidth = (startWidth + (endWidth - startWidth) * t) * view.pixelsPerUnit * 0.5f;
    const Rgba c = startColor + (endColor - startColor) * t;
    const Float2 left = curScreen + normal * halfWidth, right = curScreen - normal * halfWidth;
    if (i > 0) {
      Vertex* v = out.AddQuadRaw(blend);
      const Rgba cs[4] = {lastColor, c, c, lastColor};
      const Float2 pos[4] = {lastLeft, left, right, lastRight};
      const float vs[4] = {tex->uv0.y, tex->uv0.y, tex->uv1.y, tex->uv1.y};
      for (int k = 0; k < 4; ++k)
        v[k] = Vertex{pos[k],
                      ColorByte(cs[k].r),
                      ColorByte(cs[k].g),
                      ColorByte(cs[k].b),
                      ColorByte(cs[k].a),
                      Float2(u, vs[k])};
    }
    lastLeft = left;
    lastRight = right;
    lastColor = c;
    prevScreen = curScreen;
    curScreen = nextScreen;
    nextScreen = i + 2 < n ? screenAt(i + 2) : curScreen;
  }
}
