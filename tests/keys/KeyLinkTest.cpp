// The link form of a share key: every key the game makes comes back from its link byte for byte,
// and every damaged, cut or foreign link is refused with the import's answer, never read as
// another picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "keys/KeyLink.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"
#include "tests/keys/KeyTestSupport.h"

namespace {

using keytest::Fields;
using keytest::Join;
using KeyLinkTest = keytest::KeyTest;

// The picture of the golden key (KeyManagerTest.GoldenKeyNeverChanges).
Grid2<int> GoldenPicture() {
  Grid2<int> map;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      map(x, y) = (x * x * 5 + y * y * 3 + x * y + x) % 7 - 1;
  return map;
}

std::string GoldenKey() {
  return KeyManager::Encode(3, "Tessera 猫", GoldenPicture(), 2, KeySeeds{7, 200}).key;
}

bool UrlSafe(const std::string& text) {
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

// The link of a key's fields, assembled by hand from the layout that KeyLink.h documents.
std::string LayoutOf(const std::vector<std::u16string>& f, bool writesCheck) {
  std::vector<uint8_t> bytes;
  bytes.push_back(static_cast<uint8_t>((f[4].empty() ? 0 : 1) | (writesCheck ? 2 : 0)));
  for (int i : {0, 1, 3, 4})
    for (char16_t c : f[i])
      bytes.push_back(static_cast<uint8_t>(KeyManager::IndexOf(c)));
  const uint16_t crc = KeyManager::Checksum(Utf::ToUtf8(Join({f.begin(), f.begin() + 5})));
  bytes.push_back(static_cast<uint8_t>(crc >> 8));
  bytes.push_back(static_cast<uint8_t>(crc & 0xFF));
  const std::string name = Utf::ToUtf8(f[2]);
  bytes.insert(bytes.end(), name.begin(), name.end());
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out = "1";
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const uint32_t n = (static_cast<uint32_t>(bytes[i]) << 16) |
                       (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                       (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    const size_t chars = std::min<size_t>(4, (bytes.size() - i) * 4 / 3 + ((bytes.size() - i) < 3));
    for (size_t k = 0; k < chars; ++k)
      out += digits[(n >> (18 - 6 * k)) & 63];
  }
  return out;
}

// A link made before any change to the link form. If this fails, links already sent would open
// as something else or not at all: restore the old layout rather than updating the text.
TEST_F(KeyLinkTest, GoldenLinkNeverChanges) {
  const std::string golden =
      "1AwfIYvGYt4vhkvLYHKe_VRALYfLYHO3WL212vWIZ7qT6nCtpTcoz-XzVG5XFVvGYt4vhkvLYHKe_VRALYfLYHO3WL2"
      "12vWIZ7qT6nCtpTcoz-XzVG5XFVvGYt4vhkvLYHKe_VVokDlVmdHRmc2Ih54ys";
  const LinkOutcome link = KeyLink::FromKey(GoldenKey());
  ASSERT_TRUE(link.ok()) << link.status;
  EXPECT_EQ(link.text, golden);
  EXPECT_EQ(LayoutOf(Fields(Utf::ToUtf16(GoldenKey())), true), golden);
  const LinkOutcome key = KeyLink::ToKey(golden);
  ASSERT_TRUE(key.ok()) << key.status;
  EXPECT_EQ(key.text, GoldenKey());
}

TEST_F(KeyLinkTest, EveryKeyComesBackByteForByte) {
  std::vector<std::string> keys = {GoldenKey(), keytest::WithoutCheck(GoldenKey())};
  // Every palette number the format carries, with pictures of every cell value and names of
  // every width: none, Latin, CJK, a character beyond the Basic Multilingual Plane, markup.
  const char* names[] = {"", "a", "小猫", "🐱 cat", "<b>x</b>#?&", "名字名字名字名字名字名字"};
  for (int palette = 0; palette < 256; ++palette) {
    const EncodedKey made =
        KeyManager::Encode(palette, names[palette % std::size(names)],
                           keytest::NoisePicture(static_cast<unsigned>(palette)), palette,
                           KeySeeds{palette, 255 - palette});
    ASSERT_EQ(made.status, KeyManager::noError);
    keys.push_back(made.key);
  }
  // An empty picture, a full one, and a key whose field 4 is empty.
  keys.push_back(KeyManager::Encode(0, "空", keytest::FilledPicture(-1), 0, KeySeeds{0, 0}).key);
  keys.push_back(KeyManager::Encode(5, "满", keytest::FilledPicture(5), 9, KeySeeds{1, 2}).key);
  {
    std::vector<std::u16string> f = Fields(Utf::ToUtf16(keys[2]));
    f[4].clear();
    f.resize(5);
    keys.push_back(Utf::ToUtf8(Join(f)));
  }

  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    ASSERT_EQ(KeyManager::Decode(key).status, KeyManager::noError);
    const LinkOutcome link = KeyLink::FromKey(key);
    ASSERT_TRUE(link.ok()) << link.status;
    EXPECT_EQ(link.text[0], KeyLink::kVersion);
    EXPECT_TRUE(UrlSafe(link.text)) << link.text;
    EXPECT_TRUE(KeyLink::LooksLikeLink(link.text));
    EXPECT_FALSE(KeyLink::LooksLikeLink(key));
    // As it is, and inside an address with the spaces a chat program adds.
    for (const std::string& text :
         {link.text, "  " + KeyLink::Address("https://tessera.example/play/", link.text) + "\n"}) {
      const LinkOutcome back = KeyLink::ToKey(text);
      ASSERT_TRUE(back.ok()) << back.status;
      EXPECT_EQ(back.text, key);
    }
    EXPECT_TRUE(Log::Lines().empty());
  }
}

TEST_F(KeyLinkTest, ShortNamesMakeShortAddresses) {
  // A small QR code holds a link to the game's page and a picture with a short name.
  const LinkOutcome link = KeyLink::FromKey(GoldenKey());
  ASSERT_TRUE(link.ok());
  EXPECT_LT(KeyLink::Address("https://tessera.example/", link.text).size(), 200u);
  EXPECT_EQ(KeyLink::Address("https://a.example/#", "1AB"), "https://a.example/#1AB");
}

TEST_F(KeyLinkTest, HostileLinksAreRefusedWithTheImportsAnswer) {
  const std::string good = KeyLink::FromKey(GoldenKey()).text;
  ASSERT_FALSE(good.empty());
  // A link whose picture holds a cell value of 7 but whose check matches: only the key's own
  // reading can refuse it.
  std::vector<std::u16string> seven = Fields(Utf::ToUtf16(GoldenKey()));
  seven[3][0] = KeyManager::Shuffle(7 * 200)[0xE0];  // the first cell's three bits all set
  seven.resize(5);
  const std::string badCell = LayoutOf(seven, true);
  struct Row {
    const char* what;
    std::string link;
    std::string_view status;
  };
  const Row rows[] = {
      {"nothing", "", KeyLink::kIncomplete},
      {"an address without a link", "https://tessera.example/#  ", KeyLink::kIncomplete},
      {"only the version", "1", KeyLink::kIncomplete},
      {"cut short", good.substr(0, 100), KeyLink::kIncomplete},
      // A cut inside the name cannot be told from a changed name.
      {"cut by one character", good.substr(0, good.size() - 1), KeyManager::altered},
      {"cut by two characters", good.substr(0, good.size() - 2), KeyManager::altered},
      {"a newer version", "2" + good.substr(1), KeyLink::kNewerVersion},
      {"no version", "-" + good.substr(1), KeyLink::kNotALink},
      {"a plain text", "hello, friend", KeyLink::kNotALink},
      {"a plain word", "hello", KeyLink::kNewerVersion},
      {"a character outside the alphabet", good.substr(0, 50) + "+" + good.substr(51),
       KeyLink::kNotALink},
      {"a character more", good + "A", KeyLink::kIncomplete},
      {"two characters more", good + "AA", KeyManager::altered},
      {"padding bits set", good.substr(0, good.size() - 1) + "c", KeyManager::altered},
      {"a NUL inside", good.substr(0, 20) + std::string(1, '\0') + good.substr(21),
       KeyLink::kNotALink},
      {"too long", "1" + std::string(KeyLink::kMaxLinkBytes, 'A'), KeyLink::kNotALink},
      {"an unknown shape bit", "1E" + good.substr(2), KeyManager::altered},
      {"a cell value of 7", badCell, KeyManager::altered},
      {"a picture character changed",
       good.substr(0, 60) + (good[60] == 'A' ? "B" : "A") + good.substr(61), KeyManager::altered},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Log::Clear();
    const LinkOutcome key = KeyLink::ToKey(row.link);
    EXPECT_EQ(key.status, row.status);
    EXPECT_TRUE(key.text.empty());
    // One line says why, for whoever reads the log of a player's report.
    EXPECT_EQ(Log::Lines().size(), 1u);
  }
}

TEST_F(KeyLinkTest, NoChangedCharacterOpensAnotherPicture) {
  const std::string key = GoldenKey();
  const std::string good = KeyLink::FromKey(key).text;
  const std::string digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  for (size_t i = 1; i < good.size(); ++i) {
    for (char c :
         {digits[(digits.find(good[i]) + 1) % 64], digits[(digits.find(good[i]) + 37) % 64]}) {
      std::string changed = good;
      changed[i] = c;
      const LinkOutcome back = KeyLink::ToKey(changed);
      // The one change that still reads is the bit that says whether the key writes out its
      // check: the same picture, with or without the field.
      if (back.ok()) {
        EXPECT_EQ(keytest::WithoutCheck(back.text), keytest::WithoutCheck(key)) << changed;
      }
    }
  }
}

TEST_F(KeyLinkTest, KeysOfForeignShapesHaveNoLink) {
  const std::u16string key16 = Utf::ToUtf16(GoldenKey());
  const std::vector<std::u16string> fields = Fields(key16);
  auto with = [&](auto change) {
    std::vector<std::u16string> f = fields;
    change(f);
    return Utf::ToUtf8(Join(f));
  };
  struct Row {
    const char* what;
    std::string key;
    std::string_view status;
  };
  const Row rows[] = {
      {"not a key", "no key here", "非密匙或密匙串不完整"},
      {"an altered key", with([](auto& f) { f[3][5] = f[3][6] == f[3][5] ? f[3][7] : f[3][6]; }),
       KeyManager::altered},
      {"a field 4 of two characters", with([](auto& f) {
         f[4] += f[4];
         f.resize(5);
       }),
       KeyLink::kNoLinkForm},
      {"a field 4 outside the alphabet", with([](auto& f) {
         f[4] = u"x";
         f.resize(5);
       }),
       KeyLink::kNoLinkForm},
      {"a sixth field of another writer", with([](auto& f) { f[5] = u"ab"; }),
       KeyLink::kNoLinkForm},
      {"a seventh field", with([](auto& f) { f.push_back(u"more"); }), KeyLink::kNoLinkForm},
      {"broken UTF-8", GoldenKey() + "\xC3", KeyLink::kNoLinkForm},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Log::Clear();
    const LinkOutcome link = KeyLink::FromKey(row.key);
    EXPECT_EQ(link.status, row.status);
    EXPECT_TRUE(link.text.empty());
  }
}

}  // namespace
