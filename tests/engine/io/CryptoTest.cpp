/*
 * Checks hashing, Base64, GUIDs and URL encoding against fixed inputs and outputs, with no engine
 * or fixture. The decoders return an empty optional for malformed text, so refusals are compared
 * with nullopt.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"
#include "engine/io/Guid.h"
#include "engine/io/Hash.h"
#include "engine/io/UrlEncoding.h"

namespace Engine {
namespace {

TEST(HashTest, DigestsMatchTheStandardVectors) {
  struct Case {
    std::string_view text, sha1, md5, sha256;
  };
  constexpr Case kCases[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72",
       "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Hash::Sha1Hex(c.text), c.sha1);
    EXPECT_EQ(Hash::Md5Hex(c.text), c.md5);
    EXPECT_EQ(Hash::Sha256Hex(c.text), c.sha256);
  }
  // Text is hashed as its UTF-8 bytes.
  EXPECT_EQ(Hash::Sha1Hex("é"), Hash::Sha1Hex(Bytes{0xc3, 0xa9}));
}

TEST(Base64Test, EncodesAndDecodesTheStandardAlphabet) {
  struct Case {
    std::string_view plain, encoded;
  };
  // One, two and three bytes give two, one and no padding signs. The bytes ff fe fd produce
  // slashes, which tells the standard alphabet from the URL-safe one.
  constexpr Case kCases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"},
                             {"\xff\xfe\xfd", "//79"}, {"https://x.io/a?b=c", "aHR0cHM6Ly94LmlvL2E/Yj1j"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
    EXPECT_EQ(Base64::DecodeText(c.encoded), std::string(c.plain));
  }
  // Line breaks within the text are skipped.
  EXPECT_EQ(Base64::DecodeText("Zm9v\r\nYmFy"), "foobar");
  // In order: padding too short, data after padding, a lone character whose six bits cannot fill a
  // byte, a foreign character, and padding in front.
  for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v!", "=Zm9"}) EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
}

TEST(GuidTest, NewGuidsAreVersionFourAndDistinct) {
  const std::string a = Guid::NewV4();
  const std::string b = Guid::NewV4();
  EXPECT_TRUE(Guid::IsWellFormed(a)) << a;
  EXPECT_NE(a, b);
  // With groups of 8 and 4 digits and two dashes, index 14 is the version digit; index 19 opens
  // the next group and holds the variant.
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(std::string_view("89ab").find(a[19]), std::string_view::npos);
  EXPECT_FALSE(Guid::IsWellFormed("not-a-guid"));
  // Correct in shape, version and variant, but refused for its capitals.
  EXPECT_FALSE(Guid::IsWellFormed("ABCDEF01-2345-4678-9abc-def012345678"));
}

TEST(UrlEncodingTest, ReservedAndNonAsciiBytesArePercentEncoded) {
  EXPECT_EQ(UrlEncoding::Encode("a b&c=d/é~_.-"), "a%20b%26c%3dd%2f%c3%a9~_.-");
  // Decoding takes a plus as a space and accepts hex digits of either case, while encoding writes
  // %20 and lower case.
  EXPECT_EQ(UrlEncoding::Decode("a%20b%26c%3Dd+e%c3%a9"), "a b&c=d eé");
  for (const char* bad : {"%", "%2", "%zz"}) EXPECT_EQ(UrlEncoding::Decode(bad), std::nullopt) << bad;
  // The plus must be escaped for this round trip to hold, since decoding would otherwise turn it
  // into a space.
  const std::string all = "\x01 !\"#$%&'()*+,/:;<=>?@[\\]^`{|}\x7f\xe2\x82\xac";
  EXPECT_EQ(UrlEncoding::Decode(UrlEncoding::Encode(all)), all);
}

}  // namespace
}  // namespace Engine
