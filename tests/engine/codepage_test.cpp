#include "engine/codepage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CodePage, Cp1252AndUtf8BothWays) {
  // Degree sign, micro sign, acute accent and euro: the 8-bit characters the
  // files of the suite carry ("°", "µ", "R´", "€").
  EXPECT_EQ(Cp1252ToUtf8("\xB0\xB5\xB4\x80"), "\u00B0\u00B5\u00B4\u20AC");
  EXPECT_EQ(Utf8ToCp1252("\u00B0\u00B5\u00B4\u20AC"), "\xB0\xB5\xB4\x80");
  EXPECT_EQ(Utf8ToCp1252("\u03A9=50"), "?=50");  // Greek capital omega has no cp1252 code
  EXPECT_EQ(Cp1252ToUtf8("\x80\x81\xFF"), "\u20AC\u0081\u00FF");
}

TEST(CodePage, FileTextIsTakenAsUtf8OnlyWhenItIsValidUtf8) {
  struct Case { const char* bytes; const char* text; };
  const Case cases[] = {
      {"f=1 ! 25\xB0" "C", "f=1 ! 25\u00B0" "C"},        // cp1252 degree sign
      {"f=1 ! 25\u00B0" "C", "f=1 ! 25\u00B0" "C"},      // already UTF-8
      {"\xEF\xBB\xBF# GHz S MA R 50", "# GHz S MA R 50"},  // byte order mark dropped
      {"plain", "plain"},
      {"\xC3", "\u00C3"},                                // a cut UTF-8 sequence is cp1252
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeTextBytes(c.bytes), c.text) << c.bytes;
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));  // overlong
  EXPECT_TRUE(IsValidUtf8("\u00B5"));
}

}  // namespace
}  // namespace engine

namespace {

// Notepad's "Unicode" and "Unicode big endian": a byte order mark, then two
// bytes a character.
TEST(CodePage, Utf16WithItsByteOrderMarkIsDecoded) {
  const std::string little("\xFF\xFE" "Z\0o\0=\0 \0" "5\0" "0\0\xA9\x03\r\0\n\0", 20);
  EXPECT_EQ(engine::DecodeTextBytes(little), "Zo= 50\xCE\xA9\r\n");
  const std::string big("\xFE\xFF\0Z\0o\xD8\x3D\xDE\x00", 10);  // U+1F600 as a surrogate pair
  EXPECT_EQ(engine::DecodeTextBytes(big), "Zo\xF0\x9F\x98\x80");
  const std::string broken("\xFF\xFE" "A\0\x00\xD8" "B", 7);  // unpaired surrogate, odd last byte
  EXPECT_EQ(engine::DecodeTextBytes(broken), "A\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
