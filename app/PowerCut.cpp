#include "app/PowerCut.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

namespace PowerCut {

namespace {

namespace fs = std::filesystem;

struct Step {
  std::string what, a, b;
};

// A file's text as the disk holds it: what was flushed, and what was written after.
struct Contents {
  std::string flushed;
  std::optional<std::string> unflushed;  // written but never flushed
};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string NameOf(const std::string& path) {
  return fs::path(path).filename().string();
}

}  // namespace

bool Cut(const std::string& dataFolder, const std::string& logFolder, uint32_t seed,
         std::string* report) {
  std::mt19937 rng(seed);
  const auto roll = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
  std::error_code ec;
  const fs::path data = fs::weakly_canonical(dataFolder, ec);
  std::ifstream log(logFolder + "/log");
  if (!log) return false;

  // Only steps in the data folder count (pictures exported elsewhere go through the same
  // writes).
  std::vector<Step> steps;
  for (std::string line; std::getline(log, line);) {
    Step s;
    std::istringstream in(line);
    std::getline(in, s.what, '\t');
    std::getline(in, s.a, '\t');
    std::getline(in, s.b, '\t');
    if (s.what.empty()) continue;  // a line cut by the kill
    if (s.what == "dirsync") {
      if (fs::weakly_canonical(s.a, ec) != data) continue;
    } else if (fs::weakly_canonical(fs::path(s.a).parent_path(), ec) != data) {
      continue;
    }
    steps.push_back(std::move(s));
  }

  // Files, one per made file (a rename moves the file, not a copy), and the folder's names.
  std::vector<Contents> files;
  std::map<std::string, size_t> folder;  // as on the disk after the last folder flush
  for (const fs::directory_entry& e : fs::directory_iterator(logFolder + "/image", ec)) {
    files.push_back({ReadWhole(e.path().string()), std::nullopt});
    folder[e.path().filename().string()] = files.size() - 1;
  }
  // Names the system had changed since the last flush of the folder, in order.
  std::vector<Step> pendingNames;
  std::map<std::string, size_t> live = folder;  // the names as the system showed them
  const auto applyName = [](std::map<std::string, size_t>& names, const Step& s, size_t made) {
    if (s.what == "create") {
      names[NameOf(s.a)] = made;
    } else if (s.what == "rename") {
      const auto it = names.find(NameOf(s.a));
      if (it == names.end()) return;  // dropped before: nothing to move
      const size_t f = it->second;
      names.erase(it);
      names[NameOf(s.b)] = f;
    } else if (s.what == "unlink") {
      names.erase(NameOf(s.a));
    }
  };
  std::vector<size_t> pendingMade;
  for (const Step& s : steps) {
    if (s.what == "create") {
      files.push_back({"", std::string()});
      live[NameOf(s.a)] = files.size() - 1;
      pendingNames.push_back(s);
      pendingMade.push_back(files.size() - 1);
    } else if (s.what == "data") {
      const auto it = live.find(NameOf(s.a));
      if (it != live.end()) files[it->second].unflushed = ReadWhole(logFolder + "/" + s.b);
    } else if (s.what == "sync") {
      const auto it = live.find(NameOf(s.a));
      if (it != live.end() && files[it->second].unflushed) {
        files[it->second].flushed = *files[it->second].unflushed;
        files[it->second].unflushed.reset();
      }
    } else if (s.what == "rename" || s.what == "unlink") {
      applyName(live, s, 0);
      pendingNames.push_back(s);
      pendingMade.push_back(0);
    } else if (s.what == "dirsync") {
      for (size_t i = 0; i < pendingNames.size(); ++i)
        applyName(folder, pendingNames[i], pendingMade[i]);
      pendingNames.clear();
      pendingMade.clear();
    }
  }

  // The cut: each name change not yet flushed lands or not, in a random order...
  int dropped = 0, torn = 0, kept = 0;
  std::vector<size_t> order(pendingNames.size());
  for (size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  for (const size_t i : order) {
    if (roll(2) == 0) {
      ++dropped;
      continue;
    }
    applyName(folder, pendingNames[i], pendingMade[i]);
  }
  // ...and each file's text that was not flushed is dropped, torn or kept.
  std::map<std::string, std::string> outcome;
  for (const auto& [name, f] : folder) {
    const Contents& c = files[f];
    std::string text = c.flushed;
    if (c.unflushed) {
      const std::string& late = *c.unflushed;
      const size_t cut =
          late.empty() ? 0 : static_cast<size_t>(roll(static_cast<int>(late.size())));
      switch (roll(4)) {
        case 0:
          ++dropped;
          break;
        case 1:
          text = late.substr(0, cut);
          ++torn;
          break;
        // A later block reached the disk before an earlier one: the start reads as zeros.
        case 2:
          text = std::string(cut, '\0') + late.substr(cut);
          ++torn;
          break;
        default:
          text = late;
          ++kept;
          break;
      }
    }
    outcome[name] = std::move(text);
  }

  for (const fs::directory_entry& e : fs::directory_iterator(dataFolder, ec)) {
    std::error_code type;
    if (e.is_regular_file(type)) fs::remove(e.path(), type);
  }
  for (const auto& [name, text] : outcome) {
    std::ofstream out(dataFolder + "/" + name, std::ios::binary | std::ios::trunc);
    out << text;
  }
  if (report)
    *report = std::to_string(pendingNames.size()) + " name changes unflushed; " +
              std::to_string(dropped) + " changes dropped, " + std::to_string(torn) +
              " texts torn, " + std::to_string(kept) + " unflushed texts kept";
  return true;
}

}  // namespace PowerCut
