// The UTF-8 <-> UTF-16 edges of the share-key codec: whatever a player pastes, the result is
// well-formed text and nothing is read past the end.
#include <gtest/gtest.h>

#include <string>

#include "keys/Utf.h"

namespace {

TEST(KeyUtf, WellFormedTextRoundTrips) {
  const std::string texts[] = {"",
                               "Tessera",
                               "猫の絵 ^_^",
                               "\x7F~]",
                               "😀👍🏿",
                               "\xEF\xBF\xBF",
                               std::string("a\0b", 3)};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16(text)), text);
  }
  EXPECT_EQ(Utf::ToUtf16("😀"), u"😀");
  EXPECT_EQ(Utf::ToUtf16("猫"), u"猫");
}

TEST(KeyUtf, BrokenUtf8BecomesReplacementCharacters) {
  struct Case {
    std::string in;
    std::u16string out;
  };
  const Case cases[] = {
      {"\x80", u"\uFFFD"},  // stray continuation byte
      {"a\xBF\xBF"
       "b",
       u"a\uFFFD\uFFFDb"},                                // one replacement per stray byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong '/'
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong, three bytes
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate is not text
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xF5\xFF\xFE", u"\uFFFD\uFFFD\uFFFD"},            // bytes that never occur
      {"\xE7\x8C", u"\uFFFD"},                            // cut short at the end: one replacement
      {"\xE7\x8C"
       "a",
       u"\uFFFDa"},  // cut short, the next byte is read afresh
      {"\xF0\x9F\x98"
       "\xE7\x8C\xAB",
       u"\uFFFD猫"},  // cut short before a whole character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    const std::u16string got = Utf::ToUtf16(c.in);
    EXPECT_EQ(got, c.out);
    EXPECT_TRUE(Utf::IsWellFormed(got));
  }
}

TEST(KeyUtf, LoneSurrogatesBecomeReplacementCharacters) {
  struct Case {
    std::u16string in;
    std::string out;
    bool wellFormed;
  };
  const Case cases[] = {
      {u"\xD83D\xDE00", "😀", true},
      {std::u16string(1, u'\xD83D'), "\uFFFD", false},  // high at the end
      {std::u16string{u'\xD83D', u'a'},
       "\uFFFD"
       "a",
       false},                                                        // high before a non-low
      {std::u16string{u'\xDE00', u'\xD83D'}, "\uFFFD\uFFFD", false},  // low first, then high
      {std::u16string{u'\xD83D', u'\xD83D', u'\xDE00'}, "\uFFFD😀", false},
      {std::u16string{u'\xDBFF', u'\xDFFF'}, "\xF4\x8F\xBF\xBF", true},  // U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.out));
    EXPECT_EQ(Utf::ToUtf8(c.in), c.out);
    EXPECT_EQ(Utf::IsWellFormed(c.in), c.wellFormed);
  }
}

TEST(KeyUtf, EveryUnitSurvivesAsWellFormedText) {
  // Every single 16-bit unit, alone and after each possible neighbour kind, comes out as valid
  // UTF-8 that reads back without further replacement.
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const std::u16string text{u'a', static_cast<char16_t>(u), u'\xDC00'};
    const std::string utf8 = Utf::ToUtf8(text);
    ASSERT_EQ(Utf::ToUtf8(Utf::ToUtf16(utf8)), utf8) << std::hex << static_cast<uint32_t>(u);
    ASSERT_TRUE(Utf::IsWellFormed(Utf::ToUtf16(utf8)));
  }
}

}  // namespace
