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
const std::string checkMismatch = "codes[5] != Crc16(codes[0..4])   密匙被错误修改";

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
  // The five fields every reader knows; the rows at the end add the check field.
  FieldList valid = Fields(base.key);
  ASSERT_EQ(valid.size(), 6u);
  ASSERT_EQ(valid[5], keytest::CheckOf({valid.begin(), valid.begin() + 5}));
  valid.resize(5);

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
      // 10: a check field of two alphabet characters must match the five fields before it.
      {"a matching check",
       [](FieldList f) {
         f.push_back(keytest::CheckOf(f));
         return Join(f);
       },
       "no", ""},
      {"a matching check, then more fields",
       [](FieldList f) {
         f.push_back(keytest::CheckOf(f));
         f.push_back(u"later");
         return Join(f);
       },
       "no", ""},
      {"a check that does not match",
       [](FieldList f) {
         std::u16string check = keytest::CheckOf(f);
         check[1] = KeyManager::str[(KeyManager::IndexOf(check[1]) + 1) % 256];
         f.push_back(check);
         return Join(f);
       },
       altered, checkMismatch},
      {"a check made for another name",
       [](FieldList f) {
         f.push_back(keytest::CheckOf(f));
         f[2] += u"x";
         return Join(f);
       },
       altered, checkMismatch},
      {"picture checks before the check field",
       [](FieldList f) {
         f.push_back(Alpha(0) + Alpha(0));
         f[3].pop_back();
         return Join(f);
       },
       altered, pictureLength},
      // Any other sixth field is some other writer's: ignored.
      {"an empty sixth field",
       [](FieldList f) {
         f.push_back(u"");
         return Join(f);
       },
       "no", ""},
      {"one alphabet character",
       [](FieldList f) {
         f.push_back(Alpha(7));
         return Join(f);
       },
       "no", ""},
      {"three alphabet characters",
       [](FieldList f) {
         f.push_back(Alpha(7) + Alpha(8) + Alpha(9));
         return Join(f);
       },
       "no", ""},
      {"two characters not of the alphabet",
       [](FieldList f) {
         f.push_back(u"ab");
         return Join(f);
       },
       "no", ""},
      {"one alphabet character and one other",
       [](FieldList f) {
         f.push_back(Alpha(7) + u"b");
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
  auto fields = Fields(
      keytest::WithoutCheck(KeyManager::Encode(0, u"", keytest::FilledPicture(2), 0, {6, 7}).key));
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

// Chat programs and careless copies change keys one character at a time. With the check field,
// no such change opens another picture: every edit of a checked key is refused, except edits
// after the picture (in the data index, the check or the separator before it), which leave a key
// that reads exactly as the unedited key, since those fields carry nothing of the picture.
TEST_F(KeyDecodeTable, NoSingleCharacterEditOpensAnotherPicture) {
  struct Made {
    int palette;
    std::u16string name;
    KeySeeds seeds;
  };
  const Made keys[] = {
      {3, u"", {7, 200}},
      {0, u"小猫", {0, 5}},
      {9, u"Tessera ^_^", {255, 254}},
      {5, u"😀猫", {128, 1}},
  };
  // What an edit may put in: another alphabet character, the separator, a letter, the
  // replacement character, and (for insertions) the same.
  const std::u16string replacements[] = {u"", u"^", u"a", u"\uFFFD",
                                         u"*"};  // "*": next in alphabet
  int edits = 0, refused = 0;
  for (const Made& m : keys) {
    const Grid2<int> picture = keytest::NoisePicture(m.palette + 40);
    const std::u16string key = KeyManager::Encode(m.palette, m.name, picture, 6, m.seeds).key;
    const FieldList fields = Fields(key);
    ASSERT_EQ(fields.size(), 6u);
    // Where field 4 starts.
    size_t meaningless = 0;
    for (int f = 0; f < 4; ++f)
      meaningless += fields[f].size() + 1;
    for (size_t i = 0; i <= key.size(); ++i) {
      for (const std::u16string& r : replacements) {
        for (const bool insert : {false, true}) {
          if (!insert && i == key.size()) continue;
          std::u16string with = r;
          if (r == u"*")
            with = std::u16string(1, KeyManager::IndexOf(i < key.size() ? key[i] : u'a') >= 0
                                         ? KeyManager::str[(KeyManager::IndexOf(key[i]) + 1) % 256]
                                         : KeyManager::str[0]);
          std::u16string edited = key;
          if (insert)
            edited.insert(i, with);
          else
            edited.replace(i, 1, with);
          if (edited == key) continue;
          ++edits;
          Log::Clear();
          const DecodedKey16 read = KeyManager::Decode(edited);
          if (read.status != "no") {
            ++refused;
            continue;
          }
          SCOPED_TRACE(testing::Message()
                       << Utf::ToUtf8(m.name) << " edit at " << i << " of " << key.size()
                       << (insert ? " inserting " : " with ") << Utf::ToUtf8(with));
          // The four fields of the picture and their separators are as they were.
          EXPECT_EQ(edited.compare(0, meaningless, key, 0, meaningless), 0);
          EXPECT_EQ(read.colorIndex, m.palette);
          EXPECT_EQ(read.name, m.name);
          EXPECT_EQ(read.map, picture);
        }
      }
    }
  }
  // Nearly all of them are refused outright; the few that read are the harmless ones above.
  EXPECT_GT(edits, 3900);
  EXPECT_GT(refused, edits * 9 / 10);
}

}  // namespace
