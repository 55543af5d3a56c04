// Sprite names: the card naming scheme games use, interface names, and the catalogue's sizes.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/UiSpriteName.h"

using namespace Engine;

namespace {

// Each name goes through Parse and back through Name(), so a row checks both directions: "card_QD"
// must give rank 12 and Diamonds, and then be written as "card_QD" again.
TEST(CardSpriteName, ParsesAndWritesEveryName) {
  struct Case {
    const char* name;
    CardSpriteName::Kind kind;
    // Compared for Face rows only; the 1 and Spades in the joker, back and blank rows just fill
    // the columns.
    int rank;
    CardSuit suit;
    bool wild, mini;
  };
  const Case cases[] = {
      {"card_AS", CardSpriteName::Kind::Face, 1, CardSuit::Spades, false, false},
      {"card_10H", CardSpriteName::Kind::Face, 10, CardSuit::Hearts, false, false},
      {"card_QD", CardSpriteName::Kind::Face, 12, CardSuit::Diamonds, false, false},
      {"card_2C_wild", CardSpriteName::Kind::Face, 2, CardSuit::Clubs, true, false},
      {"mini_KC", CardSpriteName::Kind::Face, 13, CardSuit::Clubs, false, true},
      {"mini_7D_wild", CardSpriteName::Kind::Face, 7, CardSuit::Diamonds, true, true},
      {"card_joker", CardSpriteName::Kind::Joker, 1, CardSuit::Spades, false, false},
      {"card_joker_wild", CardSpriteName::Kind::Joker, 1, CardSuit::Spades, true, false},
      {"mini_joker", CardSpriteName::Kind::Joker, 1, CardSuit::Spades, false, true},
      {"card_back", CardSpriteName::Kind::Back, 1, CardSuit::Spades, false, false},
      {"card_back_red", CardSpriteName::Kind::Back, 1, CardSuit::Spades, false, false},
      {"card_blank", CardSpriteName::Kind::Blank, 1, CardSuit::Spades, false, false},
  };
  for (const Case& c : cases) {
    const auto n = CardSpriteName::Parse(c.name);
    // Has to be an ASSERT: the checks below dereference n. A failure here ends the test, so the
    // rows after it are not tried.
    ASSERT_TRUE(n) << c.name;
    EXPECT_EQ(n->kind, c.kind) << c.name;
    EXPECT_EQ(n->wild, c.wild) << c.name;
    EXPECT_EQ(n->mini, c.mini) << c.name;
    if (c.kind == CardSpriteName::Kind::Face) {
      EXPECT_EQ(n->rank, c.rank) << c.name;
      EXPECT_EQ(n->suit, c.suit) << c.name;
    }
    EXPECT_EQ(n->Name(), c.name);
  }
  // Near misses, each breaking the scheme in its own way: an ace is written A and not 1, a jack J
  // and not 11, the underscore is required, a back takes "red" but not "pink", and the wild suffix
  // may stand only once.
  for (const char* bad : {"card_1S", "card_AX", "card_11H", "card_", "cardAS", "mini_glow", "card_back_pink", "card_AS_wild_wild", ""})
    EXPECT_FALSE(CardSpriteName::Parse(bad).has_value()) << bad;
  // The other way in, from parts instead of text. Prefix and suffix combine, and a rank above the
  // king's 13 gives an empty optional rather than a name.
  EXPECT_EQ(CardSpriteName::Face(10, CardSuit::Hearts, true, true)->Name(), "mini_10H_wild");
  EXPECT_FALSE(CardSpriteName::Face(14, CardSuit::Hearts).has_value());
}

TEST(SpriteCatalog, SizesComeFromRegistrationsOrTheNamingScheme) {
  Testing::Harness engine;
  // Card names need no registration in this test: the prefix decides the size, and a mini card is
  // a third of a full one on each side (150 / 3 = 50, 210 / 3 = 70).
  EXPECT_EQ(Sprite::Named("card_AS").size, (Vector2{150, 210}));
  EXPECT_EQ(Sprite::Named("mini_AS").size, (Vector2{50, 70}));
  EXPECT_EQ(Sprite::Named("ui_button_gold").size, (Vector2{200, 64}));
  // An unknown name still gives a Sprite, with a default size; IsKnown is what tells it from a
  // known one.
  EXPECT_EQ(Sprite::Named("logo").size, (Vector2{}));
  EXPECT_FALSE(SpriteCatalog::IsKnown("logo"));
  SpriteCatalog::Register("logo", {320, 80}, {4, 4, 4, 4});
  // The earlier miss on "logo" is not remembered: a registration counts from the next lookup on.
  EXPECT_EQ(Sprite::Named("logo").size, (Vector2{320, 80}));
  SpriteCatalog::Alias("TenWildHearts", "card_10H_wild");
  EXPECT_EQ(SpriteCatalog::Resolve("TenWildHearts"), "card_10H_wild");
  // The sprite keeps the name it was asked for, while its size is looked up through the alias.
  EXPECT_EQ(Sprite::Named("TenWildHearts").name, "TenWildHearts");
  SpriteCatalog::Alias("HeartsTen", "TenWildHearts");   // an alias of an alias is followed
  EXPECT_EQ(SpriteCatalog::Resolve("HeartsTen"), "card_10H_wild");
  EXPECT_EQ(Sprite::Named("HeartsTen").size, (Vector2{150, 210}));
  // The two aliases lead to each other, so a walk that only stopped at a name without an alias
  // would never return. Which of the two names comes out is left open.
  SpriteCatalog::Alias("a", "b");
  SpriteCatalog::Alias("b", "a");
  const std::string inCycle = SpriteCatalog::Resolve("a");   // a cycle ends the walk on one of its names
  EXPECT_TRUE(inCycle == "a" || inCycle == "b") << inCycle;
  EXPECT_TRUE(UiSpriteName::Parse("ui_button").has_value());
  // The colour part may be left out, and then reads as "blue".
  EXPECT_EQ(UiSpriteName::Parse("ui_button")->color, "blue");
  EXPECT_FALSE(UiSpriteName::Parse("ui_nothing").has_value());
}

TEST(SpriteCatalog, RunTimePicturesAreDrawnByNameAndReplacedByTheNext) {
  // A new texture at each call; the differing sizes tell below which picture a lookup found.
  auto picture = [](int w, int h) { return std::make_shared<const Texture2D>(w, h, Color::white()); };
  {
    // The inner block ends this harness before the second one is made.
    Testing::Harness engine;
    EXPECT_EQ(SpriteCatalog::PictureOf("avatar"), nullptr);
    SpriteCatalog::RegisterPicture("avatar", picture(64, 48));
    // A picture brings its own size, so no separate Register call is needed.
    EXPECT_EQ(Sprite::Named("avatar").size, (Vector2{64, 48}));
    SpriteCatalog::Alias("me", "avatar");
    ASSERT_TRUE(SpriteCatalog::PictureOf("me"));
    // The alias was made before this replacement and still finds the new picture, so it leads to
    // the name and not to the picture held at the time.
    SpriteCatalog::RegisterPicture("avatar", picture(10, 10));
    EXPECT_EQ(SpriteCatalog::PictureOf("me")->width(), 10);
    EXPECT_EQ(Sprite::Named("avatar").size, (Vector2{10, 10}));
    // A null picture does not make its name known.
    SpriteCatalog::RegisterPicture("nothing", nullptr);
    EXPECT_FALSE(SpriteCatalog::IsKnown("nothing"));
  }
  // Pictures are reached through static functions, yet they must not outlive the harness they were
  // registered under.
  Testing::Harness fresh;  // a new world has none
  EXPECT_EQ(SpriteCatalog::PictureOf("avatar"), nullptr);
}

TEST(Image, NativeSizeFollowsTheSprite) {
  Testing::Harness engine;
  GameObject* go = GameObject::Create("Card");
  auto* image = go->AddComponent<Image>();
  image->SetSprite("mini_QH");
  // Writes the sprite's size into the sizeDelta of the RectTransform on the same object, here 50
  // by 70 for a mini card.
  image->SetNativeSize();
  EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta, (Vector2{50, 70}));
  // The size set for the queen has to survive this; taking over the default size of an unknown
  // sprite would lose it.
  image->SetSprite("unknown_picture");
  image->SetNativeSize();   // no known size: left alone
  EXPECT_EQ(go->GetComponent<RectTransform>()->sizeDelta, (Vector2{50, 70}));
}

}  // namespace
