#include "engine/Storage.h"

#include "engine/EngineContext.h"
#include "engine/Game.h"

#include <fcntl.h>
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
    if (name.size() <= std::strlen(kTemporarySuffix) ||
        name.compare(name.size() - std::strlen(kTemporarySuffix), std::string::npos,
                     kTemporarySuffix) != 0)
      continue;
    std::error_code type;
    if (!e.is_regular_file(type) || Storage::faults.readOnly) continue;
    fs::remove(e.path(), type);
  }
}

}  // namespace

void Storage::SetFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!folder.empty()) RemoveStaleTemporaryFiles(folder);
  FolderStore() = std::move(folder);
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
  return path + kTemporarySuffix;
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
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Failed("create " + tmp, errno);

  // From here on a failure removes the temporary file again: it holds nothing anyone wants.
  const auto abandon = [&](const std::string& what, int error) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return Failed(what, error);
  };
  if (!WriteAll(fd, text)) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (const int e = Injected(Step::Flush)) return abandon("flush " + tmp, e);
  if (::fsync(fd) != 0) return abandon("flush " + tmp, errno);
  if (const int e = Injected(Step::Close)) return abandon("close " + tmp, e);
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(tmp.c_str());
    return Failed("close " + tmp, e);
  }
  int renameError = Injected(Step::Rename);
  if (!renameError && ::rename(tmp.c_str(), path.c_str()) != 0) renameError = errno;
  if (renameError) {
    ::unlink(tmp.c_str());
    return Failed("rename " + tmp + " to " + path, renameError);
  }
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
  if (faults.readOnly) return Failed("rename " + from, EROFS);
  if (::rename(from.c_str(), to.c_str()) != 0) return Failed("rename " + from, errno);
  if (afterChange && !(afterChange(to) && afterChange(from)))
    return Failed("carry " + from + " to lasting storage", ENOSPC);
  return true;
}
