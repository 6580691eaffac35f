// Exporting pictures as PNG files: the editor's file holds the palette colours cell for cell, the
// key tool draws the same file from the picture's key, and a failed write is told as a failure.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ShowTip.h"
#include "draw/ExportSheet.h"
#include "draw/PictureExport.h"
#include "engine/SceneManager.h"
#include "keys/PictureImage.h"
#include "tests/draw/EditorTestSupport.h"
#include "tests/support/KeysTool.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;
using drawtest::EditorTest;
using drawtest::Find;

std::string ReadBytes(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

struct Decoded {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::array<uint8_t, 4> At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
};

Decoded DecodePng(const std::string& bytes) {
  Decoded d;
  int channels = 0;
  stbi_uc* data =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &d.width, &d.height, &channels, 4);
  if (!data) return d;
  d.rgba.assign(data, data + static_cast<size_t>(d.width) * d.height * 4);
  stbi_image_free(data);
  return d;
}

std::array<uint8_t, 4> Bytes(Rgba c) {
  auto b = [](float v) { return static_cast<uint8_t>(std::lround(v * 255.0f)); };
  return {b(c.r), b(c.g), b(c.b), 255};
}

class ExportTest : public EditorTest {
 protected:
  // Every swatch in a column of its own, a few cells tall, with empty cells between.
  void PaintEverySwatch() {
    for (int i = 0; i < 6; ++i) {
      Swatch(i);
      Stroke({{2 * i, 3}, {2 * i, 4}, {2 * i, 5}, {2 * i, 5}});
    }
  }
  PictureExportResult ExportFromEditor(bool grid) {
    h.Tap("ExportButton");
    h.Tap(grid ? "ExportGrid" : "ExportPlain");
    return Find<ExportSheet>("ExportSheetHolder").last();
  }
  std::string toast() { return ShowTip::Instance ? ShowTip::Instance->text->text : ""; }
};

TEST_F(ExportTest, ThePngHoldsThePaletteColoursCellForCell) {
  OpenEditor();
  PaintEverySwatch();
  for (bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "with grid" : "plain");
    const PictureExportResult r = ExportFromEditor(grid);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(fs::path(r.path).parent_path().filename(), "exports");
    EXPECT_EQ(fs::path(r.path).parent_path().parent_path(), fs::path(h.dataDir()));
    EXPECT_NE(toast().find(fs::path(r.path).filename().string()), std::string::npos)
        << "the toast names the file";
    ASSERT_FALSE(h.backend().OfferedDownloads().empty());
    EXPECT_EQ(h.backend().OfferedDownloads().back(), r.path) << "a browser downloads it";
    const Decoded png = DecodePng(ReadBytes(r.path));
    ASSERT_EQ(png.width, 512);
    ASSERT_EQ(png.height, 512);
    const Grid2<int> map = picture();
    for (int x = 0; x < 16; ++x) {
      for (int y = 0; y < 16; ++y) {
        const std::array<uint8_t, 4> want = map(x, y) < 0 ? std::array<uint8_t, 4>{0, 0, 0, 0}
                                                          : Bytes(colors().GetColor(map(x, y)));
        // The cell's inside, its far corner and, without the grid, its near corner too: the
        // picture's row 15 is the image's top.
        const int left = x * 32, top = (15 - y) * 32;
        ASSERT_EQ(png.At(left + 16, top + 16), want) << x << "," << y;
        ASSERT_EQ(png.At(left + 31, top + 31), want) << x << "," << y;
        if (!grid) {
          ASSERT_EQ(png.At(left, top), want) << x << "," << y;
        }
      }
    }
    if (grid) {
      // Column 2's cell (2, 4) meets cell (1, 4) on its left edge and cell (2, 5) above.
      const auto cell = png.At(2 * 32 + 16, 11 * 32 + 16);
      const auto line = png.At(2 * 32, 11 * 32 + 16);
      EXPECT_EQ(line[0], std::lround(cell[0] * picture::kGridShade));
      EXPECT_EQ(line[3], 255);
      EXPECT_EQ(png.At(0, 0)[3], 0) << "no line on the outer edge";
      EXPECT_EQ(png.At(32, 5), (std::array<uint8_t, 4>{0, 0, 0, picture::kGridAlphaOnEmpty}));
    }
  }
}

TEST_F(ExportTest, TheToastNamesTheFileAndWhereItWentInWords) {
  h.backend().SetTakesDownloads(true);
  OpenEditor();
  Paint(4, 4);
  const PictureExportResult r = ExportFromEditor(false);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(h.backend().OfferedDownloads(), std::vector<std::string>{r.path});
  EXPECT_EQ(toast(), "图片已下载\n" + fs::path(r.path).filename().string());
  EXPECT_TRUE(fs::exists(r.path)) << "the file stays beside the saves as well";
  // Where nothing takes downloads (a desktop), the toast names the folder in words and the
  // file, never the path of the data folder.
  h.backend().SetTakesDownloads(false);
  const PictureExportResult here = ExportFromEditor(true);
  ASSERT_TRUE(here.ok) << here.message;
  EXPECT_EQ(toast(),
            "图片已存进游戏存档旁的“exports”文件夹\n" + fs::path(here.path).filename().string());
  EXPECT_EQ(toast().find(h.dataDir()), std::string::npos);
}

TEST_F(ExportTest, TheKeyToolRendersTheSameFileFromTheKey) {
  OpenEditor();
  PaintEverySwatch();
  Tab(1);
  Name("小花");
  h.Tap("SaveButton");
  const std::string key = h.backend().GetClipboardText();
  ASSERT_FALSE(key.empty());
  for (bool grid : {false, true}) {
    SCOPED_TRACE(grid ? "with grid" : "plain");
    const PictureExportResult r = ExportFromEditor(grid);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(fs::path(r.path).filename().string().rfind("小花-", 0), 0u);
    const fs::path out = fs::path(h.dataDir()) / "rendered.png";
    const KeysToolRun run =
        RunKeysTool("render 32 \"" + out.string() + "\"" + (grid ? " --grid" : ""), key + "\n");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadBytes(out), ReadBytes(r.path)) << "byte for byte";
  }
}

TEST_F(ExportTest, AFailedWriteIsToldAndAnEmptyBoardWritesNothing) {
  OpenEditor();
  h.Tap("ExportButton");
  EXPECT_FALSE(Find<ExportSheet>("ExportSheetHolder").isOpen());
  EXPECT_EQ(toast(), picture::kNothingToExport);

  Paint(4, 4);
  // A file where the folder should be: the folder cannot be made, nothing can be written.
  std::ofstream(fs::path(h.dataDir()) / "exports") << "in the way";
  const PictureExportResult r = ExportFromEditor(false);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(toast().find("导出失败"), std::string::npos) << toast();
  EXPECT_EQ(toast().find("已导出"), std::string::npos);
  EXPECT_TRUE(h.backend().OfferedDownloads().empty()) << "nothing to download";

  // A tap beside the panel closes the sheet without writing.
  fs::remove(fs::path(h.dataDir()) / "exports");
  h.Tap("ExportButton");
  ASSERT_TRUE(Find<ExportSheet>("ExportSheetHolder").isOpen());
  h.TapScreen(Float2(20, 20));
  EXPECT_FALSE(Find<ExportSheet>("ExportSheetHolder").isOpen());
  EXPECT_FALSE(fs::exists(fs::path(h.dataDir()) / "exports"));
}

TEST_F(ExportTest, TheBackKeyClosesTheSheetBeforeItLeavesTheScreen) {
  OpenEditor();
  Paint(4, 4);
  h.Tap("ExportButton");
  ASSERT_TRUE(Find<ExportSheet>("ExportSheetHolder").isOpen());
  h.Key(KeyCode::Escape);
  h.Step(3.0f);
  EXPECT_FALSE(Find<ExportSheet>("ExportSheetHolder").isOpen());
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Draw") << "the first back only closes it";
  // The picture is unsaved: the next back asks before leaving, and leaving without saving goes.
  h.Key(KeyCode::Escape);
  h.Step(3.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Draw");
  h.Tap("DiscardButton");
  h.Step(3.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "DrawBank");
}

// Where a file manager can show folders (a desktop) the sheet offers to open the exports folder,
// made first if nothing was exported yet; where files become downloads (a browser) it offers
// nothing of the kind.
TEST_F(ExportTest, TheSheetOffersToOpenTheExportsFolderWhereThePlatformCan) {
  for (const bool opens : {true, false}) {
    SCOPED_TRACE(opens ? "a desktop" : "a browser");
    h.backend().SetOpensFolders(opens);
    OpenEditor();
    Paint(4, 4);
    h.Tap("ExportButton");
    ASSERT_TRUE(Find<ExportSheet>("ExportSheetHolder").isOpen());
    EXPECT_EQ(SceneManager::Get().Find("OpenExportsButton") != nullptr, opens);
    if (!opens) continue;
    const size_t before = h.backend().OpenedFolders().size();
    h.Tap("OpenExportsButton");
    ASSERT_EQ(h.backend().OpenedFolders().size(), before + 1);
    const fs::path folder = h.backend().OpenedFolders().back();
    EXPECT_EQ(folder.parent_path().filename(), "exports");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(Find<ExportSheet>("ExportSheetHolder").isOpen()) << "the player may still export";
    h.Key(KeyCode::Escape);
  }
}

TEST(ExportFileNameTest, NamesAreSafeOnEveryFileSystem) {
  const std::string png = "same bytes";
  const std::string tag = picture::ExportFileName("", png).substr(std::string("画").size());
  const struct {
    std::string name, base;
  } cases[] = {
      {"星星", "星星"},
      {"", "画"},
      {"../up/../and\\away", "_._up_.._and_away"},
      {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
      {"  .hidden. ", "_hidden"},
      {"tab\there", "tab_here"},
      {"一二三四五六七八九十一二三四五六七八九十一二三四五六",
       "一二三四五六七八九十一二三四五六七八九十一二三四"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(picture::ExportFileName(c.name, png), c.base + tag) << c.name;
  EXPECT_NE(picture::ExportFileName("星星", "other bytes"), picture::ExportFileName("星星", png));
}

TEST(KeysToolRenderTest, RefusesWhatItCannotDraw) {
  const fs::path out = fs::path(testing::TempDir()) / "tessera_render_refused.png";
  EXPECT_EQ(RunKeysTool("render 32 \"" + out.string() + "\"", "not a key\n").exitCode, 1);
  EXPECT_EQ(RunKeysTool("render 0 \"" + out.string() + "\"", "x\n").exitCode, 2);
  EXPECT_EQ(RunKeysTool("render 32", "x\n").exitCode, 2);
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
