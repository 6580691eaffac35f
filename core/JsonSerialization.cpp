#include "core/JsonSerialization.h"

#include <ctime>
#include <set>

#include "core/ShowTip.h"
#include "engine/EngineContext.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/ui/Utf8.h"

namespace {

std::vector<std::string>& KeptAsideStore() {
  return Game::World().saveFiles.keptAside;
}

// Files that were there at start but could not be read: nothing is written over them.
std::set<std::string>& UnreadablePaths() {
  return Game::World().saveFiles.unreadable;
}
std::vector<std::string>& UnreadableStore() {
  return Game::World().saveFiles.unreadableNotTold;
}

void Refuse(const std::string& path, const char* reason, const std::string& why) {
  Log::Error("Did not write " + path + " (" + why + ")");
  SaveFileMemory& m = Game::World().saveFiles;
  m.refusal = reason;
  m.refusalFrame = Time::frameCount;
  if (ShowTip::Instance) ShowTip::Instance->Show(reason);
}

bool OnlyWhitespace(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::string JsonSerialization::AsideName(const std::string& path) {
  const std::string stem =
      path + ".bad-" + std::to_string(static_cast<long long>(std::time(nullptr)));
  std::string aside = stem;
  for (int n = 1; Storage::Occupied(aside); ++n)
    aside = stem + "-" + std::to_string(n);
  return aside;
}

std::string JsonSerialization::FileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JsonSerialization::Path(const std::string& name) {
  std::string folder = Storage::Folder();
  if (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/" + name + "0.json";
}

bool JsonSerialization::MayWrite(const std::string& path) {
  if (UnreadablePaths().count(path)) {
    Refuse(path, kUnreadableText, "it could not be read and may hold the player's data");
    return false;
  }
  if (Storage::OpenElsewhere()) {
    Refuse(path, kOpenElsewhereText, "another copy of the game holds the folder");
    return false;
  }
  return true;
}

void JsonSerialization::NoteKeptAside(const std::string& asideName, const std::string& readBack) {
  KeptAsideStore().push_back(asideName);
  if (!readBack.empty()) Game::World().saveFiles.partlyRead[asideName] = readBack;
}

void JsonSerialization::MarkUnreadable(const std::string& path) {
  if (UnreadablePaths().insert(path).second) UnreadableStore().push_back(FileNameOf(path));
}

bool JsonSerialization::Serialize(ISerializableData& data) {
  const std::string path = Path(data.FileName());
  if (!MayWrite(path)) return false;
  data.BeforeWrite();
  const bool hadFile = Storage::Exists(path);
  if (Storage::WriteAllText(path, data.ToPrettyJson())) return true;
  Log::Error("Could not write " + path + " (" + Storage::LastError() + ")" +
             (hadFile ? "; the previous file is kept" : "; there was no file before"));
  return false;
}

void JsonSerialization::Deserialize(ISerializableData& data) {
  const std::string path = Path(data.FileName());
  if (Storage::Exists(path)) {
    std::optional<std::string> text = Storage::ReadAllText(path);
    if (!text) {
      // Not the same as damaged: what is in it is unknown, and may be all the player has.
      Log::Error(path + " cannot be read (" + Storage::LastError() +
                 "); it is left as it is and nothing is saved over it");
      data.ResetToBuiltIn();
      if (UnreadablePaths().insert(path).second) UnreadableStore().push_back(FileNameOf(path));
      return;
    }
    UnreadablePaths().erase(path);
    std::string why;
    if (text && OnlyWhitespace(*text)) {
      // Nothing of the player's is in it: a write that never finished, from before writes went
      // through a temporary file. It is replaced like a missing file, with nothing to keep.
      Log::Info(path + " was empty; it is written afresh");
      data.ResetToBuiltIn();
      data.StartAfresh();
      if (!Serialize(data)) Log::Error(path + " stays empty");
      return;
    }
    if (text && !UI::Utf8::IsValid(*text)) {
      // Bytes that are not text (an editor that saved in another encoding, a damaged sector)
      // read as U+FFFD, so the rest of the record is not lost over them; the next save writes
      // the same string back.
      Log::Error(path + " holds bytes that are not UTF-8; they read as U+FFFD");
      text = UI::Utf8::MakeValid(*text);
    }
    if (text && data.OverwriteFromJson(*text, &why)) return;
    // Never write over a file the player may still want back: set it aside first. What is sound
    // in it is read back, so one wrong value does not lose everything else.
    const std::string aside = AsideName(path);
    std::string readBack;
    const bool partly = text && data.ReadWhatIsSound(*text, &readBack);
    if (!partly) data.ResetToBuiltIn();
    data.StartAfresh();
    if (!Storage::Move(path, aside)) {
      if (partly) data.ResetToBuiltIn();
      Log::Error(path + " was damaged (" + why + ") and could not be moved aside (" +
                 Storage::LastError() + "); it is left as it is");
      return;
    }
    if (partly) {
      Log::Error(path + " was damaged (" + why + "); it was moved to " + aside +
                 " and what was sound in it was read back: " + readBack);
      Game::World().saveFiles.partlyRead[FileNameOf(aside)] = readBack;
    } else {
      Log::Error(path + " was damaged (" + why + "); it was moved to " + aside +
                 " and the game starts afresh");
    }
    KeptAsideStore().push_back(FileNameOf(aside));
    // When this fails too, the log says so and the game runs on the built-in values; the kept
    // copy is all there is of the old file, and the next start finds no file at all.
    (void)Serialize(data);
    return;
  }
  if (Storage::Occupied(path)) {
    // Something that is not a file stands where the save belongs (a folder, say). It is not the
    // player's data, so it stays; the record keeps what it holds and every save says it failed.
    Log::Error(path + " is not a file; nothing can be read from it or saved there");
    return;
  }
  data.StartAfresh();
  if (Serialize(data))
    Log::Info("Unable to find the specified file.at" + path + "\n已按当前数据存档");
  else
    Log::Error("Unable to find the specified file.at" + path + "\n未能存档");
}

std::string JsonSerialization::ReadBackFrom(const std::string& asideName) {
  const auto& partly = Game::World().saveFiles.partlyRead;
  const auto it = partly.find(asideName);
  return it == partly.end() ? std::string() : it->second;
}

std::vector<std::string> JsonSerialization::TakeUnreadable() {
  std::vector<std::string> names;
  names.swap(UnreadableStore());
  return names;
}

std::string JsonSerialization::RefusalOfThisFrame() {
  const SaveFileMemory& m = Game::World().saveFiles;
  return m.refusalFrame == Time::frameCount ? m.refusal : std::string();
}

std::vector<std::string> JsonSerialization::TakeKeptAside() {
  std::vector<std::string> names;
  names.swap(KeptAsideStore());
  return names;
}
