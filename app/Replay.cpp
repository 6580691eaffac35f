/*
 * Plays a script against the game by turning its commands into input and whole frames. RunReplay
 * reads the script first, because its lines decide which backend is made; then a Driver wraps that
 * backend, starts the game and runs the lines in order until one fails. Pointer and keyboard
 * commands queue an event on the injector and then step the game, so game time moves only as far
 * as the commands ask. A failed command leaves its reason in the driver, and RunReplay prints it
 * with the line number and returns 1.
 */
#include "app/Replay.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/InjectingBackend.h"
#include "app/Registry.h"
#include "app/WidgetInfo.h"
#include "engine/Camera.h"
#include "engine/Clipboard.h"
#include "engine/Game.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "platform/null/NullBackend.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SdlBackend.h"

namespace {

// Start must succeed before Run is called, since the game does not exist until then. The backend
// passed in has to outlive the driver, so RunReplay holds it in the outer scope.
class Driver {
 public:
  Driver(Backend& inner, const ReplayOptions& o) : injector_(inner), options_(o) {}

  bool Start() {
    RegisterGame();
    game_ = std::make_unique<Game>(injector_);
    game_->SetFixedStep(1.0 / 60.0);
    // Frames are drawn only for screenshots: the game's state does not depend on drawing, and
    // the software renderer would otherwise fill every frame of a long script.
    game_->drawEnabled = false;
    // Seeded before the first scene is built, so random draws made while building and starting it
    // come from the given seed. An empty firstScene loads nothing and leaves that to the script.
    Random::Seed(options_.seed);
    if (!options_.firstScene.empty()) {
      if (!SceneManager::Get().Has(options_.firstScene)) {
        error_ = "no scene named " + options_.firstScene;
        return false;
      }
      SceneManager::Get().LoadScene(options_.firstScene);
      game_->Frame();  // built
      game_->Frame();  // started
    }
    return true;
  }

  bool Run(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    // Only the one separating space goes, so further spaces belong to the argument: "type"
    // followed by two spaces and "a b" types " a b".
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    std::istringstream args(rest);

    if (cmd == "load") {
      if (!SceneManager::Get().Has(rest)) return Fail("no scene named " + rest);
      SceneManager::Get().LoadScene(rest);
      game_->Frame();
      game_->Frame();
    } else if (cmd == "seed") {
      unsigned s = 0;
      if (!(args >> s)) return Fail("seed needs a number");
      Random::Seed(s);
    } else if (cmd == "press") {
      GameObject* o = SceneManager::Get().Find(rest);
      if (!o) return Fail("no active widget named " + rest);
      std::optional<WidgetInfo> w = DescribeWidget(*o);
      if (!w) return Fail(rest + " is not an interface widget");
      Float2 c(w->x + w->width * 0.5f, w->y + w->height * 0.5f);
      // Down and up go into separate frames, as Pointer steps the game once per event. The centre
      // is worked out before the first, so a widget that moves on the press is still released at
      // the old spot.
      Pointer(c, true, false);
      Pointer(c, false, true);
    } else if (cmd == "hold") {
      std::string name;
      float seconds = 0;
      // The name is read as one word here, while press takes the whole rest of the line, so a
      // widget with a space in its name can be pressed but not held.
      if (!(args >> name >> seconds) || seconds < 0) return Fail("hold needs NAME SECONDS");
      GameObject* o = SceneManager::Get().Find(name);
      if (!o) return Fail("no active widget named " + name);
      std::optional<WidgetInfo> w = DescribeWidget(*o);
      if (!w) return Fail(name + " is not an interface widget");
      const Float2 c(w->x + w->width * 0.5f, w->y + w->height * 0.5f);
      Pointer(c, true, false);
      // Rounded to the nearest frame at 60 a second. The press is the first of the n frames: 0.5 s
      // gives n = 30, so one down, 29 held and then the release. With 0 s the loop is skipped and
      // this acts like press.
      const int n = static_cast<int>(seconds * 60.0f + 0.5f);
      for (int i = 1; i < n; ++i)
        Pointer(c, false, false);
      Pointer(c, false, true);
    } else if (cmd == "tap-world") {
      Float2 p;
      if (!(args >> p.x >> p.y)) return Fail("tap-world needs X Y");
      if (!Camera::main()) return Fail("the scene has no camera");
      Float2 s = ToScreen(p);
      Pointer(s, true, false);
      Pointer(s, false, true);
    } else if (cmd == "drag-world") {
      std::vector<Float2> pts;
      Float2 p;
      // The list ends at the first pair that cannot be read in full, so "1 2 3" yields the single
      // point (1, 2).
      while (args >> p.x >> p.y)
        pts.push_back(p);
      if (pts.size() < 2) return Fail("drag-world needs at least two points");
      if (!Camera::main()) return Fail("the scene has no camera");
      // Like a finger: each point is held for one frame, and the release comes at the last one in
      // the frame after.
      Pointer(ToScreen(pts.front()), true, false);
      // Each point is converted just before its own frame, so a camera that moves during the drag
      // is taken into account. Three points take four frames: down, two moves, and up at the last
      // point.
      for (size_t i = 1; i < pts.size(); ++i)
        Pointer(ToScreen(pts[i]), false, false);
      Pointer(ToScreen(pts.back()), false, true);
    } else if (cmd == "drag-world-held") {
      std::vector<Float2> pts;
      Float2 p;
      while (args >> p.x >> p.y)
        pts.push_back(p);
      if (pts.empty()) return Fail("drag-world-held needs a point");
      if (!Camera::main()) return Fail("the scene has no camera");
      // The finger goes down and moves like drag-world, and stays down at the last point (for a
      // screenshot mid-drag) until a release.
      Pointer(ToScreen(pts.front()), true, false);
      for (size_t i = 1; i < pts.size(); ++i)
        Pointer(ToScreen(pts[i]), false, false);
      // Kept in screen units, so the later release happens at this spot of the screen even if the
      // camera has moved in between.
      held_ = ToScreen(pts.back());
    } else if (cmd == "release") {
      if (!held_) return Fail("release needs a finger held by drag-world-held");
      Pointer(*held_, false, true);
      // Cleared so that a second release without a new held drag fails instead of sending another
      // up.
      held_.reset();
    } else if (cmd == "hold-world") {
      Float2 p;
      float seconds = 0;
      if (!(args >> p.x >> p.y >> seconds)) return Fail("hold-world needs X Y SECONDS");
      if (!Camera::main()) return Fail("the scene has no camera");
      Float2 s = ToScreen(p);
      Pointer(s, true, false);
      const int n = static_cast<int>(seconds * 60.0f + 0.5f);
      for (int i = 1; i < n; ++i)
        Pointer(s, false, false);
      Pointer(s, false, true);
    } else if (cmd == "key") {
      KeyCode k;
      if (rest == "escape" || rest == "back")
        k = KeyCode::Escape;
      else if (rest == "home")
        k = KeyCode::Home;
      else if (rest == "return")
        k = KeyCode::Return;
      else if (rest == "backspace")
        k = KeyCode::Backspace;
      else
        return Fail("unknown key " + rest);
      injector_.QueueKey(k);
      game_->Frame();
    } else if (cmd == "type") {
      injector_.QueueText(rest);
      game_->Frame();
    } else if (cmd == "submit") {
      injector_.QueueSubmit();
      game_->Frame();
    } else if (cmd == "clipboard") {
      // No frame runs here; the game can notice the new text only once a later command steps it.
      Clipboard::SetText(rest);
    } else if (cmd == "wait") {
      float s = 0;
      if (!(args >> s) || s < 0) return Fail("wait needs a number of seconds");
      // Rounded like hold, so 0.01 s runs one frame and anything under 1/120 s runs none.
      const int n = static_cast<int>(s * 60.0f + 0.5f);
      for (int i = 0; i < n; ++i)
        game_->Frame();
    } else if (cmd == "frames") {
      int n = 0;
      if (!(args >> n) || n < 0) return Fail("frames needs a count");
      for (int i = 0; i < n; ++i)
        game_->Frame();
    } else if (cmd == "screenshot") {
      if (rest.empty()) return Fail("screenshot needs a file name");
      // Frames are stepped with drawing off, so the picture has to be drawn now, before it is read
      // back. The game is not stepped, and its clock stays where it was.
      game_->DrawNow();
      Image frame;
      if (!injector_.ReadFrame(frame)) return Fail("this run draws no frames");
      if (!WritePng(frame, rest)) return Fail("could not write " + rest);
    } else if (cmd == "dump") {
      if (rest.empty()) return Fail("dump needs a file name");
      std::ofstream f(rest, std::ios::binary);
      if (!f) return Fail("could not write " + rest);
      // Log lines and damaged save files may hold bytes that are not UTF-8. The replace handler
      // writes a substitute character for them, where the default would throw and lose the dump.
      f << Dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    } else {
      return Fail("unknown command " + cmd);
    }
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string why) {
    error_ = std::move(why);
    return false;
  }
  // Needs a main camera; the world commands check for one before they call this.
  Float2 ToScreen(Float2 world) const {
    Float3 s = Camera::main()->WorldToScreenPoint(Float3(world, 0.0f));
    return Float2(s.x, s.y);
  }
  // Set only between drag-world-held and release.
  std::optional<Float2> held_;

  void Pointer(Float2 screen, bool down, bool up) {
    injector_.QueuePointer(screen, down, up);
    game_->Frame();
  }

  // The deepest nesting of arrays and objects in a JSON text, counted outside strings.
  static int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (inString) {
        // An escaped character is skipped whole, so \" does not end the string. In [{"a": "["}]
        // the quoted bracket is not counted and the result is 2.
        if (c == '\\')
          ++i;
        else if (c == '"')
          inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        deepest = std::max(deepest, ++depth);
      } else if (c == ']' || c == '}') {
        // A stray closing bracket can take the depth below zero, but such a text is not JSON and
        // SaveFile's parse turns it down anyway.
        --depth;
      }
    }
    return deepest;
  }

  // A save file as JSON when it is JSON, otherwise as its text. Writing JSON out goes one level
  // of the machine's stack per level of nesting, so a file nested deeper than any record (a
  // damaged or hostile one) is shown as text too.
  static OrderedJson SaveFile(const std::string& name) {
    constexpr int kDeepestShown = 64;
    const std::string path = Storage::Folder() + name;
    std::optional<std::string> text = Storage::ReadAllText(path);
    // A file that cannot be read shows as null, which keeps it apart from an empty one: that fails
    // to parse and shows as "".
    if (!text) return nullptr;
    if (NestingDepth(*text) > kDeepestShown) return OrderedJson(*text);
    // With exceptions off, bad JSON comes back as a discarded value, tested on the next line,
    // instead of ending the replay.
    OrderedJson j = OrderedJson::parse(*text, nullptr, false);
    return j.is_discarded() ? OrderedJson(*text) : j;
  }

  // Appends to the list, so Dump can call it for the active scene and then for the persistent
  // objects. Destroyed and inactive objects are left out.
  static void AddObjects(Scene& scene, OrderedJson& out) {
    for (const auto& o : scene.objects()) {
      if (o->destroyed() || !o->activeInHierarchy()) continue;
      OrderedJson j;
      j["name"] = o->name;
      j["path"] = o->Path();
      const Float3 p = o->transform.position();
      j["position"] = {p.x, p.y, p.z};
      // Plain objects get no rect, and a widget's touch, interactable and text keys appear only
      // when they have a value, so a reader of the dump must test for them.
      if (std::optional<WidgetInfo> w = DescribeWidget(*o)) {
        j["rect"] = {w->x, w->y, w->width, w->height};
        if (w->touch) j["touch"] = {w->touch->x, w->touch->y, w->touch->width, w->touch->height};
        if (w->interactable) j["interactable"] = *w->interactable;
        if (w->text) j["text"] = *w->text;
      }
      out.push_back(std::move(j));
    }
  }

  OrderedJson Dump() const {
    OrderedJson d;
    Scene* active = SceneManager::Get().activeScene();
    d["scene"] = active ? active->name() : "";
    d["time"] = Time::timeExact;
    d["clipboard"] = Clipboard::GetText();
    OrderedJson log = OrderedJson::array();
    for (const auto& l : Log::Lines())
      log.push_back({{"error", l.error}, {"text", l.text}});
    d["log"] = std::move(log);
    d["KeysData0.json"] = SaveFile("KeysData0.json");
    d["DrawQualityData0.json"] = SaveFile("DrawQualityData0.json");
    OrderedJson objects = OrderedJson::array();
    if (active) AddObjects(*active, objects);
    AddObjects(SceneManager::Get().persistent(), objects);
    d["objects"] = std::move(objects);
    return d;
  }

  // Declared before game_, which is built on it: members are destroyed in reverse order, so the
  // game goes first.
  InjectingBackend injector_;
  ReplayOptions options_;
  std::unique_ptr<Game> game_;
  std::string error_;
};

}  // namespace

int RunReplay(const ReplayOptions& options) {
  std::ifstream f(options.scriptPath);
  if (!f) {
    std::fprintf(options.errors, "cannot read replay script %s\n", options.scriptPath.c_str());
    return 1;
  }
  std::vector<std::string> lines;
  bool wantsFrames = false;
  for (std::string line; std::getline(f, line);) {
    // Scripts with Windows line ends would otherwise look for a scene or widget whose name ends in
    // a carriage return.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("screenshot", 0) == 0) wantsFrames = true;
    // Blank lines and comments are stored too, which keeps the index in step with the script's own
    // line numbers.
    lines.push_back(line);
  }

  // Frames are drawn (with the software renderer) only when the script takes screenshots.
  std::unique_ptr<Backend> backend;
  if (wantsFrames) {
    SdlBackendOptions o;
    o.headless = true;
    o.windowSize = Int2(options.width, options.height);
    o.dataFolderOverride = options.dataDir;
    auto sdl = std::make_unique<SdlBackend>(o);
    if (!sdl->Ready()) {
      std::fprintf(options.errors, "the software renderer could not start\n");
      return 1;
    }
    backend = std::move(sdl);
  } else {
    backend = std::make_unique<NullBackend>(options.dataDir, Int2(options.width, options.height));
  }

  int code = 0;
  {
    Driver driver(*backend, options);
    if (!driver.Start()) {
      std::fprintf(options.errors, "replay: %s\n", driver.error().c_str());
      code = 1;
    } else {
      for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The blank test comes first and also covers the empty line, so line[0] is read only when
        // there is a character. A '#' marks a comment only in the first column.
        if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') continue;
        if (!driver.Run(line)) {
          std::fprintf(options.errors, "line %zu: %s\n", i + 1, driver.error().c_str());
          code = 1;
          break;
        }
      }
    }
    // Reached after a failure as well as a full run, and while the driver and its game still
    // exist.
    Game::ResetWorld();
  }
  return code;
}
