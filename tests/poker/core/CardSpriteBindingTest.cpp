// The card picture lookup: wild faces in the deuces games only, mini faces, first entry wins, and the plain form.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "poker/core/views/CardSpriteBinding.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace {

using Poker::Card;
using Poker::CardSpriteBinding;
using Poker::GameFamily;
using V = Card::Value;
using S = Card::Suit;

Engine::Sprite N(const char* name) { return Engine::Sprite::Named(name); }

class CardSpriteBindingTest : public ::testing::Test {
 protected:
  Engine::Testing::Harness engine;
  CardSpriteBinding* binding = nullptr;
  Poker::Paytable* paytable = nullptr;

  void SetUp() override {
    engine.LoadScene("Trainer", [this](Engine::Scene& scene) {
      Engine::GameObject* root = scene.CreateRoot("Cards");
      binding = root->AddComponent<CardSpriteBinding>();
      paytable = root->AddComponent<Poker::Paytable>();
      binding->spritePairs = {
          // a deuce with both wild faces, a deuce without a small wild face, an ace without wild faces (but a
          // small wild face set), and a second entry for the two of clubs that is never used
          {V::Two, S::Clubs, N("2c"), N("2c_wild"), N("2c_mini"), N("2c_mini_wild")},
          {V::Two, S::Hearts, N("2h"), N("2h_wild"), N("2h_mini"), {}},
          {V::Ace, S::Spades, N("as"), {}, N("as_mini"), N("as_mini_wild")},
          {V::Two, S::Clubs, N("other"), N("other"), N("other"), N("other")},
      };
    });
  }
  std::string Face(V rank, S suit, bool mini) const { return binding->GetCardSprite(Card(rank, suit), mini).name; }
  void Play(GameFamily family) {
    paytable->family = family;
    Poker::GameStateManagerBehaviour::SetActivePaytable(paytable);
  }
};

TEST_F(CardSpriteBindingTest, WildFacesShowInDeucesGamesOnly) {
  struct Case {
    GameFamily family;
    const char* twoClubs;
    const char* twoClubsMini;
    const char* twoHeartsMini;
  };
  const Case cases[] = {
      {GameFamily::F9SF0, "2c_wild", "2c_mini_wild", ""},    // Deuces Wild: no small wild face for the 2 of hearts
      {GameFamily::F10SF0, "2c_wild", "2c_mini_wild", ""},   // Deuces Wild Bonus
      {GameFamily::F8SF0, "2c", "2c_mini", "2h_mini"},       // Joker Poker
      {GameFamily::F0SF1, "2c", "2c_mini", "2h_mini"},       // Jacks or Better
  };
  for (const Case& c : cases) {
    Play(c.family);
    EXPECT_EQ(Face(V::Two, S::Clubs, false), c.twoClubs);
    EXPECT_EQ(Face(V::Two, S::Clubs, true), c.twoClubsMini);
    EXPECT_EQ(Face(V::Two, S::Hearts, true), c.twoHeartsMini);
    // An entry without a wild face shows its normal faces in every game.
    EXPECT_EQ(Face(V::Ace, S::Spades, false), "as");
    EXPECT_EQ(Face(V::Ace, S::Spades, true), "as_mini");
  }
}

TEST_F(CardSpriteBindingTest, ThePlainFormNeverGivesAWildFaceAndUnknownCardsGiveNone) {
  Play(GameFamily::F9SF0);
  EXPECT_EQ(binding->GetCardSprite(V::Two, S::Clubs).name, "2c");
  EXPECT_FALSE(binding->GetCardSprite(V::King, S::Diamonds));
  EXPECT_FALSE(binding->GetCardSprite(Card(V::King, S::Diamonds), true));
  // Without an active paytable no game is a deuces game.
  Poker::GameStateManagerBehaviour::SetActivePaytable(nullptr);
  EXPECT_EQ(Face(V::Two, S::Clubs, false), "2c");
}

}  // namespace
