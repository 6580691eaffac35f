// Exporting picture cards.
#include "draw/CardExport.h"

#include "core/DataManager.h"
#include "engine/Downloads.h"
#include "engine/Log.h"
#include "engine/PngEncoder.h"
#include "engine/Storage.h"
#include "keys/KeyManager.h"
#include "keys/LinkBase.h"
#include "keys/PictureCard.h"

namespace picture {

std::string SavedKeyOf(const DataManager* dm, const Grid2<int>& map, int palette,
                       const std::string& name) {
  if (!dm || !dm->data) return {};
  const auto& drawings = dm->data->drawData;
  // A new drawing can have an index outside the list, such as -1, and it gets the empty answer
  // here, before the index is used.
  if (dm->dataIndex < 0 || dm->dataIndex >= static_cast<int>(drawings.size())) return {};
  const std::string& key = drawings[static_cast<size_t>(dm->dataIndex)].key;
  // The stored key is decoded and compared field by field with the editor's state, so one
  // repainted cell, another palette or a changed name gives an empty result. The map is tested
  // before it is dereferenced.
  const DecodedKey saved = KeyManager::Decode(key);
  const bool same = saved.status == KeyManager::noError && saved.map && *saved.map == map &&
                    saved.colorIndex == palette && saved.name == name;
  return same ? key : std::string();
}

// Each step that fails returns early with its own message; ok becomes true only after the file is
// written.
PictureExportResult ExportCard(const std::string& key, const ColorsData& palettes) {
  PictureExportResult r;
  if (key.empty()) {
    r.message = kSaveBeforeCard;
    return r;
  }
  const card::Card c = card::Make(key, LinkBase::Get(), palettes);
  if (c.status != KeyManager::noError) {
    r.message = "卡片没做成：" + c.status;
    return r;
  }
  PngEncoder* encoder = PngEncoder::Installed();
  std::string png;
  if (!encoder || !encoder->Encode(c.image, png)) {
    r.message = "卡片导出失败：无法生成 PNG";
    Log::Error("Card export: no PNG encoder, or it refused the image");
    return r;
  }
  const std::string folder = Storage::Folder() + kExportFolder + "/";
  // The path is filled in before the write, so after a failed write it still names the file; go by
  // ok, not by the path.
  r.path = folder + ExportFileName(c.name + " 卡片", png);
  if (!Storage::CreateFolder(folder) || !Storage::WriteAllText(r.path, png)) {
    r.message = "卡片导出失败：写不进 " + r.path;
    Log::Error("Card export: could not write " + r.path);
    return r;
  }
  r.ok = true;
  // The path was built as folder plus file name, so cutting folder.size() characters leaves the
  // bare file name.
  if (Downloads::Offer(r.path))
    r.message = "卡片已下载\n" + r.path.substr(folder.size());
  else
    r.message = "卡片已导出到\n" + r.path;
  Log::Info("Card exported to " + r.path + " (QR version " + std::to_string(c.qrVersion) + ")");
  return r;
}

}  // namespace picture
