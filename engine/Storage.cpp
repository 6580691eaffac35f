#include "engine/Storage.h"

#include "engine/EngineContext.h"
#include "engine/Game.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

Storage::Faults& Storage::faults = Game::World().storageFaults;
std::function<void(const Storage::WriteEvent&)> Storage::observer;
bool (*Storage::afterChange)(const std::string& path) = nullptr;

namespace {

constexpr const char* kTemporarySuffix = ".tmp";

std::string& FolderStore() {
  static std::string folder;
  return folder;
}
std::string& LastErrorStore() {
  static std::string error;
  return error;
}
uint64_t writeCount = 0;
uint64_t temporaryCount = 0;

// The lock on the folder: the open lock file, and whether another copy holds it instead. It
// belongs to the process, not to the world: a restart of the world in the same process keeps
// holding the folder it already holds.
int lockFd = -1;
pid_t lockPid = 0;  // a copy made by fork holds no lock of its own
std::string lockedFolder;
bool openElsewhere = false;

// The power log (see StartPowerLog): its folder and its open list of steps.
std::string powerFolder;
int powerFd = -1;
uint64_t powerBlobs = 0;

void PowerNote(const char* step, const std::string& a = "", const std::string& b = "") {
  if (powerFd < 0) return;
  const std::string line = std::string(step) + "\t" + a + "\t" + b + "\n";
  // One write per line, straight to the file: a kill keeps every line up to the moment.
  ssize_t ignored = ::write(powerFd, line.data(), line.size());
  (void)ignored;
}

// The text a write is about to put in a file, kept in the power log under a name of its own.
std::string PowerBlob(std::string_view text) {
  const std::string name = "blob-" + std::to_string(++powerBlobs);
  const int fd =
      ::open((powerFolder + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ssize_t ignored = ::write(fd, text.data(), text.size());
    (void)ignored;
    ::close(fd);
  }
  return name;
}

bool Failed(const std::string& what, int error) {
  LastErrorStore() = what + ": " + std::strerror(error);
  return false;
}

// The folder part of a path, for flushing the rename.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The injected error of a step, or 0 when the step should run for real.
int Injected(Storage::Step step) {
  const Storage::Faults& f = Storage::faults;
  // A second copy of the game writes nothing; the error reads "Resource temporarily
  // unavailable", what the lock said.
  if (openElsewhere && (step == Storage::Step::Open || step == Storage::Step::Rename))
    return EWOULDBLOCK;
  if (f.readOnly && (step == Storage::Step::Open || step == Storage::Step::Rename)) return EROFS;
  if (f.diskFull && step == Storage::Step::Write) return ENOSPC;
  if (f.failAt == step) return EIO;
  return 0;
}

bool WriteAll(int fd, std::string_view text) {
  // Half of the text goes first so that a failure at the write step leaves a partial temporary
  // file behind, as a full disk does.
  const size_t half = text.size() / 2;
  size_t done = 0;
  while (done < text.size()) {
    if (done >= half) {
      if (const int e = Injected(Storage::Step::Write)) return Failed("write", e);
    }
    const size_t chunk = done < half ? half - done : text.size() - done;
    const ssize_t n = ::write(fd, text.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failed("write", errno);
    }
    done += static_cast<size_t>(n);
  }
  if (text.empty()) {
    if (const int e = Injected(Storage::Step::Write)) return Failed("write", e);
  }
  return true;
}

// Flushes the folder so that the rename itself is on the disk. Some file systems cannot flush a
// folder at all; on those the rename is as safe as it gets and the write still counts.
bool FlushFolder(const std::string& folder) {
  if (const int e = Injected(Storage::Step::FolderFlush)) return Failed("flush " + folder, e);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const int r = ::fsync(fd);
  const int e = errno;
  ::close(fd);
  if (r == 0) PowerNote("dirsync", folder);
  if (r != 0 && e != EINVAL && e != ENOTSUP && e != EROFS && e != EBADF)
    return Failed("flush " + folder, e);
  return true;
}

void RemoveStaleTemporaryFiles(const std::string& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return;
  for (const fs::directory_entry& e : it) {
    const std::string name = e.path().filename().string();
    if (!Storage::IsTemporaryName(name)) continue;
    std::error_code type;
    if (!e.is_regular_file(type) || Storage::faults.readOnly) continue;
    if (fs::remove(e.path(), type)) PowerNote("unlink", e.path().string());
  }
}

// Takes the lock on the folder for the rest of the process, or finds that another copy holds
// it. A folder where no lock file can be made at all (a read-only folder) cannot be written by
// anyone, so there is nothing to guard and the game runs on and finds out at its first save.
void LockFolder(const std::string& folder) {
  if (folder == lockedFolder && lockPid == ::getpid()) return;
  if (lockFd >= 0) ::close(lockFd);
  lockFd = -1;
  lockPid = ::getpid();
  lockedFolder.clear();
  openElsewhere = false;
  if (folder.empty()) return;
  const int fd = ::open((folder + Storage::kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Another copy holds it (or the system cannot lock here: then it is taken as held too,
    // since a save that might be lost is worse than one refused with its reason).
    ::close(fd);
    openElsewhere = true;
    lockedFolder = folder;
    return;
  }
  lockFd = fd;
  lockedFolder = folder;
}

}  // namespace

void Storage::SetFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  std::error_code ec;
  fs::create_directories(folder, ec);
  LockFolder(folder);
  // Temporary files belong to whoever holds the lock: a second copy leaves them alone, since
  // one may be the first copy's write under way.
  if (!folder.empty() && !openElsewhere) RemoveStaleTemporaryFiles(folder);
  FolderStore() = std::move(folder);
}

bool Storage::OpenElsewhere() {
  return openElsewhere;
}

void Storage::SetOpenElsewhere(bool elsewhere) {
  openElsewhere = elsewhere;
}

bool Storage::IsTemporaryName(std::string_view name) {
  const size_t n = std::strlen(kTemporarySuffix);
  return name.size() > n && name.compare(name.size() - n, n, kTemporarySuffix) == 0;
}

bool Storage::StartPowerLog(const std::string& logFolder, const std::string& dataFolder) {
  StopPowerLog();
  std::error_code ec;
  fs::remove_all(logFolder, ec);
  powerFolder = logFolder;
  if (!powerFolder.empty() && powerFolder.back() != '/') powerFolder.push_back('/');
  if (!fs::create_directories(powerFolder + "image", ec)) return false;
  // What the data folder holds now counts as on the disk: it is where a power cut goes back to.
  for (const fs::directory_entry& e : fs::directory_iterator(dataFolder, ec)) {
    std::error_code type;
    if (e.is_regular_file(type))
      fs::copy_file(e.path(), powerFolder + "image/" + e.path().filename().string(), type);
  }
  powerFd = ::open((powerFolder + "log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  return powerFd >= 0;
}

void Storage::StopPowerLog() {
  if (powerFd >= 0) ::close(powerFd);
  powerFd = -1;
  powerBlobs = 0;
}

const std::string& Storage::Folder() {
  return FolderStore();
}

const std::string& Storage::LastError() {
  return LastErrorStore();
}

uint64_t Storage::WriteCount() {
  return writeCount;
}

std::string Storage::TemporaryPath(const std::string& path) {
  return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++temporaryCount) +
         kTemporarySuffix;
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Storage::Occupied(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
  if (!faults.unreadable.empty() && Exists(path) && path.size() >= faults.unreadable.size() &&
      path.compare(path.size() - faults.unreadable.size(), std::string::npos, faults.unreadable) ==
          0 &&
      (path.size() == faults.unreadable.size() ||
       path[path.size() - faults.unreadable.size() - 1] == '/')) {
    Failed("open " + path, EACCES);
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Failed("open " + path, errno);
    return std::nullopt;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    Failed("read " + path, S_ISDIR(st.st_mode) ? EISDIR : errno);
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[1 << 14];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Failed("read " + path, errno);
      ::close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

bool Storage::WriteAllText(const std::string& path, std::string_view text) {
  ++writeCount;
  if (observer) observer(WriteEvent{path, text, false, false});
  const bool ok = Write(path, text);
  if (observer) observer(WriteEvent{path, text, true, ok});
  return ok;
}

bool Storage::Write(const std::string& path, std::string_view text) {
  const std::string tmp = TemporaryPath(path);
  if (const int e = Injected(Step::Open)) return Failed("create " + tmp, e);
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Failed("create " + tmp, errno);
  PowerNote("create", tmp);
  if (powerFd >= 0) PowerNote("data", tmp, PowerBlob(text));

  // From here on a failure removes the temporary file again: it holds nothing anyone wants.
  const auto abandon = [&](const std::string& what, int error) {
    ::close(fd);
    if (::unlink(tmp.c_str()) == 0) PowerNote("unlink", tmp);
    return Failed(what, error);
  };
  if (!WriteAll(fd, text)) {
    ::close(fd);
    if (::unlink(tmp.c_str()) == 0) PowerNote("unlink", tmp);
    return false;
  }
  if (const int e = Injected(Step::Flush)) return abandon("flush " + tmp, e);
  if (::fsync(fd) != 0) return abandon("flush " + tmp, errno);
  PowerNote("sync", tmp);
  if (const int e = Injected(Step::Close)) return abandon("close " + tmp, e);
  if (::close(fd) != 0) {
    const int e = errno;
    if (::unlink(tmp.c_str()) == 0) PowerNote("unlink", tmp);
    return Failed("close " + tmp, e);
  }
  int renameError = Injected(Step::Rename);
  if (!renameError && ::rename(tmp.c_str(), path.c_str()) != 0) renameError = errno;
  if (renameError) {
    if (::unlink(tmp.c_str()) == 0) PowerNote("unlink", tmp);
    return Failed("rename " + tmp + " to " + path, renameError);
  }
  PowerNote("rename", tmp, path);
  const bool flushed = FlushFolder(FolderOf(path));
  if (afterChange && !afterChange(path))
    return Failed("carry " + path + " to lasting storage", ENOSPC);
  return flushed;
}

bool Storage::CreateFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool Storage::Move(const std::string& from, const std::string& to) {
  if (openElsewhere) return Failed("rename " + from, EWOULDBLOCK);
  if (faults.readOnly) return Failed("rename " + from, EROFS);
  if (::rename(from.c_str(), to.c_str()) != 0) return Failed("rename " + from, errno);
  PowerNote("rename", from, to);
  // The move is made to last like a write's rename.
  (void)FlushFolder(FolderOf(to));
  if (afterChange && !(afterChange(to) && afterChange(from)))
    return Failed("carry " + from + " to lasting storage", ENOSPC);
  return true;
}

bool Storage::Remove(const std::string& path) {
  if (observer) observer(WriteEvent{path, {}, false, false, true});
  const auto done = [&](bool ok) {
    if (observer) observer(WriteEvent{path, {}, true, ok, true});
    return ok;
  };
  if (openElsewhere) return done(Failed("remove " + path, EWOULDBLOCK));
  if (faults.readOnly) return done(Failed("remove " + path, EROFS));
  if (::unlink(path.c_str()) != 0) {
    if (errno == ENOENT) return done(true);
    return done(Failed("remove " + path, errno));
  }
  PowerNote("unlink", path);
  const bool flushed = FlushFolder(FolderOf(path));
  if (afterChange && !afterChange(path))
    return done(Failed("carry " + path + " to lasting storage", ENOSPC));
  return done(flushed);
}

std::vector<std::string> Storage::FileNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(Folder(), ec)) {
    std::error_code type;
    const std::string name = e.path().filename().string();
    if (e.is_regular_file(type) && !IsTemporaryName(name)) names.push_back(name);
  }
  return names;
}
