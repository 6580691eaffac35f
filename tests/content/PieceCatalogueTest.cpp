// The piece catalogue: its order is stored data (boards name shapes by index), its authoring
// rules, its data file and the tessera-pieces tool that edits it, and the outline pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/Content.h"
#include "content/PieceCatalogue.h"
#include "content/PieceEditor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/support/KeysTool.h"

namespace {

using Points = std::vector<Int2>;

// The catalogue as shipped. Boards saved by players name these shapes by index: an entry here
// may never move or change; new shapes go after the last one.
const std::vector<std::pair<std::string, Points>> kPinned = {
    {"tetris_1", {{0, 0}}},
    {"tetris_2h", {{0, 0}, {1, 0}}},
    {"tetris_2v", {{0, 1}, {0, 0}}},
    {"tetris_3i_h", {{-1, 0}, {0, 0}, {1, 0}}},
    {"tetris_3i_v", {{0, 1}, {0, 0}, {0, -1}}},
    {"tetris_3l_a", {{0, 1}, {0, 0}, {1, 0}}},
    {"tetris_3l_b", {{-1, 0}, {0, 1}, {0, 0}}},
    {"tetris_3l_c", {{0, 0}, {0, -1}, {1, 0}}},
    {"tetris_3l_d", {{-1, 0}, {0, 0}, {0, -1}}},
    {"tetris_4o", {{0, 1}, {0, 0}, {1, 1}, {1, 0}}},
    {"tetris_4i_h", {{-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
    {"tetris_4i_v", {{0, 2}, {0, 1}, {0, 0}, {0, -1}}},
    {"tetris_4t_up", {{-1, 0}, {0, 1}, {0, 0}, {1, 0}}},
    {"tetris_4t_down", {{-1, 0}, {0, 0}, {0, -1}, {1, 0}}},
    {"tetris_4t_left", {{-1, 0}, {0, 1}, {0, 0}, {0, -1}}},
    {"tetris_4t_right", {{0, 1}, {0, 0}, {0, -1}, {1, 0}}},
    {"tetris_4s", {{-1, 0}, {0, 1}, {0, 0}, {1, 1}}},
    {"tetris_4z", {{-1, 1}, {0, 1}, {0, 0}, {1, 0}}},
    {"tetris_4l", {{0, 1}, {0, 0}, {0, -1}, {1, -1}}},
    {"tetris_4j", {{-1, -1}, {0, 1}, {0, 0}, {0, -1}}},
    {"tetris_5x", {{-1, 0}, {0, 1}, {0, 0}, {0, -1}, {1, 0}}},
    {"tetris_5p", {{0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}}},
    {"tetris_5u", {{-1, 1}, {-1, 0}, {0, 0}, {1, 1}, {1, 0}}},
    {"tetris_5i", {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
    {"tetris_5v", {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
    {"tetris_5t", {{-1, 1}, {0, 1}, {0, 0}, {0, -1}, {1, 1}}},
};

ShapeGrid Grid(const std::vector<std::string>& rows) {
  ShapeGrid s{};
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 5; ++i)
      s(i, j) = rows[j][i] == '#';
  return s;
}

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(PieceCatalogue, ShippedOrderIsPinnedAndOnlyGrowsAtTheEnd) {
  const PieceCatalogue& bag = PieceCatalogue::BuiltIn();
  ASSERT_GE(bag.shapes.size(), kPinned.size());
  for (size_t k = 0; k < kPinned.size(); ++k) {
    EXPECT_EQ(bag.shapes[k].sprite, kPinned[k].first) << "shape " << k << " moved";
    EXPECT_EQ(bag.shapes[k].points, kPinned[k].second) << "shape " << k << " changed";
  }
  // Every shape fits the 5 x 5 grid around its anchor and is listed in authoring order, so that
  // the file reads the same after the tool has rewritten it.
  for (const PieceShape& d : bag.shapes) {
    ShapeGrid s{};
    for (Int2 p : d.points) {
      ASSERT_TRUE(p.x >= -2 && p.x <= 2 && p.y >= -2 && p.y <= 2) << d.sprite;
      s(p.x + 2, 2 - p.y) = true;
    }
    EXPECT_EQ(PieceCatalogue::Shape2Points(s), d.points) << d.sprite;
  }
}

TEST(PieceCatalogue, AddDataAppendsOrReplacesKeepingTheIndex) {
  Log::Clear();
  PieceCatalogue bag;
  bag.AddData(Grid({".....", ".....", "..#..", ".....", "....."}), "a");
  bag.AddData(Grid({"#....", ".....", ".....", ".....", "....."}), "b");
  ASSERT_EQ(bag.shapes.size(), 2u);
  EXPECT_EQ(bag.shapes[0].points, (Points{{0, 0}}));
  EXPECT_EQ(bag.shapes[1].points, (Points{{-2, 2}}));
  EXPECT_TRUE(Log::Contains("NO. 2"));
  EXPECT_TRUE(Log::Contains("(-2, 2)"));

  // The same sprite again: its cells change, its place does not.
  Log::Clear();
  bag.AddData(Grid({".....", ".....", ".##..", "..#..", "....."}), "a");
  ASSERT_EQ(bag.shapes.size(), 2u);
  EXPECT_EQ(bag.shapes[0].sprite, "a");
  EXPECT_EQ(bag.shapes[0].points, (Points{{-1, 0}, {0, 0}, {0, -1}}));
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text, "重复出现已更新");
}

TEST(PieceCatalogue, TheAuthoringGridChecksTheBoardEdge) {
  PieceEditor save;
  save.shape = Grid({".....", ".....", "..##.", ".....", "....."});
  EXPECT_TRUE(save.CanInsert(Int2(14, 0)));
  EXPECT_FALSE(save.CanInsert(Int2(15, 5)));
  Log::Clear();
  save.shape = ShapeGrid{};
  EXPECT_TRUE(save.CanInsert(Int2(0, 0)));
  EXPECT_TRUE(Log::Contains("NUll"));
}

TEST(PieceCatalogue, DataFilesThatAreNoCatalogueAreRefused) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"not JSON", "[{"},
      {"no shape", "[]"},
      {"no cells", R"([{"sprite":"a","points":[]}])"},
      {"outside the grid", R"([{"sprite":"a","points":[[3,0]]}])"},
      {"a cell twice", R"([{"sprite":"a","points":[[0,0],[0,0]]}])"},
      {"a sprite twice", R"([{"sprite":"a","points":[[0,0]]},{"sprite":"a","points":[[1,0]]}])"},
      {"a point that is no pair", R"([{"sprite":"a","points":[[0]]}])"},
  };
  for (const auto& [what, text] : cases) {
    PieceCatalogue bag = PieceCatalogue::BuiltIn();
    std::string why;
    EXPECT_FALSE(bag.FromFileText(text, &why)) << what;
    EXPECT_FALSE(why.empty()) << what;
    EXPECT_EQ(bag.shapes, PieceCatalogue::BuiltIn().shapes) << what << " changed the bag";
  }
  PieceCatalogue again;
  ASSERT_TRUE(again.FromFileText(PieceCatalogue::BuiltIn().ToFileText(), nullptr));
  EXPECT_EQ(again.shapes, PieceCatalogue::BuiltIn().shapes);
}

TEST(PieceCatalogue, ToolListsAndEditsTheDataFile) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                     ("pieces_" + std::to_string(::getpid()) + ".json");
  std::filesystem::copy_file(std::string(TESSERA_SOURCE_DIR) + "/content/pieces.json", file,
                             std::filesystem::copy_options::overwrite_existing);
  const std::string opt = "--file \"" + file.string() + "\" ";

  KeysToolRun list = RunTool("tessera-pieces", opt + "list", "");
  ASSERT_EQ(list.exitCode, 0);
  ASSERT_EQ(list.lines.size(), PieceCatalogue::BuiltIn().shapes.size());
  EXPECT_EQ(list.lines[0], R"({"index": 0, "points": [[0, 0]]})");
  EXPECT_EQ(list.lines[10], R"({"index": 10, "points": [[-1, 0], [0, 0], [1, 0], [2, 0]]})");

  // A new sprite goes to the end.
  const size_t n = list.lines.size();
  KeysToolRun add =
      RunTool("tessera-pieces", opt + "add tetris_new", "#....\n.....\n..#..\n\n.....\n.....\n");
  ASSERT_EQ(add.exitCode, 0);
  EXPECT_EQ(add.lines,
            (std::vector<std::string>{"NO. " + std::to_string(n + 1), "(-2, 2)", "(0, 0)"}));
  // A sprite already there keeps its place.
  add = RunTool("tessera-pieces", opt + "add tetris_2h", ".....\n.....\n..#..\n..#..\n.....\n");
  ASSERT_EQ(add.exitCode, 0);
  EXPECT_EQ(add.lines, std::vector<std::string>{"重复出现已更新"});
  PieceCatalogue edited;
  ASSERT_TRUE(edited.FromFileText(ReadText(file), nullptr));
  ASSERT_EQ(edited.shapes.size(), n + 1);
  EXPECT_EQ(edited.shapes[1].points, (Points{{0, 0}, {0, -1}}));
  EXPECT_EQ(edited.shapes[n].sprite, "tetris_new");

  // A grid that is no shape changes nothing.
  const std::string before = ReadText(file);
  for (const char* grid :
       {".....\n.....\n.....\n.....\n.....\n", "#...\n", "#x...\n.....\n.....\n.....\n.....\n"}) {
    EXPECT_EQ(RunTool("tessera-pieces", opt + "add tetris_bad", grid).exitCode, 1) << grid;
  }
  EXPECT_EQ(ReadText(file), before);
  std::filesystem::remove(file);
}

// Each outline covers the cells of its shape and nothing of the cells around them, with the
// anchor cell where the sprite's pivot is.
TEST(PieceCatalogue, EveryShapeHasAnOutlineCentredOnItsAnchor) {
  LoadContent();
  const SpriteAtlas& atlas = Resources::Atlas();
  const Image& image = atlas.image();
  for (const PieceShape& d : PieceCatalogue::BuiltIn().shapes) {
    const Sprite* s = atlas.Find(d.sprite);
    ASSERT_NE(s, nullptr) << d.sprite;
    auto alphaAt = [&](Int2 cell) {
      // The cell's centre in the sprite's pixels, from its pivot (y down in the atlas).
      const float px = s->pivot.x * s->w + cell.x * s->pixelsPerUnit;
      const float py = (1.0f - s->pivot.y) * s->h - cell.y * s->pixelsPerUnit;
      const int x = static_cast<int>(px), y = static_cast<int>(py);
      if (x < 0 || y < 0 || x >= s->w || y >= s->h) return -1;
      return static_cast<int>(
          image.rgba[(static_cast<size_t>(s->y + y) * image.width + s->x + x) * 4 + 3]);
    };
    std::set<std::pair<int, int>> in;
    for (Int2 p : d.points) {
      in.insert({p.x, p.y});
      EXPECT_GT(alphaAt(p), 0) << d.sprite << " misses cell " << p.x << "," << p.y;
    }
    for (int x = -2; x <= 2; ++x)
      for (int y = -2; y <= 2; ++y)
        if (!in.count({x, y})) {
          EXPECT_LE(alphaAt(Int2(x, y)), 0) << d.sprite << " covers " << x << "," << y;
        }
  }
}

}  // namespace
