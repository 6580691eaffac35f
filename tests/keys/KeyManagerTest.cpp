// Making share keys and reading them back: the layout of a key, the round trip of every
// palette number, name and picture, and what the format refuses to carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Random.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"
#include "tests/keys/KeyTestSupport.h"

namespace {

using keytest::Fields;
using keytest::FilledPicture;
using keytest::NoisePicture;
using keytest::Repeat;
using KeyManagerTest = keytest::KeyTest;

// A key that fixed seed numbers made before any change to the codec. If this test fails, the
// alphabet, the generator, the shuffle or the layout changed, and keys already in players' hands
// would no longer open: restore the old behaviour rather than updating the key.
TEST_F(KeyManagerTest, GoldenKeyNeverChanges) {
  Grid2<int> map;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      map(x, y) = (x * x * 5 + y * y * 3 + x * y + x) % 7 - 1;
  const std::u16string golden =
      u"万仈^乢^Ufttfsb!猬^"
      u"仱亘亷事仡互仲付东产亿乕丐下乡仲付东仭他丯乭乶亽乢丙仮交仺亜丫乩乍今丳仹乼仕丛井仅乖"
      u"仱亘亷事仡互仲付东产亿乕丐下乡仲付东仭他丯乭乶亽乢丙仮交仺亜丫乩乍今丳仹乼仕丛井仅乖"
      u"仱亘亷事仡互仲付东产亿乕^乚";
  // The check field that keys carry since it was added; the five fields before it never change.
  const std::u16string check = u"^两与";

  const EncodedKey16 made = KeyManager::Encode(3, u"Tessera 猫", map, 2, KeySeeds{7, 200});
  EXPECT_EQ(made.status, "no");
  EXPECT_EQ(made.key, golden + check);
  EXPECT_EQ(KeyManager::Encode(3, "Tessera 猫", map, 2, KeySeeds{7, 200}).key,
            Utf::ToUtf8(golden + check));

  // Keys made before the check field, and keys with it, read the same.
  for (const std::u16string& key : {golden, golden + check}) {
    const DecodedKey read = KeyManager::Decode(Utf::ToUtf8(key));
    EXPECT_EQ(read.status, "no");
    EXPECT_EQ(read.colorIndex, 3);
    EXPECT_EQ(read.name, "Tessera 猫");
    EXPECT_EQ(read.map, map);
    EXPECT_EQ(read.reserved, 0);
  }
}

TEST_F(KeyManagerTest, TheCheckIsCrc16CcittFalse) {
  // The standard check value of this CRC, and the values of the empty text and of one byte, so
  // that any other implementation can compare.
  EXPECT_EQ(KeyManager::Checksum("123456789"), 0x29B1);
  EXPECT_EQ(KeyManager::Checksum(""), 0xFFFF);
  EXPECT_EQ(KeyManager::Checksum("A"), 0xB915);
  // Over UTF-8 bytes: U+4E00 is E4 B8 80.
  EXPECT_EQ(KeyManager::Checksum("\u4E00"), KeyManager::Checksum("\xE4\xB8\x80"));
}

TEST_F(KeyManagerTest, AlphabetIsTheFirst256Ideographs) {
  for (int i = 0; i < 256; ++i) {
    ASSERT_EQ(KeyManager::str[i], 0x4E00 + i);
    ASSERT_EQ(KeyManager::IndexOf(KeyManager::str[i]), i);
  }
  for (char16_t c : {u'\x4DFF', u'\x4F00', KeyManager::tab, u'a', u'\xFFFD', u'\0'}) {
    EXPECT_EQ(KeyManager::IndexOf(c), -1);
  }
}

TEST_F(KeyManagerTest, ShuffleIsAPermutationThatKeepsTheLastCharacter) {
  for (int seed : {0, 1, 750, 65025}) {
    SCOPED_TRACE(seed);
    const auto shuffled = KeyManager::Shuffle(seed);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, KeyManager::str);
    EXPECT_EQ(shuffled[255], KeyManager::str[255]);
    // A seed of 0 (one seed number 0) is as good as any other: the alphabet is still scrambled.
    int moved = 0;
    for (int i = 0; i < 256; ++i)
      moved += shuffled[i] != KeyManager::str[i];
    EXPECT_GT(moved, 200);
    EXPECT_EQ(KeyManager::Shuffle(seed), shuffled);
  }
  EXPECT_NE(KeyManager::Shuffle(0), KeyManager::Shuffle(1));
}

TEST_F(KeyManagerTest, KeyLayout) {
  const KeySeeds seeds{3, 250};
  const auto shuffled = KeyManager::Shuffle(3 * 250);
  const EncodedKey16 made = KeyManager::Encode(4, u"ab", FilledPicture(-1), 9, seeds);
  ASSERT_EQ(made.status, "no");
  EXPECT_EQ(made.key.size(), 104u + 2 + 3);
  const auto fields = Fields(made.key);
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[0], (std::u16string{KeyManager::str[3], KeyManager::str[250]}));
  EXPECT_EQ(fields[1], std::u16string(1, shuffled[4]));
  EXPECT_EQ(fields[2], u"bc");
  // An empty picture is 768 zero bits: 96 times the shuffled alphabet's first character.
  EXPECT_EQ(fields[3], Repeat(shuffled[0], 96));
  EXPECT_NE(shuffled[0], KeyManager::str[0]);
  EXPECT_EQ(fields[4], std::u16string(1, shuffled[9]));
  // The check: CRC-16 of the UTF-8 of everything before the fifth separator, high byte first,
  // in the plain alphabet.
  const uint16_t crc = KeyManager::Checksum(Utf::ToUtf8(made.key.substr(0, made.key.size() - 3)));
  EXPECT_EQ(fields[5], (std::u16string{KeyManager::str[crc >> 8], KeyManager::str[crc & 0xFF]}));

  // An empty name leaves two separators in a row.
  const auto unnamed = Fields(KeyManager::Encode(4, u"", FilledPicture(-1), 9, seeds).key);
  ASSERT_EQ(unnamed.size(), 6u);
  EXPECT_EQ(unnamed[2], u"");
}

TEST_F(KeyManagerTest, CellsArePackedThreeBitsEachXMajor) {
  struct Case {
    int x, y, value;
    int byte;       // the character of field 3 that changes
    int byteValue;  // its value in the shuffled alphabet
  };
  const Case cases[] = {
      {0, 0, 5, 0, 0b11000000},     // cell 0: value + 1 = 6 = 110, first in the first byte
      {0, 2, 2, 0, 0b00000001},     // cell 2: 011 straddles bytes 0 and 1; its last bits follow
      {1, 0, 3, 6, 0b10000000},     // (1, 0) is cell 16: x-major, bits 48..50
      {15, 15, 0, 95, 0b00000001},  // the last cell ends the last byte
  };
  const KeySeeds seeds{11, 13};
  const auto shuffled = KeyManager::Shuffle(11 * 13);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Grid2<int> map = FilledPicture(-1);
    map(c.x, c.y) = c.value;
    const auto picture = Fields(KeyManager::Encode(0, u"", map, 0, seeds).key)[3];
    ASSERT_EQ(picture.size(), 96u);
    EXPECT_EQ(picture[c.byte], shuffled[c.byteValue]);
    const int plain = static_cast<int>(std::count(picture.begin(), picture.end(), shuffled[0]));
    EXPECT_EQ(plain, c.byte == 0 && c.y == 2 ? 94 : 95);
  }
}

TEST_F(KeyManagerTest, EveryPaletteNameAndPictureComesBack) {
  const std::string names[] = {
      "",
      "^",
      "Tessera",
      "猫の絵",
      "😀 and 한국어",
      "` and } and |",
      std::string(2000, 'w') + "长名字",
  };
  const Grid2<int> plainPictures[] = {FilledPicture(-1), FilledPicture(5), FilledPicture(0)};
  for (int palette = 0; palette < 256; ++palette) {
    SCOPED_TRACE(palette);
    const std::string& name = names[palette % std::size(names)];
    const Grid2<int> map = palette < 3 ? plainPictures[palette] : NoisePicture(palette);
    // Seeds walk over products from 0 to 65025, including a zero seed number.
    const KeySeeds seeds{palette, (palette * 37 + 11) % 256};
    const EncodedKey made = KeyManager::Encode(palette, name, map, palette, seeds);
    ASSERT_EQ(made.status, "no");
    const DecodedKey read = KeyManager::Decode(made.key);
    ASSERT_EQ(read.status, "no");
    EXPECT_EQ(read.colorIndex, palette);
    EXPECT_EQ(read.name, name);
    EXPECT_EQ(read.map, map);
    EXPECT_EQ(read.reserved, 0);
  }
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(KeyManagerTest, DrawnSeedsComeFromTheSharedRandomSource) {
  Random::Seed(2024);
  std::set<std::string> keys;
  const Grid2<int> map = NoisePicture(1);
  for (int i = 0; i < 64; ++i) {
    const EncodedKey made = KeyManager::Encode(2, "同一张画", map, 1);
    ASSERT_EQ(made.status, "no");
    const DecodedKey read = KeyManager::Decode(made.key);
    ASSERT_EQ(read.status, "no");
    EXPECT_EQ(read.map, map);
    keys.insert(made.key);
  }
  // Each save of the same picture looks different, as the seeds differ.
  EXPECT_GT(keys.size(), 60u);
  // The same shared source state draws the same seeds.
  Random::Seed(2024);
  EXPECT_EQ(keys.count(KeyManager::Encode(2, "同一张画", map, 1).key), 1u);
}

TEST_F(KeyManagerTest, FieldsAroundThePictureAreLenient) {
  // As a reader of five fields sees it, without the check.
  const std::u16string key =
      keytest::WithoutCheck(KeyManager::Encode(7, u"x", NoisePicture(7), 3, KeySeeds{5, 6}).key);
  const auto base = KeyManager::Decode(key);
  ASSERT_EQ(base.status, "no");
  const std::u16string variants[] = {
      key + u"^a sixth field^and a seventh",  // fields after the fifth are ignored
      key.substr(0, key.size() - 1),          // an empty fifth field
      key.substr(0, key.size() - 1) + u"not checked at all",
  };
  for (const std::u16string& variant : variants) {
    SCOPED_TRACE(Utf::ToUtf8(variant));
    const auto read = KeyManager::Decode(variant);
    EXPECT_EQ(read.status, "no");
    EXPECT_EQ(read.colorIndex, base.colorIndex);
    EXPECT_EQ(read.name, base.name);
    EXPECT_EQ(read.map, base.map);
  }
}

TEST_F(KeyManagerTest, ABracketInTheNameShiftsTheFieldsAndIsRefused) {
  struct Case {
    std::u16string name;
    std::string status;
    std::string logged;
  };
  const Case cases[] = {
      // The picture moves to field 4; field 3 is empty.
      {u"]", "密匙被错误修改", "codes[3].Length != 96   密匙被错误修改"},
      {u"]]", "密匙被错误修改", "codes[3].Length != 96   密匙被错误修改"},
      // The rest of the name lands in field 3, and its characters are not in the alphabet.
      {u"a]b", "非密匙", "!dic.ContainsKey(codes[i][j])   非密匙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf::ToUtf8(c.name));
    Log::Clear();
    const EncodedKey16 made = KeyManager::Encode(1, c.name, NoisePicture(3), 0, KeySeeds{9, 9});
    ASSERT_EQ(made.status, "no");  // the editor refuses such names; the codec does as told
    EXPECT_GT(Fields(made.key).size(), 5u);
    const auto read = KeyManager::Decode(made.key);
    EXPECT_EQ(read.status, c.status);
    EXPECT_EQ(read.map, std::nullopt);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text, c.logged);
  }
}

TEST_F(KeyManagerTest, EncodeRefusesWhatTheFormatCannotCarry) {
  struct Case {
    const char* what;
    int colorIndex;
    std::u16string name;
    int badCell;  // written at (4, 9) unless 0
    KeySeeds seeds;
    std::string status;
    std::string logged;
  };
  const std::string palette = "调色板编号超出密匙范围";
  const std::string cell = "画面含有无效颜色";
  const std::string seed = "密匙种子超出范围";
  const std::string name = "名字中含有无法保存的字符";
  const std::string controlLog = "IsControl(name[i]) || IsControl(name[i] + 1)   " + name;
  const Case cases[] = {
      {"palette -1",
       -1,
       u"a",
       0,
       {1, 2},
       palette,
       "colorIndex < 0 || colorIndex > 255   " + palette},
      {"palette 256",
       256,
       u"a",
       0,
       {1, 2},
       palette,
       "colorIndex < 0 || colorIndex > 255   " + palette},
      {"cell 6", 0, u"a", 6, {1, 2}, cell, "map[item] < -1 || map[item] > 5   " + cell},
      {"cell -2", 0, u"a", -2, {1, 2}, cell, "map[item] < -1 || map[item] > 5   " + cell},
      {"seed -1", 0, u"a", 0, {-1, 2}, seed, "seed < 0 || seed > 255   " + seed},
      {"seed 256", 0, u"a", 0, {1, 256}, seed, "seed < 0 || seed > 255   " + seed},
      {"U+D7FF", 0, u"a\uD7FF", 0, {1, 2}, name, "!IsWellFormed(name + 1)   " + name},
      {"dark skin tone", 0, u"👍🏿", 0, {1, 2}, name, "!IsWellFormed(name + 1)   " + name},
      {"plane 16", 0, u"\U0010FC00", 0, {1, 2}, name, "!IsWellFormed(name + 1)   " + name},
      // Control characters in the key: a tab would become a line break, "~" a DEL, U+FFFF a
      // NUL; and no control character is a name anyway.
      {"a tab", 0, u"a\tb", 0, {1, 2}, name, controlLog},
      {"a tilde", 0, u"~", 0, {1, 2}, name, controlLog},
      {"U+FFFF", 0, u"\uFFFF", 0, {1, 2}, name, controlLog},
      {"NUL", 0, std::u16string(1, u'\0'), 0, {1, 2}, name, controlLog},
      {"a C1 control", 0, u"\u0085", 0, {1, 2}, name, controlLog},
      {"first failure only",
       300,
       u"\uD7FF",
       7,
       {-5, 2},
       palette,
       "colorIndex < 0 || colorIndex > 255   " + palette},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    Grid2<int> map = FilledPicture(1);
    if (c.badCell != 0) map(4, 9) = c.badCell;
    const EncodedKey16 made = KeyManager::Encode(c.colorIndex, c.name, map, 0, c.seeds);
    EXPECT_EQ(made.status, c.status);
    EXPECT_TRUE(made.key.empty());
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Lines()[0].error);
    EXPECT_EQ(Log::Lines()[0].text, c.logged);
  }
  // Characters beyond the Basic Multilingual Plane that stay paired after the shift are fine.
  const auto emoji = KeyManager::Encode(0, "😀👍", FilledPicture(1), 0, KeySeeds{1, 2});
  ASSERT_EQ(emoji.status, "no");
  EXPECT_EQ(KeyManager::Decode(emoji.key).name, "😀👍");
}

TEST_F(KeyManagerTest, DataIndexIsKeptModulo256) {
  // Nothing reads the last field, so a bank of more than 256 drawings must still save.
  const auto shuffled = KeyManager::Shuffle(4 * 5);
  for (int dataIndex : {0, 255, 256, 1000, -1, -256}) {
    SCOPED_TRACE(dataIndex);
    const EncodedKey16 made = KeyManager::Encode(0, u"n", NoisePicture(2), dataIndex, {4, 5});
    ASSERT_EQ(made.status, "no");
    EXPECT_EQ(Fields(made.key)[4], std::u16string(1, shuffled[((dataIndex % 256) + 256) % 256]));
    EXPECT_EQ(KeyManager::Decode(made.key).status, "no");
  }
}

TEST_F(KeyManagerTest, BrokenTextNeverBreaksTheDecoder) {
  // Five fields only, so that what is read is the decoding itself rather than the check.
  const std::string key =
      keytest::WithoutCheck(KeyManager::Encode(5, "ok", NoisePicture(5), 0, KeySeeds{8, 9}).key);
  const size_t nameStart = key.find('^', key.find('^') + 1) + 1;
  std::string brokenName = key;
  brokenName.insert(nameStart, "\xFF\xED\xA0\x80");
  const std::string brokenPicture = key.substr(0, key.size() - 10) + "\xE4\xB8" + "^x";

  std::string megabyteName = key;
  megabyteName.insert(nameStart, std::string(1 << 20, 'z'));
  std::string noise(1 << 20, '\0');
  std::mt19937 random(99);
  for (char& c : noise)
    c = static_cast<char>(random());
  std::string noiseWithoutSeparators = noise;
  std::replace(noiseWithoutSeparators.begin(), noiseWithoutSeparators.end(), '^', 'x');

  struct Case {
    const char* what;
    std::string text;
    std::string status;
  };
  const Case cases[] = {
      {"invalid bytes in the name", brokenName, "no"},
      {"invalid bytes in the picture", brokenPicture, "非密匙"},
      {"a megabyte in the name", megabyteName, "no"},
      {"a megabyte of separators", std::string(1 << 20, '^'), "非密匙"},
      {"a megabyte of noise", noise, "非密匙"},
      {"a megabyte without separators", noiseWithoutSeparators, "非密匙或密匙串不完整"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DecodedKey read = KeyManager::Decode(c.text);
    EXPECT_EQ(read.status, c.status);
    // Whatever came in, the name that goes out is valid UTF-8.
    EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16(read.name)), read.name);
  }
  // Broken bytes in the name were replaced, each replacement then shifted down like any character.
  EXPECT_EQ(KeyManager::Decode(brokenName).name, "\uFFFC\uFFFC\uFFFC\uFFFCok");
  EXPECT_EQ(KeyManager::Decode(megabyteName).name.size(), (1u << 20) + 2);
}

TEST_F(KeyManagerTest, ANameThatDecodesToHalfAPairIsReplaced) {
  // Field 2 holding U+E000 decodes to U+DFFF, which is no character on its own.
  auto fields = Fields(KeyManager::Encode(0, u"", FilledPicture(0), 0, KeySeeds{1, 1}).key);
  fields.resize(5);
  fields[2] = u"\uE000A";
  const std::u16string key = keytest::Join(fields);
  EXPECT_EQ(KeyManager::Decode(key).name, std::u16string({u'\xDFFF', u'@'}));
  EXPECT_EQ(KeyManager::Decode(Utf::ToUtf8(key)).name, "\uFFFD@");
}

}  // namespace
