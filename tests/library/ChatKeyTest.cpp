// Keys as chat programs deliver them, with invisible characters and whitespace around them, and
// names with line breaks in them, which every screen shows on one line.
#include <gtest/gtest.h>

#include "core/ShownName.h"
#include "keys/KeyImport.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"
#include "library/LibraryLine.h"
#include "tests/keys/KeyTestSupport.h"
#include "tests/library/LibraryTestSupport.h"

namespace {

using namespace libtest;

// A key whose name holds line breaks, as another program may make one (this game's editor
// takes no line break into a name): the name field written as the encoder writes names, each
// character one up, and the check worked out again.
std::string KeyNamed(const std::string& name) {
  std::vector<std::u16string> fields =
      keytest::Fields(Utf::ToUtf16(Key(3, "x", Picture({1, 2}), KeySeeds{9, 9})));
  std::u16string shifted;
  for (const char16_t c : Utf::ToUtf16(name))
    shifted += static_cast<char16_t>(c + 1);
  fields[2] = shifted;
  fields.resize(5);
  fields.push_back(keytest::CheckOf(fields));
  return Utf::ToUtf8(keytest::Join(fields));
}

TEST(ChatKey, InvisibleCharactersAndWhitespaceAroundAKeyAreTakenOff) {
  const struct {
    const char* what;
    const char* before;
    const char* after;
  } wrappings[] = {
      {"a zero-width space", "\u200B", ""},
      {"a byte-order mark", "\uFEFF", ""},
      {"a word joiner and a direction mark", "\u2060\u200E", "\u200F"},
      {"no-break and ideographic spaces", "\u00A0", "\u3000"},
      {"line breaks of every kind", "\r\n\u2028", "\n\u2029\u0085"},
      {"zero-width joiners and a soft hyphen", "\u200D\u200C", "\u00AD"},
      {"spaces of other widths", "\u2003\u202F", "\u205F\t "},
  };
  int n = 0;
  for (const auto& w : wrappings) {
    SCOPED_TRACE(w.what);
    Harness h;
    OpenLibrary(h, LibraryFile({}));
    const std::string key = Key(3, "聊天" + std::to_string(++n), Picture({1, n}), KeySeeds{9, 9});
    h.backend().SetClipboardText(std::string(w.before) + key + w.after);
    h.Tap("ImportButton");
    ASSERT_EQ(Data().entries.size(), 1u) << ToastText();
    EXPECT_EQ(Data().entries[0].key, key) << "the key is stored without what was around it";
  }
  // Inside a key nothing is taken off: a zero-width space in the picture is a damaged key.
  Harness h;
  OpenLibrary(h, LibraryFile({}));
  const std::string key = Key(3, "聊天", Picture({1, 2}), KeySeeds{9, 9});
  h.backend().SetClipboardText(key.substr(0, 30) + "\u200B" + key.substr(30));
  h.Tap("ImportButton");
  EXPECT_TRUE(Data().entries.empty());
}

TEST(ChatKey, ANameWithLineBreaksShowsOnOneLineAndTheKeyKeepsThem) {
  const std::string name = "第一行\n第二\r\n行\u2028尾";
  EXPECT_EQ(NameOnOneLine(name), "第一行 第二 行 尾");
  EXPECT_EQ(KeyImport::DisplayName("猫\n狗"), "猫 狗");
  EXPECT_EQ(KeyImport::DisplayName(name), "第一行 第…");
  EXPECT_EQ(KeyImport::DisplayName("a\nbcdef"), "a bcd…");

  Harness h;
  const std::string key = KeyNamed(name);
  const DecodedKey decoded = KeyManager::Decode(key);
  ASSERT_EQ(decoded.status, KeyManager::noError);
  ASSERT_EQ(decoded.name, name);
  OpenLibrary(h, LibraryFile({{name, key, 0, "", {}}}));
  LibraryLine* line = Line(h, 0);
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->text, nullptr);
  EXPECT_EQ(line->text->text.find('\n'), std::string::npos) << line->text->text;
  EXPECT_NE(Shown(*line->text).find("第一行 第二"), std::string::npos) << Shown(*line->text);
  EXPECT_EQ(Data().entries[0].name, name);
  EXPECT_EQ(Data().entries[0].key, key);
}

}  // namespace
