// The backend the tests run on: it draws nothing and plays nothing, but keeps time, the
// clipboard and the text-input flag, and lays text out with made-up glyph metrics.
#pragma once

#include <string>
#include <vector>

#include "engine/Backend.h"

class NullBackend : public Backend {
 public:
  explicit NullBackend(std::string dataFolder, Int2 screenSize = Int2(1080, 2160));

  // Input is whatever the test wrote into Input::State(); this only reports a requested quit.
  bool PollEvents(InputState& input) override;
  Int2 ScreenSize() const override { return screenSize_; }

  void UploadAtlas(const Image& atlas, int dirtyTop, int dirtyBottom) override;
  void Draw(const RenderList& list) override;
  // Asks for every frame to be drawn, even one the same as the last, so tests that look at
  // each drawn frame see them all; off, still frames are kept as on a real display.
  bool drawEveryFrame = true;
  bool NeedsRedraw() const override { return drawEveryFrame; }
  void KeepFrame() override { ++keptCount_; }
  bool ReadFrame(Image& out) override { return false; }

  // Every printable code point exists. ASCII advances half the size and everything else a full
  // size, and the ink is a filled box, so layout tests can work out positions by hand.
  bool RenderGlyph(FontFace face, int pixelSize, uint32_t codepoint, GlyphBitmap& out) override;
  FontMetrics Metrics(FontFace face, int pixelSize) override;

  // Moves the voices on with game time, so a clip stops playing when it would have ended.
  void PumpAudio(float deltaTime) override;

  std::string GetClipboardText() override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
  void StartTextInput() override { textInputActive_ = true; }
  void StopTextInput() override { textInputActive_ = false; }

  void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  bool OfferDownload(const std::string& path) override {
    offeredDownloads_.push_back(path);
    return takesDownloads_;
  }
  bool OpensFolders() const override { return opensFolders_; }
  bool OpenFolder(const std::string& folder) override {
    openedFolders_.push_back(folder);
    return opensFolders_;
  }
  std::string DataFolder() override { return dataFolder_; }

  // For tests.
  void SetScreenSize(Int2 size) { screenSize_ = size; }
  // As in a browser: an offered file is taken as a download.
  void SetTakesDownloads(bool takes) { takesDownloads_ = takes; }
  // As on a desktop: a folder can be shown in the file manager.
  void SetOpensFolders(bool opens) { opensFolders_ = opens; }
  const std::vector<std::string>& OpenedFolders() const { return openedFolders_; }
  void RequestQuit() { quitRequested_ = true; }
  bool TextInputActive() const { return textInputActive_; }
  int TargetFrameRate() const { return targetFrameRate_; }
  const std::vector<std::string>& OfferedDownloads() const { return offeredDownloads_; }
  int DrawCount() const { return drawCount_; }
  int KeptCount() const { return keptCount_; }
  int AtlasUploadCount() const { return atlasUploadCount_; }

 private:
  std::vector<std::string> offeredDownloads_;
  std::vector<std::string> openedFolders_;
  bool opensFolders_ = false;
  bool takesDownloads_ = false;
  std::string dataFolder_;
  Int2 screenSize_;
  std::string clipboard_;
  bool textInputActive_ = false;
  bool quitRequested_ = false;
  int targetFrameRate_ = 0;
  int drawCount_ = 0;
  int keptCount_ = 0;
  int atlasUploadCount_ = 0;
};
