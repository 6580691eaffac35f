// The library file is written in one pass, without a JSON tree, and its text is the very text
// the tree gave: indentation, member order, escaping, numbers and empty lists alike.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "core/LibraryFileWriter.h"
#include "engine/JsonWriter.h"
#include "tests/support/ReplayRun.h"

namespace {

namespace fs = std::filesystem;

// Text that takes every escaping path: quotes, backslashes, every control character, the
// delete character, slashes, CJK and emoji, and broken UTF-8 of each kind.
const std::vector<std::string>& AwkwardTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t = {
        "",
        "plain ascii 0123456789 ~!@#$%^&*()_+{}|:<>?/",
        "a \"quoted\" word and a back\\slash \\\\ and \\\"",
        "\x7F delete, / slash, </script>",
        "小猫 一二三四 猬!ubc^丙乴丫 最佳 03:12",
        "emoji \xF0\x9F\x98\x80\xF0\x9F\x90\xB1 and U+10FFFF \xF4\x8F\xBF\xBF",
        "lone continuation \x80 and \xBF\xBF",
        "bytes that start nothing \xC0\xC1\xF5\xFF\xFE",
        "overlong \xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF",
        "surrogate half \xED\xA0\x80 and above the range \xF4\x90\x80\x80",
        "broken in the middle \xE4\xB8 then ascii, \xF0\x9F\x98 then CJK \xE4\xB8\xAD",
        "a lead byte after a lead byte \xE4\xE4\xB8\xAD",
        "cut off at the end \xF0\x9F\x98",
        "\xE4",
    };
    std::string controls;
    for (int c = 0; c < 0x20; ++c)
      controls.push_back(static_cast<char>(c));
    t.push_back(controls);
    t.push_back(std::string("nul \0 inside", 12));
    return t;
  }();
  return texts;
}

KeyRecord Key(std::string name, std::string key, std::vector<std::string> history = {}) {
  KeyRecord k;
  k.name = std::move(name);
  k.key = std::move(key);
  k.history = std::move(history);
  return k;
}

LibraryEntry Entry(const KeyRecord& k, PuzzleProgress fillIn, PuzzleProgress colourClass,
                   PuzzleBest best = {}) {
  LibraryEntry e;
  static_cast<KeyRecord&>(e) = k;
  e.fillIn = std::move(fillIn);
  e.colourClass = std::move(colourClass);
  e.best = best;
  return e;
}

LibraryRecord WithEntries(std::vector<KeyRecord> drawings, std::vector<LibraryEntry> entries) {
  LibraryRecord d;
  d.drawData = std::move(drawings);
  d.entries = std::move(entries);
  return d;
}

// A library made of random bytes, weighted towards the bytes that need care.
LibraryRecord RandomLibrary(uint32_t seed, int entries) {
  std::mt19937 engine(seed);
  const auto range = [&](int low, int high) {  // high excluded
    return std::uniform_int_distribution<int>(low, high - 1)(engine);
  };
  const auto text = [&] {
    static const char pieces[][5] = {"a",
                                     "\"",
                                     "\\",
                                     "\n",
                                     "\x01",
                                     "\x1F",
                                     "\x7F",
                                     "\xE4\xB8\xAD",
                                     "\xF0\x9F\x98\x80",
                                     "\xE4",
                                     "\xB8",
                                     "\xFF",
                                     "\xED\xA0",
                                     " "};
    std::string s;
    const int n = range(0, 12);
    for (int i = 0; i < n; ++i)
      s += pieces[range(0, static_cast<int>(std::size(pieces)))];
    return s;
  };
  LibraryRecord d;
  for (int i = 0; i < 3; ++i)
    d.drawData.push_back(Key(text(), text(), {text()}));
  for (int i = 0; i < entries; ++i) {
    std::vector<std::string> history(range(0, 4));
    for (std::string& h : history)
      h = text();
    d.entries.push_back(Entry(Key(text(), text(), history), {text(), range(-5, 1001)},
                              {text(), range(0, 1001)},
                              {range(-1, 5000), range(-1, 300), range(0, 300)}));
  }
  return d;
}

TEST(LibraryFileWriter, WritesTheTextTheTreeWrote) {
  const std::vector<std::string>& awkward = AwkwardTexts();
  std::vector<KeyRecord> awkwardDrawings;
  std::vector<LibraryEntry> awkwardEntries;
  for (size_t i = 0; i < awkward.size(); ++i) {
    const std::string& t = awkward[i];
    awkwardDrawings.push_back(Key(t, t, {t, "older " + t}));
    awkwardEntries.push_back(
        Entry(Key(t, "key " + t), {t, static_cast<int>(i)}, {"{\"s\":\"" + t + "\"}", 1000}));
  }
  const struct {
    const char* what;
    LibraryRecord data;
  } cases[] = {
      {"an empty record", LibraryRecord{}},
      {"drawings only", WithEntries({Key("猫", "k1"), Key("dog", "k2", {"k0", "k00"})}, {})},
      {"entries without drawings, no progress, no bests",
       WithEntries({}, {Entry(Key("", ""), {}, {})})},
      {"entries with histories and both puzzles' states",
       WithEntries({Key("a", "b")}, {Entry(Key("一", "丙乪^丰", {"old1", "old2", "old3"}),
                                           {"{\"board\":[1,2,3],\"t\":\"a\\\\b\"}", 512},
                                           {"[\"x\",\"\\n\"]", 1000}, {95, 12, 3}),
                                     Entry(Key("二", "key2"), {"", 0}, {"", 0})})},
      {"bests and large counts",
       WithEntries({}, {Entry(Key("n", "k"), {"s", INT_MAX}, {"t", INT_MIN}, {INT_MAX, 0, INT_MIN}),
                        Entry(Key("m", "k"), {"", -1}, {"", -1000}, {-1, -1, 0})})},
      {"awkward text everywhere", WithEntries(awkwardDrawings, awkwardEntries)},
      {"random bytes, seed 1", RandomLibrary(1, 60)},
      {"random bytes, seed 2", RandomLibrary(2, 60)},
      {"random bytes, seed 3", RandomLibrary(3, 300)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WriteLibraryFile(c.data), WriteLibraryFileThroughTree(c.data));
    EXPECT_EQ(c.data.ToPrettyJson(), WriteLibraryFile(c.data)) << "the saves use the stream";
  }
}

// The files the game wrote in every form read and write back the same through both writers.
TEST(LibraryFileWriter, FixturesWriteBackAsTheyWereSaved) {
  const struct {
    const char* file;
    const char* saved;
  } cases[] = {
      {"library.json", "library.json"},
      {"library-before-bests.json", "library-before-bests.saved.json"},
      {"library-one-puzzle.json", "library-one-puzzle.saved.json"},
  };
  const fs::path dir = fs::path(TESSERA_SOURCE_DIR) / "tests/core/fixtures";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    LibraryRecord data;
    std::string why;
    ASSERT_TRUE(data.OverwriteFromJson(ReadTextFile(dir / c.file), &why)) << why;
    ASSERT_FALSE(data.entries.empty());
    EXPECT_EQ(WriteLibraryFile(data), ReadTextFile(dir / c.saved));
    EXPECT_EQ(WriteLibraryFileThroughTree(data), ReadTextFile(dir / c.saved));
  }
}

// The writer on its own, against the tree's text for the same values: nesting, empty lists and
// objects, truth values, whole numbers at their limits and every awkward text.
TEST(JsonWriter, WritesEachValueAsTheTreeDoes) {
  const auto tree = [](const nlohmann::ordered_json& j) {
    return j.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Member("empty list", std::vector<int>{});
    w.Name("empty object");
    w.BeginObject();
    w.EndObject();
    w.Member("nested", std::vector<std::vector<int>>{{}, {1}, {2, 3}});
    w.Member("yes", true);
    w.Member("no", false);
    w.Member("least", INT64_MIN);
    w.Member("most", INT64_MAX);
    w.Member("zero", 0);
    w.Member("name \"with\" quotes\n", std::string("v"));
    w.EndObject();
    nlohmann::ordered_json j;
    j["empty list"] = nlohmann::ordered_json::array();
    j["empty object"] = nlohmann::ordered_json::object();
    j["nested"] = {nlohmann::ordered_json::array(), {1}, {2, 3}};
    j["yes"] = true;
    j["no"] = false;
    j["least"] = INT64_MIN;
    j["most"] = INT64_MAX;
    j["zero"] = 0;
    j["name \"with\" quotes\n"] = "v";
    EXPECT_EQ(out, tree(j));
  }
  for (const std::string& t : AwkwardTexts()) {
    SCOPED_TRACE(testing::PrintToString(t));
    std::string out;
    JsonWriter w(out);
    w.String(t);
    EXPECT_EQ(out, tree(t));
    // A list at the top level, and the text as a member's name.
    out.clear();
    JsonWriter list(out);
    list.Value(std::vector<std::string>{t, t});
    EXPECT_EQ(out, tree(nlohmann::ordered_json::array({t, t})));
  }
}

}  // namespace
