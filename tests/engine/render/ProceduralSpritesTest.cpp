// The procedural pictures: every card and interface name paints, in the right colours, at any size.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/paint/CardPainter.h"
#include "engine/io/Texture2D.h"
#include "engine/render/paint/ProceduralSprites.h"
#include "engine/render/paint/UiSpritePainter.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UiSpriteName.h"

using namespace Engine;

namespace {

// Pixel tallies for one picture. They overlap and don't cover everything: a solid red pixel counts
// as both red and opaque, while one at half alpha is neither transparent nor opaque.
struct Census {
  int red = 0, dark = 0, gold = 0, transparent = 0, opaque = 0;
};

Census Count(const PixelCanvas& c) {
  Census n;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      const Color p = c.Get(x, y);
      if (p.a < 0.05f) ++n.transparent;
      if (p.a > 0.95f) ++n.opaque;
      // Colours are judged only from half alpha upwards, so faint edges don't count towards them.
      // The two opacity tallies come before this line because they need the pixels it skips.
      if (p.a < 0.5f) continue;
      // Green keeps the colour classes apart: red needs it below 0.25 and gold between 0.5 and
      // 0.85. A pixel of (0.9, 0.7, 0.2) is therefore gold and not red.
      if (p.r > 0.6f && p.g < 0.25f && p.b < 0.3f) ++n.red;
      if (p.r < 0.2f && p.g < 0.2f && p.b < 0.2f) ++n.dark;
      if (p.r > 0.75f && p.g > 0.5f && p.g < 0.85f && p.b < 0.4f) ++n.gold;
    }
  return n;
}

TEST(ProceduralSprites, EveryCardPaintsInItsSuitsColour) {
  Testing::Harness engine;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank) {
      // The result of Face is dereferenced without a check, so the loops must stay within valid
      // values: ranks 1 to 13 in suits 0 to 3, which makes 52 cards.
      const CardSpriteName card = *CardSpriteName::Face(rank, static_cast<CardSuit>(suit));
      const auto picture = ProceduralSprites::Paint(card.Name(), 150, 210);
      ASSERT_TRUE(picture) << card.Name();
      const Census n = Count(*picture);
      if (card.red()) {
        // The picture has 150 * 210 = 31500 pixels, so 300 is just under one percent. The other
        // colour must be missing altogether, which catches a card painted with the wrong ink.
        EXPECT_GT(n.red, 300) << card.Name();
        EXPECT_EQ(n.dark, 0) << card.Name();
      } else {
        EXPECT_GT(n.dark, 300) << card.Name();
        EXPECT_EQ(n.red, 0) << card.Name();
      }
      // Rounded corners are see-through; the face is solid.
      EXPECT_LT(picture->Get(0, 0).a, 0.05f);
      EXPECT_GT(picture->Get(75, 105).a, 0.99f);
    }
  }
}

TEST(ProceduralSprites, JokersWildsBacksAndMinis) {
  Testing::Harness engine;
  // The same card is painted with and without its wild mark, so the extra gold can't come from the
  // rank or suit.
  const Census plain = Count(*ProceduralSprites::Paint("card_2C", 150, 210));
  const Census wild = Count(*ProceduralSprites::Paint("card_2C_wild", 150, 210));
  EXPECT_GT(wild.gold, plain.gold + 500);   // the gold frame and ribbon
  EXPECT_GT(Count(*ProceduralSprites::Paint("card_joker", 150, 210)).gold, 200);

  const PixelCanvas blue = *ProceduralSprites::Paint("card_back", 150, 210);
  const PixelCanvas red = *ProceduralSprites::Paint("card_back_red", 150, 210);
  // One point of each back is sampled and its channels compared with each other, which leaves the
  // exact shade free to change.
  const Color b = blue.Get(30, 60), r = red.Get(30, 60);
  EXPECT_GT(b.b, b.r);
  EXPECT_GT(r.r, r.b);

  const auto mini = ProceduralSprites::Paint("mini_10H", 50, 70);
  ASSERT_TRUE(mini);
  EXPECT_GT(Count(*mini).red, 100);
  const auto glow = ProceduralSprites::Paint("card_glow", 180, 240);
  EXPECT_GT(glow->Get(90, 120).a, 0.99f);
  // Same height as the sample at the centre, but one pixel in from the left edge.
  EXPECT_LT(glow->Get(1, 120).a, 0.2f);   // fades out to its edge
}

TEST(ProceduralSprites, InterfaceSprites) {
  Testing::Harness engine;
  const PixelCanvas white = *ProceduralSprites::Paint("ui_white", 20, 10);
  EXPECT_EQ(white.Get(0, 0), Color::white());
  // The last pixel of a 20 by 10 picture. Together with the first one it shows that the white
  // reaches opposite corners.
  EXPECT_EQ(white.Get(19, 9), Color::white());
  const PixelCanvas button = *ProceduralSprites::Paint("ui_button_green", 200, 64);
  const Color face = button.Get(100, 40);
  EXPECT_GT(face.g, face.r + 0.2f);
  EXPECT_LT(button.Get(0, 0).a, 0.05f);
  const PixelCanvas felt = *ProceduralSprites::Paint("ui_felt", 64, 36);
  // Felt has no see-through edge: all 64 * 36 = 2304 pixels must be opaque.
  EXPECT_EQ(Count(felt).opaque, 64 * 36);
  EXPECT_FALSE(ProceduralSprites::Paint("no_such_sprite", 10, 10).has_value());
  // A known prefix isn't enough; an unknown button colour gives no picture instead of a default
  // one.
  EXPECT_FALSE(ProceduralSprites::Paint("ui_button_chartreuse", 10, 10).has_value());
  // An alias draws its target.
  SpriteCatalog::Alias("AceSpades", "card_AS");
  EXPECT_TRUE(ProceduralSprites::IsProcedural("AceSpades"));
  EXPECT_EQ(ProceduralSprites::Paint("AceSpades", 30, 42)->pixels(), ProceduralSprites::Paint("card_AS", 30, 42)->pixels());
}

// The pictures that copy their middle between their ends are exactly the pictures painted pixel by pixel, at the
// shapes the screens use them in: wide, tall, square, small and odd.
TEST(ProceduralSprites, ARepeatedMiddleIsThePicturePaintedPixelByPixel) {
  Testing::Harness engine;
  const char* names[] = {"ui_white", "ui_round", "ui_pill", "ui_panel", "ui_panel_light", "ui_frame", "ui_checkbox",
                         "ui_slider_track", "ui_slider_fill", "ui_button_gold", "ui_circle", "ui_star"};
  const std::pair<int, int> sizes[] = {{1280, 720}, {740, 140}, {440, 600}, {64, 64}, {37, 211}, {9, 5}, {300, 31}};
  // Twelve sprites at seven sizes make 84 comparisons, each between the usual painting and one
  // with everyPixel set.
  for (const char* name : names) {
    const auto sprite = UiSpriteName::Parse(name);
    ASSERT_TRUE(sprite) << name;
    for (const auto& [w, h] : sizes) {
      const PixelCanvas repeated = UiSpritePainter::Paint(*sprite, w, h);
      const PixelCanvas painted = UiSpritePainter::Paint(*sprite, w, h, /*everyPixel=*/true);
      // Comparing inside EXPECT_TRUE keeps a failure from printing pixel values; the message names
      // the sprite and size instead.
      EXPECT_TRUE(repeated.pixels() == painted.pixels()) << name << " at " << w << "x" << h;
    }
  }
}

TEST(ProceduralSprites, TinyAndOddSizesStillPaint) {
  Testing::Harness engine;
  // The first element fixes the type of the list, so the others can be plain braces. The last pair
  // has no valid side and must come out as 1 by 1.
  for (auto [w, h] : {std::pair{1, 1}, {3, 200}, {400, 2}, {0, -5}}) {
    for (const char* name : {"card_KD", "mini_joker_wild", "card_glow", "ui_button", "ui_shadow"}) {
      const auto picture = ProceduralSprites::Paint(name, w, h);
      ASSERT_TRUE(picture.has_value()) << name;
      // A degenerate size paints one pixel wide or high, never an empty picture.
      EXPECT_EQ(picture->width(), std::max(1, w)) << name;
      EXPECT_EQ(picture->height(), std::max(1, h)) << name;
    }
  }
}

TEST(ProceduralSprites, PicturesEncodeAndDecodeAsTextures) {
  const PixelCanvas card = CardPainter::Paint(*CardSpriteName::Parse("card_QH"), 60, 84, nullptr);
  const auto back = Texture2D::Decode(card.picture().EncodePng());
  ASSERT_TRUE(back);
  // PNG is lossless, so the decoded picture has to equal the painted one exactly, with no
  // tolerance.
  EXPECT_EQ(*back, card.picture());
}

}  // namespace
