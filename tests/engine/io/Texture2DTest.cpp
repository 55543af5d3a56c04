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

TEST(Texture2DTest, PixelsOutsideThePictureReadClear) {
  Texture2D image(2, 2, Color::white());
  image.SetPixel(5, 5, Color::red());
  EXPECT_EQ(image.GetPixel(-1, 0), Color::clear());
  EXPECT_EQ(image.GetPixel(1, 1), Color::white());
  EXPECT_TRUE(Texture2D(-3, 4).empty());
}

}  // namespace
}  // namespace Engine
