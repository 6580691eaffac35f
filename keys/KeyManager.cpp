// Encoding and decoding of share keys.
#include "keys/KeyManager.h"

#include <algorithm>
#include <cstdint>

#include "core/Records.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "keys/KeyRandom.h"
#include "keys/Utf.h"

namespace {

constexpr int pictureLength = 96;  // 256 cells x 3 bits / 8 bits per character
static_assert(256 * 3 == pictureLength * 8);
constexpr int fieldCount = 5;

// The alphabet sorted by character, for looking characters up in it.
struct AlphabetEntry {
  char16_t c;
  uint8_t index;
};
constexpr std::array<AlphabetEntry, 256> sortedAlphabet = [] {
  std::array<AlphabetEntry, 256> table{};
  for (int i = 0; i < 256; ++i)
    table[i] = {KeyManager::str[i], static_cast<uint8_t>(i)};
  std::sort(table.begin(), table.end(),
            [](const AlphabetEntry& l, const AlphabetEntry& r) { return l.c < r.c; });
  return table;
}();

// What a key needs of its alphabet beyond the visual properties, which no compiler can check.
constexpr bool AlphabetIsSound() {
  for (size_t i = 0; i < sortedAlphabet.size(); ++i) {
    const char16_t c = sortedAlphabet[i].c;
    if (i > 0 && sortedAlphabet[i - 1].c == c) return false;  // characters must be distinct
    if (c == KeyManager::tab) return false;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // control characters
    if (c >= 0xD800 && c <= 0xDFFF) return false;            // half a surrogate pair
  }
  return true;
}
static_assert(AlphabetIsSound(), "the key alphabet needs 256 distinct printable single units");
static_assert(KeyManager::tab == static_cast<char16_t>(kKeySeparator),
              "the duplicate checks split keys at the same separator");

DecodedKey16 Fail(std::string_view logText, std::string_view status) {
  Log::Error(logText);
  DecodedKey16 result;
  result.status = std::string(status);
  return result;
}

EncodedKey16 Refuse(std::string_view logText, std::string_view status) {
  Log::Error(logText);
  return {std::string(status), {}};
}

// C0 controls, DEL and the C1 controls.
constexpr bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The check field for the five fields in `fiveFields`.
std::u16string CheckField(std::u16string_view fiveFields) {
  const uint16_t crc = KeyManager::Checksum(Utf::ToUtf8(fiveFields));
  return {KeyManager::str[crc >> 8], KeyManager::str[crc & 0xFF]};
}

// The name's units shifted by `delta` with 16-bit wrap-around.
std::u16string Shifted(std::u16string_view text, int delta) {
  std::u16string out(text);
  for (char16_t& c : out)
    c = static_cast<char16_t>(c + delta);
  return out;
}

// The shuffle as positions in `str`: order[k] is the alphabet position of the character that
// lands at shuffled position k.
std::array<uint8_t, 256> ShuffledOrder(int seed) {
  std::array<uint8_t, 256> order{};
  for (int i = 0; i < 256; ++i)
    order[i] = static_cast<uint8_t>(i);
  KeyRandom random(seed);
  for (int i = 0; i < 256; ++i) {
    // The upper bound 255 is exclusive, so the last character stays where it is; keys depend on
    // this exact draw, quirk included.
    const int j = random.Range(i, 255);
    std::swap(order[i], order[j]);
  }
  return order;
}

}  // namespace

uint16_t KeyManager::Checksum(std::string_view utf8) {
  uint16_t crc = 0xFFFF;
  for (const char byte : utf8) {
    crc ^= static_cast<uint16_t>(static_cast<uint8_t>(byte) << 8);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021)
                           : static_cast<uint16_t>(crc << 1);
  }
  return crc;
}

int KeyManager::IndexOf(char16_t c) {
  const auto it =
      std::lower_bound(sortedAlphabet.begin(), sortedAlphabet.end(), c,
                       [](const AlphabetEntry& entry, char16_t value) { return entry.c < value; });
  return it != sortedAlphabet.end() && it->c == c ? it->index : -1;
}

std::array<char16_t, 256> KeyManager::Shuffle(int seed) {
  const std::array<uint8_t, 256> order = ShuffledOrder(seed);
  std::array<char16_t, 256> shuffled{};
  for (int k = 0; k < 256; ++k)
    shuffled[k] = str[order[k]];
  return shuffled;
}

EncodedKey16 KeyManager::Encode(int colorIndex, std::u16string_view name, const Grid2<int>& map,
                                int dataIndex, KeySeeds seeds) {
  if (colorIndex < 0 || colorIndex > 255) {
    return Refuse("colorIndex < 0 || colorIndex > 255   调色板编号超出密匙范围",
                  "调色板编号超出密匙范围");
  }
  for (int cell : map.cells) {
    if (cell < -1 || cell > 5) {
      return Refuse("map[item] < -1 || map[item] > 5   画面含有无效颜色", "画面含有无效颜色");
    }
  }
  if (seeds.a < 0 || seeds.a > 255 || seeds.b < 0 || seeds.b > 255) {
    return Refuse("seed < 0 || seed > 255   密匙种子超出范围", "密匙种子超出范围");
  }
  for (const char16_t c : name) {
    if (IsControl(c) || IsControl(static_cast<char16_t>(c + 1))) {
      return Refuse("IsControl(name[i]) || IsControl(name[i] + 1)   名字中含有无法保存的字符",
                    "名字中含有无法保存的字符");
    }
  }
  const std::u16string shiftedName = Shifted(name, 1);
  if (!Utf::IsWellFormed(shiftedName)) {
    return Refuse("!IsWellFormed(name + 1)   名字中含有无法保存的字符", "名字中含有无法保存的字符");
  }

  const std::array<char16_t, 256> shuffled = Shuffle(seeds.a * seeds.b);

  std::array<uint8_t, pictureLength> bytes{};
  int bit = 0;
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      const int v = map(x, y) + 1;
      for (int b = 2; b >= 0; --b, ++bit) {
        if ((v >> b) & 1) bytes[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
      }
    }
  }

  std::u16string key;
  key.reserve(104 + shiftedName.size());
  key += str[seeds.a];
  key += str[seeds.b];
  key += tab;
  key += shuffled[colorIndex];
  key += tab;
  key += shiftedName;
  key += tab;
  for (uint8_t byte : bytes)
    key += shuffled[byte];
  key += tab;
  key += shuffled[((dataIndex % 256) + 256) % 256];
  const std::u16string check = CheckField(key);
  key += tab;
  key += check;
  return {std::string(noError), std::move(key)};
}

EncodedKey16 KeyManager::Encode(int colorIndex, std::u16string_view name, const Grid2<int>& map,
                                int dataIndex) {
  // The seed numbers are not part of what a key means, only of how it looks, so the shared
  // source serves; two saves of the same picture give different keys.
  const int a = Random::Range(0, 256);
  const int b = Random::Range(0, 256);
  return Encode(colorIndex, name, map, dataIndex, KeySeeds{a, b});
}

EncodedKey KeyManager::Encode(int colorIndex, std::string_view name, const Grid2<int>& map,
                              int dataIndex, KeySeeds seeds) {
  EncodedKey16 key = Encode(colorIndex, Utf::ToUtf16(name), map, dataIndex, seeds);
  return {std::move(key.status), Utf::ToUtf8(key.key)};
}

EncodedKey KeyManager::Encode(int colorIndex, std::string_view name, const Grid2<int>& map,
                              int dataIndex) {
  EncodedKey16 key = Encode(colorIndex, Utf::ToUtf16(name), map, dataIndex);
  return {std::move(key.status), Utf::ToUtf8(key.key)};
}

DecodedKey16 KeyManager::Decode(std::u16string_view keyCode) {
  // Only the first five fields matter, so the split stops there: fields after the fifth are
  // ignored, and a megabyte of pasted text costs one scan for separators.
  std::array<std::u16string_view, fieldCount> codes;
  int found = 0;
  size_t start = 0;
  // Where the fifth separator stands, when there is one: the check field follows it.
  size_t fifthSeparator = std::u16string_view::npos;
  while (found < fieldCount) {
    const size_t end = keyCode.find(tab, start);
    if (end == std::u16string_view::npos) {
      codes[found++] = keyCode.substr(start);
      break;
    }
    codes[found++] = keyCode.substr(start, end - start);
    start = end + 1;
    if (found == fieldCount) fifthSeparator = end;
  }
  if (found < fieldCount) {
    return Fail("codes.Length < 5    非密匙或密匙串不完整", "非密匙或密匙串不完整");
  }
  if (codes[0].size() != 2) return Fail("codes[0].Length != 2   非密匙", "非密匙");
  for (int i : {0, 1, 3}) {
    for (char16_t c : codes[i]) {
      if (IndexOf(c) < 0) return Fail("!dic.ContainsKey(codes[i][j])   非密匙", "非密匙");
    }
  }

  const int a = IndexOf(codes[0][0]);
  const int b = IndexOf(codes[0][1]);
  const std::array<uint8_t, 256> order = ShuffledOrder(a * b);
  // Where each alphabet character landed in the shuffle, by its position in `str`.
  std::array<uint8_t, 256> shuffledPosition{};
  for (int k = 0; k < 256; ++k)
    shuffledPosition[order[k]] = static_cast<uint8_t>(k);
  const auto valueOf = [&](char16_t c) { return shuffledPosition[IndexOf(c)]; };

  if (codes[1].size() != 1) return Fail("codes[1].Length != 1   非密匙", "非密匙");
  const int colorIndex = valueOf(codes[1][0]);
  std::u16string name = Shifted(codes[2], -1);

  if (codes[3].size() != pictureLength) {
    return Fail("codes[3].Length != 96   密匙被错误修改", "密匙被错误修改");
  }
  std::array<uint8_t, pictureLength> bytes{};
  for (int k = 0; k < pictureLength; ++k)
    bytes[k] = valueOf(codes[3][k]);
  Grid2<int> map;
  int bit = 0;
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      int v = 0;
      for (int n = 0; n < 3; ++n, ++bit)
        v = (v << 1) | ((bytes[bit / 8] >> (7 - bit % 8)) & 1);
      map(x, y) = v - 1;
    }
  }
  for (int cell : map.cells) {
    if (cell > 5) return Fail("map[item] > 5   密匙被错误修改", "密匙被错误修改");
  }
  if (fifthSeparator != std::u16string_view::npos) {
    std::u16string_view check = keyCode.substr(fifthSeparator + 1);
    check = check.substr(0, check.find(tab));
    // Only a check of the form this game writes is compared; anything else there is some other
    // writer's business and is ignored, as readers of five fields do.
    if (check.size() == 2 && IndexOf(check[0]) >= 0 && IndexOf(check[1]) >= 0 &&
        check != CheckField(keyCode.substr(0, fifthSeparator))) {
      return Fail("codes[5] != Crc16(codes[0..4])   密匙被错误修改", altered);
    }
  }

  DecodedKey16 result;
  result.status = std::string(noError);
  result.colorIndex = colorIndex;
  result.name = std::move(name);
  result.map = map;
  result.reserved = 0;
  return result;
}

DecodedKey KeyManager::Decode(std::string_view keyCode) {
  DecodedKey16 key = Decode(Utf::ToUtf16(keyCode));
  DecodedKey result;
  result.status = std::move(key.status);
  result.colorIndex = key.colorIndex;
  result.name = Utf::ToUtf8(key.name);
  result.map = key.map;
  result.reserved = key.reserved;
  return result;
}
