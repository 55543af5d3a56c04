// Ruddeval Poker, stacked bonus hands with sticky ranks: the trigger and the hands each grade earns, the sticky
// hold rule and ranks, the bonus rows' layout, the bet cycle, the win colours, and a bonus round played on the
// table with sticky copies and the credits it posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalBettingSystem.h"
#include "poker/games/ruddeval/RuddevalBonusHandManager.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"
#include "poker/games/ruddeval/RuddevalDealingSystem.h"
#include "poker/games/ruddeval/RuddevalHand.h"
#include "poker/games/ruddeval/RuddevalHandInterfaceBehaviour.h"
#include "poker/games/ruddeval/RuddevalScenes.h"
#include "poker/games/ruddeval/RuddevalSideCatController.h"
#include "poker/games/ruddeval/RuddevalStickyHand.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::GameType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using namespace Poker::Ruddeval;
using BT = RuddevalBonusManager::BonusType;
using Cards = std::array<std::optional<Card>, 5>;

// Five cards from ranks ("A", "2" .. "9", "T", "J", "Q", "K"), suits cycling; a '*' after a rank holds the card.
Cards Hand(const std::string& text) {
  // The slots start empty, so a text with fewer than five ranks leaves the remaining ones without
  // a card.
  Cards cards;
  size_t slot = 0;
  // The position in this string is cast straight to Card::Value, so the order must match the enum:
  // the ace is 0, the two 1 and the king 12.
  const std::string ranks = "A23456789TJQK";
  for (size_t i = 0; i < text.size() && slot < 5; ++i) {
    const size_t rank = ranks.find(text[i]);
    if (rank == std::string::npos) continue;
    // Suits run 0, 1, 2, 3, 0, so five cards are never a flush. The same rank in the first and the
    // last slot would give the same card twice, so the texts must avoid that.
    Card card(static_cast<V>(rank), static_cast<S>(slot % 4));
    if (i + 1 < text.size() && text[i + 1] == '*') card.Hold();
    cards[slot++] = card;
  }
  return cards;
}

// Without wild cards, a pair of jacks or better or two pairs with one such pair is minor and three
// of a kind is major. With deuces wild the grades move up to three and four of a kind: 777KQ drops
// to minor, while 2277J counts as four sevens and is major. Four natural deuces earn nothing.
TEST(RuddevalTriggerTest, DealsEarnTheirGradeUnderNaturalAndDeucesRules) {
  struct Case {
    const char* cards;
    bool deuces;
    BT type;
  };
  const Case cases[] = {
      {"KK773", false, BT::Minor}, {"555KK", false, BT::Major}, {"9999K", false, BT::None},
      {"TT345", false, BT::None},  {"TT337", false, BT::None},  {"AA335", false, BT::Minor},
      {"777K2", false, BT::Major}, {"2277J", true, BT::Major},  {"2248J", true, BT::Minor},
      {"2777K", true, BT::Major},  {"258JK", true, BT::None},   {"2222K", true, BT::None},
      {"22259", true, BT::Major},  {"27789", true, BT::Minor},  {"7777K", true, BT::Major},
      {"777KQ", true, BT::Minor},  {"KK773", true, BT::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RuddevalBonusManager::CheckCards(Hand(c.cards), c.deuces).type, c.type) << c.cards << " deuces " << c.deuces;
  }
  // One lone deuce still shows its own look although it earns nothing; four deuces leave the box alone.
  EXPECT_EQ(RuddevalBonusManager::CheckCards(Hand("258JK"), true).infoText, 3);
  EXPECT_EQ(RuddevalBonusManager::CheckCards(Hand("2222K"), true).infoBoxState, -1);
}

// The count depends on the game, the number of base hands and, for Triple Double Bonus, the
// family: three hands earn 5 for the major grade in F7SF0 but 4 in F0SF0.
TEST(RuddevalTriggerTest, EachGradeEarnsTheTablesHandsAndOtherTablesEarnNone) {
  using M = RuddevalBonusManager;
  EXPECT_EQ(M::BonusHandsFor(GameType::Jacks, 3, GameFamily::F0SF0).at(BT::Major), 9);
  EXPECT_EQ(M::BonusHandsFor(GameType::Jacks, 3, GameFamily::F0SF0).at(BT::Minor), 4);
  EXPECT_EQ(M::BonusHandsFor(GameType::Jacks, 10, GameFamily::F0SF0).at(BT::Major), 16);
  EXPECT_EQ(M::BonusHandsFor(GameType::Deuces, 5, GameFamily::F0SF0).at(BT::Minor), 5);
  EXPECT_EQ(M::BonusHandsFor(GameType::Deuces, 3, GameFamily::F0SF0).at(BT::Major), 8);
  EXPECT_EQ(M::BonusHandsFor(GameType::DoubleDoubleBonus, 10, GameFamily::F0SF0).at(BT::Major), 10);
  EXPECT_EQ(M::BonusHandsFor(GameType::TripleDoubleBonus, 3, GameFamily::F7SF0).at(BT::Major), 5);
  EXPECT_EQ(M::BonusHandsFor(GameType::TripleDoubleBonus, 3, GameFamily::F0SF0).at(BT::Major), 4);
  EXPECT_EQ(M::BonusHandsFor(GameType::TripleDoubleBonus, 5, GameFamily::F7SF0).at(BT::Major), 6);
  for (const auto& map : {M::BonusHandsFor(GameType::JokerPoker, 3, GameFamily::F0SF0),
                          M::BonusHandsFor(GameType::Jacks, 4, GameFamily::F0SF0)}) {
    // A table without a bonus gives one entry, None with 0, and not an empty map. The grades
    // themselves are absent, so reading them with at() would throw.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(BT::None), 0);
  }
}

// Qualifying and sticky ranks are judged apart. A full house held whole does not qualify and still
// gives the king, and 27*7*JQ gives the seven although its deuce is not held, so a rank alone does
// not prove a valid hold. An extra king held beside three sevens neither spoils the hold nor
// becomes sticky.
TEST(RuddevalStickyTest, HeldCardsQualifyAndGiveTheirStickyRanks) {
  struct Case {
    const char* cards;
    bool deuces;
    bool qualifies;
    V first, second;
  };
  const Case cases[] = {
      {"7*7*7*K2", false, true, V::Seven, V::None},    {"7*7*7*K*2", false, true, V::Seven, V::None},
      {"7*7*7K*2", false, false, V::None, V::None},    {"Q*Q*5*5*9", false, true, V::Queen, V::None},
      {"A*A*K*K*3", false, true, V::Ace, V::King},     {"5*5*5*K*K*", false, false, V::King, V::None},
      {"5*5*5*KK", false, true, V::Five, V::None},     {"2*77JQ", true, true, V::Two, V::None},
      {"2*7*7*JQ", true, true, V::Two, V::Seven},      {"27*7*JQ", true, false, V::Seven, V::None},
      {"2*2*2*59", true, true, V::Two, V::None},       {"7*7*7*KQ", true, true, V::Seven, V::None},
  };
  for (const Case& c : cases) {
    const Cards cards = Hand(c.cards);
    EXPECT_EQ(RuddevalStickyHand::Qualifies(cards, c.deuces), c.qualifies) << c.cards;
    const RuddevalDealingSystem::Ranks ranks = RuddevalDealingSystem::StickyRanks(cards, c.deuces);
    EXPECT_EQ(ranks[0], c.first) << c.cards;
    EXPECT_EQ(ranks[1], c.second) << c.cards;
  }
}

TEST(RuddevalLayoutTest, RowsHandsPerRowAndScaleFollowTheAward) {
  RuddevalBonusHandManager manager;
  struct Case {
    int n;
    std::vector<int> perRow;
    float scale;
  };
  // Where the hands do not divide evenly, the first row is the short one: 5 gives 1, 2, 2 and 13
  // gives 1, 4, 4, 4. The scale falls as rows get wider, and four single hands need 1.0 where
  // three fit at 1.25.
  const Case cases[] = {{1, {1}, 1.25f},          {3, {1, 1, 1}, 1.25f},     {4, {1, 1, 1, 1}, 1.0f},
                        {5, {1, 2, 2}, 1.25f},    {6, {2, 2, 2}, 1.25f},     {8, {2, 3, 3}, 0.95f},
                        {9, {3, 3, 3}, 0.95f},    {10, {1, 3, 3, 3}, 0.95f}, {12, {3, 3, 3, 3}, 0.95f},
                        {13, {1, 4, 4, 4}, 0.7f}, {16, {4, 4, 4, 4}, 0.7f}};
  for (const Case& c : cases) {
    std::vector<int> perRow(static_cast<size_t>(manager.GetNumberOfRows(c.n)), 0);
    for (int row : manager.RowsOf(c.n)) {
      // The row is used as an index just below, so a row outside the counted ones must end the
      // test first.
      ASSERT_LT(row, static_cast<int>(perRow.size())) << c.n;
      ++perRow[static_cast<size_t>(row)];
    }
    EXPECT_EQ(perRow, c.perRow) << c.n;
    EXPECT_FLOAT_EQ(RuddevalBonusHandManager::GetHandScale(c.n), c.scale) << c.n;
  }
  // A clip list shorter than the award repeats its last clip; the round's last hand always takes the last.
  manager.highlightClips = 3;
  // Three clips have the indexes 0 to 2, so index 5 is cut to 2; below, the last-hand flag alone
  // turns 0 into 2.
  EXPECT_EQ(manager.HighlightClipFor(5, false), 2);
  EXPECT_EQ(manager.HighlightClipFor(0, true), 2);
}

// The scale shrinks as rows are added, and a hand that wins nothing falls back to the default
// colour.
TEST(RuddevalColourTest, SideRowsScaleByCountAndWinsTakeTheirColours) {
  EXPECT_FLOAT_EQ(RuddevalSideCatController::ScaleFor(9), 0.85f);
  EXPECT_FLOAT_EQ(RuddevalSideCatController::ScaleFor(11), 0.75f);
  EXPECT_FLOAT_EQ(RuddevalSideCatController::ScaleFor(12), 0.65f);
  EXPECT_EQ(RuddevalSideCatController::WinColourOf(Poker::HandResultType::FullHouse), Engine::Color::FromBytes(0, 0, 255));
  EXPECT_EQ(RuddevalSideCatController::WinColourOf(Poker::HandResultType::TwoPair), Engine::Color::FromBytes(64, 170, 255));
  EXPECT_EQ(RuddevalSideCatController::WinColourOf(Poker::HandResultType::Nothing), RuddevalSideCatController::kDefaultColour);
}

// ---- on the table -------------------------------------------------------------------------------------------------

class Game : public RoundTest::SceneGame {
 public:
  Game() : SceneGame(kRuddevalRoot, BuildRuddevalRoot, 5000) {}

  // The singleton is typed as the base betting system; the cast result is used untested, so it
  // relies on the Ruddeval scene having been built.
  static RuddevalBettingSystem& Bets() { return *dynamic_cast<RuddevalBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static RuddevalDealingSystem& Dealer() { return *RuddevalDealingSystem::Instance(); }
  // Joins the bets of the base hands with dashes and marks a hand's bonus bet with a plus, so the
  // full bet on three hands reads 5+-5+-5+.
  std::string BetState() const {
    const RuddevalBettingSystem& b = Bets();
    std::string s;
    for (size_t i = 0; i < b.Bets.size(); ++i) s += Engine::Str(i ? "-" : "", b.Bets[i], b.BonusBets[i] ? "+" : "");
    return s;
  }
  // Bet One is used because it raises the stake without starting a round. The loop looks at the
  // last hand and stops as soon as that one carries the bonus bet.
  void BetMaxWithoutDealing() {
    while (!(Bets().BonusBets.back() > 0)) ASSERT_TRUE(engine.Click("Table/Bar/BetOne"));
  }
  bool Deal(const std::vector<Card>& cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    return engine.Click("Table/Bar/Deal") && StepUntil(GameStateType::WaitingForDraw);
  }
  // Each digit names a slot of hand 0. A click toggles, so naming a held slot releases it. The
  // first failed click ends the loop and leaves the earlier slots changed.
  bool Hold(const std::string& slots) {
    for (char slot : slots) {
      if (!engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot))) return false;
    }
    return true;
  }
};

std::vector<Card> KingsAndSevens() {
  return {{V::King, S::Hearts}, {V::King, S::Spades}, {V::Seven, S::Clubs}, {V::Seven, S::Diamonds}, {V::Three, S::Hearts}};
}

TEST(RuddevalGameTest, BetOneClimbsToTheBonusBetWrapsToOneCoinAndNeverDeals) {
  Game game;
  EXPECT_EQ(game.BetState(), "1-0-0");
  // The first coins go to the hands one by one, then all three rise together. The bonus bet comes
  // on for all of them in one press, and the next press falls back to a single coin on the first
  // hand.
  const char* expected[] = {"1-1-0", "1-1-1", "2-2-2", "3-3-3", "4-4-4", "5-5-5", "5+-5+-5+", "1-0-0", "1-1-0"};
  for (const char* step : expected) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    game.engine.Step(2);
    EXPECT_EQ(game.BetState(), step);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
  // A bonus hand's index is answered as the maximum bet with the bonus bet.
  Game::Bets().BetMax();
  // Index 5 lies beyond the three base hands, so this asks for a bonus hand's stake, which has no
  // entry of its own in Bets.
  EXPECT_EQ(Game::Bets().GetCurrentBet(5), kMaximumBet);
  EXPECT_EQ(Game::Bets().GetCurrentBetIncludingBonus(5), kMaximumBet + kBonusBet);
  EXPECT_TRUE(Game::Bets().IsBonusBetActive(7));
}

// The bonus box's logo reads on the look that shows: gold on the dark plate, deep red on the lit gold one (gold on
// gold read 1.2:1). The bonus bet lights the box.
TEST(RuddevalGameTest, TheBonusBoxsLogoReadsOnThePlainAndTheLitPlate) {
  Game game;
  const Engine::GameObject* box = game.engine.Find("Table/BonusBox");
  const auto* logo = box->Find("Logo")->GetComponent<Engine::Text>();
  // The colour is copied before the bet changes it, so that the end of the test can prove the logo
  // got it back.
  const Engine::Color plain = logo->color;
  game.BetMaxWithoutDealing();
  game.engine.Step(3);
  ASSERT_TRUE(box->Find("Lit")->activeSelf());
  const Engine::Color lit = box->Find("Lit")->GetComponent<Engine::Image>()->color;
  EXPECT_GE(Engine::Testing::LayoutCheck::Contrast(logo->color, lit), Engine::Testing::LayoutCheck::kLeastContrast);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));  // back to one coin: the plate goes plain
  game.engine.Step(3);
  EXPECT_FALSE(box->Find("Lit")->activeSelf());
  EXPECT_EQ(logo->color, plain);
}

TEST(RuddevalGameTest, ABonusRoundCopiesHoldsAndStickyCardsAndPaysEveryHand) {
  Game game;
  game.BetMaxWithoutDealing();
  const int credits = Manager::GetCash();
  ASSERT_TRUE(game.Deal(KingsAndSevens()));
  game.engine.Step(3);
  RuddevalDealingSystem& dealer = Game::Dealer();
  // K K 7 7 with Jacks or Better on three hands: the minor grade, four bonus hands numbered after the base hands.
  ASSERT_EQ(dealer.bonusHands.size(), 4u);
  EXPECT_EQ(dealer.bonusHands[0]->HandIndex, 3);
  EXPECT_EQ(dealer.allHands().size(), 7u);
  EXPECT_EQ(dealer.bonusHands[2]->GetCard(4)->GetValue(), V::Three);

  // Non-qualifying holds are refused twice and drawn on the third press; a hold change starts the count again.
  RuddevalStickyHand& sticky = *RuddevalStickyHand::Instance();
  // Slot 2 is held and refused twice, then slot 3 joins it and the count returns to 0. The clicks
  // on 2 and 3 after that release both, so the three further calls judge an empty hold: refused,
  // refused, let through. The kings can then be held on their own.
  ASSERT_TRUE(game.Hold("2"));
  EXPECT_FALSE(sticky.DoesStickyHandDraw());
  EXPECT_FALSE(sticky.DoesStickyHandDraw());
  ASSERT_TRUE(game.Hold("3"));
  EXPECT_EQ(sticky.currentAmountOfWarnings, 0);
  ASSERT_TRUE(game.Hold("23"));
  EXPECT_FALSE(sticky.DoesStickyHandDraw());
  EXPECT_FALSE(sticky.DoesStickyHandDraw());
  EXPECT_TRUE(sticky.DoesStickyHandDraw());
  // The kings held on hand 0 are held in every other hand, bonus hands included.
  ASSERT_TRUE(game.Hold("01"));
  EXPECT_TRUE(sticky.DoesStickyHandDraw());
  for (Poker::Hand* hand : dealer.allHands()) EXPECT_TRUE(hand->GetCard(1)->IsHeld());

  // A king drawn into slot 2 of hand 4 sticks in hands 5 and 6; none is copied back or from the last hand.
  dealer.bonusCardRank = {V::King, V::None};
  Poker::Hand& four = *dealer.GetHandAll(4);
  four.DealSpecific(2, Card(V::King, S::Clubs), true, true, true);
  // The copy goes only to later hands, so hand 4 reaches 5 and 6 and leaves 3 alone. The draw is
  // paused meanwhile, and the copies can be read only once the pause is over.
  dealer.ProcessDrawnCard(4, 2);
  EXPECT_TRUE(dealer.BonusDrawPause);
  ASSERT_TRUE(game.engine.StepUntil([&] { return !dealer.BonusDrawPause; }, 600));
  for (int hand : {5, 6}) {
    EXPECT_EQ(dealer.GetHandAll(hand)->GetCard(2)->GetValue(), V::King) << hand;
    EXPECT_TRUE(dealer.GetHandAll(hand)->GetCard(2)->IsHeld()) << hand;
    EXPECT_TRUE(dealer.GetHandAll(hand)->Interface()->IsHighlighted(2)) << hand;
  }
  EXPECT_FALSE(dealer.GetHandAll(3)->GetCard(2)->IsHeld());
  // Hand 6 is the last one, so there is nowhere to copy its king and no pause is started.
  dealer.GetHandAll(6)->DealSpecific(3, Card(V::King, S::Diamonds), true, true, true);
  dealer.ProcessDrawnCard(6, 3);
  EXPECT_FALSE(dealer.BonusDrawPause);

  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 20000));
  game.engine.Step(3);
  int paid = 0;
  for (Poker::Hand* hand : dealer.allHands()) paid += hand->Winnings;
  // With five coins a hand, four bonus hands give at least 4 * 2 * 5 = 40. The base hands are in
  // the sum too, so this is a floor and not the exact pay.
  EXPECT_GE(paid, 4 * 2 * kMaximumBet) << "every bonus hand keeps its pair of kings";
  EXPECT_EQ(dealer.GetGameWinnings(false), paid);
  // Only the three base hands are paid for, each with its bet and bonus bet; the four bonus hands
  // cost nothing but add their wins to the credits.
  EXPECT_EQ(Manager::GetCash(), credits - 3 * (kMaximumBet + kBonusBet) + paid);
  // The next deal takes the bonus hands away.
  ASSERT_TRUE(game.Deal({{V::Two, S::Hearts}, {V::Five, S::Spades}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds}, {V::King, S::Hearts}}));
  // The new deal holds no pair, so it earns no hands of its own, and an empty list proves that the
  // old four were cleared.
  EXPECT_TRUE(dealer.bonusHands.empty());
  EXPECT_EQ(RuddevalBonusManager::Instance()->currentWinType, BT::None);
}

// Here the rule runs through the Draw button: a lone seven does not qualify, so two presses leave
// the round waiting with the warning shown, and the third draws and hides it. No rank becomes
// sticky.
TEST(RuddevalGameTest, DrawRefusesHoldsThatDoNotQualifyTwiceWithTheWarning) {
  Game game;
  game.BetMaxWithoutDealing();
  ASSERT_TRUE(game.Deal(KingsAndSevens()));
  game.engine.Step(3);
  ASSERT_TRUE(game.Hold("2"));
  for (int press = 0; press < 2; ++press) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
    game.engine.Step(2);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw) << press;
    EXPECT_TRUE(game.engine.IsDrawn("Table/StickyWarning")) << press;
  }
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  game.engine.Step(2);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDraw);
  EXPECT_FALSE(game.engine.IsDrawn("Table/StickyWarning"));
  EXPECT_EQ(Game::Dealer().bonusCardRank[0], V::None);
}

// The same cards earn four hands at the full bet. Without the bonus bet they earn none, and the
// sticky rule is off as well: the first call lets the draw through although nothing is held.
TEST(RuddevalGameTest, WithoutTheBonusBetAQualifyingDealEarnsNoHands) {
  Game game;
  EXPECT_EQ(game.BetState(), "1-0-0");
  ASSERT_TRUE(game.Deal(KingsAndSevens()));
  game.engine.Step(3);
  EXPECT_TRUE(Game::Dealer().bonusHands.empty());
  EXPECT_TRUE(RuddevalStickyHand::Instance()->DoesStickyHandDraw());
}

}  // namespace
