#include "engine/io/Texture2D.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

Texture2D Checker(int w, int h) {
  Texture2D image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, (x + y) % 2 ? Color::red() : Color(0, 0, 1, 0.5f));
  return image;
}

TEST(Texture2DTest, PngRoundTripsExactly) {
  const Texture2D image = Checker(7, 5);
  auto decoded = Texture2D::Decode(image.EncodePng());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, image);
}

TEST(Texture2DTest, JpegKeepsTheSizeAndRoughlyTheColours) {
  const Texture2D image(16, 8, Color::FromBytes(200, 100, 50));
  auto decoded = Texture2D::Decode(image.EncodeJpeg(90));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width(), 16);
  EXPECT_EQ(decoded->height(), 8);
  const Color c = decoded->GetPixel(8, 4);
  EXPECT_NEAR(c.r, 200 / 255.0f, 0.03f);
  EXPECT_NEAR(c.g, 100 / 255.0f, 0.03f);
  EXPECT_EQ(c.a, 1.0f);
  EXPECT_LT(image.EncodeJpeg(10).size(), image.EncodeJpeg(100).size());
}

TEST(Texture2DTest, BilinearResizeBlendsNeighbours) {
  Texture2D strip(2, 1);
  strip.SetPixel(0, 0, Color::black());
  strip.SetPixel(1, 0, Color::white());
  const Texture2D wide = strip.Resized(4, 1);
  // Centres at 0.25 and 0.75 of a source pixel from the middle: 0, 1/4, 3/4, 1.
  const float expected[] = {0, 0.25f, 0.75f, 1};
  for (int x = 0; x < 4; ++x) EXPECT_NEAR(wide.GetPixel(x, 0).r, expected[x], 0.01f) << x;
  EXPECT_EQ(Checker(4, 4).Resized(4, 4), Checker(4, 4));
  EXPECT_TRUE(strip.Resized(0, 5).empty());
  EXPECT_TRUE(Texture2D().Resized(3, 3).empty());
}

// A player's picture is kept at the size it is shown. Scaling down keeps the aspect, and a fine pattern comes out as
// its mean colour, not as whichever of its pixels one bilinear step happened to pick.
TEST(Texture2DTest, FittingWithinASideKeepsTheAspectAndAveragesDown) {
  struct Case {
    int width, height, side;
    int fittedWidth, fittedHeight;
  };
  for (const Case& c : {Case{1024, 1024, 120, 120, 120}, Case{300, 100, 120, 120, 40}, Case{100, 300, 120, 40, 120},
                        Case{4000, 3, 120, 120, 1}, Case{100, 50, 120, 100, 50}, Case{120, 120, 120, 120, 120}}) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const Texture2D fitted = Checker(c.width, c.height).FittedWithin(c.side);
    EXPECT_EQ(fitted.width(), c.fittedWidth);
    EXPECT_EQ(fitted.height(), c.fittedHeight);
  }
  const Color mean = Checker(1024, 1024).FittedWithin(120).GetPixel(60, 60);
  EXPECT_NEAR(mean.r, 0.5f, 0.05f);
  EXPECT_NEAR(mean.b, 0.5f, 0.05f);
  EXPECT_EQ(Checker(7, 5).FittedWithin(120), Checker(7, 5));
  EXPECT_TRUE(Checker(7, 5).FittedWithin(0).empty());
}

TEST(Texture2DTest, BadOrHugePicturesAreRefusedBeforeDecoding) {
  EXPECT_EQ(Texture2D::Decode(Bytes{}), std::nullopt);
  EXPECT_EQ(Texture2D::Decode(ToBytes("definitely not a picture")), std::nullopt);
  Bytes truncated = Checker(8, 8).EncodePng();
  truncated.resize(truncated.size() / 2);
  EXPECT_EQ(Texture2D::Decode(truncated), std::nullopt);
  // A PNG header that claims 100000 x 100000 pixels.
  Bytes huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Texture2D::Decode(huge), std::nullopt);
}

// Pictures that crashed, overran or stalled the decoder this app once used. Each is refused with its reason.
TEST(Texture2DTest, HostileReproducersAreRefusedWithAReason) {
  const auto bytes = [](std::string text) { return ToBytes(text); };
  struct Case {
    const char* what;
    Bytes encoded;
    const char* reason;
  };
  Bytes tga(28, 0);  // an uncompressed true-colour TGA header claiming 65535 x 65535 pixels
  tga[2] = 2;
  tga[12] = tga[13] = tga[14] = tga[15] = 0xff;
  tga[16] = 32;
  const Case cases[] = {
      // 81 bytes: a 16-bit PNM whose 64 bytes of pixels the old decoder read past.
      {"16-bit PNM", bytes(std::string("P6\n300 300\n65535\n") + std::string(64, '\x7f')), "not a PNG or JPEG"},
      // A PNM header number past the range of an int.
      {"PNM overflow", bytes("P6\n99999999999 99999999999\n255\n"), "not a PNG or JPEG"},
      {"TGA of 4 billion pixels", tga, "not a PNG or JPEG"},
      // 9 bytes: a Huffman table segment longer than the file, which wrote past the old decoder's arrays.
      {"9-byte JPEG", Bytes{0xff, 0xd8, 0xff, 0xc4, 0x01, 0xa2, 0x00, 0xb7, 0xd9}, "damaged JPEG"},
      {"JPEG signature alone", Bytes{0xff, 0xd8, 0xff}, "damaged JPEG"},
      {"PNG signature alone", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}, "damaged PNG"},
  };
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(Texture2D::Decode(c.encoded, &reason), std::nullopt) << c.what;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
    EXPECT_EQ(Texture2D::ReadHeader(c.encoded), std::nullopt) << c.what;
  }
}

TEST(Texture2DTest, TheSizeBoundHoldsForBothFormatsAndIsReadFromTheHeader) {
  const Texture2D wide(Texture2D::kMaxSide + 1, 1, Color::white());
  const Texture2D tall(1, Texture2D::kMaxSide + 1, Color::white());
  for (const Bytes& encoded : {wide.EncodePng(), wide.EncodeJpeg(50), tall.EncodePng(), tall.EncodeJpeg(50)}) {
    std::string reason;
    EXPECT_EQ(Texture2D::Decode(encoded, &reason), std::nullopt);
    EXPECT_NE(reason.find("above 4096 x 4096"), std::string::npos) << reason;
    EXPECT_EQ(Texture2D::ReadHeader(encoded), std::nullopt);
  }
  const Texture2D edge(Texture2D::kMaxSide, 2, Color::white());
  const auto png = Texture2D::ReadHeader(edge.EncodePng());
  ASSERT_TRUE(png);
  EXPECT_EQ(png->format, Texture2D::Format::Png);
  EXPECT_EQ(png->width, Texture2D::kMaxSide);
  const auto jpeg = Texture2D::ReadHeader(edge.EncodeJpeg(50));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->format, Texture2D::Format::Jpeg);
  EXPECT_EQ(jpeg->height, 2);
  EXPECT_TRUE(Texture2D::Decode(edge.EncodeJpeg(50)));
}

TEST(Texture2DTest, ACutJpegIsRefusedWholeNotFilledWithGrey) {
  Bytes jpeg = Checker(64, 64).EncodeJpeg(90);
  ASSERT_TRUE(Texture2D::Decode(jpeg));
  jpeg.resize(jpeg.size() * 2 / 3);
  std::string reason;
  EXPECT_EQ(Texture2D::Decode(jpeg, &reason), std::nullopt);
  EXPECT_NE(reason.find("damaged JPEG data"), std::string::npos) << reason;
}

TEST(Texture2DTest, PixelsOutsideThePictureReadClear) {
  Texture2D image(2, 2, Color::white());
  image.SetPixel(5, 5, Color::red());
  EXPECT_EQ(image.GetPixel(-1, 0), Color::clear());
  EXPECT_EQ(image.GetPixel(1, 1), Color::white());
  EXPECT_TRUE(Texture2D(-3, 4).empty());
}

}  // namespace
}  // namespace Engine
