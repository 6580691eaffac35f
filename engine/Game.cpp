#include "engine/Game.h"

#include <algorithm>
#include <chrono>

#include "engine/AudioMixer.h"
#include "engine/Camera.h"
#include "engine/Clipboard.h"
#include "engine/Downloads.h"
#include "engine/EngineContext.h"
#include "engine/EventSystem.h"
#include "engine/GlyphCache.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/WorldPointer.h"

Game* Game::current_ = nullptr;

namespace {

double SteadySeconds() {
  using clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(clock::now().time_since_epoch()).count();
}

}  // namespace

EngineContext& Game::World() {
  static EngineContext world;
  return world;
}

Game::Game(Backend& backend) : backend_(backend), clock_(SteadySeconds) {
  current_ = this;
  Clipboard::SetBackend(&backend_);
  Downloads::SetBackend(&backend_);
  Storage::SetFolder(backend_.DataFolder());
  Attach();
  // The whole atlas goes up once; later frames send only the rows that changed.
  // Room for a busy frame from the start, so a frame whose particles reach a new largest count
  // late in a scene does not have to grow the lists then.
  constexpr size_t kQuads = 8192;
  renderList_.vertices.reserve(kQuads * 4);
  renderList_.indices.reserve(kQuads * 6);
  presented_.vertices.reserve(kQuads * 4);
  presented_.indices.reserve(kQuads * 6);
  // The atlas's rows in use go up once (the glyphs' as they are packed); later frames send only
  // the rows that changed, and rows nothing was ever written to are never sent.
  Resources::Atlas().MarkUsedDirty();
}

void Game::Attach() {
  GlyphCache::Get().SetBackend(&backend_);
  const Int2 size = backend_.ScreenSize();
  Screen::width = size.x;
  Screen::height = size.y;
}

Game::~Game() {
  if (current_ == this) current_ = nullptr;
  Clipboard::SetBackend(nullptr);
  Downloads::SetBackend(nullptr);
  GlyphCache::Get().SetBackend(nullptr);
}

double Game::NextDelta() {
  if (fixedStep_ > 0.0) return fixedStep_;
  const double now = clock_();
  double dt = lastClock_ < 0.0 ? 1.0 / 60.0 : now - lastClock_;
  lastClock_ = now;
  // A rest the loop chose is real time that passed.
  const double longest = kLongestFrame + rest_;
  if (dt > longest) dt = longest;
  return dt;
}

bool Game::Frame() {
  current_ = this;
  // 1. Events.
  Time::Advance(NextDelta());
  InputState& input = Input::State();
  input.BeginFrame();
  if (!backend_.PollEvents(input)) return false;
  input.TakePointerEvents();
  idle_.Note(input, Time::timeExact);
  const Int2 size = backend_.ScreenSize();
  Screen::width = size.x;
  Screen::height = size.y;

  SceneManager& scenes = SceneManager::Get();
  // 2. Starts.
  scenes.RunStarts();
  // 3. UI events.
  EventSystem::Process();
  WorldPointer::Process();
  // 4. Updates.
  scenes.CollectUpdaters(updateList_);
  for (Component* c : updateList_) {
    if (!c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
    if (!c->started()) {
      c->gameObject().scene().RunStarts();
      if (!c->started()) continue;
    }
    c->Update();
  }
  // 5. Sequences.
  RoutineScheduler::Get().Tick();
  // 6. LateUpdate: components created during this frame are in the list by now.
  scenes.CollectLateUpdaters(updateList_);
  for (Component* c : updateList_) {
    if (!c->started() || !c->isActiveAndEnabled() || c->gameObject().destroyed()) continue;
    c->LateUpdate();
  }
  // 7. Drawing.
  if (drawEnabled) DrawNow();
  // 8. End of frame.
  RoutineScheduler::Get().TickEndOfFrame();
  // 9. Destroys and scene changes; the glyph region is repacked here, never under labels
  // already drawn.
  scenes.EndFrame();
  GlyphCache::Get().EndFrame();
  backend_.PumpAudio(Time::deltaTime);
  rest_ = 0.0;
  if (drawEnabled && lastFrameKept_ && idle_.Settled() && !input.pointerEventsPending() &&
      !AudioMixer::AnyPlaying())
    rest_ = std::min(kLongestRest, RoutineScheduler::Get().SecondsUntilDue());
  return true;
}

void Game::DrawNow() {
  Renderer::Get().BuildFrame(renderList_);
  // A label found the glyph region full: rather than show a frame with glyphs missing (a new
  // screen's first frame after a long session), the region starts over and the frame is built
  // once more, every label packing only what it shows. A screen that needs more than the whole
  // region still gets what fits.
  if (GlyphCache::Get().full()) {
    GlyphCache::Get().Clear();
    Renderer::Get().BuildFrame(renderList_);
  }
  int top = 0, bottom = 0;
  bool atlasChanged = false;
  while (Resources::Atlas().TakeDirty(top, bottom)) {
    backend_.UploadAtlas(Resources::Atlas().image(), top, bottom);
    atlasChanged = true;
  }
  // A still screen costs its layout and no drawing: the frame on screen is already this one.
  const bool samePicture = hasPresented_ && !atlasChanged && !backend_.NeedsRedraw() &&
                           renderList_.SameUnderTheGlow(presented_);
  if (samePicture && renderList_.post.glow == presented_.post.glow) {
    ++keptFrames_;
    lastFrameKept_ = true;
    backend_.KeepFrame();
    return;
  }
  lastFrameKept_ = false;
  // Only the glow's strength or colour changed: the backend may show its kept picture again
  // under the new light instead of drawing it all.
  if (samePicture && backend_.Reshow(renderList_)) {
    ++reshownFrames_;
    presented_.post = renderList_.post;
    return;
  }
  backend_.Draw(renderList_);
  // Copied into kept room that grows as the frame's own lists do (not to each new size), so
  // after the first frames this allocates nothing.
  presented_.vertices.reserve(renderList_.vertices.capacity());
  presented_.indices.reserve(renderList_.indices.capacity());
  presented_.batches.reserve(renderList_.batches.capacity());
  presented_.clearColor = renderList_.clearColor;
  presented_.post = renderList_.post;
  presented_.vertices.assign(renderList_.vertices.begin(), renderList_.vertices.end());
  presented_.indices.assign(renderList_.indices.begin(), renderList_.indices.end());
  presented_.batches.assign(renderList_.batches.begin(), renderList_.batches.end());
  hasPresented_ = true;
}

void Game::ResetWorld() {
  World() = EngineContext{};
  if (current_) {
    current_->Attach();
    current_->idle_.Reset(0.0);
    current_->rest_ = 0.0;
  }
}
