// Skarnet Poker, the random-jokers game: the draw of the jokers over the paytable's weights, the packs put back
// after every round, the maximum-bet pay rule, the side categories and their pays, the bet cycle, the pays
// window's bonus step and rate line, and rounds played by mouse with the jokers armed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/testing/Harness.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/games/skarnet/SkarnetBettingSystem.h"
#include "poker/games/skarnet/SkarnetBonusBoxManager.h"
#include "poker/games/skarnet/SkarnetBonusManager.h"
#include "poker/games/skarnet/SkarnetCustomPaytable.h"
#include "poker/games/skarnet/SkarnetDealingSystem.h"
#include "poker/games/skarnet/SkarnetHandInterfaceBehaviour.h"
#include "poker/games/skarnet/SkarnetPickScreenInterface.h"
#include "poker/games/skarnet/SkarnetRisingSeePays.h"
#include "poker/games/skarnet/SkarnetScenes.h"
#include "poker/games/skarnet/SkarnetSideCats.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using namespace Poker::Skarnet;

// ---- the draw ---------------------------------------------------------------------------------------------------

TEST(SkarnetDrawTest, TheCountIsTheFirstWhoseRunningSumReachesTheDraw) {
  // The running sums of these weights are 60, 85, 95 and 100, so the cases sit on both sides of
  // each boundary. A draw of 85 still falls within the second sum and gives 1, while 86 passes it
  // and gives 2. Draws start at 1, not 0.
  const std::vector<int32_t> weights = {60, 25, 10, 5};
  const std::pair<int, int> cases[] = {{1, 0}, {60, 0}, {61, 1}, {85, 1}, {86, 2}, {95, 2}, {96, 3}, {100, 3}};
  for (const auto& [r, count] : cases) EXPECT_EQ(SkarnetBonusManager::CountFor(weights, r), count) << r;
  // Past the fourth weight nothing counts: the box, the badge and the sound stop at 3.
  EXPECT_EQ(SkarnetBonusManager::CountedSum({60, 25, 10, 5, 1000}), 100);
}

// Runs the real generator through the manager and compares how often each count comes up with its
// share of the weight sum. The manager is a component reached through its instance, so a scene has
// to be loaded before it can be used.
TEST(SkarnetDrawTest, SeededDrawsFollowTheWeights) {
  Engine::Testing::Harness engine;
  engine.LoadScene("Draw", [](Engine::Scene& scene) { scene.CreateRoot("Bonus")->AddComponent<SkarnetBonusManager>(); });
  SkarnetBonusManager& manager = *SkarnetBonusManager::Instance();
  // The fixed seed makes the sequence the same on each run, so the tolerance below cannot fail by
  // chance on one run and pass on the next.
  Engine::Random::InitState(127);
  std::array<int, 4> counts{};
  constexpr int kDraws = 4000;
  // The result is used directly as an index, which relies on the manager returning 0 to 3 for four
  // weights.
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(manager.GetWildsWon({60, 25, 10, 5}))];
  const double expected[] = {0.60, 0.25, 0.10, 0.05};
  for (size_t k = 0; k < 4; ++k) {
    // With 4000 draws the 0.60 share has a standard deviation of about 0.008, so 0.025 leaves
    // roughly three deviations of room. That equals 100 draws either way, still tight enough to
    // notice two swapped weights.
    EXPECT_NEAR(counts[k] / static_cast<double>(kDraws), expected[k], 0.025) << k;
  }
  // The leading zero weights keep the running sum at 0, below the lowest draw of 1, so the sum is
  // first reached at the last entry and the count must be 3 each time.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(manager.GetWildsWon({0, 0, 0, 1}), 3);
  // No valid draw: no jokers, whatever the generator gives.
  for (const std::vector<int32_t>& none : {std::vector<int32_t>{}, {0, 0, 0, 0}, {0, -4, 0}}) {
    // Covers an empty list, a zero sum and a list whose one non-zero weight is negative. None of
    // them leaves a range to draw from.
    EXPECT_EQ(manager.GetWildsWon(none), 0);
  }
}

// ---- the pay rule ------------------------------------------------------------------------------------------------

TEST(SkarnetPayTest, TheMaximumAndTheBonusBetPayAlikeForEveryCategory) {
  // Pays are compared at 5 and at 10 credits for each row. With the maximum set to 5, the bonus
  // bet of 10 must pay what 5 pays and not twice as much, while a bet below the maximum pays by
  // plain multiplication.
  Engine::Testing::Harness engine;
  SkarnetCustomPaytable* paytable = nullptr;
  engine.LoadScene("Pays", [&](Engine::Scene& scene) {
    paytable = scene.CreateRoot("Paytable")->AddComponent<SkarnetCustomPaytable>();
  });
  // A copy, because a row is inserted below and the table handed out by the lookup must stay as it
  // is for its other users.
  std::vector<Poker::PaytableValue> rows = *Poker::PaytableValues::GetPaytable(GameFamily::F4SF0);
  // A flat amount reserved for the bonus bet and the strict test change nothing here.
  Poker::PaytableValue reserved(R::FiveOfAKind_Aces, 800, 5000);
  reserved.maxBonusOnBonusBetOnly = true;
  rows.insert(rows.begin() + 1, reserved);
  paytable->applyMaxBetBonusFix = true;
  // The source is static and outlives this test's scene, so it is cleared again at the end. An
  // assertion that left the test early would skip that step, which is why the checks in between
  // are EXPECTs.
  Poker::Paytable::SetMaximumBetPerHandSource([] { return 5; });
  for (const Poker::PaytableValue& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.eval));
    EXPECT_EQ(paytable->CalcWinnings(rows, 5, 1.f, row.eval), paytable->CalcWinnings(rows, 10, 1.f, row.eval));
    // Three credits are below the maximum, so no flat amount applies: a factor of 10 gives 30.
    // Rows with a negative factor count as 0 here, so they must pay nothing rather than a negative
    // amount.
    EXPECT_EQ(paytable->CalcWinnings(rows, 3, 1.f, row.eval), 3 * std::max(row.betFactor, 0));
  }
  EXPECT_EQ(paytable->CalcWinnings(rows, 5, 2.f, R::FiveOfAKind_Aces), 5000);  // the flat amount is never multiplied
  // The full house has a factor of 10, so 5 credits pay 50.
  EXPECT_EQ(paytable->CalcWinnings(rows, 5, 1.f, R::FullHouse), 50);
  EXPECT_EQ(paytable->CalcWinnings(rows, 5, 1.f, R::Nothing), 0);
  Poker::Paytable::SetMaximumBetPerHandSource(nullptr);
}

// ---- the rate line ------------------------------------------------------------------------------------------------

TEST(SkarnetSeePaysTest, TheRateLineNamesOneInSOverT) {
  // The rate is the sum of all weights over the sum of those that give at least one joker. For 60,
  // 25, 10, 5 that is 100 / 40 = 2.5, and for 70, 20, 7, 3 it is 100 / 30, shown as 3.33.
  const std::string head = "When eligible, the Skarnet feature is initiated an average of 1 in ";
  EXPECT_EQ(SkarnetRisingSeePays::RateText({60, 25, 10, 5}), head + "2.5 games.");
  EXPECT_EQ(SkarnetRisingSeePays::RateText({90, 10, 0, 0}), head + "10 games.");
  EXPECT_EQ(SkarnetRisingSeePays::RateText({70, 20, 7, 3}), head + "3.33 games.");
  // With no weight on a joker the divisor would be 0, so the text is empty instead of naming a
  // rate.
  EXPECT_EQ(SkarnetRisingSeePays::RateText({100, 0, 0, 0}), "");
  EXPECT_EQ(SkarnetRisingSeePays::RateText({}), "");
  // 1.125 is exact in binary, so it is a true tie between 1.12 and 1.13 and shows that ties round
  // up. 2.499 rounds to 2.50, whose trailing zero is then dropped.
  EXPECT_EQ(SkarnetRisingSeePays::FormatRate(1.125), "1.13");
  EXPECT_EQ(SkarnetRisingSeePays::FormatRate(2.499), "2.5");
}

// ---- the game ---------------------------------------------------------------------------------------------------

class Game : public RoundTest::SceneGame {
 public:
  // The first 5000 is the player's starting credits, not the wait. The pay check in the last test
  // counts from this amount.
  Game() : SceneGame(kSkarnetRoot, BuildSkarnetRoot, 5000) {}

  // These accessors dereference what they find without a check, so they may be used only while a
  // Game is alive and its scene holds the Skarnet components.
  static SkarnetBettingSystem& Bets() { return *dynamic_cast<SkarnetBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static SkarnetDealingSystem& Dealer() { return *SkarnetDealingSystem::Instance(); }
  static SkarnetHandInterfaceBehaviour& View(int hand) {
    return *dynamic_cast<SkarnetHandInterfaceBehaviour*>(Dealer().GetHand(hand)->GetInterface());
  }
  // Returns the first live paytable of the family. A test that creates its own paytable activates
  // it directly instead of going through here. The throw makes a missing family fail the test at
  // once.
  static SkarnetCustomPaytable& Paytable(GameFamily family) {
    for (auto* paytable : Engine::GameObject::FindObjectsOfType<SkarnetCustomPaytable>()) {
      if (paytable->family == family) return *paytable;
    }
    throw std::runtime_error("no such paytable");
  }
  // Makes the family's paytable the active one with these weights.
  void Play(GameFamily family, std::vector<int32_t> weights) {
    SkarnetCustomPaytable& paytable = Paytable(family);
    paytable.wildWeights = std::move(weights);
    // If the paytable is already active there is no change to announce, so the dealer is notified
    // directly about the new weights. Otherwise activating it goes through the manager's usual
    // path.
    if (Manager::GetActivePaytable() == &paytable) {
      Dealer().OnPaytableSet(&paytable);
    } else {
      Manager::SetActivePaytable(&paytable);
    }
    // Gives the components that react to the change a few frames to catch up before the test reads
    // them.
    engine.Step(3);
  }
  // Presses the bet button until both numbers match, and presses nothing if they already do. The
  // cycle has seven stops, so 14 presses cover two full laps. A failed ASSERT here ends only this
  // helper, not the calling test.
  void BetPerHand(int hands, int coins) {
    for (int press = 0; press < 14 && !(Bets().HandsBet == hands && Bets().BetPerHand == coins); ++press) {
      ASSERT_TRUE(engine.Click("Table/Bar/BetPerHand"));
    }
    ASSERT_EQ(Bets().BetPerHand, coins);
    ASSERT_EQ(Bets().HandsBet, hands);
  }
  // The picked cards must be set before the click that deals them. With an empty list nothing is
  // picked and the deal is random. False means that the click failed or the draw state was not
  // reached in time.
  bool Deal(const std::vector<Card>& cards = {}) {
    if (!cards.empty()) Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  // `held` needs one character for each of the five slots, 'H' to hold and anything else to let
  // go: "HH..." clicks the first two cards. Only the cards of hand 0 are clicked.
  bool DrawHolding(std::string_view held) {
    for (int slot = 0; slot < 5; ++slot) {
      if (held[static_cast<size_t>(slot)] == 'H' && !engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    // The draw gets 8000 frames in place of the default 5000, as it has to run through to the end
    // of the round.
    if (!engine.Click("Table/Bar/Draw") || !StepUntil(GameStateType::WaitingForDeal, 8000)) return false;
    engine.Step(3);
    return true;
  }
  // Every card a hand owns: in its pack and in its slots.
  static std::vector<Card> Owned(int hand) {
    Poker::Hand* h = Dealer().GetHand(hand);
    // Taken by value, so adding the slot cards below does not touch the real pack.
    std::vector<Card> cards = h->GetPack()->Cards;
    for (const auto& slot : h->Cards) {
      // Empty slots are skipped, and so are cards without the Replace flag, so the total is not
      // simply the pack plus five.
      if (slot && slot->Replace) cards.push_back(*slot);
    }
    return cards;
  }
  // Both value and suit must match, because the suit tells the jokers apart: Clubs for those the
  // feature adds, Spades for the one that belongs to a joker game.
  static int CountOf(const std::vector<Card>& cards, V value, S suit) {
    return static_cast<int>(std::ranges::count_if(cards, [&](const Card& c) {
      return c.GetValue() == value && c.GetSuit() == suit;
    }));
  }
  static int InPack(int hand, V value, S suit) { return CountOf(Dealer().GetHand(hand)->GetPack()->Cards, value, suit); }
  // False both for an object that does not exist and for one that exists but is not drawn.
  bool Shown(const std::string& path) const { return engine.Find(path) != nullptr && engine.IsDrawn(path); }
};

TEST(SkarnetGameTest, JokersComeAndGoWithEveryDealAndEveryPackReturnsToItsCards) {
  Game game;
  game.Play(GameFamily::F0SF0, {0, 0, 1, 0});  // two jokers every armed deal
  game.BetPerHand(3, 10);
  ASSERT_TRUE(SkarnetBonusManager::Instance()->bonusBetActive);
  // Three rounds in a row, so that jokers left behind would add up: the packs would grow to 56 and
  // 58 cards instead of staying at 54.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // The jokers dealt: hand 0 holds both, so every hand draws with them in its cards or its pack.
    ASSERT_TRUE(game.Deal(round == 0 ? std::vector<Card>{{V::Joker, S::Clubs}, {V::Joker, S::Clubs}, {V::Ace, S::Hearts},
                                                         {V::Ace, S::Spades}, {V::Ace, S::Clubs}}
                                     : std::vector<Card>{}));
    EXPECT_EQ(Game::Dealer().wildsWon, 2);
    for (int hand = 0; hand < 3; ++hand) {
      const std::vector<Card> owned = Game::Owned(hand);
      // The 52 cards of the deck plus two jokers. A joker dealt into a slot is missing from the
      // pack, which is why both places are counted together.
      EXPECT_EQ(owned.size(), 54u) << hand;
      EXPECT_EQ(Game::CountOf(owned, V::Joker, S::Clubs), 2) << hand;
    }
    // Hand 0 shows its own cards, so the joker badge appears on the other hands and not on this
    // one.
    EXPECT_FALSE(game.Shown("Table/Hands/Hand0/Jokers"));
    EXPECT_TRUE(game.Shown("Table/Hands/Hand1/Jokers"));
    EXPECT_TRUE(game.Shown("Table/BonusBox/Won2"));
    ASSERT_TRUE(game.DrawHolding(round == 0 ? "HHHHH" : "....."));
    if (round == 0) {
      // The two jokers held with three aces stand in for the missing aces, which makes five aces.
      EXPECT_EQ(Poker::DealingSystem::GetInstance()->GetHand(0)->GetResult(), R::FiveOfAKind_Aces);
    }
  }
  // The bonus off: the next deal takes the jokers out and adds none.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 10 wraps to one credit on one hand
  EXPECT_FALSE(SkarnetBonusManager::Instance()->bonusBetActive);
  EXPECT_TRUE(game.Shown("Table/BonusBox/Off"));
  ASSERT_TRUE(game.Deal());
  EXPECT_EQ(Game::Dealer().wildsWon, 0);
  // All three hands are checked although only one plays now, since the jokers have to leave the
  // packs of the hands that sit out as well.
  for (int hand = 0; hand < 3; ++hand) {
    const std::vector<Card> owned = Game::Owned(hand);
    EXPECT_EQ(owned.size(), 52u) << hand;
    EXPECT_EQ(Game::CountOf(owned, V::Joker, S::Clubs), 0) << hand;
  }
  EXPECT_TRUE(game.Shown("Table/BonusBox/Off"));
  EXPECT_FALSE(game.Shown("Table/Hands/Hand1/Jokers"));
}

TEST(SkarnetGameTest, APaytableChangeTakesTheJokersOutAndKeepsTheJokerGamesOwnJoker) {
  Game game;
  game.Play(GameFamily::F0SF0, {0, 0, 0, 1});
  game.BetPerHand(3, 10);
  ASSERT_TRUE(game.Deal());
  ASSERT_TRUE(game.DrawHolding("....."));
  // Once the round is over the dealt cards are back in the packs, but the jokers stay in them
  // until the next deal or a paytable change.
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::InPack(hand, V::Joker, S::Clubs), 3) << hand;
  // A joker-poker paytable: the feature's jokers go, the game's own Spades joker comes and stays.
  SkarnetCustomPaytable* joker = Engine::GameObject::Create("Joker")->AddComponent<SkarnetCustomPaytable>();
  joker->family = GameFamily::F8SF0;
  joker->wildWeights = {0, 0, 1, 0};
  Manager::SetActivePaytable(joker);
  game.engine.Step(3);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(Game::InPack(hand, V::Joker, S::Clubs), 0) << hand;
    EXPECT_EQ(Game::InPack(hand, V::Joker, S::Spades), 1) << hand;
  }
  game.BetPerHand(3, 10);
  ASSERT_TRUE(game.Deal());
  ASSERT_TRUE(game.DrawHolding("....."));
  // The second deal matters: by then one round's jokers have been added and must be taken out
  // again without the game's own joker going with them.
  ASSERT_TRUE(game.Deal());
  for (int hand = 0; hand < 3; ++hand) {
    const std::vector<Card> owned = Game::Owned(hand);
    // 52 cards, the game's own joker and the two added by the weights.
    EXPECT_EQ(owned.size(), 55u) << hand;
    EXPECT_EQ(Game::CountOf(owned, V::Joker, S::Spades), 1) << hand;
    EXPECT_EQ(Game::CountOf(owned, V::Joker, S::Clubs), 2) << hand;
  }
}

// The weights would give three jokers on any draw, so a count of 0 can only come from the bet of 5
// being short of the bonus bet.
TEST(SkarnetGameTest, WithoutTheBonusBetNoJokersAreDrawn) {
  Game game;
  game.Play(GameFamily::F0SF0, {0, 0, 0, 1});
  game.BetPerHand(3, 5);
  EXPECT_TRUE(game.Shown("Table/BonusBox/Off"));
  ASSERT_TRUE(game.Deal());
  EXPECT_EQ(Game::Dealer().wildsWon, 0);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(Game::Owned(hand).size(), 52u);
  EXPECT_TRUE(game.Shown("Table/BonusBox/Off"));
}

// Each press is compared with the next stop of the cycle. The first press raises the hands from
// one to three at one credit, later ones raise the bet, and 10 follows 5 directly. One more press
// returns to the start.
TEST(SkarnetGameTest, TheBetCycleRunsToTheBonusBetAndBackToOneHand) {
  Game game;
  SkarnetBettingSystem& bets = Game::Bets();
  const auto state = [&] { return Engine::Str(bets.HandsBet, "x", bets.BetPerHand); };
  EXPECT_EQ(state(), "1x1");
  const char* expected[] = {"3x1", "3x2", "3x3", "3x4", "3x5", "3x10", "1x1"};
  for (const char* step : expected) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));
    EXPECT_EQ(state(), step);
  }
  // Select Hands adds a hand, and at all hands goes back to one.
  for (const char* step : {"2x1", "3x1", "1x1"}) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
    EXPECT_EQ(state(), step);
  }
  // The hands that sit out show a grey bet box reading 0; a hand that plays, a white one with its bet.
  EXPECT_EQ(Game::View(2).betIndicator->color, Engine::Color::FromBytes(154, 154, 154, 255));
  EXPECT_EQ(Game::View(2).betIndicatorText->text, "0");
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  EXPECT_EQ(Game::View(1).betIndicator->color, Engine::Color::white());
  EXPECT_EQ(Game::View(1).betIndicatorText->text, "1");
  // Two more presses go from two hands to three and back to one, which restores the 1x1 that the
  // check after Bet Max expects.
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/SelectHands"));
  // Bet Max that the credits do not cover changes nothing but is the round's first press (the panel greys the
  // button then, so the press comes from the model's own handler).
  Manager::SetCash(29);
  // Three hands at 10 credits cost 30, so 29 is one short. The flag is cleared first because the
  // earlier presses may have set it, and the check below must show that this press did.
  bets.AnyBetButtonPressed = false;
  bets.BetMaxClicked();
  EXPECT_EQ(state(), "1x1");
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_TRUE(bets.AnyBetButtonPressed);
}

TEST(SkarnetGameTest, SideCategoriesScaleByTheirRowsAndRebuildOnlyOnAGameTypeChange) {
  Game game;
  auto* controller = SkarnetSideCatController::Instance();
  ASSERT_NE(controller, nullptr);
  struct Case {
    GameFamily family;
    size_t rows;
    float scale;
  };
  // Jacks 4 + 5 rows, Bonus 5 + 6, Double Double 6 + 7; three bonus rows each.
  for (const Case& c : {Case{GameFamily::F0SF0, 12, 0.9f}, Case{GameFamily::F1SF0, 14, 0.85f}, Case{GameFamily::F4SF0, 16, 0.7f}}) {
    SCOPED_TRACE(Poker::ToString(c.family));
    // Passes the paytable's own weights back in, so that only the family changes.
    game.Play(c.family, Game::Paytable(c.family).wildWeights);
    ASSERT_EQ(controller->sideCats.size(), c.rows);
    for (const auto& row : controller->sideCats) EXPECT_FLOAT_EQ(row->gameObject()->transform.localScale.x, c.scale);
  }
  // A second paytable of the same game type keeps the rows.
  auto* same = Engine::GameObject::Create("Other")->AddComponent<SkarnetCustomPaytable>();
  same->family = GameFamily::F4SF1;
  // Kept only to compare addresses: if the rows had been rebuilt, the first one would be a
  // different object. It is not dereferenced afterwards.
  const Poker::SideCat* first = controller->sideCats[0].Get();
  Manager::SetActivePaytable(same);
  game.engine.Step(3);
  EXPECT_EQ(controller->sideCats[0].Get(), first);
  // A game type without a configuration: empty columns.
  auto* deuces = Engine::GameObject::Create("Deuces")->AddComponent<SkarnetCustomPaytable>();
  deuces->family = GameFamily::F9SF0;
  Manager::SetActivePaytable(deuces);
  game.engine.Step(3);
  EXPECT_TRUE(controller->sideCats.empty());
}

TEST(SkarnetGameTest, TheFivesReadAtMaxBetUntilTheBonusBetAndRowsTakeTheirColours) {
  Game game;
  game.Play(GameFamily::F4SF0, {60, 25, 10, 5});
  game.engine.Step(10);
  const auto win = [&](const std::string& column, int row) {
    // Rows are found by their position under the column, so the indexes used below depend on the
    // order in which the rows are built.
    return game.engine.Find("Table/SideCats/" + column)->children()[static_cast<size_t>(row)]->Find("Win")->GetComponent<Engine::Text>()->text;
  };
  EXPECT_EQ(win("Bonus", 0), "AT MAX BET");
  EXPECT_EQ(win("Left", 0), "250");  // no bet yet: the pays of one credit
  for (int coins : {1, 2, 3, 4, 5}) {
    game.BetPerHand(3, coins);
    EXPECT_EQ(win("Bonus", 0), "AT MAX BET") << coins;
    // The full house pays 10 for each credit, so 3 coins show 30.
    EXPECT_EQ(win("Right", 1), std::to_string(10 * coins)) << coins;  // the full house
  }
  game.BetPerHand(3, 10);
  EXPECT_EQ(win("Bonus", 0), "4000");
  EXPECT_EQ(win("Bonus", 2), "1000");
  EXPECT_EQ(win("Left", 0), "4000");
  // The full house still reads 50 at 10 credits, not 100, because the bonus bet pays as the
  // maximum of 5 does.
  EXPECT_EQ(win("Right", 1), "50");
  const auto* background = game.engine.Find("Table/SideCats/Left")->children()[0]->Find("Background")->GetComponent<Engine::Image>();
  EXPECT_EQ(background->color, Engine::Color::FromBytes(252, 136, 60, 255));
  EXPECT_EQ(SkarnetSideCatController::GetWinColour(R::FullHouse), Engine::Color::FromBytes(0, 0, 255, 255));
  // A category without a colour of its own falls back to the default.
  EXPECT_EQ(SkarnetSideCatController::GetWinColour(R::AcesOrBetter), SkarnetSideCatController::kDefaultColour);
}

// Follows the window's bet steps down from 10 to 4 and back up. 10 and 5 share the last column, so
// only the feature panel and the bet value tell them apart.
TEST(SkarnetGameTest, ThePaysWindowStepsToTheBonusBetAndNamesTheRate) {
  Game game;
  game.Play(GameFamily::F0SF0, {60, 25, 10, 5});
  game.BetPerHand(3, 10);
  ASSERT_TRUE(game.engine.Click("Table/Top/SeePays"));
  const std::string panel = "Table/SeePays/Window/Panel/";
  auto* seePays = dynamic_cast<SkarnetRisingSeePays*>(Engine::GameObject::FindObjectOfType<SkarnetRisingSeePays>());
  ASSERT_NE(seePays, nullptr);
  // One character for each column, X where its mark is active, so a single comparison also catches
  // a second mark left on.
  const auto marked = [&] {
    std::string marks;
    for (const auto& mark : seePays->redColumns) marks += mark->activeSelf() ? "X" : ".";
    return marks;
  };
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_EQ(marked(), "....X");
  EXPECT_TRUE(game.Shown(panel + "Feature"));
  // 10 is the top step, so there is nothing to step up to and the button is hidden.
  EXPECT_FALSE(game.Shown(panel + "BetUp"));
  EXPECT_TRUE(game.Shown(panel + "BetDown"));
  EXPECT_NE(game.engine.Find(panel + "Rate")->GetComponent<Engine::Text>()->text.find("1 in 2.5 games."), std::string::npos);
  ASSERT_TRUE(game.engine.Click(panel + "BetDown"));
  EXPECT_EQ(seePays->Bet, 5);
  EXPECT_EQ(marked(), "....X");
  EXPECT_FALSE(game.Shown(panel + "Feature"));
  ASSERT_TRUE(game.engine.Click(panel + "BetDown"));
  EXPECT_EQ(marked(), "...X.");
  // The first press goes from 4 to 5 and the second from 5 to 10.
  ASSERT_TRUE(game.engine.Click(panel + "BetUp"));
  ASSERT_TRUE(game.engine.Click(panel + "BetUp"));
  EXPECT_EQ(seePays->Bet, 10);
  EXPECT_TRUE(game.Shown(panel + "Feature"));
  ASSERT_TRUE(game.engine.Click(panel + "Exit"));
  // Weights with no joker above none: the rate line keeps its text.
  game.Play(GameFamily::F1SF0, {100, 0, 0, 0});
  // These weights give an empty rate text, and the line must keep the earlier one rather than go
  // blank. The text is read from the object, so the window need not be open.
  EXPECT_NE(game.engine.Find(panel + "Rate")->GetComponent<Engine::Text>()->text.find("1 in 2.5 games."), std::string::npos);
}

TEST(SkarnetGameTest, ThePickBoardsToggleFlipsItsAlphaAndForcesNothing) {
  Game game;
  auto* pick = SkarnetPickScreenInterface::instance();
  ASSERT_NE(pick, nullptr);
  ASSERT_TRUE(pick->activateBonusButton);
  EXPECT_FLOAT_EQ(pick->activateBonusButton->image()->color.a, 0.7f);
  pick->ActivateBonusClicked();
  EXPECT_TRUE(pick->isBonusGaffed);
  EXPECT_FLOAT_EQ(pick->activateBonusButton->image()->color.a, 1.f);
  // All the weight is on no jokers while the bonus bet is on, so a joker in this deal could come
  // only from the toggle.
  game.Play(GameFamily::F0SF0, {1, 0, 0, 0});
  game.BetPerHand(3, 10);
  ASSERT_TRUE(game.Deal());
  EXPECT_EQ(Game::Dealer().wildsWon, 0);
  pick->ResetGaff();
  EXPECT_FALSE(pick->isBonusGaffed);
  EXPECT_FLOAT_EQ(pick->activateBonusButton->image()->color.a, 0.7f);
}

// Holding a dealt full house makes the result certain. The weights and the bet of 2 both keep
// jokers out, and holding all five cards gives the same win on all three hands.
TEST(SkarnetGameTest, AWinTakesItsColourAndTheBetBoxFollowsTheHand) {
  Game game;
  game.Play(GameFamily::F0SF0, {1, 0, 0, 0});
  game.BetPerHand(3, 2);
  ASSERT_TRUE(game.Deal({{V::King, S::Spades}, {V::King, S::Hearts}, {V::King, S::Clubs}, {V::Four, S::Diamonds},
                         {V::Four, S::Hearts}}));
  ASSERT_TRUE(game.DrawHolding("HHHHH"));
  for (int hand = 0; hand < 3; ++hand) {
    SkarnetHandInterfaceBehaviour& view = Game::View(hand);
    ASSERT_TRUE(view.winIndicatorBG);
    EXPECT_EQ(view.winIndicatorBG->color, Engine::Color::FromBytes(0, 0, 255, 255)) << hand;
    EXPECT_EQ(view.betIndicatorText->text, "2") << hand;
  }
  // Three hands at 2 credits cost 6, so anything above 4994 shows that the win was paid, whatever
  // its exact size.
  EXPECT_GT(Manager::GetCash(), 5000 - 6);
}

}  // namespace
