// Wraps a backend and adds input that a replay script (rather than a device) produced: pointer
// presses, moves and releases, keys and typed text, delivered at the next poll.
#pragma once

#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Input.h"

class InjectingBackend : public Backend {
 public:
  explicit InjectingBackend(Backend& inner) : inner_(inner) {}

  // A move to `screen`, then a press and a release there as asked.
  void QueuePointer(Float2 screen, bool down, bool up);
  // Events that reach the game together, in this order.
  void QueuePointerEvents(const std::vector<PointerEvent>& events);
  void QueueKey(KeyCode key) { keys_.push_back(key); }
  void QueueText(std::string text) { text_ += text; }
  void QueueSubmit() { keys_.push_back(KeyCode::Return); }

  bool PollEvents(InputState& input) override;
  Int2 ScreenSize() const override { return inner_.ScreenSize(); }
  void UploadAtlas(const Image& atlas, int top, int bottom) override {
    inner_.UploadAtlas(atlas, top, bottom);
  }
  void Draw(const RenderList& list) override { inner_.Draw(list); }
  void KeepFrame() override { inner_.KeepFrame(); }
  bool NeedsRedraw() const override { return inner_.NeedsRedraw(); }
  bool ReadFrame(Image& out) override { return inner_.ReadFrame(out); }
  bool RenderGlyph(FontFace face, int size, uint32_t cp, GlyphBitmap& out) override {
    return inner_.RenderGlyph(face, size, cp, out);
  }
  FontMetrics Metrics(FontFace face, int size) override { return inner_.Metrics(face, size); }
  void PumpAudio(float dt) override { inner_.PumpAudio(dt); }
  std::string GetClipboardText() override { return inner_.GetClipboardText(); }
  void SetClipboardText(std::string_view text) override { inner_.SetClipboardText(text); }
  void StartTextInput() override { inner_.StartTextInput(); }
  void StopTextInput() override { inner_.StopTextInput(); }
  void SetTargetFrameRate(int fps) override { inner_.SetTargetFrameRate(fps); }
  bool OfferDownload(const std::string& path) override { return inner_.OfferDownload(path); }
  bool OpensFolders() const override { return inner_.OpensFolders(); }
  bool OpenFolder(const std::string& folder) override { return inner_.OpenFolder(folder); }
  std::string DataFolder() override { return inner_.DataFolder(); }

 private:
  Backend& inner_;
  std::vector<PointerEvent> pointer_;
  std::vector<KeyCode> keys_;
  std::string text_;
};
