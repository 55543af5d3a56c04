// Card pictures: the atlas names of cards and the keeper's loads and unloads.
#include <gtest/gtest.h>

#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "poker/core/views/CardSpriteAtlasBinding.h"

namespace {

using Poker::CardSpriteAtlasBinding;
using Poker::CardType;
using V = Poker::Card::Value;
using S = Poker::Card::Suit;

TEST(CardPicturesTest, SpriteNames) {
  struct Case {
    V rank;
    S suit;
    bool wild, mini;
    const char* name;
  };
  // Full names run rank, "Wild", suit, while mini names shorten the rank and suit to a code and
  // put the W last: the wild ten of hearts is "TenWildHearts" in full and "10HW" as a mini. A full
  // joker drops its suit, but a mini joker keeps only the suit letter. A card without a rank gives
  // the bare suit name.
  for (const Case& c : {Case{V::Ace, S::Spades, false, false, "AceSpades"}, Case{V::Two, S::Clubs, true, false, "TwoWildClubs"},
                        Case{V::Ten, S::Hearts, true, false, "TenWildHearts"}, Case{V::Ten, S::Hearts, true, true, "10HW"},
                        Case{V::Joker, S::Hearts, false, false, "Joker"}, Case{V::Joker, S::Clubs, true, false, "JokerWild"},
                        Case{V::Joker, S::Spades, false, true, "S"}, Case{V::King, S::Diamonds, false, true, "KD"},
                        Case{V::None, S::Clubs, false, false, "Clubs"}}) {
    EXPECT_EQ(CardSpriteAtlasBinding::GetSpriteName(c.rank, c.suit, c.wild, c.mini), c.name);
  }
}

TEST(CardPicturesTest, LoadsLookupsAndUnloads) {
  Engine::Testing::Harness engine;
  CardSpriteAtlasBinding::RegisterAtlases();
  engine.LoadScene("Cards", [](Engine::Scene& s) { s.CreateRoot("Keeper")->AddComponent<CardSpriteAtlasBinding>(); });
  // Nothing before a load; lookups never start one.
  EXPECT_FALSE(CardSpriteAtlasBinding::GetCardSprite(CardType::Main, V::Ace, S::Spades, false));
  int loaded = 0;
  // Both callbacks count into the same local, so reaching 2 means that both sets have arrived, in
  // whichever order.
  CardSpriteAtlasBinding::LoadMainCards([&] { ++loaded; });
  CardSpriteAtlasBinding::LoadWildsCards([&] { ++loaded; });
  engine.StepUntil([&] { return loaded == 2; }, 20);
  // Ends the test if a load did not finish, because the next lookups read a name through their
  // result.
  ASSERT_EQ(loaded, 2);
  EXPECT_EQ(CardSpriteAtlasBinding::GetCardSprite(CardType::Main, V::Ace, S::Spades, false)->name, "AceSpades");
  EXPECT_EQ(CardSpriteAtlasBinding::GetCardSprite(CardType::Wilds, V::Two, S::Hearts, true)->name, "TwoWildHearts");
  EXPECT_FALSE(CardSpriteAtlasBinding::GetCardSprite(CardType::Mini, V::Ace, S::Spades, false));  // not loaded
  // Unloading drops the main set but leaves the wild set available.
  CardSpriteAtlasBinding::UnloadCards();
  EXPECT_FALSE(CardSpriteAtlasBinding::GetCardSprite(CardType::Main, V::Ace, S::Spades, false));
  EXPECT_TRUE(CardSpriteAtlasBinding::GetCardSprite(CardType::Wilds, V::Two, S::Hearts, true));  // kept for the run
  // A second wild load completes at once.
  bool again = false;
  // No engine step runs between this call and the check, so the callback must fire inside the call
  // itself.
  CardSpriteAtlasBinding::LoadWildsCards([&] { again = true; });
  EXPECT_TRUE(again);
}

}  // namespace
