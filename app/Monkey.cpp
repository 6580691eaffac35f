/*
 * Plays the game with random input on a null backend and checks after frames that wrote to storage
 * that memory and disk agree. RunMonkey opens the optional logs and runs one Monkey, whose Run
 * repeats sessions until time is up or a check fails. A session starts the game on the same data
 * folder, compares its records with those of the session before, then performs random actions.
 * Actions queue input and advance the game through Frame, where the file and label checks sit. A
 * false result means a failed check and travels back up through the callers to end the run.
 */
#include "app/Monkey.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "app/InjectingBackend.h"
#include "app/Registry.h"
#include "app/SaveJournal.h"
#include "app/WidgetInfo.h"
#include "core/JsonSerialization.h"
#include "core/LibraryStore.h"
#include "core/Records.h"
#include "engine/Camera.h"
#include "engine/Clipboard.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "platform/null/NullBackend.h"

namespace {

using Clock = std::chrono::steady_clock;

// Phones from 9:21 to 3:4, a small one, and a wide window.
const Int2 kSizes[] = {{1080, 2520}, {1080, 2340}, {1080, 2160}, {1080, 1920},
                       {1200, 1600}, {720, 1280},  {480, 854},   {1920, 1080}};

// What a finger types: names the editor takes and refuses, markup, broken bytes, long text.
const char* const kTexts[] = {"",
                              "猫",
                              "小猫咪",
                              "]",
                              "a]b",
                              "^_^",
                              "~",
                              "\t tab",
                              "😀👍",
                              "<b>粗</b><color=#FF0000>红</color>",
                              "\xFF\xC3(",
                              "\xED\x9F\xBF",
                              "一二三四五六七八九十一二三四五六七八九十",
                              "Tessera"};

// Texts a screen shows only after a save reached the disk.
const char* const kSavedTexts[] = {"保存成功", "</color>」已加入拼图库", "的成绩已重置",
                                   "的密匙已更新"};

// A missing file and an empty one give the same empty text here, so CheckRecord asks
// Storage::Exists first.
std::string FileText(const std::string& name) {
  return Storage::ReadAllText(JsonSerialization::Path(name)).value_or("");
}

// One object lives for the whole run: the random engine, the counters and the records noted at the
// last stop carry over from session to session, while the game and its backends are made anew in
// each.
class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& o) : o_(o), rng_(o.seed) {}

  int Run() {
    start_ = Clock::now();
    // The observer notes the outcome of finished writes for the frame in progress. It captures
    // this, so it has to be taken off again before the Monkey goes away.
    Storage::observer = [this](const Storage::WriteEvent& e) {
      SaveJournal::Note(e);
      if (e.done && !e.ok) failedThisFrame_ = true;
      if (e.done) wroteThisFrame_ = true;
    };
    bool ok = true;
    // The first session starts even when no time is left, so a run of zero seconds still boots the
    // game and runs its two opening frames.
    for (int session = 0; ok && (session == 0 || TimeLeft()); ++session)
      ok = Session(session);
    Storage::observer = nullptr;
    Storage::faults = {};
    std::printf(
        "monkey: seed %u, %d sessions, %ld actions, %ld frames, %ld saves (%ld failed "
        "as injected), %s\n",
        o_.seed, sessions_, actions_, frames_, saves_, failedSaves_,
        ok ? "every check held" : "FAILED");
    return ok ? 0 : 1;
  }

 private:
  bool TimeLeft() const {
    return std::chrono::duration<double>(Clock::now() - start_).count() < o_.seconds;
  }
  // Gives 0 to n - 1, so n must be at least 1: the distribution is undefined for an empty range.
  // Callers that index a list which may be empty check that first.
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  // Notes an action before it is carried out, with the scene it starts in, so a failure report
  // ends with the action that led to it. Only the last 25 are kept.
  void Did(std::string what) {
    ++actions_;
    recent_.push_back(std::to_string(actions_) + " " + Scene() + ": " + std::move(what));
    if (recent_.size() > 25) recent_.pop_front();
    if (o_.trace) std::fprintf(stderr, "%s\n", recent_.back().c_str());
  }

  // This method hides the type of the same name inside the class, which is why the type is written
  // ::Scene here.
  std::string Scene() const {
    ::Scene* s = SceneManager::Get().activeScene();
    return s ? s->name() : "-";
  }

  // Prints the seed and the recent actions, and returns false so that a check can report and stop
  // in one statement.
  bool Fail(const std::string& what) {
    std::fprintf(stderr,
                 "monkey: %s\n  seed %u, session %d, action %ld, scene %s\n  last actions:\n",
                 what.c_str(), o_.seed, sessions_, actions_, Scene().c_str());
    for (const std::string& a : recent_)
      std::fprintf(stderr, "    %s\n", a.c_str());
    return false;
  }

  // One restart of the game on the same folder, at a screen size of its own.
  bool Session(int index) {
    ++sessions_;
    const Int2 size = kSizes[Roll(static_cast<int>(std::size(kSizes)))];
    // The game refers to input and input refers to null, so they are declared in this order and
    // the game is destroyed first.
    NullBackend null(o_.dataDir, size);
    InjectingBackend input(null);
    RegisterGame();
    // The game's own generator is seeded from the run's, so its random choices follow from the
    // run's seed as well.
    Random::Seed(static_cast<uint32_t>(rng_()));
    auto game = std::make_unique<Game>(input);
    // Wait turns seconds into frames at 60 a second, so this step and that factor must change
    // together.
    game->SetFixedStep(1.0 / 60.0);
    game->drawEnabled = false;
    game_ = game.get();
    input_ = &input;
    null_ = &null;
    // Now and then the folder already misbehaves when the game starts.
    if (index > 0 && o_.faults && Roll(6) == 0) InjectFault();
    SceneManager::Get().LoadScene("Boot");
    bool ok = Frames(2);
    // The first session has no earlier stop to compare with. Later ones compare before any action,
    // since the first action could already change a record.
    if (ok && index > 0) {
      // A restart finds exactly what the game held when it stopped.
      if (LibraryRecord::BuiltIn().ToPrettyJson() != keysAtStop_)
        ok = Fail("the library record after a restart is not what the game held before it");
      else if (SettingsRecord::BuiltIn().ToPrettyJson() != qualityAtStop_)
        ok = Fail("the settings after a restart are not what the game held before it");
    }
    // Between 150 and 549 actions, cut short when the time is up.
    const int actions = 150 + Roll(400);
    for (int i = 0; ok && i < actions && TimeLeft(); ++i)
      ok = Act();
    // Noted while the game's world is still up, before ResetWorld and the end of the game, for the
    // next session to compare with.
    keysAtStop_ = LibraryRecord::BuiltIn().ToPrettyJson();
    qualityAtStop_ = SettingsRecord::BuiltIn().ToPrettyJson();
    Game::ResetWorld();
    game.reset();
    game_ = nullptr;
    return ok;
  }

  // Each action advances the game through here. A frame that wrote nothing returns early, which
  // keeps the costly comparison of records and files to the frames where storage was used.
  bool Frame() {
    // While the folder misbehaves, what every label shows before the frame, to catch one that
    // claims a save the frame failed.
    labelsBefore_.clear();
    if (Storage::faults.any())
      ForEachLabel([this](UI::Text& t) { labelsBefore_.emplace_back(&t, t.text); });
    // Both have to be reset before the game runs, as the observer only ever sets them.
    failedThisFrame_ = wroteThisFrame_ = false;
    const uint64_t writes = Storage::WriteCount();
    game_->Frame();
    ++frames_;
    // The log keeps every line for tests; a long run must not pile them up.
    if (Log::Lines().size() > 2000) Log::Clear();
    if (Storage::WriteCount() == writes) return true;
    saves_ += static_cast<long>(Storage::WriteCount() - writes);
    if (failedThisFrame_) ++failedSaves_;
    // Files come first; when they disagree the labels are not looked at, so one frame gives one
    // report.
    return CheckFiles() && CheckLabels();
  }

  bool Frames(int n) {
    for (int i = 0; i < n; ++i)
      if (!Frame()) return false;
    return true;
  }

  // Visits the active, living objects of the scenes that carry a text. The callback gets a
  // reference good for that visit only, since a later frame may destroy the label.
  template <typename F>
  void ForEachLabel(F f) {
    SceneManager::Get().ForEachScene([&](::Scene& scene) {
      for (const auto& o : scene.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (UI::Text* t = o->GetComponent<UI::Text>()) f(*t);
      }
    });
  }

  // A label that claims a save is wrong only if the claim is new: the same label with the same
  // text before the frame may speak of an earlier save that did succeed.
  bool CheckLabels() {
    if (!failedThisFrame_) return true;
    bool ok = true;
    ForEachLabel([&](UI::Text& t) {
      for (const char* saved : kSavedTexts) {
        if (t.text.find(saved) == std::string::npos) continue;
        bool shownBefore = false;
        // The noted pointers are compared and never followed, because the frame may have destroyed
        // the labels they belonged to.
        for (const auto& [label, text] : labelsBefore_)
          shownBefore |= label == &t && text == t.text;
        // Only the first such label is reported, though the loop goes on over the rest.
        if (!shownBefore && ok)
          ok = Fail("\"" + t.text + "\" is shown in the frame whose save failed");
      }
    });
    return ok;
  }

  // Both files whole, and the records in memory exactly what the files hold.
  template <typename Record>
  bool CheckRecord(const Record& memory, const char* name) {
    const std::string path = JsonSerialization::Path(memory.FileName());
    const std::string inMemory = memory.ToPrettyJson();
    Record reread;
    std::string why;
    // Reading the record's own JSON back shows a value in memory that the loader would refuse,
    // before it can be mistaken for a damaged file.
    if (!reread.OverwriteFromJson(inMemory, &why))
      return Fail(std::string(name) + " in memory breaks its own rules: " + why);
    if (!Storage::Exists(path)) {
      // Nothing reached the disk yet (a first start on a misbehaving folder): memory must
      // still hold the values the game ships with.
      Record fresh;
      if (inMemory != fresh.ToPrettyJson())
        return Fail(std::string(name) + " has no file, yet memory holds changes");
      return true;
    }
    const std::string text = FileText(memory.FileName());
    Record fromFile;
    if (!fromFile.OverwriteFromJson(text, &why))
      return Fail(std::string(name) + " on disk is not whole: " + why);
    // Decided at compile time, so the members that belong to the library record need not exist in
    // the other record type.
    if constexpr (std::is_same_v<Record, LibraryRecord>) {
      // The record with the moves since it laid over it, and every board the game has read.
      const auto changes = Storage::ReadAllText(Storage::Folder() + library_store::kChangesName);
      if (changes && !library_store::LayChanges(fromFile, *changes))
        return Fail("the changes file is not whole");
      // Compared only after the changes are laid over the file's record, because the record file
      // alone may lag behind memory by the moves noted since it was written.
      if (fromFile.ToPrettyJson() != inMemory)
        return Fail(std::string(name) + ": memory and files disagree");
      if (memory.statesInRecord) return true;
      for (const LibraryEntry& e : memory.entries) {
        for (PuzzleKind which : {PuzzleKind::FillIn, PuzzleKind::ColourClass}) {
          // A board that has not been read has nothing in memory to compare, and one with id 0 is
          // passed over as well.
          if (!e.Of(which).stateRead || e.stateId == 0) continue;
          const std::string path =
              Storage::Folder() + library_store::StateFileName(e.stateId, which);
          // Stays as constructed when the board has no file, so the comparison below then asks
          // that memory hold a fresh entry's state.
          LibraryEntry onDisk;
          if (const auto board = Storage::ReadAllText(path)) {
            if (!library_store::ReadStateText(*board, -2, onDisk, which))
              return Fail(path + " is not whole");
          }
          if (onDisk.Of(which).state != e.Of(which).state)
            return Fail(path + ": the board in memory is not the one on disk");
        }
      }
      return true;
    }
    // Here the file must match memory byte for byte, not merely hold the same values.
    if (text != inMemory) return Fail(std::string(name) + ": memory and file disagree");
    return true;
  }

  bool CheckFiles() {
    return CheckRecord(LibraryRecord::BuiltIn(), "the library record") &&
           CheckRecord(SettingsRecord::BuiltIn(), "the settings record");
  }

  // Picks one of seven faults with equal chance. The set starts out blank and replaces the current
  // one, so faults do not pile up.
  void InjectFault() {
    Storage::Faults f;
    switch (Roll(7)) {
      case 0:
        f.diskFull = true;
        break;
      case 1:
        f.readOnly = true;
        break;
      case 2:
        f.failAt = Storage::Step::Open;
        break;
      case 3:
        f.failAt = Storage::Step::Write;
        break;
      case 4:
        f.failAt = Storage::Step::Flush;
        break;
      case 5:
        f.failAt = Storage::Step::Close;
        break;
      default:
        f.failAt = Storage::Step::Rename;
        break;
    }
    Storage::faults = f;
    Did("the folder starts to misbehave");
  }

  // --- what a finger does ---

  bool Tap(Float2 screen) {
    input_->QueuePointer(screen, true, false);
    if (!Frame()) return false;
    input_->QueuePointer(screen, false, true);
    return Frame();
  }

  Float2 RandomPoint() {
    const Int2 s = null_->ScreenSize();
    return Float2(Uniform(0.0f, static_cast<float>(s.x)), Uniform(0.0f, static_cast<float>(s.y)));
  }

  // A point of the board (cells at world 0..15), through the scene's camera.
  Float2 BoardPoint() {
    // The range reaches one unit past the cells on either side, so some points miss the board.
    // Without a camera there is nothing to map them with, and any screen point is used.
    Camera* cam = Camera::main();
    const Float2 world(Uniform(-1.0f, 16.0f), Uniform(-1.0f, 16.0f));
    if (!cam) return RandomPoint();
    const Float3 s = cam->WorldToScreenPoint(Float3(world, 0.0f));
    return Float2(s.x, s.y);
  }

  // The pointers hold only until the next frame, which may destroy the objects; callers pick one
  // and press it at once.
  std::vector<GameObject*> Widgets() {
    std::vector<GameObject*> out;
    SceneManager::Get().ForEachScene([&](::Scene& scene) {
      for (const auto& o : scene.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        const std::optional<WidgetInfo> w = DescribeWidget(*o);
        if (w && w->interactable.value_or(false) && w->width > 0 && w->height > 0)
          out.push_back(o.get());
      }
    });
    return out;
  }

  // Aims at the middle three fifths of the widget: one at x 50 and 100 wide is hit between 70 and
  // 130. An object that cannot be described counts as pressed without a frame.
  bool Press(GameObject& o) {
    const std::optional<WidgetInfo> w = DescribeWidget(o);
    if (!w) return true;
    Did("press " + o.name);
    return Tap(
        Float2(w->x + w->width * Uniform(0.2f, 0.8f), w->y + w->height * Uniform(0.2f, 0.8f)));
  }

  // Falls back to any widget when the name is not found, so the action still does something on a
  // screen that looks different.
  bool PressNamed(const char* name) {
    GameObject* o = SceneManager::Get().Find(name);
    if (!o) return PressAny();
    return Press(*o);
  }

  bool PressAny() {
    const std::vector<GameObject*> widgets = Widgets();
    if (widgets.empty()) return Wait(0.1f);
    return Press(*widgets[Roll(static_cast<int>(widgets.size()))]);
  }

  bool Drag(bool onBoard) {
    const int points = 2 + Roll(10);
    Did(std::string("drag over ") + std::to_string(points) + " points" +
        (onBoard ? " of the board" : ""));
    input_->QueuePointer(onBoard ? BoardPoint() : RandomPoint(), true, false);
    if (!Frame()) return false;
    Float2 last{};
    // There are at least two points, so this runs at least once and last is a real point when the
    // finger is lifted there.
    for (int i = 1; i < points; ++i) {
      last = onBoard ? BoardPoint() : RandomPoint();
      input_->QueuePointer(last, false, false);
      if (!Frame()) return false;
    }
    input_->QueuePointer(last, false, true);
    return Frame();
  }

  bool Hold() {
    const Float2 p = Roll(2) ? BoardPoint() : RandomPoint();
    // 10 to 99 frames with the finger down, counting the press, and one more for the release.
    const int frames = 10 + Roll(90);
    Did("hold for " + std::to_string(frames) + " frames");
    input_->QueuePointer(p, true, false);
    if (!Frame()) return false;
    for (int i = 1; i < frames; ++i) {
      input_->QueuePointer(p, false, false);
      if (!Frame()) return false;
    }
    input_->QueuePointer(p, false, true);
    return Frame();
  }

  bool Key(KeyCode key, const char* what) {
    Did(what);
    input_->QueueKey(key);
    return Frame();
  }

  // Types whether or not a field has the focus; half the time Return follows in a frame of its
  // own.
  bool Type() {
    const char* text = kTexts[Roll(static_cast<int>(std::size(kTexts)))];
    Did("type \"" + std::string(text) + "\"");
    input_->QueueText(text);
    if (!Frame()) return false;
    if (Roll(2)) return Key(KeyCode::Return, "return");
    return true;
  }

  bool Wait(float seconds) {
    Did("wait " + std::to_string(seconds) + " s");
    // The added one makes even a wait of zero run a frame; half a second gives 31.
    return Frames(static_cast<int>(seconds * 60.0f) + 1);
  }

  // A key for the clipboard: a friend's, one of the player's own, one with a character changed,
  // one from a newer game, or no key at all.
  std::string SomeKey() {
    Grid2<int> map;
    for (int& c : map.cells)
      c = Roll(4) == 0 ? -1 : Roll(7) - 1;
    // Each cell is -1 with a chance of 5 in 14: a quarter outright, and a seventh of the remaining
    // three quarters. Otherwise it is 0 to 5.
    const KeySeeds seeds{Roll(256), Roll(256)};
    const std::string name = kTexts[Roll(static_cast<int>(std::size(kTexts)))];
    std::string key = KeyManager::Encode(Roll(12), name, map, Roll(256), seeds).key;
    const LibraryRecord& data = LibraryRecord::BuiltIn();
    // Cases 0 to 4 replace or alter the key; the other three rolls of eight leave it as encoded.
    // The checks for emptiness keep Roll from being called with 0.
    switch (Roll(8)) {
      case 0:
        if (!data.drawData.empty())
          key = data.drawData[Roll(static_cast<int>(data.drawData.size()))].key;
        break;
      case 1:
        if (!data.entries.empty()) key = data.entries[Roll(data.EntryCount())].key;
        break;
      case 2:
        if (!key.empty()) key[Roll(static_cast<int>(key.size()))] = static_cast<char>(Roll(256));
        break;
      case 3:
        key = kTexts[Roll(static_cast<int>(std::size(kTexts)))];
        break;
      case 4:
        key = "  " + key + "^extra\r\n";
        break;
      default:
        break;
    }
    return key;
  }

  bool SetClipboard() {
    const std::string key = SomeKey();
    Did("clipboard " + std::to_string(key.size()) + " bytes");
    Clipboard::SetText(key);
    return Frame();
  }

  bool LoadAnyScene() {
    const std::vector<std::string> names = SceneManager::Get().Names();
    const std::string& name = names[Roll(static_cast<int>(names.size()))];
    // The first scene is never loaded twice in a run.
    if (name == "Boot") return Wait(0.2f);
    Did("load " + name);
    SceneManager::Get().LoadScene(name);
    return Frames(2);
  }

  // What a player who means it does on each screen: paint and save, import, reset.
  bool Purposeful() {
    const std::string scene = Scene();
    if (scene == "Draw") {
      const int strokes = 1 + Roll(3);
      for (int i = 0; i < strokes; ++i)
        if (!Drag(true)) return false;
      if (Roll(3) == 0) {
        if (!PressNamed("NameField") || !Type()) return false;
      }
      return PressNamed("SaveButton");
    }
    if (scene == "Library") {
      if (Roll(3) == 0) {
        const std::vector<GameObject*> widgets = Widgets();
        for (GameObject* w : widgets)
          if (w->name.rfind("JigsawLine", 0) == 0 && Roll(3) == 0)
            return Press(*w) && PressNamed("ResetButton");
      }
      return SetClipboard() && PressNamed("ImportButton");
    }
    if (scene == "DrawBank") return Roll(2) ? PressNamed("NewPicture") : PressAny();
    if (scene == "Start") {
      const char* const buttons[] = {"DrawButton", "LibraryButton", "QualityButton"};
      return PressNamed(buttons[Roll(3)]);
    }
    if (scene == "Boot") return Roll(2) ? (PressNamed("NameInput") && Type()) : Wait(0.5f);
    return PressAny();
  }

  bool Act() {
    // The folder misbehaves about one action in ten, a few actions at a time.
    if (o_.faults) {
      // With a chance of 1 in 60 to start and 1 in 6 to stop, a fault begins after about 60
      // actions and lasts about 6.
      if (Storage::faults.any() && Roll(6) == 0) {
        Storage::faults = {};
        Did("the folder behaves again");
      } else if (!Storage::faults.any() && Roll(60) == 0) {
        InjectFault();
      }
    }
    // One roll is compared with rising limits, so the order of these lines matters. A roll of 60
    // is a drag in a normal run but a purposeful action in a busy one, where the first limit of 70
    // swallows the lines up to Hold.
    const int roll = Roll(100);
    if (roll < (o_.busy ? 70 : 25)) return Purposeful();
    if (roll < 55) return PressAny();
    if (roll < 63) return Drag(Roll(2) == 0);
    if (roll < 67) return Hold();
    if (roll < 71) return Tap(RandomPoint()) || true;
    if (roll < 76) return Key(KeyCode::Escape, "back key");
    if (roll < 77) return Key(KeyCode::Home, "home key");
    if (roll < 84) return Type();
    if (roll < 89) return SetClipboard();
    if (roll < 93) return LoadAnyScene();
    if (roll < 94) {
      const Int2 size = kSizes[Roll(static_cast<int>(std::size(kSizes)))];
      Did("screen becomes " + std::to_string(size.x) + "x" + std::to_string(size.y));
      // The size changes under the running game, which has to lay its screen out again without a
      // restart.
      null_->SetScreenSize(size);
      return Frame();
    }
    return Wait(o_.busy ? Uniform(0.0f, 0.2f) : Uniform(0.05f, 2.5f));
  }

  MonkeyOptions o_;
  // The same seed gives the same rolls only with the same standard library, as the distributions
  // drawn from it are not fixed by the standard.
  std::mt19937 rng_;
  Clock::time_point start_;
  // These three point at locals of Session and may be used only while it runs.
  Game* game_ = nullptr;
  InjectingBackend* input_ = nullptr;
  NullBackend* null_ = nullptr;
  // The records as JSON text when the last session stopped, the settings in the second.
  std::string keysAtStop_, qualityAtStop_;
  std::vector<std::pair<const UI::Text*, std::string>> labelsBefore_;
  bool failedThisFrame_ = false, wroteThisFrame_ = false;
  std::deque<std::string> recent_;
  int sessions_ = 0;
  long actions_ = 0, frames_ = 0, saves_ = 0, failedSaves_ = 0;
};

}  // namespace

// Returns 0 when every check held, 1 when one failed and 2 when a log could not be opened. Both
// logs are started before the run, so they cover its first write.
int RunMonkey(const MonkeyOptions& options) {
  Log::SetEcho(false);
  if (!options.journal.empty() && !SaveJournal::Open(options.journal, options.dataDir)) {
    std::fprintf(stderr, "monkey: cannot write the journal %s\n", options.journal.c_str());
    return 2;
  }
  if (!options.powerLog.empty() && !Storage::StartPowerLog(options.powerLog, options.dataDir)) {
    std::fprintf(stderr, "monkey: cannot keep the power log in %s\n", options.powerLog.c_str());
    return 2;
  }
  Monkey monkey(options);
  const int code = monkey.Run();
  Storage::StopPowerLog();
  SaveJournal::Close();
  return code;
}
