// Writing a picture out as a PNG file in the "exports" folder beside the save files, for the
// editor's export button and the bank lines' export buttons. Every step's result is checked, and
// the answer says what reached the disk.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

struct PictureExportResult {
  bool ok = false;
  std::string path;     // the file written, or the one that could not be written
  std::string message;  // what the toast tells the player
};

namespace picture {

// The folder, inside the save folder.
inline constexpr const char* kExportFolder = "exports";
// The folder as the player is told of it: where it is, in words rather than a path.
inline constexpr const char* kExportFolderInWords = "游戏存档旁的“exports”文件夹";
inline constexpr const char* kNothingToExport = "画板上还没有格子，没有可导出的图";

// The file's name: the picture's name made safe for any file system (no separators, no marks
// the file systems reserve, no control characters, no leading dot, at most 24 characters; an
// empty name becomes "画"), a dash and six hexadecimal digits taken from the file's bytes, so
// exporting the same picture again rewrites its file while two pictures with one name keep one
// file each.
std::string ExportFileName(const std::string& name, const std::string& png);

// Whether the picture has a painted cell at all: an empty board makes no file.
bool HasPaintedCell(const Grid2<int>& map);

// Draws the picture at 32 pixels a cell, encodes it and writes it. A picture with no painted
// cell is not written.
PictureExportResult Export(const Grid2<int>& map, const std::vector<Rgba>& colors,
                           const std::string& name, bool grid);

}  // namespace picture
