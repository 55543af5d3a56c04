// Erivast Poker, the royal hunt: the choice of the chosen suit, the bonus packs, the two rounds with their carry-
// over and windows, the bonus pay and the round's total, the bet ladder, the pay table, the knights and the clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "backend/GameAPI.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/paytables/PaytableValues.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastAudioManager.h"
#include "poker/games/erivast/ErivastBonusHandInterface.h"
#include "poker/games/erivast/ErivastBonusRoundManager.h"
#include "poker/games/erivast/ErivastDealingSystem.h"
#include "poker/games/erivast/ErivastGameStateManagerBehaviour.h"
#include "poker/games/erivast/ErivastHand.h"
#include "poker/games/erivast/ErivastKnightController.h"
#include "poker/games/erivast/ErivastPlayScreenInterfaceBehaviour.h"
#include "poker/games/erivast/ErivastScenes.h"
#include "poker/games/erivast/ErivastSeePaysTable.h"
#include "poker/games/erivast/ErivastSplitBetBettingSystem.h"
#include "poker/games/erivast/ErivastStandardSplitHandInterfaceBehaviour.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Erivast;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using M = Common::Core::MessengerMessageType;

// A test that drives the game builds one Table first: the constructor installs the stubs, loads
// the scene and sets the credits. The static helpers dereference what GetInstance returns, so they
// have to be called after that set-up. No helper resets the round, so a test that plays several
// rounds on one Table carries its state from one to the next.
class Table {
 public:
  // One Step is a sixtieth of a second, so the frame counts in the tests read as time: Step(60) is
  // one second, Step(600) is ten.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  explicit Table(int cash = 10000) {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    // Both stubs go in before LoadScene, so the scene's start-up code already finds them.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kErivastRoot, BuildErivastRoot);
    // The scene gets a few frames to start before the credits are set; a start-up step running
    // later could otherwise overwrite them.
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(cash);
    Bets().SetAnyBetButtonPressed(false);
  }
  // The installed pointer leads to the member services. The destructor body runs before the
  // members are destroyed, so the pointer is cleared while its target still exists.
  ~Table() { Poker::RoundServices::Install(nullptr); }

  static ErivastSplitBetBettingSystem& Bets() { return *ErivastSplitBetBettingSystem::GetInstance(); }
  static ErivastDealingSystem& Dealer() { return *ErivastDealingSystem::GetInstance(); }
  static ErivastBonusRoundManager& Windows() { return *ErivastBonusRoundManager::GetInstance(); }
  static ErivastKnightController& Knights() { return *ErivastKnightController::GetInstance(); }
  static ErivastAudioManager& Audio() { return *ErivastAudioManager::GetInstance(); }
  // Bonus hands are numbered on from the main hands 0 to 2: 3 to 5 are round one and 6 to 8 round
  // two. The remainder gives the place in the round's list, so 4 is bonusHandsOne[1] and 7 is
  // bonusHandsTwo[1], the same column one round later.
  static ErivastHand& Bonus(int index) {
    return *(index < 6 ? Dealer().bonusHandsOne : Dealer().bonusHandsTwo)[static_cast<size_t>(index % 3)];
  }
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // Puts the cards into hand 0 as if dealt.
  static void Hand0(const std::vector<Card>& cards) {
    // Writes the slots directly, with no bet, deal or change of state, so only code that reads
    // Cards sees the new hand. The vector must hold at least five cards.
    Poker::Hand* hand = Dealer().GetHand(0);
    for (size_t s = 0; s < 5; ++s) hand->Cards[s] = cards[s];
  }
  bool Press(const char* button) { return engine.Click(std::string("Table/Bar/") + button); }
  // The default limit of 6000 frames is 100 simulated seconds. The state is also met if it already
  // holds at the call, so waiting for WaitingForDeal proves a finished round only once the deal
  // has begun.
  bool StepUntil(GameStateType state, int frames = 6000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Bet Max (the bonus bet, dealt at once) on forced cards, up to the wait for the draw.
  void DealWithBonus(std::vector<Card> cards) {
    // The cards must be picked before the press, because BetMax deals in the same go. A failed
    // ASSERT below ends only this helper and not the calling test, which is why callers check the
    // hunt's state again themselves.
    Force(std::move(cards));
    ASSERT_TRUE(Press("BetMax"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
    engine.Step(2);
  }
};

Card C(V v, S s) { return {v, s}; }

// ---- the trigger and the chosen suit ---------------------------------------------------------------------------

TEST(ErivastTriggerTest, TheChosenSuitOverTheDealsOfBothColumns) {
  Table table;
  struct Case {
    const char* what;
    std::vector<Card> cards;
    bool wild;
    bool eligible;
    S suit;
    int count;
  };
  // Where two suits have equally many royal cards, the lower rank wins: AJ at 2 beats TJ at 6, and
  // with wild deuces TJ at 0 beats AJ at 8. The same five cards therefore choose hearts in one row
  // and spades in the next. Count holds the royal cards only: in the row of equal pairs clubs win
  // through the seven, yet the count stays 2.
  const std::vector<Case> cases = {
      {"the only suit with two", {C(V::Ace, S::Hearts), C(V::King, S::Hearts), C(V::Queen, S::Spades), C(V::Nine, S::Clubs), C(V::Four, S::Diamonds)}, false, true, S::Hearts, 2},
      {"three against two", {C(V::King, S::Clubs), C(V::Queen, S::Clubs), C(V::Jack, S::Clubs), C(V::Ace, S::Diamonds), C(V::Ten, S::Diamonds)}, false, true, S::Clubs, 3},
      {"AJ ranks 2 against TJ 6", {C(V::Ace, S::Hearts), C(V::Jack, S::Hearts), C(V::Ten, S::Spades), C(V::Jack, S::Spades), C(V::Three, S::Clubs)}, false, true, S::Hearts, 2},
      {"with wild deuces TJ ranks 0 against AJ 8", {C(V::Ace, S::Hearts), C(V::Jack, S::Hearts), C(V::Ten, S::Spades), C(V::Jack, S::Spades), C(V::Three, S::Clubs)}, true, true, S::Spades, 2},
      {"equal pairs: the suit with three cards", {C(V::Jack, S::Clubs), C(V::Queen, S::Clubs), C(V::Jack, S::Hearts), C(V::Queen, S::Hearts), C(V::Seven, S::Clubs)}, false, true, S::Clubs, 2},
      {"a deuce is never royal", {C(V::Ten, S::Spades), C(V::Jack, S::Spades), C(V::Queen, S::Spades), C(V::Two, S::Diamonds), C(V::Five, S::Clubs)}, true, true, S::Spades, 3},
      {"no suit with two", {C(V::Ace, S::Hearts), C(V::King, S::Clubs), C(V::Queen, S::Diamonds), C(V::Jack, S::Spades), C(V::Nine, S::Hearts)}, false, false, S::Clubs, 0},
  };
  ErivastDealingSystem& dealer = Table::Dealer();
  // No bet is placed in this test, so the flag that the bonus bet would raise is set by hand;
  // without it no hand is eligible.
  dealer.bonusRoundActive = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Table::Bets().bUseWildcards = c.wild;
    Table::Hand0(c.cards);
    // Eligibility is asked anew for each hand before the suit, the count and the royal flags are
    // read, so that these belong to the cards just put in and not to the row before.
    ASSERT_EQ(dealer.isBonusEligible(), c.eligible);
    // Suit and count in the row without a pair are only fillers, so they are not compared.
    if (!c.eligible) continue;
    EXPECT_EQ(dealer.GetChosenSuit(), c.suit);
    EXPECT_EQ(dealer.GetHeldRFCount(), c.count);
    for (int slot = 0; slot < 5; ++slot) {
      const Card& card = c.cards[static_cast<size_t>(slot)];
      // A flag needs both a royal value and the chosen suit. In the first row slots 0 and 1 are
      // set, while the queen of spades in slot 2 is royal but of the wrong suit.
      EXPECT_EQ(dealer.royalCards[static_cast<size_t>(slot)], card.IsRoyal() && card.GetSuit() == c.suit) << slot;
    }
  }
  Table::Bets().bUseWildcards = false;
  // Bonus bet off: the same royal cards start nothing.
  dealer.bonusRoundActive = false;
  // This hand was eligible in the first row, so the switched-off bonus bet is the only reason left
  // for a refusal.
  Table::Hand0(cases[0].cards);
  EXPECT_FALSE(dealer.isBonusEligible());
}

TEST(ErivastTriggerTest, EqualPairsWithAFifthCardOfAThirdSuitGoEitherWayAboutHalfTheTime) {
  Table table;
  ErivastDealingSystem& dealer = Table::Dealer();
  dealer.bonusRoundActive = true;
  // The seven of spades belongs to neither pair's suit, so it can't break the tie as the seven of
  // clubs does in the test above.
  Table::Hand0({C(V::Jack, S::Clubs), C(V::Queen, S::Clubs), C(V::Jack, S::Hearts), C(V::Queen, S::Hearts), C(V::Seven, S::Spades)});
  // A fixed seed makes the count the same on every run, so the bounds below can't fail by chance.
  Engine::Random::InitState(2026);
  int clubs = 0;
  constexpr int kTries = 400;
  for (int i = 0; i < kTries; ++i) {
    ASSERT_TRUE(dealer.isBonusEligible());
    ASSERT_TRUE(dealer.GetChosenSuit() == S::Clubs || dealer.GetChosenSuit() == S::Hearts);
    clubs += dealer.GetChosenSuit() == S::Clubs ? 1 : 0;
  }
  // The bounds are 160 and 240 of 400. For a fair choice the expected count is 200 with a standard
  // deviation of 10, so each bound lies four deviations out and only a clear bias fails.
  EXPECT_GT(clubs, kTries * 4 / 10);
  EXPECT_LT(clubs, kTries * 6 / 10);
}

TEST(ErivastTriggerTest, ADealtRoyalFlushIsPaidAtOnceAndNeverStartsAHunt) {
  Table table;
  const int credits = Manager::GetCash();
  Table::Force({C(V::Ace, S::Hearts), C(V::King, S::Hearts), C(V::Queen, S::Hearts), C(V::Jack, S::Hearts), C(V::Ten, S::Hearts)});
  ASSERT_TRUE(table.Press("BetMax"));
  // The game also stands in WaitingForDeal before the deal. Waiting for the dealt royal flush
  // first keeps the next wait from being met by that earlier state.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().GetRoyalFlushesDealt(); }, 2000));
  // Draw is not pressed anywhere in this test: the round has to get back to the deal by itself.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Table::Dealer().bonusRoundEnabled);
  // The credits were read before the bet was taken, so a higher figure means that the win
  // outweighs the stake.
  EXPECT_GT(Manager::GetCash(), credits);
}

// ---- the hunt ----------------------------------------------------------------------------------------------------

TEST(ErivastHuntTest, EveryHuntsPacksHoldTheFortySevenUndealtCardsAndNoCardRepeats) {
  Table table;
  const std::vector<std::vector<Card>> deals = {
      {C(V::Ace, S::Hearts), C(V::King, S::Hearts), C(V::Nine, S::Clubs), C(V::Four, S::Diamonds), C(V::Seven, S::Spades)},
      {C(V::Three, S::Spades), C(V::Ten, S::Spades), C(V::Eight, S::Clubs), C(V::Queen, S::Spades), C(V::Five, S::Hearts)}};
  // Two hunts run on the same table with different cards and suits, so packs or holds left over
  // from the first would show up in the second.
  for (int hunt = 0; hunt < 2; ++hunt) {
    SCOPED_TRACE(hunt);
    const std::vector<Card>& dealt = deals[static_cast<size_t>(hunt)];
    table.DealWithBonus(dealt);
    ASSERT_TRUE(Table::Dealer().bonusRoundEnabled);
    for (int index = 3; index <= 8; ++index) {
      ErivastHand& hand = Table::Bonus(index);
      ASSERT_NE(hand.GetPack(), nullptr);
      // The set drops duplicates, so 47 cards in the pack and 47 different codes in the set
      // together prove that no card repeats. The number is 52 less the five dealt cards.
      std::set<int> seen;
      for (const Card& card : hand.GetPack()->Cards) seen.insert(card.ToEval());
      EXPECT_EQ(hand.GetPack()->Cards.size(), 47u) << index;
      EXPECT_EQ(seen.size(), 47u) << index;
      for (int slot = 0; slot < 5; ++slot) {
        const Card& card = dealt[static_cast<size_t>(slot)];
        EXPECT_FALSE(seen.contains(card.ToEval())) << index << " holds a dealt card in its pack";
        ASSERT_TRUE(hand.GetCard(slot).has_value());
        // Only the chosen suit's royal cards are held in the bonus hands. In the first deal these
        // are slots 0 and 1; in the second, slots 1 and 3, while the three of spades has the right
        // suit but is not royal.
        EXPECT_EQ(hand.GetCard(slot)->IsHeld(), card.IsRoyal() && card.GetSuit() == Table::Dealer().GetChosenSuit());
      }
    }
    ASSERT_TRUE(table.Press("Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
    // Five different codes in a finished hand show that no draw repeated a held card or another
    // drawn one.
    for (int index = 3; index <= 8; ++index) {
      std::set<int> cards;
      for (int slot = 0; slot < 5; ++slot) cards.insert(Table::Bonus(index).GetCard(slot)->ToEval());
      EXPECT_EQ(cards.size(), 5u) << index;
    }
    // The flag is put back as the constructor leaves it, so the next BetMax starts the second hunt
    // from the same condition as the first.
    Table::Bets().SetAnyBetButtonPressed(false);
  }
}

// The packs are stacked so that the draw is known: one royal card comes in round one, and the test
// follows it into the held count, round two's hand, the second window and the knights. The ace and
// king fill slots 0 and 1, which makes slot 2 the first to be drawn.
TEST(ErivastHuntTest, ACarriedRoyalCardRaisesTheCountAndEnlargesWindowTwo) {
  Table table;
  table.DealWithBonus({C(V::Ace, S::Hearts), C(V::King, S::Hearts), C(V::Nine, S::Clubs), C(V::Four, S::Diamonds), C(V::Seven, S::Spades)});
  ASSERT_EQ(Table::Dealer().GetHeldRFCount(), 2);
  // Round-one hand number 1 draws the queen of hearts into slot 2, its first unheld slot.
  Poker::Pack& pack = *Table::Bonus(4).GetPack();
  const Card queen(V::Queen, S::Hearts);
  // The queen is taken out first, so putting her back on top moves the card instead of doubling
  // it. The search finds her because she was not dealt and the pack holds every undealt card.
  pack.Cards.erase(std::find_if(pack.Cards.begin(), pack.Cards.end(), [&](const Card& c) { return c.Matches(queen); }));
  // Only that queen is found: every other heart royal goes to the bottom of the round-one packs.
  for (int other : {3, 4, 5}) {
    // The draw takes cards from the front and each hand needs only three, so cards at the back are
    // out of reach. The order of the other cards is kept.
    std::vector<Card>& cards = Table::Bonus(other).GetPack()->Cards;
    std::stable_partition(cards.begin(), cards.end(), [](const Card& c) { return !(c.IsRoyal() && c.GetSuit() == S::Hearts); });
  }
  // This has to follow the partition, which would otherwise send the queen to the back with the
  // other heart royals.
  pack.Cards.insert(pack.Cards.begin(), queen);
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Windows().bonusTwoEnlarged; }, 3000));
  EXPECT_EQ(Table::Dealer().bonusRound, 2);
  // Two royal cards at the deal don't enlarge window one; the third, found in round one, enlarges
  // window two alone.
  EXPECT_FALSE(Table::Windows().bonusOneEnlarged);
  EXPECT_EQ(Table::Dealer().GetHeldRFCount(), 3);
  // Hand 7 is the round-two hand in the column of hand 4. The queen turns up there in the same
  // slot and already held.
  ASSERT_TRUE(Table::Bonus(7).GetCard(2).has_value());
  EXPECT_TRUE(Table::Bonus(7).GetCard(2)->Matches(queen));
  EXPECT_TRUE(Table::Bonus(7).GetCard(2)->IsHeld());
  EXPECT_EQ(Table::Knights().prevHeldCards, 3);
  EXPECT_TRUE(Table::Knights().currentAnimationState == "Knight_3");
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Table::Windows().bonusTwoEnlarged);
}

TEST(ErivastHuntTest, AHeadlessHuntMovesTheCreditsByTheMainAndBonusWinsCountedOnceAtStakeSix) {
  Table table;
  const int credits = Manager::GetCash();
  // With three royal cards dealt, the hunt takes the path of the first enlarged window, which the
  // hunt above with two cards does not.
  table.DealWithBonus({C(V::Ace, S::Spades), C(V::King, S::Spades), C(V::Queen, S::Spades), C(V::Four, S::Diamonds), C(V::Seven, S::Clubs)});
  // Three royal cards: window one grows before round one.
  ASSERT_TRUE(Table::Dealer().bonusRoundEnabled);
  // The main hand's cards are held by clicks, as a player would do it; the bonus hands hold theirs
  // without help.
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card1"));
  ASSERT_TRUE(table.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Windows().bonusOneEnlarged; }, 2000));
  // The first hand's chip shows the main bet of 5, not the 10 with the bonus.
  EXPECT_EQ(table.engine.Find("Table/Hands/Hand0/BetChip/Bet")->GetComponent<Engine::Text>()->text, "5");
  // Round one is revealed in the enlarged window: a winning hand's indicator stands at 70 %, red or (a royal
  // flush) yellow; a losing hand greys all but the chosen suit's royal cards.
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().bonusRound == 2; }, 3000));
  for (int index = 3; index <= 5; ++index) {
    SCOPED_TRACE(index);
    ErivastHand& hand = Table::Bonus(index);
    auto& view = *dynamic_cast<ErivastBonusHandInterface*>(hand.GetInterface());
    if (hand.GetResult() == HandResultType::Nothing) {
      for (int slot = 0; slot < 5; ++slot) {
        const bool royal = hand.GetCard(slot)->IsRoyal() && hand.GetCard(slot)->GetSuit() == S::Spades;
        // Ace, king and queen stay at full colour, and so does a jack or ten of spades drawn
        // later; a royal card of another suit is greyed.
        EXPECT_FLOAT_EQ(view.GetCardSprite(slot)->color.r, royal ? 1.0f : ErivastHand::kFadedGrey) << slot;
      }
    } else {
      EXPECT_NEAR(view.handIndicatorObject->gameObject()->transform.localScale.x, 0.7f * view.handIndicatorNormalScale.x, 0.001f);
      const Engine::Color expected = Poker::IsRoyalFlush(hand.GetResult()) ? view.indicatorYellowColor : view.indicatorRedColor;
      EXPECT_EQ(view.handIndicatorObject->image()->color, expected);
    }
  }
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings));
  int bonus = 0;
  for (int index = 3; index <= 8; ++index) {
    // The pay is worked out again from each hand's result and added up once per hand, so a round
    // counted twice in GetBonusWins would show as a difference.
    bonus += ErivastGameStateManagerBehaviour::CollectBonusWinnings(Table::Bonus(index).GetResult(), 6);
  }
  EXPECT_EQ(Table::Bets().GetBonusWins(), bonus);
  int main = 0;
  for (int h = 0; h < 3; ++h) main += Table::Dealer().GetHand(h)->GetWinnings();
  const int total = Table::Dealer().GetGameWinnings(false);
  EXPECT_EQ(total, main + bonus);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // The stake of 30 is three main bets of 5 and three bonus bets of 5. Main and bonus wins must
  // reach the credits exactly once, whatever the draw gave.
  EXPECT_EQ(Manager::GetCash(), credits - 30 + total);
  // The next bet press empties the windows and the bonus wins.
  ASSERT_TRUE(table.Press("BetOne"));
  EXPECT_FALSE(Table::Dealer().bonusRoundEnabled);
  EXPECT_EQ(Table::Bets().GetBonusWins(), 0);
  EXPECT_FALSE(Table::Bonus(3).GetCard(0).has_value());
}

TEST(ErivastHuntTest, AtTurboSpeedTheDealAndDrawFinishAtOnceAndTheRoundsStillReveal) {
  Table table;
  // The second argument of zero takes the waiting out of the deal and draw. The hunt must still go
  // through round two and return to the deal, and not stall or skip on a zero delay.
  Manager::SetGameSpeed(1, 0.0f);
  const int credits = Manager::GetCash();
  table.DealWithBonus({C(V::Ten, S::Clubs), C(V::Jack, S::Clubs), C(V::Two, S::Hearts), C(V::Four, S::Diamonds), C(V::Seven, S::Spades)});
  ASSERT_TRUE(Table::Dealer().bonusRoundEnabled);
  EXPECT_EQ(Table::Dealer().GetChosenSuit(), S::Clubs);
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().bonusRound == 2; }, 2000));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), credits - 30 + Table::Dealer().GetGameWinnings(false));
  // The speed is set through a static call rather than on this Table, so it is put back for the
  // tests that follow.
  Manager::SetGameSpeed(1);
}

TEST(ErivastHuntTest, ABonusHandPaysAsAMaximumBetHandAndATotalOfNothingFinishesTheRollUpAtOnce) {
  Table table;
  // 9/6 Jacks or Better: a full house pays 9 a coin, a royal flush 4,000 at the maximum bet.
  EXPECT_EQ(ErivastGameStateManagerBehaviour::CollectBonusWinnings(HandResultType::FullHouse, 6), 45);
  EXPECT_EQ(ErivastGameStateManagerBehaviour::CollectBonusWinnings(HandResultType::RoyalFlush, 6), 4000);
  int finished = 0;
  // The callback counts into a local variable, so it has to be removed before the test ends.
  const Common::Core::Callback<float> count{&table, [&finished](const float&) { ++finished; }};
  Common::Core::Messenger<float>::AddListener(M::RollUpFinished, count);
  for (int h = 0; h < 3; ++h) Table::Dealer().GetHand(h)->SetWinnings(0);
  Table::Bets().ResetBonusWins();
  Table::Dealer().TotalWinnings(0);
  // No frame is stepped after TotalWinnings, so the message must be sent within the call itself. A
  // count of 1 rules out both a missing and a doubled message.
  EXPECT_EQ(finished, 1);
  Common::Core::Messenger<float>::RemoveListener(M::RollUpFinished, count);
}

TEST(ErivastHuntTest, AWindowMovesATenthOfTheWayAtSixtyFramesAndLandsInOneFrameOfASixth) {
  Table table;
  ErivastBonusRoundManager& windows = Table::Windows();
  Engine::GameObject& one = *windows.bonusObjectOne;
  const Engine::Vector3 start = one.transform.localPosition;
  const Engine::Vector3 target = windows.bonusObjectOneEnlargedPosition;
  // The share of the remaining way is six times the frame time: a sixtieth of a second gives 0.1
  // and a sixth of a second gives 1, which lands on the target. The second call below starts from
  // the moved position and still arrives.
  windows.MoveWindow(one, target, windows.bonusObjectEnlargedScale, 1.0f / 60.0f);
  EXPECT_NEAR(one.transform.localPosition.x, start.x + (target.x - start.x) * 0.1f, 0.01f);
  windows.MoveWindow(one, target, windows.bonusObjectEnlargedScale, 1.0f / 6.0f);
  EXPECT_TRUE(ErivastBonusRoundManager::HasArrived(one, target, windows.bonusObjectEnlargedScale));
}

TEST(ErivastHuntTest, EndHuntShowsTheHuntRowWithTheBonusBetAndTheBetMaxRowWithout) {
  Table table;
  ErivastBonusRoundManager& windows = Table::Windows();
  // The first object of a row stands for the whole row.
  const auto shown = [](const std::vector<Engine::Ref<Engine::GameObject>>& row) { return row.front()->activeSelf(); };
  EXPECT_TRUE(shown(windows.betMaxIndicators));
  ASSERT_TRUE(table.Press("BetMax"));
  EXPECT_TRUE(shown(windows.huntBeginsIndicators));
  EXPECT_FALSE(shown(windows.betMaxIndicators));
  windows.BeginHunt();
  EXPECT_FALSE(shown(windows.huntBeginsIndicators));
  windows.EndHunt();
  EXPECT_TRUE(shown(windows.huntBeginsIndicators));
  // The round is played to its end first, so that the BetOne press starts a new bet and does not
  // add to the full one.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  ASSERT_TRUE(table.Press("Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  ASSERT_TRUE(table.Press("BetOne"));  // a fresh bet of 1: below 10 on the last hand
  windows.EndHunt();
  EXPECT_TRUE(shown(windows.betMaxIndicators));
  EXPECT_FALSE(shown(windows.huntBeginsIndicators));
}

// ---- the bet -----------------------------------------------------------------------------------------------------

TEST(ErivastBetTest, NineBetOnePressesClimbTheLadderToTheBonusAndBack) {
  Table table;
  // The first three presses bring in one hand at a time, and from then on a press raises all
  // three. The eighth leaves the bets at 5 and adds the bonus; the ninth drops everything and
  // begins again with one coin on the first hand.
  const std::vector<std::vector<int>> ladder = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3},
                                                {4, 4, 4}, {5, 5, 5}, {5, 5, 5}, {1, 0, 0}};
  for (size_t press = 0; press < ladder.size(); ++press) {
    SCOPED_TRACE(press + 1);
    ASSERT_TRUE(table.Press("BetOne"));
    EXPECT_EQ(Table::Bets().Bets, ladder[press]);
    // Press counts from zero, so 7 is the eighth press, the only one with bonus bets.
    EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>(3, press == 7 ? 5 : 0)));
    EXPECT_EQ(Table::Dealer().bonusRoundActive, press == 7);
  }
  // Unlike BetMax, BetOne does not deal when it reaches the bonus.
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_TRUE(Table::Bets().IsBonusBetActive(5));
}

TEST(ErivastBetTest, BetAllHandsWrapsFromTheBonusToOneEach) {
  Table table;
  // Five presses raise each hand from 1 to 5 and the sixth adds the bonus bets, so the seventh is
  // the one that wraps.
  for (int press = 0; press < 6; ++press) ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Dealer().bonusRoundActive);
  ASSERT_TRUE(table.Press("BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Table::Dealer().bonusRoundActive);
}

TEST(ErivastBetTest, ABetOneThatRaisesEveryHandNeedsTheCreditsForEachCoin) {
  // 1-1-1 with 4 credits: the next step would bet 6.
  Table table(4);
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(table.Press("BetOne"));
  // The raise is taken for all hands or for none: the one spare credit does not turn the bet into
  // 2-1-1.
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(Manager::GetTotalBet(), 3);
}

TEST(ErivastBetTest, BetMaxShortOfFifteenClearsTheBetAndDealsNothing) {
  Table table(14);
  // Two presses put 2-2-2 on the table, a bet of 6 that the refused BetMax has to clear.
  ASSERT_TRUE(table.Press("BetAllHands"));
  ASSERT_TRUE(table.Press("BetAllHands"));
  Table::Bets().SetAnyBetButtonPressed(false);
  Table::Bets().BetMaxClicked();  // the panel keeps the button unusable: the model itself refuses too
  table.engine.Step(3);
  EXPECT_LT(Manager::GetTotalBet(), 6);  // the 2-2-2 is gone, no full bet came
  EXPECT_FALSE(Table::Dealer().bonusRoundActive);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
}

TEST(ErivastBetTest, BetMaxOnFifteenToTwentyNineCreditsSetsTheBonusBetButTheDealIsRefused) {
  Table table(20);
  // Twenty credits cover the 15 that BetMax asks for, but not the 30 of main and bonus bets
  // together. The bet therefore stands while the deal is refused, and no credit is taken.
  Table::Bets().BetMaxClicked();
  table.engine.Step(3);
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Dealer().bonusRoundActive);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 20);
}

TEST(ErivastHandTest, TheMainCardsFadeToAFifthInAboutEightyFramesAndBack) {
  Table table;
  table.DealWithBonus({C(V::Ace, S::Hearts), C(V::King, S::Hearts), C(V::Nine, S::Clubs), C(V::Four, S::Diamonds), C(V::Seven, S::Spades)});
  auto& view = *dynamic_cast<ErivastStandardSplitHandInterfaceBehaviour*>(Table::Dealer().GetHand(0)->GetInterface());
  view.FadeMainCards(false);
  // A fade from 1 to 0.2 in about 80 frames is roughly 0.01 a frame at an even pace, so some 0.3
  // is left after 70 frames. Fifteen more pass the end, where the fade has to stop and not run on
  // below a fifth.
  table.engine.Step(70);
  EXPECT_GT(view.CardAlpha(), 0.25f);
  table.engine.Step(15);
  EXPECT_NEAR(view.CardAlpha(), 0.2f, 0.011f);
  view.FadeMainCards(true);
  table.engine.Step(85);
  EXPECT_FLOAT_EQ(view.CardAlpha(), 1.0f);
}

// ---- the play screen and the pay table ---------------------------------------------------------------------------

TEST(ErivastScreenTest, DealIsRefusedWithoutCreditsAndHeldBackWhileAScoreAnswerIsAwaited) {
  Table table;
  auto& screen = *dynamic_cast<ErivastPlayScreenInterfaceBehaviour*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  for (int press = 0; press < 6; ++press) ASSERT_TRUE(table.Press("BetAllHands"));  // 30 with the bonus
  // The bet of 30 is placed while there are credits enough, and only then is the cash cut, so the
  // refusal must come from Deal and not from the bet buttons.
  Manager::SetCash(20);
  screen.Deal();
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  Common::Core::API::GameAPI::SetPostingDrawDetails(true);
  // The button is switched off by hand first, so that the check shows EnableDealButton leaving it
  // off while the answer is awaited.
  screen.buttonDeal->interactable = false;
  screen.EnableDealButton(0);
  EXPECT_FALSE(screen.buttonDeal->interactable);
  Common::Core::API::GameAPI::SetPostingDrawDetails(false);
  // Once the waiting flag is cleared, the same call switches the button on, which shows that the
  // flag alone held it back.
  screen.EnableDealButton(0);
  EXPECT_TRUE(screen.buttonDeal->interactable);
  EXPECT_TRUE(screen.flashDealButton);
}

TEST(ErivastScreenTest, DealFlashesASecondOnAndASecondOffUntilDrawIsEnabled) {
  Table table;
  auto& screen = *dynamic_cast<ErivastPlayScreenInterfaceBehaviour*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  screen.EnableDealButton(0);
  const auto alpha = [&screen] { return screen.buttonDeal->image()->color.a; };
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  // The extra 0.05 seconds puts both readings just past a change, at 1.05 and 2.05 seconds, and
  // not on the edge where rounding of the frame time would decide.
  table.engine.Advance(1.05);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  table.engine.Advance(1.0);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  screen.EnableDrawButton(0);
  EXPECT_FALSE(screen.flashDealButton);
}

TEST(ErivastScreenTest, TheRollUpCountsUpInWholeCreditsAndJamEndsIt) {
  Table table(1000);
  auto& screen = *dynamic_cast<ErivastPlayScreenInterfaceBehaviour*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  // The roll-up is started directly, with no round behind it: 100 credits over one second.
  screen.StartRoutine(screen.RollUpWinnings(Poker::WinningsInfo(100, 1.0f), false));
  table.engine.Step(31);  // about half way: the meter counts, the credits are committed at the end
  EXPECT_TRUE(screen.RollingUp);
  EXPECT_EQ(Manager::GetCash(), 1000);
  EXPECT_TRUE(screen.buttonJam->gameObject()->activeSelf());
  screen.Jam();
  // Jam only ends the counting; the routine gets two frames to commit the win. The whole 100 must
  // arrive, not just the part counted so far.
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), 1100);
  EXPECT_FALSE(screen.RollingUp);
}

TEST(ErivastScreenTest, ThePayTableStepsOneToFiveAndTheBonusWithItsColumns) {
  Table table;
  ErivastSeePaysTable& pays = *table.engine.Find("Table/SeePays")->GetComponent<ErivastSeePaysTable>();
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(table.Press("BetAllHands"));  // 3-3-3
  pays.Open(0);
  struct Step {
    // The step after 5 is 10, a hand's bet of 5 with its bonus of 5, which is why its label still
    // reads "Bet 5".
    int bet;
    const char* label;
    bool bonusLabel;
    int lit;  // 0, 1 or 2 for the bonus column
  };
  const auto check = [&](const Step& s) {
    SCOPED_TRACE(s.bet);
    EXPECT_EQ(pays.Bet, s.bet);
    EXPECT_EQ(pays.betLabel->text, s.label);
    EXPECT_EQ(pays.bonusBetLabel->gameObject()->activeSelf(), s.bonusLabel);
    // The text is compared only while the label is shown. Its 15 is the bonus bet of all three
    // hands, 5 each.
    if (s.bonusLabel) {
      EXPECT_EQ(pays.bonusBetLabel->text, "Bonus Bet 15");
    }
    EXPECT_EQ(pays.redColumns[0]->activeSelf(), s.lit == 0);
    EXPECT_EQ(pays.redColumns[1]->activeSelf(), s.lit == 1);
    EXPECT_EQ(pays.bonusRedColumn->activeSelf(), s.lit == 2);
    // The up button disappears only at the bonus step and the down button only at 1, so at 5 both
    // are still there.
    EXPECT_EQ(pays.buttonBetUp->gameObject()->activeSelf(), s.bet <= 5);
    EXPECT_EQ(pays.buttonBetDown->gameObject()->activeSelf(), s.bet > 1);
    // Royal flush is the first row: its pay at the shown bet (4,000 at 5 and above).
    EXPECT_EQ(pays.createdPayColumns.front()->text, std::to_string(s.bet >= 5 ? 4000 : 250 * s.bet));
  };
  check({3, "Bet 3", false, 0});
  for (int down = 0; down < 2; ++down) pays.BetDown();
  check({1, "Bet 1", false, 0});
  const std::vector<Step> up = {{2, "Bet 2", false, 0}, {3, "Bet 3", false, 0}, {4, "Bet 4", false, 0},
                                {5, "Bet 5", false, 1}, {10, "Bet 5", true, 2}};
  for (const Step& s : up) {
    pays.BetUp();
    check(s);
  }
  // A further step up from the bonus must change nothing, and the step down must lead back to 5
  // and not to 9.
  pays.BetUp();
  check({10, "Bet 5", true, 2});
  pays.BetDown();
  check({5, "Bet 5", false, 1});
  // The second column is the maximum bet's, the bonus column a bonus hand's.
  EXPECT_EQ(pays.createdSecondPayColumns.front()->text, "4000");
  EXPECT_EQ(pays.createdBonusPayColumns.front()->text, "4000");
  pays.Close(false);
}

TEST(ErivastScreenTest, APaytableOfOtherCategoriesGetsItsOwnNames) {
  Table table;
  ErivastSeePaysTable& pays = *table.engine.Find("Table/SeePays")->GetComponent<ErivastSeePaysTable>();
  // The list is copied before the change, so the test can tell that the categories were really
  // replaced.
  const std::vector<HandResultType> before = pays.PayList;
  auto* deuces = table.engine.Find("Table")->CreateChild("Deuces")->AddComponent<Poker::Paytable>();
  deuces->family = Poker::GameFamily::F9SF0;
  deuces->paytableValues = Poker::PaytableValues::GetPaytable(Poker::GameFamily::F9SF0);
  pays.OnPaytableSet(deuces);
  ASSERT_NE(pays.PayList, before);
  // An ASSERT, because the loop below uses one index for both lists and must not run when their
  // lengths differ.
  ASSERT_EQ(pays.createdEvalNames.size(), pays.PayList.size());
  for (size_t k = 0; k < pays.PayList.size(); ++k) {
    EXPECT_EQ(pays.createdEvalNames[k]->text,
              std::string(Poker::EvalManagerBehaviour::GetHandName(pays.PayList[k], deuces)) + pays.dotString) << k;
  }
}

// ---- the knights and the clips -----------------------------------------------------------------------------------

TEST(ErivastKnightTest, KnightsStepStageByStageAndTheLastPlaysSixTimes) {
  Table table;
  ErivastKnightController& knights = Table::Knights();
  knights.PlayKnightAnimation(true, 2);
  EXPECT_EQ(knights.currentAnimationState, "Knight_2");
  table.engine.Step(60);
  knights.PlayKnightAnimation(true, 3);
  EXPECT_EQ(knights.currentAnimationState, "Knight_3");
  // The next stage up is played directly; only a jump over several stages leaves something to
  // queue.
  EXPECT_TRUE(knights.animationQueue.empty());
  table.engine.Step(60);

  Engine::AudioLog::Clear();
  knights.ResetKnights();
  EXPECT_EQ(Engine::AudioLog::PlayCount("Knight_3_rev"), 1);
  knights.PlayKnightAnimation(true, 2);
  table.engine.Step(60);
  std::vector<std::string> entered;
  // The watch starts after Knight_2 has been entered, so the list holds only what the jump to 5
  // brings. It must pass through 3 and 4 on the way, and then enters the last stage six times.
  const Engine::EventHandle watch = knights.knights.front()->stateEntered.Add([&](const std::string& s) { entered.push_back(s); });
  knights.PlayKnightAnimation(true, 5);
  table.engine.Step(600);
  const std::vector<std::string> expected = {"Knight_3", "Knight_4", "Knight_5", "Knight_5", "Knight_5",
                                             "Knight_5", "Knight_5", "Knight_5"};
  EXPECT_EQ(entered, expected);
  // The handler writes into the local list, so it is removed before that goes out of scope, and
  // before the reset below enters further states.
  knights.knights.front()->stateEntered.Remove(watch);

  Engine::AudioLog::Clear();
  knights.ResetKnights();
  // The way back depends on the stage reached: from Knight_3 the reset played Knight_3_rev, from
  // Knight_5 it plays Knight_4_rev.
  EXPECT_EQ(knights.knights.front()->currentState(), "Knight_4_rev");
  EXPECT_EQ(Engine::AudioLog::PlayCount("Knight_4_rev"), 1);
  // The reset also puts the count and the stage name back to their starting values, so the next
  // hunt climbs from the bottom again.
  EXPECT_EQ(knights.prevHeldCards, 0);
  EXPECT_EQ(knights.currentAnimationState, "Knight_2");
}

TEST(ErivastSoundTest, ASecondTrumpetWaitsForTheFirst) {
  Table table;
  Engine::AudioLog::Clear();
  // Both calls come without a frame between them, so the second clip is asked for while the first
  // is still playing. It must neither cut the first off nor be lost.
  Table::Audio().PlayRFCardsDealtSound(2);
  Table::Audio().PlayRFCardsDealtSound(3);
  EXPECT_EQ(Engine::AudioLog::PlayCount("erivast_trumpet_2"), 1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("erivast_trumpet_3"), 0);
  table.engine.StepUntil([] { return !Table::Audio().trumpetSource->isPlaying(); }, 600);
  // The waiting clip starts only on a frame after the source has gone quiet, hence the extra steps
  // before the count.
  table.engine.Step(2);
  EXPECT_EQ(Engine::AudioLog::PlayCount("erivast_trumpet_3"), 1);
}

TEST(ErivastSoundTest, TheCategoryClipTableHasItsDeucesRowOnlyForDeuces) {
  using Poker::GameType;
  // The same category has a different row in each game type, so an index is only good for the type
  // it was asked for. A category without a row, such as a pair of jacks in Deuces, gives -1, which
  // must not be used as an index.
  EXPECT_EQ(ErivastAudioManager::CategoryIndex(GameType::Deuces, HandResultType::FourW), 1);
  EXPECT_EQ(ErivastAudioManager::CategoryIndex(GameType::DeucesWildBonus, HandResultType::FourW), 2);
  EXPECT_EQ(ErivastAudioManager::CategoryIndex(GameType::Deuces, HandResultType::JacksOrBetter), -1);
  EXPECT_EQ(ErivastAudioManager::CategoryIndex(GameType::Jacks, HandResultType::JacksOrBetter), 13);
}

}  // namespace
