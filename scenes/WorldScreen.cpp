#include "scenes/WorldScreen.h"

#include "content/Content.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "scenes/Services.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"
#include "scenes/ViewBackdrop.h"

namespace kit {

namespace {

SpriteRenderer& SkyLayer(Scene& scene, GameObject& back, const char* name, const char* sprite,
                         Rgba color, int order) {
  GameObject& o = scene.CreateObject(name, &back);
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(sprite);
  r.color = color;
  r.sortingOrder = order;
  return r;
}

}  // namespace

SpriteRenderer& WorldSprite(Scene& scene, GameObject* parent, const std::string& name,
                            const char* sprite, Rgba color, Float3 pos, Float2 size, int order) {
  GameObject& o = scene.CreateObject(name, parent);
  o.transform.localPosition = pos;
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  r.sprite = &Resources::GetSprite(sprite);
  r.color = color;
  r.size = size;
  r.sortingOrder = order;
  return r;
}

WorldScreen OpenWorldScreen(Scene& scene, Float2 centre) {
  EnsureServices(scene);
  Camera& cam = ScreenCamera(scene);
  cam.transform().localPosition = Float3(centre, -10.0f);
  GameObject& canvas = ScreenCanvas(scene, cam);

  // Far behind the board, so even a piece that moves under the board stands in front of it.
  GameObject& back = scene.CreateObject("Backdrop");
  back.transform.localPosition = Float3(centre, 20.0f);
  ViewBackdrop& fit = back.AddComponent<ViewBackdrop>();
  fit.camera = &cam;
  // Each layer reaches a little past every edge of the view: the gradient by a unit, the
  // vignette by half a unit.
  fit.layers.push_back(
      {&SkyLayer(scene, back, "Gradient", art::kGradientFade, theme::kBackgroundTop, -100), 2.0f});
  fit.layers.push_back(
      {&SkyLayer(scene, back, "Vignette", art::kVignette, Rgba(1, 1, 1, 0.5f), -90), 1.0f});
  // Sized at once, so a builder or a test that looks before the first frame sees it whole.
  fit.Fit();
  return {cam, canvas};
}

}  // namespace kit
