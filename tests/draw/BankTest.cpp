// The drawing bank: its lines newest first with their names and little pictures, opening a
// drawing or a new picture, the way back to the menu, and a saved picture coming back.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/Palettes.h"
#include "core/ShowTip.h"
#include "draw/BankLine.h"
#include "draw/BankList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scenes/PicturePreview.h"
#include "tests/draw/EditorTestSupport.h"
#include "tests/support/KeysTool.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;

class BankTest : public EditorTest {
 protected:
  // The lines of the list in their order, the new-picture line first.
  std::vector<GameObject*> Lines() {
    std::vector<GameObject*> out;
    for (Transform* t : h.Get("Content").transform.children())
      out.push_back(&t->gameObject());
    return out;
  }
  std::string LineName(GameObject* line) { return line->GetComponentInChildren<UI::Text>()->text; }
  void OpenBank() {
    h.Load("DrawBank");
    h.Frame();
  }
  GameObject& Child(GameObject* line, const std::string& name) {
    for (Transform* t : line->transform.children())
      if (t->gameObject().name == name) return t->gameObject();
    ADD_FAILURE() << "no " << name;
    return *line;
  }
  // A tap on a line, then the scene change.
  // A tap on a drawing's line lands on its little picture, away from its two pills (whose touch
  // areas reach up past the line's middle); the new-picture line has neither.
  void Open(GameObject& line) {
    Transform* preview = line.transform.Find("Preview");
    h.Tap(preview ? preview->gameObject() : line);
    h.Step(1.2f);
  }
};

TEST_F(BankTest, ListsTheDrawingsNewestFirstAndEachLineOpensItsOwn) {
  Grid2<int> maps[3] = {Blank(), Blank(), Blank()};
  for (int i = 0; i < 3; ++i) {
    maps[i](i, i) = i;
    AddDrawing(i + 4, "画" + std::to_string(i), maps[i]);
  }
  OpenBank();
  std::vector<GameObject*> lines = Lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]->name, "NewPicture");
  EXPECT_EQ(lines[0]->GetComponent<BankLine>()->index, -1);
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const int i = 3 - k;
    EXPECT_EQ(LineName(lines[k]), "画" + std::to_string(i));
    EXPECT_EQ(lines[k]->GetComponent<BankLine>()->index, i);
    // The little picture shows the drawing in its own palette.
    const PicturePreview* preview = lines[k]->GetComponentInChildren<PicturePreview>();
    EXPECT_EQ(preview->picture, maps[i]);
    EXPECT_EQ(preview->colors, ColorsData::BuiltIn().vessels[i + 4].colors);
  }
  EXPECT_EQ(SceneManager::Get().Find("EmptyHint"), nullptr);

  // The middle line opens the middle drawing.
  Open(*lines[2]);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Draw");
  EXPECT_EQ(dataIndex(), 1);
  EXPECT_EQ(name(), "画1");
  EXPECT_EQ(picture(), maps[1]);
  EXPECT_EQ(colors().palette->index, 5);
}

TEST_F(BankTest, TheNewPictureLineStartsAnEmptyPictureInTheNextSlot) {
  AddDrawing(0, "a", Blank());
  OpenBank();
  Open(h.Get("NewPicture"));
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Draw");
  EXPECT_EQ(dataIndex(), 1);
  EXPECT_EQ(name(), "");
  EXPECT_EQ(picture(), Blank());
  EXPECT_EQ(tabs().selected(), 3);
}

TEST_F(BankTest, AnEmptyBankSaysSoAndTheBackButtonGoesToTheMenu) {
  OpenBank();
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_NE(SceneManager::Get().Find("EmptyHint"), nullptr);
  h.Tap("BackButton");
  h.Step(1.2f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Start");
}

TEST_F(BankTest, ASavedPictureIsListedFirstAndReopensWithItsNameAndColours) {
  AddDrawing(0, "older", Blank());
  OpenBank();
  Open(h.Get("NewPicture"));
  h.Tap("PageRight");  // palette 8 is on the second page
  Tab(8);
  Swatch(3);
  Stroke({{5, 5}, {6, 5}, {7, 5}});
  Swatch(0);
  Paint(9, 9);
  Name("晚安");
  const Grid2<int> drawn = picture();
  h.Tap("SaveButton");
  h.Tap("LeaveButton");
  h.Step(3.0f);
  ASSERT_EQ(SceneManager::Get().activeScene()->name(), "DrawBank");
  std::vector<GameObject*> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(LineName(lines[1]), "晚安");
  EXPECT_EQ(LineName(lines[2]), "older");
  Open(*lines[1]);
  EXPECT_EQ(name(), "晚安");
  EXPECT_EQ(picture(), drawn);
  EXPECT_EQ(colors().palette->index, 8);
  h.Step(1.0f);
  EXPECT_TRUE(CanvasCell::SameColor(Shown(6, 5), colors().GetColor(3)));
  EXPECT_TRUE(CanvasCell::SameColor(Shown(9, 9), colors().GetColor(0)));
}

// A long bank keeps only the lines in view: scrolled to its end, the lines show the oldest
// drawings with their own names and pictures, and the last one opens the first drawing saved.
TEST_F(BankTest, ALongBankShowsTheDrawingsInViewAndOpensTheOneTapped) {
  constexpr int n = 30;
  for (int i = 0; i < n; ++i) {
    Grid2<int> map = Blank();
    map(i % 16, i / 16) = 1;
    AddDrawing(i % 8, "画" + std::to_string(i), map);
  }
  OpenBank();
  EXPECT_LE(Lines().size(), 12u) << "a few line objects, not one per drawing";
  EXPECT_EQ(Lines()[0]->name, "NewPicture");
  h.Get("DrawList").GetComponent<UI::ScrollRect>()->SetNormalizedPosition(0.0f);
  h.Frame();
  std::vector<GameObject*> shown;
  for (GameObject* line : Lines())
    if (line->activeSelf() && line->name != "NewPicture") shown.push_back(line);
  ASSERT_FALSE(shown.empty());
  for (size_t k = 0; k < shown.size(); ++k) {
    const int i = static_cast<int>(shown.size() - 1 - k);
    SCOPED_TRACE(i);
    EXPECT_EQ(shown[k]->GetComponent<BankLine>()->index, i);
    EXPECT_EQ(LineName(shown[k]), "画" + std::to_string(i));
    Grid2<int> map = Blank();
    map(i % 16, i / 16) = 1;
    EXPECT_EQ(shown[k]->GetComponentInChildren<PicturePreview>()->picture, map);
  }
  Open(*shown.back());
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Draw");
  EXPECT_EQ(dataIndex(), 0);
  EXPECT_EQ(name(), "画0");
}

TEST_F(BankTest, NamesShowLiterally) {
  AddDrawing(0, "<color=#FF0000>red</color>", Blank());
  OpenBank();
  const UI::Text& label = *Lines()[1]->GetComponentInChildren<UI::Text>();
  // The label's text carries the escape mark after each '<', so no tag can form. A name too
  // long for the line ends in "…" after a whole character.
  const std::string escaped = UI::Text::EscapeRichText("<color=#FF0000>red</color>");
  const std::string ellipsis = "…";
  std::string shown = label.text;
  if (shown.size() >= ellipsis.size() &&
      shown.compare(shown.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0)
    shown.resize(shown.size() - ellipsis.size());
  else
    EXPECT_EQ(shown, escaped);
  EXPECT_GE(shown.size(), 12u);
  EXPECT_EQ(escaped.compare(0, shown.size(), shown), 0) << label.text;
}

TEST_F(BankTest, ALinesCopyButtonPutsItsKeyOnTheClipboardAgainAndStaysInTheBank) {
  Grid2<int> map = Blank();
  map(3, 3) = 2;
  AddDrawing(4, "旧画", map);
  map(4, 4) = 1;
  AddDrawing(5, "新画", map);
  OpenBank();
  h.backend().SetClipboardText("something else");
  std::vector<GameObject*> lines = Lines();
  h.Tap(Child(lines[2], "CopyKey"));  // the older drawing
  h.Step(1.2f);
  EXPECT_EQ(h.backend().GetClipboardText(), DataManager::Instance->data->drawData[0].key);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "DrawBank") << "the editor stays closed";
  EXPECT_NE(ShowTip::Instance->text->text.find("旧画"), std::string::npos);
  h.Tap(Child(lines[1], "CopyKey"));
  EXPECT_EQ(h.backend().GetClipboardText(), DataManager::Instance->data->drawData[1].key);
}

TEST_F(BankTest, ALinesExportWritesTheSameFileTheKeyToolDraws) {
  namespace fs = std::filesystem;
  Grid2<int> map = Blank();
  for (int i = 0; i < 6; ++i)
    map(i, 15 - i) = i;
  AddDrawing(2, "对角", map);
  AddDrawing(0, "别的", Blank());
  OpenBank();
  h.Tap(Child(Lines()[2], "ExportLine"));
  h.Tap("ExportGrid");
  const fs::path folder = fs::path(h.dataDir()) / "exports";
  ASSERT_TRUE(fs::is_directory(folder));
  std::vector<fs::path> files{fs::directory_iterator(folder), fs::directory_iterator()};
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string().rfind("对角-", 0), 0u);
  EXPECT_NE(ShowTip::Instance->text->text.find(files[0].filename().string()), std::string::npos);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "DrawBank");

  const fs::path rendered = fs::path(h.dataDir()) / "rendered.png";
  const std::string key = DataManager::Instance->data->drawData[0].key;
  ASSERT_EQ(RunKeysTool("render 32 \"" + rendered.string() + "\" --grid", key + "\n").exitCode, 0);
  auto bytes = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  };
  EXPECT_EQ(bytes(files[0]), bytes(rendered));
}

}  // namespace
