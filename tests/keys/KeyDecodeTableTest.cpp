// Every check of the key decoder, row by row: the status the player sees, the developer text in
// the log, and that only the first failing check speaks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "keys/KeyManager.h"
#include "keys/Utf.h"
#include "tests/keys/KeyTestSupport.h"

namespace {

using keytest::Fields;
using keytest::Join;
using keytest::Repeat;
using KeyDecodeTable = keytest::KeyTest;

using FieldList = std::vector<std::u16string>;

const std::string notKey = "非密匙";
const std::string incomplete = "非密匙或密匙串不完整";
const std::string altered = "密匙被错误修改";
const std::string tooFewFields = "codes.Length < 5    非密匙或密匙串不完整";
const std::string seedLength = "codes[0].Length != 2   非密匙";
const std::string notInAlphabet = "!dic.ContainsKey(codes[i][j])   非密匙";
const std::string paletteLength = "codes[1].Length != 1   非密匙";
const std::string pictureLength = "codes[3].Length != 96   密匙被错误修改";
const std::string badCell = "map[item] > 5   密匙被错误修改";

struct Row {
  const char* what;
  // Turns the fields of a valid key into the text under test.
  std::function<std::u16string(FieldList)> make;
  std::string status;  // "no" for a key that must be read
  std::string logged;  // empty when nothing may be logged
};

std::u16string Alpha(int i) {
  return std::u16string(1, KeyManager::str[i]);
}

TEST_F(KeyDecodeTable, EveryCheckInOrder) {
  const KeySeeds seeds{21, 34};
  const auto shuffled = KeyManager::Shuffle(21 * 34);
  const EncodedKey16 base = KeyManager::Encode(17, u"名", keytest::NoisePicture(17), 4, seeds);
  ASSERT_EQ(base.status, "no");
  const FieldList valid = Fields(base.key);
  ASSERT_EQ(valid.size(), 5u);

  const Row rows[] = {
      // 1: at least five fields.
      {"empty text", [](FieldList) { return u""; }, incomplete, tooFewFields},
      {"no separator", [](FieldList) { return u"密匙 no separator"; }, incomplete, tooFewFields},
      {"four fields",
       [](FieldList f) {
         f.pop_back();
         return Join(f);
       },
       incomplete, tooFewFields},
      // 2: two seed characters.
      {"three seed characters",
       [](FieldList f) {
         f[0] += Alpha(1);
         return Join(f);
       },
       notKey, seedLength},
      {"one seed character",
       [](FieldList f) {
         f[0].pop_back();
         return Join(f);
       },
       notKey, seedLength},
      {"no seed characters",
       [](FieldList f) {
         f[0].clear();
         return Join(f);
       },
       notKey, seedLength},
      {"seed length before alphabet",
       [](FieldList f) {
         f[0] = u"abc";
         f[3] = u"x";
         return Join(f);
       },
       notKey, seedLength},
      // 3: fields 0, 1 and 3 hold only alphabet characters.
      {"foreign seed character",
       [](FieldList f) {
         f[0][1] = u'A';
         return Join(f);
       },
       notKey, notInAlphabet},
      {"foreign palette character",
       [](FieldList f) {
         f[1] = u"x";
         return Join(f);
       },
       notKey, notInAlphabet},
      {"foreign last picture character",
       [](FieldList f) {
         f[3].back() = u'\x4F00';
         return Join(f);
       },
       notKey, notInAlphabet},
      {"alphabet before palette length",
       [](FieldList f) {
         f[1] += Alpha(2) + Alpha(3);
         f[3][0] = u'?';
         return Join(f);
       },
       notKey, notInAlphabet},
      {"alphabet before picture length",
       [](FieldList f) {
         f[3] = u"?" + f[3] + f[3];
         return Join(f);
       },
       notKey, notInAlphabet},
      // 5: one palette character.
      {"no palette character",
       [](FieldList f) {
         f[1].clear();
         return Join(f);
       },
       notKey, paletteLength},
      {"two palette characters",
       [](FieldList f) {
         f[1] += Alpha(0);
         return Join(f);
       },
       notKey, paletteLength},
      {"palette length before picture length",
       [](FieldList f) {
         f[1] += Alpha(0);
         f[3].pop_back();
         return Join(f);
       },
       notKey, paletteLength},
      // 7: 96 picture characters.
      {"95 picture characters",
       [](FieldList f) {
         f[3].pop_back();
         return Join(f);
       },
       altered, pictureLength},
      {"97 picture characters",
       [](FieldList f) {
         f[3] += Alpha(0);
         return Join(f);
       },
       altered, pictureLength},
      {"no picture",
       [](FieldList f) {
         f[3].clear();
         return Join(f);
       },
       altered, pictureLength},
      // 9: no cell value 6 or more.
      {"every cell 7",
       [](FieldList f) {
         f[3] = Repeat(KeyManager::str[255], 96);
         return Join(f);
       },
       altered, badCell},
      {"first cell 7",
       [&](FieldList f) {
         f[3] = std::u16string(1, shuffled[0b11100000]) + Repeat(shuffled[0], 95);
         return Join(f);
       },
       altered, badCell},
      {"last cell 7",
       [&](FieldList f) {
         f[3] = Repeat(shuffled[0], 95) + shuffled[0b00000111];
         return Join(f);
       },
       altered, badCell},
      // 10: read; the name and the fifth field are not examined.
      {"valid", [](FieldList f) { return Join(f); }, "no", ""},
      {"anything in the name",
       [](FieldList f) {
         f[2] = u"?!😀\uE000";
         return Join(f);
       },
       "no", ""},
      {"anything in the fifth field",
       [](FieldList f) {
         f[4] = u"?!😀 extra";
         return Join(f);
       },
       "no", ""},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::u16string text = row.make(valid);
    // The UTF-16 reader and the UTF-8 one must agree on every row.
    for (bool utf8 : {false, true}) {
      SCOPED_TRACE(utf8 ? "UTF-8" : "UTF-16");
      Log::Clear();
      const DecodedKey read = utf8 ? KeyManager::Decode(Utf::ToUtf8(text)) : [&] {
        const DecodedKey16 r = KeyManager::Decode(text);
        return DecodedKey{r.status, r.colorIndex, Utf::ToUtf8(r.name), r.map, r.reserved};
      }();
      EXPECT_EQ(read.status, row.status);
      if (row.status == "no") {
        EXPECT_TRUE(Log::Lines().empty());
        EXPECT_EQ(read.colorIndex, 17);
        EXPECT_EQ(read.reserved, 0);
        ASSERT_TRUE(read.map.has_value());
        EXPECT_EQ(*read.map, keytest::NoisePicture(17));
      } else {
        ASSERT_EQ(Log::Lines().size(), 1u);
        EXPECT_TRUE(Log::Lines()[0].error);
        EXPECT_EQ(Log::Lines()[0].text, row.logged);
        EXPECT_EQ(read.colorIndex, -1);
        EXPECT_EQ(read.name, "");
        EXPECT_EQ(read.map, std::nullopt);
        EXPECT_EQ(read.reserved, -1);
      }
    }
  }
}

TEST_F(KeyDecodeTable, NameIsShiftedDown) {
  auto fields = Fields(KeyManager::Encode(0, u"", keytest::FilledPicture(2), 0, {6, 7}).key);
  struct Case {
    std::u16string field;
    std::u16string name;
  };
  const Case cases[] = {
      {u"", u""},
      {u"_", u"^"},
      {u"Ufttfsb", u"Tessera"},
      {std::u16string(1, u'\0'), std::u16string(1, u'\xFFFF')},  // 16-bit wrap-around
  };
  for (const Case& c : cases) {
    fields[2] = c.field;
    EXPECT_EQ(KeyManager::Decode(Join(fields)).name, c.name);
  }
}

}  // namespace
