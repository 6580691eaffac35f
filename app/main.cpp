// The tessera binary: the game in a window, or a replay script played headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include <SDL.h>

#include "app/FrameReport.h"
#include "app/Monkey.h"
#include "app/PowerCut.h"
#include "app/Registry.h"
#include "app/Replay.h"
#include "app/SaveJournal.h"
#include "content/Content.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "keys/LinkBase.h"
#include "keys/OpenedLink.h"
#include "keys/PictureCard.h"
#include "platform/sdl/SdlBackend.h"

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: tessera [--scene NAME] [--data-dir DIR] [--frames N] [--link-base URL]\n"
      "               [--open LINK] [--timings] [--frame-report]\n"
      "       tessera --headless --data-dir DIR --replay SCRIPT [--scene NAME] [--size WxH]\n"
      "       tessera --headless --monkey SECONDS [--seed N] [--data-dir DIR] [--no-faults]\n"
      "               [--busy] [--journal FILE] [--trace] [--power-log DIR]\n"
      "       tessera --check-saves DIR --journal FILE\n"
      "       tessera --power-cut DIR --power-log DIR [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  bool headless = false, noFaults = false, busy = false, trace = false, timings = false;
  bool frameReport = false;
  std::string dataDir, replay, scene, size, frames, monkey, seed, journal, checkSaves;
  std::string powerLog, powerCut;
  std::string linkBase, open;
  for (int i = 1; i < argc; ++i) {
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (!std::strcmp(argv[i], "--headless")) {
      headless = true;
    } else if (!std::strcmp(argv[i], "--data-dir")) {
      if (!value(dataDir)) return Usage();
    } else if (!std::strcmp(argv[i], "--replay")) {
      if (!value(replay)) return Usage();
    } else if (!std::strcmp(argv[i], "--scene")) {
      if (!value(scene)) return Usage();
    } else if (!std::strcmp(argv[i], "--size")) {
      if (!value(size)) return Usage();
    } else if (!std::strcmp(argv[i], "--frames")) {
      if (!value(frames)) return Usage();
    } else if (!std::strcmp(argv[i], "--monkey")) {
      if (!value(monkey)) return Usage();
    } else if (!std::strcmp(argv[i], "--seed")) {
      if (!value(seed)) return Usage();
    } else if (!std::strcmp(argv[i], "--journal")) {
      if (!value(journal)) return Usage();
    } else if (!std::strcmp(argv[i], "--power-log")) {
      if (!value(powerLog)) return Usage();
    } else if (!std::strcmp(argv[i], "--power-cut")) {
      if (!value(powerCut)) return Usage();
    } else if (!std::strcmp(argv[i], "--check-saves")) {
      if (!value(checkSaves)) return Usage();
    } else if (!std::strcmp(argv[i], "--link-base")) {
      // The address of the game's page that links to pictures start with; without it the game
      // shares keys as they are.
      if (!value(linkBase)) return Usage();
    } else if (!std::strcmp(argv[i], "--open")) {
      // A link (or a key) a friend sent: the game leads to the library and imports it.
      if (!value(open)) return Usage();
    } else if (!std::strcmp(argv[i], "--frame-report")) {
      frameReport = true;
    } else if (!std::strcmp(argv[i], "--no-faults")) {
      noFaults = true;
    } else if (!std::strcmp(argv[i], "--busy")) {
      busy = true;
    } else if (!std::strcmp(argv[i], "--trace")) {
      trace = true;
    } else if (!std::strcmp(argv[i], "--timings")) {
      // For bench/startup-check: when the first scene's first frame was shown and how long
      // quitting took, from inside the process.
      timings = true;
    } else {
      return Usage();
    }
  }

  LinkBase::Set(linkBase);
  if (!open.empty()) OpenedLink::Hand(open);
  {
    // The picture cards write names in the text face the game ships beside its binary.
    char* base = SDL_GetBasePath();
    card::SetFontFile(std::string(base ? base : "") + "fonts/wqy-microhei.ttc");
    SDL_free(base);
  }

  if (!powerCut.empty()) {
    if (powerLog.empty()) return Usage();
    std::string report;
    const uint32_t cutSeed =
        seed.empty() ? 1u : static_cast<uint32_t>(std::strtoul(seed.c_str(), nullptr, 10));
    if (!PowerCut::Cut(powerCut, powerLog, cutSeed, &report)) {
      std::fprintf(stderr, "no power log in %s\n", powerLog.c_str());
      return 1;
    }
    std::printf("power cut: %s\n", report.c_str());
    return 0;
  }

  if (!checkSaves.empty()) {
    if (journal.empty()) return Usage();
    const std::string problems = SaveJournal::Check(checkSaves, journal);
    if (problems.empty()) return 0;
    std::fprintf(stderr, "%s", problems.c_str());
    return 1;
  }

  if (headless && !monkey.empty()) {
    MonkeyOptions o;
    o.seconds = std::atof(monkey.c_str());
    if (!seed.empty()) o.seed = static_cast<unsigned>(std::strtoul(seed.c_str(), nullptr, 10));
    o.dataDir = dataDir.empty() ? "/tmp/tessera-monkey-" + std::to_string(o.seed) : dataDir;
    o.faults = !noFaults;
    o.busy = busy;
    o.journal = journal;
    o.powerLog = powerLog;
    o.trace = trace;
    return RunMonkey(o);
  }

  if (headless) {
    if (dataDir.empty() || replay.empty()) return Usage();
    ReplayOptions o;
    o.dataDir = dataDir;
    o.scriptPath = replay;
    if (!scene.empty()) o.firstScene = scene;
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2)
      return Usage();
    if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192) return Usage();
    return RunReplay(o);
  }

  auto since = [](std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
  };
  std::chrono::steady_clock::time_point quitting;
  double firstFrame = 0.0;
  {
    SdlBackendOptions o;
    o.dataFolderOverride = dataDir;
    // The window's game keeps its content cache beside the saves (the headless drivers draw the
    // content). It is read, or drawn and written, while the window and the renderer are made:
    // the two share nothing, and the start costs the longer of them rather than both.
    ContentLoad content;
    std::thread loading(
        [&content, folder = SdlBackend::DataFolderFor(dataDir)] { content = LoadContent(folder); });
    SdlBackend backend(o);
    loading.join();
    if (!content.fromCache && !content.cacheWritten && content.cache[0] != '\0')
      Log::Info(std::string("The content cache (") + content.cache +
                ") could not be written: the next start draws the content again");
    if (!backend.Ready()) return 1;
    RegisterGame();
    Game game(backend);
    game.SetFixedStep(0.0);  // the real clock
    if (scene.empty()) scene = SceneManager::Get().Has("Boot") ? "Boot" : "Diagnostics";
    if (!SceneManager::Get().Has(scene)) {
      std::fprintf(stderr, "no scene named %s\n", scene.c_str());
      return 2;
    }
    // With --frames the game quits after that many frames; the first one already shows the
    // first scene, so --frames 1 is how long the game takes to start.
    long frameLimit = 0;
    if (!frames.empty()) {
      char* end = nullptr;
      frameLimit = std::strtol(frames.c_str(), &end, 10);
      if (*end != '\0' || frameLimit < 1) return Usage();
    }
    SceneManager::Get().LoadScene(scene);
    // Built now rather than at the end of the first frame, so that the first frame shown is the
    // scene and not an empty screen.
    SceneManager::Get().EndFrame();
    FrameReport report;
    for (long n = 0; frameLimit == 0 || n < frameLimit; ++n) {
      const double start = SdlBackend::Now();
      const int64_t kept = game.keptFrames();
      if (frameReport) report.Begin();
      if (!game.Frame()) break;
      if (frameReport) report.Worked(game.keptFrames() != kept);
      if (n == 0) firstFrame = since(started);
      // A still screen left alone sleeps until the player or a timer wakes it.
      if (game.RestSeconds() > 0.0)
        backend.WaitForEvent(game.RestSeconds());
      else
        backend.LimitFrameRate(start);
    }
    quitting = std::chrono::steady_clock::now();
    if (frameReport) report.Print(stdout);
    Game::ResetWorld();
  }
  if (timings)
    std::printf("first frame %.1f ms after main, quit %.1f ms\n", firstFrame, since(quitting));
  return 0;
}
