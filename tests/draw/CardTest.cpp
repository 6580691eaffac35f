// Picture cards: the export sheet's card is the key tool's card byte for byte, a QR decoder reads
// the link (or the key) back from it, also from a photo-like copy, and a picture without a saved
// key asks to be saved first. Sharing copies the link where the game knows a base address.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ShowTip.h"
#include "draw/CardExport.h"
#include "draw/ExportSheet.h"
#include "draw/SaveCheck.h"
#include "keys/KeyLink.h"
#include "keys/LinkBase.h"
#include "keys/PictureCard.h"
#include "platform/sdl/Png.h"
#include "tests/draw/EditorTestSupport.h"
#include "tests/keys/KeyTestSupport.h"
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

// What zbarimg reads from a picture, without its line break; empty when it finds no code.
std::string Scan(const fs::path& png) {
  const fs::path out = png.string() + ".scan";
  const std::string command = "zbarimg --quiet --raw -Sdisable -Sqrcode.enable \"" + png.string() +
                              "\" > \"" + out.string() + "\" 2>/dev/null";
  const int status = std::system(command.c_str());
  std::string text = ReadBytes(out);
  while (!text.empty() && text.back() == '\n')
    text.pop_back();
  return status == 0 ? text : std::string();
}

// The card as a phone's camera might see it: half the size (each pixel the mean of four), then
// softened by a 3 x 3 blur weighted 1-2-1 each way.
Image PhotoLike(const std::string& pngBytes) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(pngBytes.data()),
                                        static_cast<int>(pngBytes.size()), &w, &h, &channels, 4);
  if (!data) return {};
  Image half(w / 2, h / 2);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx)
            sum += data[((static_cast<size_t>(2 * y + dy) * w) + 2 * x + dx) * 4 + c];
        half.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + c] =
            static_cast<uint8_t>((sum + 2) / 4);
      }
  stbi_image_free(data);
  Image soft = half;
  const int weight[3] = {1, 2, 1};
  for (int y = 1; y + 1 < half.height; ++y)
    for (int x = 1; x + 1 < half.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            sum += weight[dy + 1] * weight[dx + 1] *
                   half.rgba[(static_cast<size_t>(y + dy) * half.width + x + dx) * 4 + c];
        soft.rgba[(static_cast<size_t>(y) * half.width + x) * 4 + c] =
            static_cast<uint8_t>((sum + 8) / 16);
      }
  return soft;
}

class CardTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    card::SetFontFile(std::string(TESSERA_BINARY_DIR) + "/fonts/wqy-microhei.ttc");
  }
  void TearDown() override {
    LinkBase::Set("");
    EditorTest::TearDown();
  }
  // A picture of every swatch, named and saved.
  std::string SavePicture(const std::string& name) {
    for (int i = 0; i < 6; ++i) {
      Swatch(i);
      Stroke({{2 * i + 1, 3}, {2 * i + 1, 9}, {2 * i + 2, 12}});
    }
    Name(name);
    h.Tap("SaveButton");
    const auto& drawings = DataManager::Instance->data->drawData;
    return drawings.empty() ? std::string() : drawings.back().key;
  }
  PictureExportResult CardFromEditor() {
    h.Tap("ExportButton");
    h.Tap("ExportCard");
    return Find<ExportSheet>("ExportSheetHolder").last();
  }
  std::string toast() { return ShowTip::Instance ? ShowTip::Instance->text->text : ""; }
};

TEST_F(CardTest, TheGamesCardIsTheToolsAndScansBackToItsLinkOrKey) {
  for (const std::string base : {"https://tessera.example/play/", ""}) {
    SCOPED_TRACE(base.empty() ? "no base address" : base);
    LinkBase::Set(base);
    OpenEditor();
    const std::string key = SavePicture("小花");
    ASSERT_FALSE(key.empty());
    const std::string link = KeyLink::Address(base, KeyLink::FromKey(key).text);
    // What the save put on the clipboard, and what the card's code must read as.
    const std::string shared = base.empty() ? key : link;
    EXPECT_EQ(h.backend().GetClipboardText(), shared);
    EXPECT_EQ(tip(), base.empty() ? savetext::kSaved : savetext::kSavedLink);

    const PictureExportResult r = CardFromEditor();
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(fs::path(r.path).filename().string().rfind("小花 卡片-", 0), 0u) << r.path;
    EXPECT_NE(toast().find(r.path), std::string::npos);

    const fs::path tool = fs::path(h.dataDir()) / "tool-card.png";
    const KeysToolRun run = RunKeysTool(
        "card \"" + tool.string() + "\"" + (base.empty() ? "" : " \"" + base + "\""), key + "\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(ReadBytes(tool), ReadBytes(r.path)) << "byte for byte";

    EXPECT_EQ(Scan(r.path), shared);
    const fs::path photo = fs::path(h.dataDir()) / "photo.png";
    ASSERT_TRUE(WritePng(PhotoLike(ReadBytes(r.path)), photo.string()));
    EXPECT_EQ(Scan(photo), shared) << "from a half-size, blurred copy";
    // The first key of each run goes into the next run's bank as another drawing; start clean.
    fs::remove_all(fs::path(h.dataDir()) / "exports");
  }
}

TEST_F(CardTest, APictureWithoutItsSavedKeyAsksToBeSavedFirst) {
  OpenEditor();
  Paint(4, 4);
  PictureExportResult r = CardFromEditor();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(toast(), picture::kSaveBeforeCard);

  ASSERT_FALSE(SavePicture("画").empty());
  // Changed since its save: the saved key would show another picture.
  Swatch(2);
  Paint(14, 14);
  r = CardFromEditor();
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(toast(), picture::kSaveBeforeCard);
  EXPECT_FALSE(fs::exists(fs::path(h.dataDir()) / "exports"));

  h.Step(1.1f);  // the save button rests a second after a save
  h.Tap("SaveButton");
  r = CardFromEditor();
  EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(CardTest, TheBanksLineCopiesTheLinkAndMakesTheCardOfItsKey) {
  LinkBase::Set("https://tessera.example/#old-fragment");
  AddDrawing(3, "星星", keytest::NoisePicture(5));
  const std::string key = DataManager::Instance->data->drawData.back().key;
  h.Load("DrawBank");
  h.Step(0.2f);
  h.Tap("CopyKey");
  // The base address never keeps a fragment of its own.
  EXPECT_EQ(h.backend().GetClipboardText(),
            "https://tessera.example/#" + KeyLink::FromKey(key).text);
  EXPECT_NE(toast().find("链接已复制"), std::string::npos) << toast();
  h.Tap("ExportLine");
  h.Tap("ExportCard");
  const PictureExportResult& r = Find<ExportSheet>("ExportSheetHolder").last();
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(Scan(r.path), h.backend().GetClipboardText());
}

TEST_F(CardTest, ANameTooLongForTheCodeOrAMissingFaceIsToldNotWritten) {
  OpenBankServices();
  const ColorsData& palettes = *DataManager::Instance->colorsData;
  const std::string longKey =
      KeyManager::Encode(1, std::string(3000, 'n'), keytest::NoisePicture(1), 0).key;
  EXPECT_EQ(card::Make(longKey, "", palettes).status, card::kTooLong);
  const std::string key = KeyManager::Encode(1, "n", keytest::NoisePicture(1), 0).key;
  card::SetFontFile(h.dataDir() + "/no-such-face.ttc");
  EXPECT_EQ(card::Make(key, "", palettes).status, card::kNoFont);
  const PictureExportResult r = picture::ExportCard(key, palettes);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "卡片没做成：" + std::string(card::kNoFont));
  EXPECT_FALSE(fs::exists(fs::path(h.dataDir()) / "exports"));
}

}  // namespace
