// Heliorn Poker, the chosen-fifth-card game: the four-card index and the map's checks, the candidates' choice,
// the pay rule and the rate text, the unbeatable aces of Triple Double Bonus, the Bet One ladder, the pick screen's
// feature button, the pays window's columns, and feature rounds played through the table's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "engine/io/Addressables.h"
#include "engine/io/TextAsset.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValue.h"
#include "poker/games/heliorn/HeliornBonusAnimation.h"
#include "poker/games/heliorn/HeliornBonusBehaviour.h"
#include "poker/games/heliorn/HeliornCustomPaytable.h"
#include "poker/games/heliorn/HeliornDealingSystem.h"
#include "poker/games/heliorn/HeliornHand.h"
#include "poker/games/heliorn/HeliornInitialSplitBettingSystem.h"
#include "poker/games/heliorn/HeliornPickScreenInterfaceBehavour.h"
#include "poker/games/heliorn/HeliornScenes.h"
#include "poker/games/heliorn/HeliornScreens.h"
#include "poker/games/table/PokerTable.h"
#include "poker/trainer/engine/StoplightBinding.h"
#include "poker/trainer/engine/StoplightTables.h"
#include "shell/help/HelpScreen.h"
#include "tests/poker/games/HeliornMaps.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Heliorn;
using Poker::Card;
using Poker::GameStateType;
using Poker::GameType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using Feature = HeliornBonusBehaviour;

// The test's own card names go through the feature's numbering here, so a sum worked out by hand
// and the code under test can't use different codes. Each suit is a block of thirteen running from
// the Two up to the Ace.
int Code(V value, S suit) { return Feature::GetCardIndexForByteMap(Card(value, suit)); }

using HeliornTesting::LowestOutsideMap;
using HeliornTesting::RegisterMaps;

// ---- the map -------------------------------------------------------------------------------------------------

TEST(HeliornByteMapTest, TheFourCardIndexInAnyDealtOrder) {
  // The index counts the sets that come before this one in ascending order. With 0, 1, 2 fixed the
  // last card runs from 3 to 51, which makes 49 sets at 0 to 48, so {0, 1, 3, 4} is 49. The sets
  // holding code 0 number 51 x 50 x 49 / 6 = 20,825, which is where {1, 2, 3, 4} starts.
  const std::vector<std::pair<std::vector<int>, int>> cases = {
      {{0, 1, 2, 3}, 0},      {{0, 1, 2, 4}, 1},        {{0, 1, 2, 51}, 48},       {{0, 1, 3, 4}, 49},
      {{1, 2, 3, 4}, 20'825}, {{12, 25, 38, 51}, 185'795}, {{48, 49, 50, 51}, 270'724}};
  for (const auto& [codes, index] : cases) EXPECT_EQ(Feature::Get4CardHandIndex(codes), index) << codes[0];
  // A K Q J of spades are 12 11 10 9; four aces are the top of each suit's block.
  std::vector<int> royal = {Code(V::Ace, S::Spades), Code(V::King, S::Spades), Code(V::Queen, S::Spades), Code(V::Jack, S::Spades)};
  std::vector<int> aces = {Code(V::Ace, S::Spades), Code(V::Ace, S::Clubs), Code(V::Ace, S::Hearts), Code(V::Ace, S::Diamonds)};
  for (auto* set : {&royal, &aces}) {
    // For the royal's 9 10 11 12, the sets with a lowest card below 9 number 270,725 - 123,410 =
    // 147,315. For the aces' 12 25 38 51, the sets passed on the way are 179,335 for the first
    // card, 6,214 for the second, 234 for the third and 12 for the fourth, together 185,795.
    const int want = set == &royal ? 147'315 : 185'795;
    // The permutations start from the sorted order, and next_permutation reports false once it
    // wraps back to it, so the loop sees all 24 orders. Without the sort it would end early.
    std::ranges::sort(*set);
    do {
      // The index function is given ascending codes, so cards in dealt order have to pass through
      // OrderCardsByAscending first.
      ASSERT_EQ(Feature::Get4CardHandIndex(Feature::OrderCardsByAscending(*set)), want);
    } while (std::ranges::next_permutation(*set).found);
  }
}

// Three numberings have to agree: the position in the ordered pack, the code the map stores and
// the card's own ToEval. If one of them moved, a map byte would name a different card from the one
// dealt.
TEST(HeliornByteMapTest, CodesFollowTheOrderedPackAndOnlyACleanFullMapServes) {
  const auto pack = Feature::OrderedPack();
  ASSERT_EQ(pack->Cards.size(), 52u);
  for (int p = 0; p < 52; ++p) {
    const Card& card = pack->Cards[static_cast<size_t>(p)];
    EXPECT_EQ(Feature::GetCardIndexForByteMap(card), p);
    EXPECT_EQ(card.ToEval(), p);
    EXPECT_TRUE(Feature::GetCardFromByteMapIndex(p)->Matches(card));
  }
  // Codes end at 51, so 52 has to come back empty rather than as some card.
  EXPECT_FALSE(Feature::GetCardFromByteMapIndex(52));

  std::vector<uint8_t> map = LowestOutsideMap();
  EXPECT_TRUE(Feature::ValidByteMap(map));
  struct Broken {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> spoil;
  };
  // Each entry breaks one condition of a good map: its length (twice), the range of its bytes, and
  // the rule that the fifth card isn't one of the four. Index 185,795 is the set of aces 12 25 38
  // 51, so a 12 there would deal the same ace twice.
  for (const Broken& broken : std::vector<Broken>{
           {"one byte", [](auto& m) { m.resize(1); }},
           {"one byte short", [](auto& m) { m.pop_back(); }},
           {"no card code", [](auto& m) { m[1000] = 52; }},
           {"a card of its own set", [](auto& m) { m[185'795] = 12; }},
       }) {
    // A fresh copy for each case keeps the damage of one from hiding whether the next is caught.
    std::vector<uint8_t> copy = map;
    broken.spoil(copy);
    EXPECT_FALSE(Feature::ValidByteMap(copy)) << broken.what;
  }
}

// The result is a position in the list, not a value. In {1.2, 1.5, 1.5} the second 1.5 doesn't
// displace the first, so the answer is 1, and a list of nothing but -1 still yields candidate 0.
TEST(HeliornCandidateTest, TheHighestValueWinsAndTiesKeepTheEarlier) {
  EXPECT_EQ(Feature::BestCandidate({1.2, 1.5, 1.5}), 1);
  EXPECT_EQ(Feature::BestCandidate({2.0, 2.0, 2.0}), 0);
  EXPECT_EQ(Feature::BestCandidate({-1, -1, -1}), 0);
  EXPECT_EQ(Feature::BestCandidate({0.4, 0.3, 0.9}), 2);
  // The map needs one byte for each set of four out of 52, which is 270,725.
  EXPECT_EQ(Feature::NChooseR(52, 4), Feature::kByteMapSize);
}

// ---- the table ------------------------------------------------------------------------------------------------

// The maps a table reads: the stand-ins, or maps too short to serve (the feature then stays off).
enum class Maps { StandIn, Short };

// A running Heliorn table for one test. The static helpers look up the current scene's objects on
// each call and dereference the cast at once, so they need a live Table whose scene holds the
// Heliorn versions of those objects.
class Table : public RoundTest::SceneGame {
 public:
  explicit Table(GameType type = GameType::Jacks, Maps maps = Maps::StandIn, int credits = 10000)
      : SceneGame(kHeliornRoot, Builder(type, maps), credits) {
    // Loading takes some frames. A test that asked for the cached map straight after the scene was
    // built could find none.
    engine.Step(3);  // the maps arrive
    // The pays below are 9/6 Jacks or Better's, whichever paytable the game's figures put first.
    for (auto* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>())
      if (paytable->family == Poker::GameFamily::F0SF0) paytable->SetAsActivePaytable();
    // A change of paytable calls for that family's own map, so the table gets the same number of
    // frames again before a test reads CachedByteMap.
    engine.Step(3);
    // With the flag down, the next bet button counts as the first press of a round, which the
    // ladder test relies on.
    Bets().SetAnyBetButtonPressed(false);
  }

  // The returned function runs later, while the scene is being built, so it holds type and maps by
  // value. References to these parameters would be dangling by then.
  static Engine::SceneBuilder Builder(GameType type, Maps maps) {
    // Registered as the scene builds: the harness starts from a fresh catalogue.
    return [type, maps](Engine::Scene& scene) {
      // The braces make a vector of one byte with the value 5, not five bytes, so the map fails on
      // its length. Registering comes before BuildPokerTable so that the table's own load finds
      // these maps.
      RegisterMaps(type, maps == Maps::StandIn ? LowestOutsideMap() : std::vector<uint8_t>{5});
      Poker::Table::BuildPokerTable(scene, HeliornTableDesign(type));
    };
  }
  static HeliornInitialSplitBettingSystem& Bets() {
    return *dynamic_cast<HeliornInitialSplitBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static HeliornDealingSystem& Dealer() { return *dynamic_cast<HeliornDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static HeliornHand& HandAt(int h) { return *dynamic_cast<HeliornHand*>(Dealer().GetHand(h)); }
  static HeliornPickScreenInterfaceBehavour& Pick() { return *HeliornPickScreenInterfaceBehavour::Instance(); }
  // This returns a copy, so a test can compare a card with what the slot holds after a later step.
  // The slot must already be dealt: during the feature's animation slot 4 of hand 0 is still
  // empty.
  static Card CardAt(int h, int slot) { return *HandAt(h).GetCard(slot); }
  static std::vector<int> BetsNow() { return Bets().Bets; }

  bool Press(const std::string& button) { return engine.Click("Table/Bar/" + button); }
  // Picks on the pick screen: the feature button for none, else the card.
  bool PickCard(const std::optional<Card>& card) {
    // The result is that of the click, which is true just for the pick that completes the choice.
    HeliornPickScreenInterfaceBehavour& pick = Pick();
    if (!card) return pick.CardButtonClicked(pick.joker.Get());
    const auto& row = card->GetSuit() == S::Clubs ? pick.clubs : card->GetSuit() == S::Diamonds ? pick.diamonds
                      : card->GetSuit() == S::Hearts ? pick.hearts : pick.spades;
    const int value = static_cast<int>(card->GetValue());
    // Card values count the Ace as 0 and the Two as 1, while a row on the screen runs from the Two
    // to the Ace. A Two therefore maps to 0, a King (12) to 11 and an Ace to 12.
    return pick.CardButtonClicked(row[static_cast<size_t>(value == 0 ? 12 : value - 1)].Get());
  }
  // BetMax both bets and deals, so no Deal press follows. The result is false for a round that
  // ends on the deal, since that one doesn't reach WaitingForDraw.
  bool DealFull() { return Press("BetMax") && StepUntil(GameStateType::WaitingForDraw); }
};

// Takes the first four cards in the order given, without sorting them, and needs at least four in
// the list.
std::array<int, 4> CodesOf(const std::vector<Card>& cards) {
  std::array<int, 4> codes{};
  for (size_t i = 0; i < 4; ++i) codes[i] = cards[i].ToEval();
  return codes;
}

TEST(HeliornPayTest, PaysStopAtFiveCoinsAndTheRateTextNamesTheType) {
  Table table;
  auto* paytable = dynamic_cast<HeliornCustomPaytable*>(Manager::GetActivePaytable());
  ASSERT_NE(paytable, nullptr);
  // The -1 stands for a row without a maximum-bet bonus: nine for one at five coins pays the plain
  // 45.
  const std::vector<Poker::PaytableValue> nines = {{R::FullHouse, 9, -1}};
  Poker::PaytableValue royal{R::RoyalFlush, 250, 4000};
  Poker::PaytableValue reserved = royal;
  // The same royal with its 4000 held back for the bonus bet: five coins then pay the plain 5 x
  // 250 = 1250.
  reserved.maxBonusOnBonusBetOnly = true;
  struct Case {
    std::vector<Poker::PaytableValue> rows;
    R result;
    int stake;
    float modifier;
    int pay;
  };
  // Coins past the fifth add nothing, so 10 coins on a full house pay 45, the same as 5. The
  // modifier comes before rounding, and halves go to the even number: 5 x 1.5 = 7.5 pays 8, but 3
  // x 1.5 = 4.5 pays 4. A result without a row pays 0, and so does an infinite modifier.
  for (const Case& c : std::vector<Case>{{nines, R::FullHouse, 3, 1, 27},   {nines, R::FullHouse, 5, 1, 45},
                                         {nines, R::FullHouse, 10, 1, 45},  {{royal}, R::RoyalFlush, 4, 1, 1000},
                                         {{royal}, R::RoyalFlush, 5, 1, 4000}, {{reserved}, R::RoyalFlush, 5, 1, 1250},
                                         {{royal}, R::RoyalFlush, 10, 1, 4000}, {{{R::Flush, 1, -1}}, R::Flush, 5, 1.5f, 8},
                                         {{{R::Flush, 1, -1}}, R::Flush, 3, 1.5f, 4},  {nines, R::Flush, 5, 1, 0},
                                         {nines, R::FullHouse, 5, std::numeric_limits<float>::infinity(), 0}}) {
    EXPECT_EQ(paytable->CalcWinnings(c.rows, c.stake, c.modifier, c.result), c.pay) << c.stake << " x " << c.modifier;
  }
  // Game types without a stated rate get the text "error" instead of a number.
  for (const auto& [type, text] : std::vector<std::pair<GameType, std::string>>{
           {GameType::Jacks, "17.55%"}, {GameType::DoubleBonus, "15.70%"}, {GameType::Deuces, "16.00%"},
           {GameType::TripleDoubleBonus, "11.50%"}, {GameType::TripleBonus, "error"}, {GameType::JokerPoker, "error"}}) {
    EXPECT_EQ(HeliornFeaturePercentageRate::RateText(type), text);
  }
  EXPECT_NE(HeliornFeaturePercentageRate::Sentence(GameType::Jacks).find("average rate of 17.55% when enabled."), std::string::npos);
  EXPECT_EQ(table.engine.TextOf("Table/Help/Page2/Rate"), HeliornFeaturePercentageRate::Sentence(GameType::Jacks));
  // The chance per full-bet deal is the stated rate.
  EXPECT_EQ(paytable->bonusTrigger, 1755);
  // 1755 chances in 10,000 are the 17.55% of the text, so the draw and the help page have to
  // change together.
  EXPECT_EQ(paytable->bonusMaximum, 10000);
}

TEST(HeliornPayTest, LowKickerAcesAreUnbeatableOnlyInTripleDoubleBonus) {
  for (GameType type : {GameType::TripleDoubleBonus, GameType::DoubleDoubleBonus}) {
    // The short map keeps the feature off. With a map that serves, a maximum bet would be open to
    // a feature round, and this test is about an ordinary deal.
    Table table(type, Maps::Short);
    bool unbeatable = false;
    HeliornEvalManagerBehaviour::Instance()->GetPCat(R::FourOfAKind_AceKicker, unbeatable);
    EXPECT_EQ(unbeatable, type == GameType::TripleDoubleBonus);
    // The Two sits in the middle, so the hand isn't complete until its fifth card, the last ace,
    // is dealt.
    Table::Pick().SetPickedCards({{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Two, S::Clubs}, {V::Ace, S::Clubs}, {V::Ace, S::Diamonds}});
    ASSERT_TRUE(table.Press("BetMax"));
    // The state is still WaitingForDeal just after the press, so the wait has to rule out that
    // state as well as Dealing or it could end before the deal had begun.
    ASSERT_TRUE(table.engine.StepUntil([] { return Manager::GetState() != GameStateType::Dealing &&
                                                   Manager::GetState() != GameStateType::WaitingForDeal; }, 3000));
    // Paid on the deal, the round never waits for a draw; elsewhere it does.
    EXPECT_EQ(Manager::GetState() == GameStateType::WaitingForDraw, type != GameType::TripleDoubleBonus);
    // The dealer books these aces together with dealt royals in Triple Double Bonus, and books
    // nothing for them in the other game.
    EXPECT_EQ(Table::Dealer().GetRoyalFlushesDealt(), type == GameType::TripleDoubleBonus);
  }
}

// At turbo the deal is finished in one go, and the unbeatable aces must end it there as they do card by card: the
// instant deal moved on from hand 0 only after a royal, so it dealt hand 0 again over the paid aces and left the
// table waiting on a Draw that never came back. A feature round completes four picked aces with the map's lowest
// card, the Two of Spades, as the returns tool's seeded run dealt them.
TEST(HeliornPayTest, LowKickerAcesEndTheDealAtEverySpeedAndInAFeatureRound) {
  const std::vector<Card> aces = {{V::Ace, S::Spades}, {V::Ace, S::Hearts}, {V::Ace, S::Clubs}, {V::Ace, S::Diamonds}};
  struct Outcome {
    int won = 0;
    std::vector<Card> hand0;
    bool waitedForDraw = false;
  };
  // Each run builds its own table, so no bet, pick or speed carries over from one to the next. The
  // outcome holds copies because the table is gone when the function returns.
  const auto play = [&aces](bool turbo, bool feature) {
    Table table(GameType::TripleDoubleBonus);
    if (turbo) Manager::SetGameSpeed(1, 0.0f);
    if (feature) {
      Table::Pick().Open(0);
      for (const Card& card : aces) table.PickCard(card);
      EXPECT_TRUE(table.PickCard(std::nullopt));
    } else {
      std::vector<Card> dealt = aces;
      // The Two of Clubs goes in third place, so both ways of playing make the aces with a Two
      // kicker. Here, though, it is the last ace that completes them, not the kicker.
      dealt.insert(dealt.begin() + 2, Card(V::Two, S::Clubs));
      Table::Pick().SetPickedCards(dealt);
    }
    Outcome outcome;
    // Read before the bet is taken, so the win is net of the stake, and a result above zero means
    // the pay was more than the round cost.
    const int credits = Manager::GetCash();
    EXPECT_TRUE(table.Press("BetMax"));
    // The round begins and ends in WaitingForDeal. The flag makes the wait hold out for the second
    // time instead of stopping at the first.
    bool left = false;
    EXPECT_TRUE(table.engine.StepUntil([&] {
      const GameStateType state = Manager::GetState();
      // Collected on every check, because a wait for the draw in the middle of the round would no
      // longer show in the final state.
      outcome.waitedForDraw |= state == GameStateType::WaitingForDraw;
      left |= state != GameStateType::WaitingForDeal;
      return left && state == GameStateType::WaitingForDeal;
    }, 3000)) << "turbo " << turbo << ", feature " << feature;
    EXPECT_EQ(Table::Dealer().featureRound, feature);
    outcome.won = Manager::GetCash() - credits;
    for (int slot = 0; slot < 5; ++slot) outcome.hand0.push_back(Table::CardAt(0, slot));
    return outcome;
  };
  for (bool feature : {false, true}) {
    const Outcome timed = play(false, feature);
    const Outcome instant = play(true, feature);
    for (const Outcome* o : {&timed, &instant}) {
      EXPECT_FALSE(o->waitedForDraw) << "feature " << feature;
      EXPECT_EQ(std::ranges::count_if(o->hand0, [](const Card& c) { return c.GetValue() == V::Ace; }), 4) << feature;
      EXPECT_GT(o->won, 0) << feature;
    }
    // Equal wins at both speeds show that the instant deal pays the same hands the same number of
    // times as the timed one.
    EXPECT_EQ(instant.won, timed.won) << "feature " << feature;
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(instant.hand0[slot].Matches(timed.hand0[slot])) << slot;
  }
}

TEST(HeliornBetTest, BetOneClimbsToHalfThenJumpsToTheMaximumAndStartsAgain) {
  Table table;
  EXPECT_EQ(Table::BetsNow(), (std::vector<int>{1, 0, 0}));
  // The first presses open the hands one by one at one coin, then all three rise together to 5.
  // The next press skips 6 to 9 and lands on 10, and one more goes back to a single hand.
  const std::vector<std::vector<int>> walk = {{1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3},   {4, 4, 4},
                                              {5, 5, 5}, {10, 10, 10}, {1, 0, 0}};
  for (size_t step = 0; step < walk.size(); ++step) {
    // The log is emptied before each press so that the count below belongs to that press alone.
    Engine::AudioLog::Clear();
    ASSERT_TRUE(table.Press("BetOne"));
    EXPECT_EQ(Table::BetsNow(), walk[step]) << step;
    const bool full = walk[step][0] == 10;
    EXPECT_EQ(Table::Bets().IsBonusBetActive(), full) << step;
    EXPECT_EQ(Table::Bets().BetEligibleForBonus(), full) << step;
    EXPECT_EQ(Engine::AudioLog::PlayCount("bet_max_press") > 0, full) << step;
    EXPECT_EQ(Feature::Instance()->Stage(), full ? 1 : 0) << step;
  }
  // A new round's first press keeps a bet below the maximum and raises it; a maximum bet starts again at 1.
  for (const auto& [from, to] : std::vector<std::pair<int, std::vector<int>>>{{3, {4, 4, 4}}, {10, {1, 0, 0}}}) {
    // Setting the bets directly skips the ladder, and lowering the flag on the next line makes the
    // press that follows the first of a new round.
    Table::Bets().Bets = {from, from, from};
    Table::Bets().SetAnyBetButtonPressed(false);
    ASSERT_TRUE(table.Press("BetOne"));
    EXPECT_EQ(Table::BetsNow(), to) << from;
  }
  // BetAllHands goes straight from 5 to the maximum and has to turn the bonus bet on just as the
  // ladder does.
  Table::Bets().Bets = {5, 5, 5};
  Table::Bets().BetAllHands();
  EXPECT_EQ(Table::BetsNow(), (std::vector<int>{10, 10, 10}));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
}

TEST(HeliornPickTest, TheFeatureButtonCompletesWithFourCardsAndClearPutsItBack) {
  Table table;
  const Card a{V::Ace, S::Spades}, b{V::King, S::Hearts}, c{V::Seven, S::Clubs}, d{V::Two, S::Diamonds}, e{V::Nine, S::Clubs};
  struct Case {
    const char* what;
    std::vector<std::optional<Card>> picks;  // none: the feature button
    bool feature;
  };
  for (const Case& k : std::vector<Case>{{"feature first", {std::nullopt, a, b, c, d}, true},
                                         {"feature last", {a, b, c, d, std::nullopt}, true},
                                         {"five cards", {a, b, c, d, e}, false}}) {
    SCOPED_TRACE(k.what);
    Table::Pick().Open(0);
    // The pick is complete on the fifth click whatever the order, so the feature button counts as
    // one of the five.
    for (size_t i = 0; i < k.picks.size(); ++i) EXPECT_EQ(table.PickCard(k.picks[i]), i + 1 == k.picks.size()) << i;
    EXPECT_TRUE(Table::Pick().CardsPicked());
    EXPECT_EQ(Table::Pick().HeliornPicked(), k.feature);
    // The feature button leaves no entry among the cards. Four are stored with it, and the first
    // is still the first card clicked even when the button came before it.
    EXPECT_EQ(Table::Pick().SpecificCards.size(), k.feature ? 4u : 5u);
    EXPECT_TRUE(Table::Pick().SpecificCards[0].Matches(a));
  }
  // Five ordinary cards with the full bet: those cards, no feature.
  ASSERT_TRUE(table.DealFull());
  // The full bet alone would allow a feature round, but five chosen cards leave no fifth card for
  // the map to name.
  EXPECT_FALSE(Table::Dealer().featureRound);
  EXPECT_TRUE(Table::CardAt(0, 4).Matches(e));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));

  Table::Pick().Open(0);
  // The button alone doesn't complete the pick, and it can't be pressed a second time until Clear
  // releases it.
  ASSERT_FALSE(table.PickCard(std::nullopt));
  Engine::Button* feature = Table::Pick().joker->GetButton();
  EXPECT_FALSE(feature->interactable);
  Table::Pick().ClearButtonClicked();
  EXPECT_TRUE(feature->interactable);
  EXPECT_FALSE(Table::Pick().HeliornPicked());
}

TEST(HeliornFeatureTest, TheFeatureStaysOffWithoutAMapAndBelowTheFullBet) {
  {
    // The same unfinished pick with a full bet does start a feature round in the stepping test
    // below, so here the missing map is the one thing that holds it back. The block ends this
    // table before the next is built.
    Table table(GameType::Jacks, Maps::Short);
    EXPECT_FALSE(Feature::Instance()->CachedByteMap());
    Table::Pick().Open(0);
    table.PickCard(std::nullopt);
    Table::Pick().Close(-1);
    ASSERT_TRUE(table.DealFull());
    EXPECT_FALSE(Table::Dealer().featureRound);
  }
  Table table;
  ASSERT_TRUE(Feature::Instance()->CachedByteMap());
  Table::Pick().Open(0);
  table.PickCard(std::nullopt);
  Table::Pick().Close(-1);
  // One press takes the bet from {1, 0, 0} to {1, 1, 0}, well under the maximum, so the map being
  // present isn't enough.
  ASSERT_TRUE(table.Press("BetOne") && table.Press("Deal") && table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_FALSE(Table::Dealer().featureRound);
}

TEST(HeliornFeatureTest, FourPicksAndTheFeatureAreDealtWithTheMapsFifthCardAfterTheAnimation) {
  Table table;
  const std::vector<Card> picks = {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}};
  Table::Pick().Open(0);
  for (const Card& card : picks) table.PickCard(card);
  ASSERT_TRUE(table.PickCard(std::nullopt));
  ASSERT_TRUE(table.Press("BetMax"));
  // The deal stops before hand 0's fifth card while the banner plays.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().isTriggeringBonus; }, 600));
  // Ten more frames show that the deal really waits for the banner and doesn't just pass through
  // this state.
  table.engine.Step(10);
  EXPECT_TRUE(Table::Dealer().isTriggeringBonus);
  EXPECT_FALSE(Table::HandAt(0).GetCard(4));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/HeliornNotice/Animated"));
  EXPECT_TRUE(Feature::Instance()->BonusActive());
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // The hearts' codes are all above the spades' block, so the lowest code outside the four is 0
  // and the fifth card is the Two of Spades.
  const Card fifth = *Feature::Instance()->FifthCardFor(CodesOf(picks));
  for (int h = 0; h < kHands; ++h) {
    for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(Table::CardAt(h, slot).Matches(picks[static_cast<size_t>(slot)])) << h;
    EXPECT_TRUE(Table::CardAt(h, 4).Matches(fifth)) << h;
  }
  // The stages seen in these tests are 0 below the full bet, 1 at the full bet and 2 once a
  // feature round is dealt.
  EXPECT_EQ(Feature::Instance()->Stage(), 2);
  // The copies' notices show once the banner has played.
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand1/HeliornNotice/Static/Tag"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand2/HeliornNotice/Static/Frame"));
}

TEST(HeliornFeatureTest, TheFeatureCardStepsOnEveryHandWrapsAtBothEndsAndKeepsItsHold) {
  Table table;
  Table::Pick().Open(0);
  ASSERT_FALSE(table.PickCard(std::nullopt));  // the pick left unfinished: three random candidates
  Table::Pick().Close(-1);
  ASSERT_TRUE(table.DealFull());
  ASSERT_TRUE(Table::Dealer().featureRound);
  const Card dealt = Table::CardAt(0, 4);
  ASSERT_TRUE(table.engine.Click("Table/Heliorn/Stage2/Next"));
  const Card next = Table::CardAt(0, 4);
  EXPECT_FALSE(next.Matches(dealt));
  // The test map names the lowest card outside the four, so the dealt card is the first of the
  // candidates. A step forward can't wrap from there and must raise the code.
  EXPECT_GT(next.ToEval(), dealt.ToEval());
  for (int h = 1; h < kHands; ++h) EXPECT_TRUE(Table::CardAt(h, 4).Matches(next)) << h;
  ASSERT_TRUE(table.engine.Click("Table/Heliorn/Stage2/Prev"));
  EXPECT_TRUE(Table::CardAt(0, 4).Matches(dealt));
  // Past either end of the 48 candidates.
  HeliornDealingSystem& dealer = Table::Dealer();
  // The 52 cards less hand 0's first four leave 48, at positions 0 to 47.
  ASSERT_EQ(dealer.selectionPack->Cards.size(), 48u);
  // Setting the index changes no card by itself. The step after it does the wrap and puts the new
  // card on the hands.
  dealer.cardIndex = 47;
  dealer.SetHeliorn(1);
  EXPECT_EQ(dealer.cardIndex, 0);
  EXPECT_TRUE(Table::CardAt(0, 4).Matches(dealer.selectionPack->Cards[0]));
  dealer.SetHeliorn(-1);
  EXPECT_EQ(dealer.cardIndex, 47);
  // Held, the stepped card stays held; the copies' frames follow the hold.
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card4"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand1/HeliornNotice/Static/Frame"));
  // The step starts from 47, where the last wrap left it, so it lands on 0 and crosses the end of
  // the list with the card held.
  ASSERT_TRUE(table.engine.Click("Table/Heliorn/Stage2/Next"));
  EXPECT_TRUE(Table::CardAt(0, 4).IsHeld());
  EXPECT_EQ(dealer.cardIndex, 0);
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card4"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand1/HeliornNotice/Static/Frame"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card4"));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Feature::Instance()->BonusActive());
  // The stage drops to 1 and not to 0 because the maximum bet is still standing after the round.
  EXPECT_EQ(Feature::Instance()->Stage(), 1);
  // Every card of a round is one card of hand 0's pack.
  std::vector<int> codes;
  for (int slot = 0; slot < 5; ++slot) codes.push_back(Table::CardAt(0, slot).ToEval());
  // adjacent_find compares neighbours only, so the codes have to be sorted for a repeated card to
  // be found.
  std::ranges::sort(codes);
  EXPECT_EQ(std::ranges::adjacent_find(codes), codes.end());
}

TEST(HeliornFeatureTest, APaytableChangeDropsTheMapAndALateLoadForAnotherFamilyIsIgnored) {
  Table table;
  Feature& feature = *Feature::Instance();
  ASSERT_TRUE(feature.CachedByteMap());
  auto* other = HeliornTableDesign(GameType::Jacks).paytables.size() > 1 ? &table : nullptr;
  (void)other;
  Poker::Paytable* active = Manager::GetActivePaytable();
  Poker::Paytable stranger;
  stranger.family = Poker::GameFamily::F4SF2;  // a family without a map on this table
  feature.OnPaytableLoad(&stranger);
  // The old map goes at once, without a frame passing, so no deal can use it under the new
  // paytable.
  EXPECT_FALSE(feature.CachedByteMap());
  feature.OnPaytableLoad(active);
  // The second change comes before the first load has finished. When that map does arrive it
  // belongs to a family that is no longer active, and keeping it would give the wrong fifth cards.
  feature.OnPaytableLoad(&stranger);
  table.engine.Step(3);  // the first family's map arrives late
  EXPECT_FALSE(feature.CachedByteMap());
}

TEST(HeliornScreensTest, ThePaysWindowFollowsTheLadderAndSeePaysOpensTheHelpDuringAHand) {
  Table table;
  auto* pays = dynamic_cast<HeliornScrollingSeePaysTable*>(table.engine.Find("Table")->GetComponentInChildren<Poker::SeePaysTable>());
  ASSERT_NE(pays, nullptr);
  const auto shown = [&] {
    std::vector<std::string> headings;
    for (const auto& heading : pays->columnHeadings) headings.push_back(heading->text);
    return headings;
  };
  // The position of the first red column that is showing, or -1 when none is.
  const auto marked = [&] {
    for (int i = 0; i < static_cast<int>(pays->redColumns.size()); ++i) {
      if (pays->redColumns[static_cast<size_t>(i)]->activeSelf()) return i;
    }
    return -1;
  };
  // Seven isn't a rung of the Bet One ladder, yet the window has to show it, as the last of four
  // columns.
  Table::Bets().Bets = {7, 7, 7};
  pays->Open(0);
  EXPECT_EQ(shown(), (std::vector<std::string>{"4", "5", "6", "7"}));
  EXPECT_EQ(marked(), 3);
  pays->BetUp();
  EXPECT_EQ(pays->Bet, 10);
  // At ten coins the mark is at position 4, one past the four numbered columns.
  EXPECT_EQ(marked(), 4);
  EXPECT_FALSE(pays->buttonBetUp->gameObject()->activeSelf() && pays->buttonBetUp->interactable);
  pays->BetDown();
  EXPECT_EQ(pays->Bet, 5);
  EXPECT_EQ(shown(), (std::vector<std::string>{"2", "3", "4", "5"}));
  for (int i = 0; i < 4; ++i) pays->BetDown();
  EXPECT_EQ(pays->Bet, 1);
  EXPECT_FALSE(pays->buttonBetDown->gameObject()->activeSelf() && pays->buttonBetDown->interactable);
  pays->Close(false);
  Table::Bets().Bets = {1, 0, 0};
  // The hand below has to start unpaused, so that the pause checked later is the one the help
  // screen makes.
  Manager::Unpause();

  ASSERT_TRUE(table.Press("Deal") && table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.engine.Click("Table/Top/SeePays"));
  auto* help = Common::Core::UI::HelpScreen::Instance();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isOpen());
  EXPECT_FALSE(pays->IsOpen());
  EXPECT_TRUE(Manager::IsPaused());
  help->ExitHelp();
  EXPECT_FALSE(Manager::IsPaused());
}

TEST(HeliornScreensTest, WinSoundsByCategoryAndTheJamWaitsForTheDealtWin) {
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::RoyalFlush), 0);
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::FourOfAKind_AceKicker), 2);
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::FiveDeuces), 3);
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::FourOfAKind), 6);
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::FiveOfAKind_Aces), 11);
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::JacksOrBetter), 13);
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::FourOfAKind_5ThruKBrondel), 5);
  // A result without a win has no sound slot, so callers must expect -1 and not use it as an
  // index.
  EXPECT_EQ(HeliornAudioManagerBehaviour::EvalWinSlot(R::Nothing), -1);
  Table table;
  // A dealt flush held whole waits for the dealt-win sound before its roll-up.
  Table::Pick().SetPickedCards({{V::Two, S::Hearts}, {V::Six, S::Hearts}, {V::Nine, S::Hearts}, {V::Jack, S::Hearts}, {V::King, S::Hearts}});
  ASSERT_TRUE(table.Press("Deal") && table.StepUntil(GameStateType::WaitingForDraw));
  for (int slot = 0; slot < 5; ++slot) ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Common::Core::Audio::AudioManagerBehaviour::IsDealWinSoundPlaying(); }, 2000));
  // Read after the bet has been taken and before any pay, so the two checks below see the win
  // alone.
  const int credits = Manager::GetCash();
  Poker::PlayScreenInterfaceBehaviour::GetInstance()->Jam();
  EXPECT_EQ(Manager::GetCash(), credits);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // One coin on one hand with a flush at 6 for 1 pays 6. The early Jam neither paid it ahead of
  // the sound nor made it pay twice.
  EXPECT_EQ(Manager::GetCash(), credits + 6);
}

// ---- the shipped maps ------------------------------------------------------------------------------------------

// Every family a Heliorn table offers with a strategy table.
std::vector<Poker::GameFamily> OfferedFamilies() {
  // Families offered by several variants are kept once, in the order first met, and those without
  // a strategy table are left out because their expected values couldn't be worked out.
  std::vector<Poker::GameFamily> families;
  for (const auto& tab : HeliornChooser().tabs) {
    for (const auto& variant : tab.variants) {
      for (Poker::GameFamily family : HeliornTableDesign(variant.family).paytables) {
        if (Common::Stoplight::StoplightTables::Find(family) != nullptr && std::ranges::find(families, family) == families.end())
          families.push_back(family);
      }
    }
  }
  return families;
}

std::vector<uint8_t> ShippedMap(Poker::GameFamily family) {
  // Binary mode matters because each byte is a card code, and a text mode could alter some of
  // them. A file that can't be opened yields an empty vector, which then fails the map check.
  std::ifstream in(Engine::Paths::AssetsFolder() / ByteMapAddress(family), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HeliornShippedMapTest, EveryOfferedFamilyHasAMapThatServesAndNamesTheBestFifthCard) {
  const std::vector<Poker::GameFamily> families = OfferedFamilies();
  ASSERT_FALSE(families.empty());
  for (Poker::GameFamily family : families) EXPECT_TRUE(Feature::ValidByteMap(ShippedMap(family))) << Poker::ToString(family);
  // A seeded sample of sets, recomputed straight from the expected values: the best of the 48, ties to the lowest.
  const std::vector<uint8_t> map = ShippedMap(families.front());
  // This stops the test before the lookups below could read past the end of a short map.
  ASSERT_EQ(map.size(), static_cast<size_t>(Feature::kByteMapSize));
  Engine::Random::InitState(93);
  for (int sample = 0; sample < 24; ++sample) {
    std::vector<int> set;
    while (set.size() < 4) {
      const int code = Engine::Random::Range(0, 52);
      if (std::ranges::find(set, code) == set.end()) set.push_back(code);
    }
    // The lookup needs ascending codes, while the random draw gives them in any order.
    set = Feature::OrderCardsByAscending(set);
    double best = -2;
    int want = -1;
    for (int e = 0; e < 52; ++e) {
      if (std::ranges::find(set, e) != set.end()) continue;
      const double value = Common::Stoplight::StoplightBinding::GetEV(families.front(), set[0], set[1], set[2], set[3], e);
      // The comparison is strict and the codes rise, so on equal values the lowest code stays,
      // which is the tie rule the map has to follow.
      if (value > best) {
        best = value;
        want = e;
      }
    }
    EXPECT_EQ(map[static_cast<size_t>(Feature::Get4CardHandIndex(set))], want) << set[0] << " " << set[1] << " " << set[2] << " " << set[3];
  }
}

}  // namespace
