// Asking how to export a picture, and exporting it.
#include "draw/ExportSheet.h"

#include "draw/CardExport.h"

#include "content/Content.h"
#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/Downloads.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/Theme.h"
#include "scenes/UiKit.h"

void ExportSheet::Awake() {
  if (sheet) sheet->SetActive(false);
}

void ExportSheet::Update() {
  if (!isOpen() || !Input::GetKeyDown(KeyCode::Escape)) return;
  Close();
  // Taken: the back button, later in this frame, finds no back key.
  Input::State().keyDown[static_cast<int>(KeyCode::Escape)] = false;
}

void ExportSheet::Open(const Grid2<int>& map, const std::vector<Rgba>& colors,
                       const std::string& name, const std::string& key) {
  if (!picture::HasPaintedCell(map)) {
    // Asked before anything is written: an empty board would only make a blank file.
    last_ = PictureExportResult{false, {}, picture::kNothingToExport};
    Tell(last_.message);
    return;
  }
  map_ = map;
  colors_ = colors;
  name_ = name;
  if (openFolder) openFolder->SetActive(Downloads::OpensFolders());
  key_ = key;
  if (sheet) sheet->SetActive(true);
}

void ExportSheet::Choose(bool grid) {
  if (!isOpen()) return;
  Close();
  last_ = picture::Export(map_, colors_, name_, grid);
  Tell(last_.message);
}

void ExportSheet::OpenFolder() {
  const std::string folder = Storage::Folder() + picture::kExportFolder + "/";
  // Made if nothing was exported yet, so the player sees where the pictures will go.
  if (!Storage::CreateFolder(folder) || !Downloads::OpenFolder(folder))
    Tell(std::string("没能打开") + picture::kExportFolderInWords);
}

void ExportSheet::ChooseCard() {
  if (!isOpen()) return;
  Close();
  last_ = data ? picture::ExportCard(key_, *data->colorsData)
               : PictureExportResult{false, {}, picture::kSaveBeforeCard};
  Tell(last_.message);
}

void ExportSheet::Close() {
  if (sheet) sheet->SetActive(false);
}

void ExportSheet::Tell(const std::string& message) {
  ShowTip* t = toast ? toast : ShowTip::Instance;
  if (t) t->Show(message);
}

ExportSheet& BuildExportSheet(Scene& scene, GameObject& canvas, ShowTip* toast,
                              const DataManager* data) {
  GameObject& holder = kit::Fill(scene, canvas, "ExportSheetHolder");
  // The dimmed backdrop takes every tap beside the panel and closes the sheet.
  GameObject& sheet = kit::Fill(scene, holder, "ExportSheet");
  UI::RectTransform::Of(sheet).fillScreen = true;
  UI::Image& dim = sheet.AddComponent<UI::Image>();
  dim.color = Rgba(0.02f, 0.0f, 0.06f, 0.6f);
  UI::Button& away = sheet.AddComponent<UI::Button>();
  away.targetGraphic = &dim;
  away.transition = UI::Selectable::Transition::None;

  UI::Image& panel = kit::Image(scene, sheet, "ExportPanel", art::kPanel, theme::kPaper,
                                Float2(0.5f), Float2(0, 0), Float2(860, 570), true);
  kit::Label(scene, panel.gameObject(), "Title", "导出图片", 60, theme::kInk,
             UI::TextAnchor::MiddleCenter, Float2(0.5f, 1.0f), Float2(0, -75), Float2(760, 90),
             FontFace::Title);
  kit::Label(scene, panel.gameObject(), "Note",
             std::string("每格 32 像素，空格透明，存进") + picture::kExportFolderInWords,
             kit::kSmallestText, theme::kInkSoft, UI::TextAnchor::MiddleCenter, Float2(0.5f, 1.0f),
             Float2(0, -175), Float2(780, 110));
  // Where a file manager can show the folder (a desktop), a small button opens it.
  kit::ButtonStyle link = kit::FaceStyle(theme::kPaperShade, kit::kSmallestText, 48);
  UI::Button& openB =
      kit::Button(scene, panel.gameObject(), "OpenExportsButton", "打开文件夹", kit::icon::kImage,
                  Float2(0.5f, 1.0f), Float2(0, -290), Float2(400, 90), link);
  const kit::ButtonStyle plain = kit::FaceStyle(theme::kMint, 44);
  const kit::ButtonStyle gridded = kit::FaceStyle(theme::kSky, 44);
  const kit::ButtonStyle carded = kit::FaceStyle(theme::kHoney, 44);
  UI::Button& plainB =
      kit::Button(scene, panel.gameObject(), "ExportPlain", "无网格", kit::icon::kImage,
                  Float2(0.5f, 0.0f), Float2(-270, 110), Float2(250, 130), plain);
  UI::Button& gridB =
      kit::Button(scene, panel.gameObject(), "ExportGrid", "带网格", kit::icon::kGrid,
                  Float2(0.5f, 0.0f), Float2(0, 110), Float2(250, 130), gridded);
  // The card: the picture, its name and a code to scan, for chats that show pictures.
  UI::Button& cardB = kit::Button(scene, panel.gameObject(), "ExportCard", "卡片", kit::icon::kCard,
                                  Float2(0.5f, 0.0f), Float2(270, 110), Float2(250, 130), carded);

  ExportSheet& s = holder.AddComponent<ExportSheet>();
  s.sheet = &sheet;
  s.toast = toast;
  s.data = data;
  s.openFolder = &openB.gameObject();
  openB.onClick.AddListener([&s] { s.OpenFolder(); });
  s.Awake();
  plainB.onClick.AddListener([&s] { s.Choose(false); });
  gridB.onClick.AddListener([&s] { s.Choose(true); });
  cardB.onClick.AddListener([&s] { s.ChooseCard(); });
  away.onClick.AddListener([&s] { s.Close(); });
  return s;
}
