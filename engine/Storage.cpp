#include "engine/Storage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

int Storage::failWriteAtStep = 0;

namespace {
std::string& FolderStore() {
  static std::string folder;
  return folder;
}
}  // namespace

void Storage::SetFolder(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  std::error_code ec;
  fs::create_directories(folder, ec);
  FolderStore() = std::move(folder);
}

const std::string& Storage::Folder() {
  return FolderStore();
}

bool Storage::Exists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool Storage::Create(const std::string& path) {
  if (Exists(path)) return true;
  std::ofstream f(path, std::ios::binary);
  return static_cast<bool>(f);
}

std::optional<std::string> Storage::ReadAllText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (f.bad()) return std::nullopt;
  return text;
}

bool Storage::WriteAllText(const std::string& path, std::string_view text) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    if (failWriteAtStep == 1) return false;
    const size_t half = text.size() / 2;
    f.write(text.data(), static_cast<std::streamsize>(half));
    if (failWriteAtStep == 2) return false;
    f.write(text.data() + half, static_cast<std::streamsize>(text.size() - half));
    f.flush();
    if (!f) {
      std::error_code ec;
      fs::remove(tmp, ec);
      return false;
    }
  }
  if (failWriteAtStep == 3) return false;
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

bool Storage::CreateFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

bool Storage::Move(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  return !ec;
}
