#include "scenes/TransitionOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/Content.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

namespace {

constexpr int kTileColumns = 6;
constexpr int kTileRows = 16;  // tall enough for a 9:24 screen at the canvas's 1080 width
constexpr float kTile = 180.0f;

float SmoothStep(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

float TransitionOverlay::Coverage(float n) {
  // In over the first 0.45 of the clip, fully covered until 0.55, out by the end.
  if (n <= 0.45f) return SmoothStep(n / 0.45f);
  if (n <= 0.55f) return 1.0f;
  return 1.0f - SmoothStep((n - 0.55f) / 0.45f);
}

Animator& TransitionOverlay::Build(Scene& scene, GameObject& parent) {
  GameObject& canvas = kit::Canvas(scene, "TransitionCanvas", 10000);
  canvas.transform.SetParent(&parent.transform, false);
  GameObject& root = kit::Fill(scene, canvas, "Transition");
  TransitionOverlay& overlay = root.AddComponent<TransitionOverlay>();
  overlay.root_ = &root;

  // Every piece lets presses through; the sampling moves them through their rectangles.
  auto piece = [](UI::Image& img) {
    img.raycastTarget = false;
    return &UI::RectTransform::Of(img.gameObject());
  };
  // Plain panels rather than one huge scaled disc: flat colour stays crisp at any size.
  overlay.shutterTop_ = piece(kit::Image(scene, root, "ShutterTop", art::kWhite, theme::kOverlay[0],
                                         Float2(0.5f, 1.0f), Float2(0), Float2(1400, 1700)));
  overlay.shutterBottom_ = piece(kit::Image(scene, root, "ShutterBottom", art::kWhite,
                                            theme::kOverlay[0] * Rgba(0.92f, 0.9f, 0.95f, 1),
                                            Float2(0.5f, 0.0f), Float2(0), Float2(1400, 1700)));
  for (UI::RectTransform* s : {overlay.shutterTop_, overlay.shutterBottom_}) {
    // A honey seam where the two panels meet.
    piece(kit::Image(scene, s->gameObject(), "Seam", art::kWhite, theme::kHoney,
                     Float2(0.5f, s == overlay.shutterTop_ ? 0.0f : 1.0f), Float2(0),
                     Float2(1400, 18)));
  }
  overlay.band_ = piece(kit::Image(scene, root, "Band", art::kBand, theme::kOverlay[1],
                                   Float2(0.5f), Float2(0), Float2(3400, 3400)));
  overlay.tileRoot_ = &kit::Fill(scene, root, "Tiles");
  for (int r = 0; r < kTileRows; ++r) {
    for (int c = 0; c < kTileColumns; ++c) {
      const Float2 pos((c - (kTileColumns - 1) * 0.5f) * kTile,
                       (r - (kTileRows - 1) * 0.5f) * kTile);
      // Alternate two shades of the variant's colour, like glazed tiles.
      Rgba color = (r + c) % 2 ? theme::kOverlay[2] : theme::kOverlay[2] * Rgba(0.86f, 0.9f, 1, 1);
      overlay.tiles_.push_back(
          piece(kit::Image(scene, *overlay.tileRoot_, "Tile" + std::to_string(r * kTileColumns + c),
                           art::kMosaicTile, color, Float2(0.5f), pos, Float2(0))));
    }
  }

  auto c = std::make_unique<AnimatorController>();
  c->AddInteger("number");
  c->AddTrigger("Cut");
  TransitionOverlay* self = &overlay;
  c->AddState("Idle", 1.0f, true).sample = [self](GameObject&, float) { self->Sample(0, 0.0f); };
  for (int k = 1; k <= kVariants; ++k) {
    const std::string name = "Cover_" + std::to_string(k);
    c->AddState(name, kClipLength).sample = [self, k](GameObject&, float n) { self->Sample(k, n); };
    c->AddTransition("Idle", name).Trigger("Cut").IntEquals("number", k);
    c->AddTransition(name, "Idle").ExitTime(1.0f);
  }
  Animator& animator = root.AddComponent<Animator>();
  animator.controller = c.get();
  overlay.controller_ = std::move(c);
  overlay.Sample(0, 0.0f);
  return animator;
}

void TransitionOverlay::Sample(int variant, float n) {
  const float cover = variant == 0 ? 0.0f : Coverage(n);
  const bool covering = n <= 0.5f;
  // While clear, nothing of the overlay draws or takes presses.
  shutterTop_->gameObject().SetActive(variant == 1 && cover > 0.0f);
  shutterBottom_->gameObject().SetActive(variant == 1 && cover > 0.0f);
  band_->gameObject().SetActive(variant == 2 && cover > 0.0f);
  tileRoot_->SetActive(variant == 3 && cover > 0.0f);
  if (variant == 1) {
    // Two panels close from the top and the bottom and open the same way; each is taller than
    // half of the tallest screen, so they overlap when closed.
    const float travel = 1700.0f * cover;
    shutterTop_->anchoredPosition = Float2(0, 850.0f - travel);
    shutterBottom_->anchoredPosition = Float2(0, -850.0f + travel);
  } else if (variant == 2) {
    // A slanted band sweeps in from the left and leaves to the right.
    const float x = covering ? -3400.0f * (1.0f - cover) : 3400.0f * (1.0f - cover);
    band_->anchoredPosition = Float2(x, 0.0f);
  } else if (variant == 3) {
    // Tiles pop up in a diagonal wave and sink away in the same order.
    const int count = static_cast<int>(tiles_.size());
    for (int i = 0; i < count; ++i) {
      const int r = i / kTileColumns, col = i % kTileColumns;
      const float delay = (r + col) / static_cast<float>(kTileRows + kTileColumns - 2) * 0.35f;
      const float local = std::clamp((cover - delay) / (1.0f - 0.35f), 0.0f, 1.0f);
      const float s = kTile * 1.08f * SmoothStep(local);
      tiles_[i]->sizeDelta = Float2(s, s);
    }
  }
}
