// tessera-pieces: the authoring path of the piece catalogue (content/pieces.json, which the
// build embeds).
//
//   tessera-pieces [--file PATH] list        one JSON line per shape, in catalogue order:
//                                            {"index": k, "points": [[x, y], ...]}
//   tessera-pieces [--file PATH] add SPRITE  reads a 5 x 5 grid of '#' (a cell) and '.' on
//                                            standard input, row 0 at the top, and adds it to
//                                            the catalogue under SPRITE, or replaces the cells
//                                            of the shape already drawn with SPRITE (it keeps
//                                            its index); prints the catalogue's log lines
//
// Without --file the tool works on the source tree's content/pieces.json. Shapes are only ever
// appended or replaced in place: stored boards name shapes by their index.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/PieceCatalogue.h"
#include "content/PieceEditor.h"
#include "engine/Log.h"

namespace {

int Usage() {
  std::cerr << "usage: tessera-pieces [--file PATH] list | add SPRITE < grid\n";
  return 2;
}

bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  std::ostringstream s;
  s << f.rdbuf();
  text = s.str();
  return true;
}

// Written beside the old file and renamed over it, so a failed write never leaves half a
// catalogue behind.
bool WriteFile(const std::string& path, const std::string& text) {
  const std::string temp = path + ".new";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    if (!(f << text) || !f.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

// Five rows of five '#' or '.'; blank lines and trailing spaces are ignored.
bool ReadGrid(std::istream& in, ShapeGrid& shape, std::string& why) {
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.pop_back();
    if (!line.empty()) rows.push_back(line);
  }
  if (rows.size() != 5) {
    why = "the grid needs 5 rows, found " + std::to_string(rows.size());
    return false;
  }
  bool any = false;
  for (int j = 0; j < 5; ++j) {
    if (rows[j].size() != 5) {
      why = "row " + std::to_string(j) + " needs 5 cells";
      return false;
    }
    for (int i = 0; i < 5; ++i) {
      const char c = rows[j][i];
      if (c != '#' && c != '.') {
        why = "row " + std::to_string(j) + " holds '" + std::string(1, c) + "'; use # or .";
        return false;
      }
      shape(i, j) = c == '#';
      any = any || c == '#';
    }
  }
  if (!any) {
    why = "the grid has no cell; every shape needs at least one";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Log::SetEcho(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string path = TESSERA_PIECES_FILE;
  if (args.size() >= 2 && args[0] == "--file") {
    path = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) return Usage();

  PieceCatalogue bag;
  std::string text, why;
  const bool haveFile = ReadFile(path, text);
  if (haveFile && !bag.FromFileText(text, &why)) {
    std::cerr << path << ": " << why << "\n";
    return 1;
  }

  if (args[0] == "list" && args.size() == 1) {
    if (!haveFile) bag = PieceCatalogue::BuiltIn();
    for (size_t k = 0; k < bag.shapes.size(); ++k) {
      std::string line = "{\"index\": " + std::to_string(k) + ", \"points\": [";
      const std::vector<Int2>& pts = bag.shapes[k].points;
      for (size_t i = 0; i < pts.size(); ++i)
        line +=
            (i ? ", [" : "[") + std::to_string(pts[i].x) + ", " + std::to_string(pts[i].y) + "]";
      std::cout << line << "]}\n";
    }
    return 0;
  }

  if (args[0] == "add" && args.size() == 2) {
    if (!haveFile) {
      std::cerr << "cannot read " << path << "\n";
      return 1;
    }
    PieceEditor save;
    save.bag = &bag;
    save.sprite = args[1];
    if (!ReadGrid(std::cin, save.shape, why)) {
      std::cerr << why << "\n";
      return 1;
    }
    Log::Clear();
    save.Save();
    // What is written must read back as a catalogue, or the game would not start with it.
    PieceCatalogue check;
    if (!check.FromFileText(bag.ToFileText(), &why)) {
      std::cerr << "refused: " << why << "\n";
      return 1;
    }
    if (!WriteFile(path, bag.ToFileText())) {
      std::cerr << "could not write " << path << "; it is unchanged\n";
      return 1;
    }
    for (const Log::Line& l : Log::Lines())
      std::cout << l.text << "\n";
    return 0;
  }
  return Usage();
}
