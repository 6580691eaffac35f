// Writing a picture card (keys/PictureCard.h) as a PNG file beside the exported pictures, for
// the export sheet's third choice. The card is made from the drawing's saved key, so it shows
// exactly what a friend receives, and its QR code carries the key's link when the game knows
// the address links start with.
#pragma once

#include <string>

#include "core/Records.h"
#include "draw/PictureExport.h"
#include "engine/Math.h"

class DataManager;

namespace picture {

// Asked of a picture that has no saved key yet (a new drawing, or one changed since its save):
// a card carries a key, and only a saved drawing has one the player's own library knows.
inline constexpr const char* kSaveBeforeCard = "先保存这幅画，才能做成卡片";

// The editor's picture as its drawing's saved key, when the board, the palette and the name are
// exactly what the drawing being edited (`data`'s dataIndex) was saved with; empty
// otherwise.
std::string SavedKeyOf(const DataManager* data, const Grid2<int>& map, int palette,
                       const std::string& name);

// Makes the card of `key` with the base address of links (LinkBase) and writes it into the
// exports folder as "<name> 卡片-<tag>.png". The answer says what reached the disk.
PictureExportResult ExportCard(const std::string& key, const ColorsData& palettes);

}  // namespace picture
