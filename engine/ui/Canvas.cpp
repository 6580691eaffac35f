// Layout and drawing of a canvas's tree, and its part of the event system's ray test.
#include "engine/ui/Canvas.h"
#include "engine/EngineContext.h"
#include "engine/Game.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"

namespace UI {

namespace {

std::vector<Canvas*>& Registry() {
  return Game::World().canvases;
}

}  // namespace

const std::vector<Canvas*>& Canvas::all() {
  return Registry();
}

void Canvas::Awake() {
  RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
  OverlayDrawable::OnEnable();
  Registry().push_back(this);
}

void Canvas::OnDisable() {
  OverlayDrawable::OnDisable();
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  items_.clear();
}

float Canvas::scaleFactor() const {
  if (const CanvasScaler* s = GetComponent<CanvasScaler>(); s && s->enabled())
    return s->scaleFactor();
  return defaultScaleFactor > 0.0f ? defaultScaleFactor : 1.0f;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().roles() & ComponentRole::kCanvas) return false;
  return true;
}

Canvas* Canvas::On(const GameObject& object) {
  if (!(object.roles() & ComponentRole::kCanvas)) return nullptr;
  for (const auto& c : object.components())
    if (c->roles() & ComponentRole::kCanvas) return static_cast<Canvas*>(c.get());
  return nullptr;
}

RectLayout Canvas::ScreenLayout() const {
  const float sf = scaleFactor();
  RectLayout l;
  l.rect = Rect(0.0f, 0.0f, Screen::width / sf, Screen::height / sf);
  return l;
}

RectLayout Canvas::RootLayout() const {
  RectLayout l = ScreenLayout();
  const float widest = l.rect.height * maxAspect;
  if (maxAspect > 0.0f && l.rect.width > widest) {
    l.rect.x = (l.rect.width - widest) * 0.5f;
    l.rect.width = widest;
  }
  return l;
}

void Canvas::UpdateLayout() {
  items_.clear();
  drawnVersion_ = 0;
  if (!isActiveAndEnabled()) return;
  float sf = 1.0f;
  const RectLayout layout = RectTransform::LayoutOf(gameObject(), sf);
  screenLayout_ = ScreenLayout();
  // Everything is clipped to the screen: quads reaching far past its edges (a wipe's growing
  // disc) are cut here rather than left to the renderer, whose software path draws such
  // triangles wrongly.
  Collect(gameObject(), layout, sf, true, Rect(0.0f, 0.0f, Screen::width, Screen::height));
}

void Canvas::Collect(GameObject& object, const RectLayout& layout, float sf, bool clipping,
                     Rect clip) {
  const Rect screen(layout.rect.x * sf, layout.rect.y * sf, layout.rect.width * sf,
                    layout.rect.height * sf);
  const uint8_t roles = object.roles();
  if (roles & ComponentRole::kMask) {
    for (const auto& c : object.components()) {
      if ((c->roles() & ComponentRole::kMask) && c->enabled()) {
        // A mask cuts along whole pixels. A list's edge may fall between two rows, and the
        // software renderer fills a rectangle from its top row down by its whole-pixel height,
        // so a card slice cut there would stop one row short of the next slice, leaving a thin
        // line of the backdrop across a half-hidden line.
        const Float2 lo = glm::round(screen.min()), hi = glm::round(screen.max());
        const Rect edges = Rect::MinMax(lo, hi);
        clip = clipping ? clip.Intersect(edges) : edges;
        clipping = true;
        break;
      }
    }
  }
  if (roles & ComponentRole::kGraphic) {
    const RectTransform* rt = RectTransform::On(object);
    const Float2 pivotFraction = rt ? rt->pivot : Float2(0.5f);
    for (const auto& c : object.components()) {
      if (!(c->roles() & ComponentRole::kGraphic) || !c->isActiveAndEnabled()) continue;
      DrawItem item{static_cast<Graphic*>(c.get()), {}};
      item.ctx.rect = screen;
      item.ctx.pivot = screen.min() + screen.size() * pivotFraction;
      item.ctx.pixelScale = layout.scale * sf;
      item.ctx.canvasScale = sf;
      item.ctx.clipping = clipping;
      item.ctx.clipRect = clip;
      items_.push_back(item);
    }
  }
  for (Transform* child : object.transform.children()) {
    GameObject& o = child->gameObject();
    if (!o.activeSelf() || o.destroyed()) continue;
    const RectTransform* crt = RectTransform::On(o);
    const RectLayout& parent = crt && crt->fillScreen ? screenLayout_ : layout;
    Collect(o, crt ? crt->LayoutIn(parent) : layout, sf, clipping, clip);
  }
}

void Canvas::Draw(RenderList& out) {
  if (!isRootCanvas()) return;
  UpdateLayout();
  drawnVersion_ = Scene::hierarchyVersion() + 1;
  drawnFrame_ = Time::frameCount;
  for (const DrawItem& item : items_)
    item.graphic->Populate(out, item.ctx);
}

void Canvas::Raycast(Float2 screen, std::vector<RaycastResult>& out) {
  // The pointer hits what the player saw: the layout of the frame drawn last, as long as no
  // object has come, gone, turned on or off or moved in the hierarchy since (its list would name
  // graphics that are no longer there). Without a drawn frame to go by, it lays out afresh.
  const bool drawnLast =
      drawnVersion_ == Scene::hierarchyVersion() + 1 && Time::frameCount - drawnFrame_ <= 1;
  if (!drawnLast) UpdateLayout();
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->raycastTarget || !g->Raycast(screen, it->ctx)) continue;
    out.push_back(RaycastResult{&g->gameObject(), g, this});
  }
}

}  // namespace UI
