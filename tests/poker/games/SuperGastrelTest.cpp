// Super Gastrel Poker, the burn-or-hold peek game, played through its scene: every pack whole again at every deal
// after a burned, a held and a royal peek card; the royal flush the peek card makes, paid at once; the best pay
// it could make shown before the draw; the burned draw whose replacement cards all fly in before the evaluation;
// the burning when nothing is drawn; the bet restarts and the single deal request at the maximum; the button's
// sounds; a burn round and a hold round played by clicks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/GastrelCardAnimate.h"
#include "poker/games/gastrel/GastrelScenes.h"
#include "poker/games/gastrel/PeelAnimation.h"
#include "poker/games/gastrel/SuperGastrelBetSystem.h"
#include "poker/games/gastrel/SuperGastrelBurn.h"
#include "poker/games/gastrel/SuperGastrelDealingSystem.h"
#include "poker/games/gastrel/SuperGastrelGameStateController.h"
#include "poker/games/gastrel/SuperGastrelHand.h"
#include "poker/games/gastrel/SuperGastrelScenes.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::SuperGastrel;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using P = Common::Core::PublicMessengerMessageType;
using V = Card::Value;
using S = Card::Suit;

// The accessors look up the running scene's singletons at each call and dereference the result, so
// they need a constructed Table. The tests reach into the game's own state through them and drive
// the play by clicks.
class Table : public RoundTest::SceneGame {
 public:
  Table() : SceneGame(kSuperGastrelRoot, BuildSuperGastrelRoot, 100000) {}
  static SuperGastrelDealingSystem& Dealer() { return *SuperGastrelDealingSystem::Instance(); }
  static SuperGastrelBetSystem& Bets() { return *dynamic_cast<SuperGastrelBetSystem*>(Poker::BettingSystem::GetInstance()); }
  static SuperGastrelGameStateController& Controller() { return *SuperGastrelGameStateController::Instance(); }
  static SuperGastrelBurn& Burn() { return *SuperGastrelBurn::Instance(); }
  static SuperGastrelHand& HandAt(int i) { return *dynamic_cast<SuperGastrelHand*>(Dealer().GetHand(i)); }
  // Returns a copy and dereferences the slot's optional, so the slot must hold a card. Ask only
  // after the deal has filled the hand; Deal below waits for slot 4 for the same reason.
  static Card CardAt(int hand, int slot) { return *HandAt(hand).GetCard(slot); }
  static bool HandHolds(int hand, const Card& card) {
    for (int slot = 0; slot < 5; ++slot) {
      if (CardAt(hand, slot).Matches(card)) return true;
    }
    return false;
  }

  // Deals these cards at the full bet with `peek` as the card hand 0 would draw first, and waits for the draw
  // (or the end of the round a royal flush makes).
  void Deal(const std::vector<Card>& cards, const Card& peek, const char* button = "Table/Bar/BetMax") {
    // The picks go in before the button is pressed, since that press starts the deal that uses
    // them. A failed ASSERT in this helper leaves only the helper, and the calling test runs on.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    ASSERT_TRUE(engine.Click(button));
    // The cards are in the air a while: the peek card goes on top of the pack before they land.
    ASSERT_TRUE(engine.StepUntil([] { return HandAt(0).GetCard(4).has_value(); }, 2000));
    // Reordering the pack counts only while the deal is still going on. Once the state has moved
    // on, the peek card may already have been taken from the old order, so a late arrival here
    // stops the helper.
    ASSERT_EQ(Manager::GetState(), GameStateType::Dealing);
    Poker::Pack& pack = *HandAt(0).GetPack();
    // Taken out first and then put in front, so the pack keeps its size and holds the card once.
    // With the insert alone, the seven of clubs would be there twice and the whole-pack check
    // would fail later.
    pack.RemoveCard(peek);
    pack.Cards.insert(pack.Cards.begin(), peek);
    // Three states end the wait because a royal skips the draw: it goes on to CollectWinnings, or
    // is already back at WaitingForDeal. Waiting for WaitingForDraw alone would run out the 2000
    // frames.
    ASSERT_TRUE(engine.StepUntil([] {
      const GameStateType state = Manager::GetState();
      return state == GameStateType::WaitingForDraw || state == GameStateType::CollectWinnings ||
             state == GameStateType::WaitingForDeal;
    }, 2000));
  }
  void Hold(std::initializer_list<int> slots) {
    for (int slot : slots) ASSERT_TRUE(engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  }
  // Holds nothing itself: the cards chosen by an earlier Hold stay, the rest are replaced, and the
  // peek card is burned unless the burn button was pressed before.
  void DrawAndFinish() {
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDeal));
  }
};

// Five ranks without a pair, a straight or a flush, so the peek card alone decides what the hand
// can make: the jack of hearts pairs slot 3 for a pay, the seven of clubs makes nothing.
const std::vector<Card> kNothing = {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds},
                                    {V::King, S::Clubs}};
// Four spades to the royal, with the odd card in slot 4. The ace of spades as peek card completes
// it by taking that slot, which sends the five of diamonds back to the pack.
const std::vector<Card> kRoyalDraw = {{V::Ten, S::Spades}, {V::Jack, S::Spades}, {V::Queen, S::Spades}, {V::King, S::Spades},
                                      {V::Five, S::Diamonds}};

// Every card of a full pack exactly once between the pack and the cards in the hand that came from it.
void ExpectWholePacks(const char* moment) {
  SCOPED_TRACE(moment);
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    // Keyed by rank and suit, so a card found both in the pack and in the hand adds up to 2 under
    // one key.
    std::map<std::pair<int, int>, int> count;
    for (const Card& card : Table::HandAt(hand).GetPack()->Cards) ++count[{static_cast<int>(card.GetValue()), static_cast<int>(card.GetSuit())}];
    for (int slot = 0; slot < 5; ++slot) {
      const std::optional<Card>& card = Table::HandAt(hand).GetCard(slot);
      if (card && card->Replace) ++count[{static_cast<int>(card->GetValue()), static_cast<int>(card->GetSuit())}];
    }
    EXPECT_EQ(count.size(), 52u);
    // The number of keys finds a missing card and the counts find a doubled one. With the seven of
    // clubs twice and the two of spades gone there are still 52 cards, but 51 keys and one count
    // of 2.
    for (const auto& [card, n] : count) EXPECT_EQ(n, 1) << card.first << "/" << card.second;
  }
}

// ---- the peek card and the packs -------------------------------------------------------------------------------

TEST(SuperGastrelRoundTest, EveryPackIsWholeAtEveryDealAfterABurnedAHeldAndARoyalPeekCard) {
  Table table;
  // Burned.
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  // Only hand 0's pack was stacked, yet the peek card must be out of the three packs while the
  // draw is pending, or a hand could draw the card that lies on the table.
  for (int hand = 0; hand < 3; ++hand) EXPECT_FALSE(Table::HandAt(hand).GetPack()->ContainsMatchingCard(V::Seven, S::Clubs));
  table.DrawAndFinish();
  ExpectWholePacks("after a burn");
  // Held.
  table.Deal(kNothing, Card(V::Seven, S::Clubs), "Table/Bar/Deal");
  // Burning is the choice a deal starts with, so one press turns it into a hold. The next line
  // makes sure of that before the draw depends on it.
  ASSERT_TRUE(table.engine.Click("Table/Peek/Burn"));
  ASSERT_FALSE(Table::Burn().BurnCard());
  table.DrawAndFinish();
  // No card of hand 0 was held, so the five slots are open and the held peek card takes the first
  // of them, slot 0, in each hand.
  for (int hand = 0; hand < 3; ++hand) EXPECT_TRUE(Table::CardAt(hand, 0).Matches(Card(V::Seven, S::Clubs)));
  ExpectWholePacks("after a hold");
  // A royal.
  table.Deal(kRoyalDraw, Card(V::Ace, S::Spades), "Table/Bar/Deal");
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  ExpectWholePacks("after a royal");
  // One more ordinary deal after the royal: it must stop for a draw again, which shows that
  // nothing of the round paid at once is left over.
  table.Deal(kNothing, Card(V::Seven, S::Clubs), "Table/Bar/Deal");
  ASSERT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
}

TEST(SuperGastrelRoundTest, APeekRoyalIsPaidAtOnceInEveryHandWithoutADraw) {
  Table table;
  std::vector<GameStateType> states;
  // Collects the states the round passes through, to prove further down that Drawing was not among
  // them. The listener writes to a local vector, so it is removed before the test ends.
  const auto watch = Manager::onStateChanged.Add([&](GameStateType state) { states.push_back(state); });
  // Read before Bet Max, so the stake is part of the sum. Three hands at 5 coins and 3 bonus coins
  // cost 24, three royals pay 12000, and the credits end 11976 higher.
  const int credits = Manager::GetCash();
  table.Deal(kRoyalDraw, Card(V::Ace, S::Spades));
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings));
  EXPECT_TRUE(Table::Burn().topAwardDealt);
  // Neither graphic shows and the button is dead: with the royal already made there is no burn or
  // hold left to choose.
  EXPECT_FALSE(table.engine.IsDrawn("Table/Peek/Burn/BurnGraphic"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Peek/Burn/HeldGraphic"));
  EXPECT_FALSE(table.engine.IsInteractable("Table/Peek/Burn"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  Manager::onStateChanged.Remove(watch);
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_TRUE(Table::CardAt(hand, 4).Matches(Card(V::Ace, S::Spades)));
    EXPECT_EQ(Table::HandAt(hand).Winnings, 4000);
  }
  // The ace took slot 4 from the five of diamonds, and the card it pushed out has to be in the
  // pack again.
  EXPECT_TRUE(Table::HandAt(0).GetPack()->ContainsMatchingCard(V::Five, S::Diamonds));
  EXPECT_EQ(std::count(states.begin(), states.end(), GameStateType::Drawing), 0);
  EXPECT_EQ(Table::HandAt(0).GetResult(), HandResultType::RoyalFlush);
  // Paid once: the royal's pays count as a dealt royal's and are not rolled up again.
  EXPECT_EQ(Manager::GetCash(), credits - 24 + 3 * 4000);
}

TEST(SuperGastrelRoundTest, ThePeekCardsBestPayShowsBeforeTheDrawAndABurnDrawsWithoutIt) {
  Table table;
  table.Deal(kNothing, Card(V::Jack, S::Hearts));
  SuperGastrelHand& hand0 = Table::HandAt(0);
  // The jack of hearts pairs the jack of diamonds, so the result and its pay of 5 stand before the
  // draw, although burning is still the choice. They tell what the card could bring, not what is
  // won.
  EXPECT_EQ(hand0.GetResult(), HandResultType::JacksOrBetter);
  EXPECT_EQ(hand0.Winnings, 5);
  EXPECT_TRUE(Table::Controller().peekComboFound);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Peek/Burn/BurnGraphic"));
  auto* pulse = table.engine.Find("Table/Peek/Burn/BurnGraphic")->GetComponent<Engine::Animator>();
  EXPECT_TRUE(pulse->enabled());
  EXPECT_EQ(table.engine.TextOf("Table/Hands/Hand0/Banner/Win"), "5");
  table.DrawAndFinish();
  // The button was not pressed, so the jack was burned. With nothing held, each hand drew five new
  // cards, and none of them may be the burned one.
  for (int hand = 0; hand < 3; ++hand) EXPECT_FALSE(Table::HandHolds(hand, Card(V::Jack, S::Hearts))) << hand;
}

TEST(SuperGastrelRoundTest, ABurnFliesEveryReplacementCardOfHandZeroInBeforeTheEvaluation) {
  Table table;
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  table.Hold({0, 1});
  // Both start at -1, meaning that no evaluation has come yet. The listener fills them at the
  // first one and ignores later ones, so the values describe that moment alone.
  int landedAtEvaluation = -1, flyingAtEvaluation = -1;
  Common::Core::PublicMessengerMessage<P::AltFinalEvaluationReceived>::AddListener({&table, [&](const HandResultType&) {
    if (landedAtEvaluation >= 0) return;
    landedAtEvaluation = Table::Controller().cardDealCount;
    flyingAtEvaluation = 0;
    // The list can hold empty entries, so its size says nothing; only the set ones are cards still
    // in the air.
    for (const auto& flying : Table::Controller().cardsAnimating) flyingAtEvaluation += flying ? 1 : 0;
  }});
  table.DrawAndFinish();
  // Slots 0 and 1 are held, which leaves 5 - 2 = 3 cards to fly in. Fewer than 3 here would mean
  // the hand was evaluated before its last card had landed.
  EXPECT_EQ(landedAtEvaluation, 3);
  EXPECT_EQ(flyingAtEvaluation, 0);
}

TEST(SuperGastrelRoundTest, AllFiveHeldPlaysTheBurningThoughHoldWasChosen) {
  Table table;
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  ASSERT_TRUE(table.engine.Click("Table/Peek/Burn"));  // hold
  // With the five slots held there is no place for the peek card, so it burns whatever the button
  // says. The log is cleared after these clicks to count only what the draw plays.
  table.Hold({0, 1, 2, 3, 4});
  Engine::AudioLog::Clear();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  EXPECT_EQ(Engine::AudioLog::PlayCount("supergastrel_burn"), 1);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Peek/Burned"));
  EXPECT_TRUE(Table::Burn().burnedAnimator->GetBool("doPlay"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  ExpectWholePacks("after all five held");
}

TEST(SuperGastrelRoundTest, ADealtRoyalInAPeekRoundIsPaidAtOnceAndBurnsThePeekCard) {
  Table table;
  const int credits = Manager::GetCash();
  Engine::AudioLog::Clear();
  // Not dealt through Deal, since the peek card does not matter here: the royal is in the dealt
  // cards themselves, and the one burn sound comes without a press of Draw.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(
      {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::CollectWinnings, 2000));
  EXPECT_EQ(Engine::AudioLog::PlayCount("supergastrel_burn"), 1);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_EQ(Manager::GetCash(), credits - 24 + 3 * 4000);
}

// ---- betting and the button ------------------------------------------------------------------------------------

TEST(SuperGastrelBetTest, APressAfterAFullBetStartsOver) {
  Table table;
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  table.DrawAndFinish();
  // The round before was played at 5 and 3 on each hand. The press does not add to that: it leaves
  // one coin on hand 0 and takes the bonus bets away.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  table.DrawAndFinish();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
  // The step itself restarts a full bet.
  Table::Bets().Bets = {5, 5, 5};
  // Full bets written straight into the system and stepped by a direct call, so the restart is
  // shown to belong to the step and not only to the first press after a round.
  Table::Bets().BonusBets = {3, 3, 3};
  Table::Bets().BetAllHands();
  EXPECT_EQ(Table::Bets().Bets, (std::vector<int>{1, 1, 1}));
}

TEST(SuperGastrelBetTest, BetOneAtTheMaximumBonusesEveryHandThenDealsOnce) {
  Table table;
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  std::vector<std::vector<int>> bonusAtDeal;
  int deals = 0;
  // Copies the bonus bets at the moment the state turns to Dealing. That proves they were placed
  // before the deal, which a look at them afterwards could not tell.
  const auto watch = Manager::onStateChanged.Add([&](GameStateType state) {
    if (state != GameStateType::Dealing) return;
    ++deals;
    bonusAtDeal.push_back(Table::Bets().BonusBets);
  });
  table.engine.Step();
  // Two credits over the bet do not cover the bonus of 3 on each of three hands, 9 in all, so the
  // press must neither deal nor place a part of it.
  Manager::SetCash(Manager::GetTotalBet() + 2);  // short of the bonus credits: nothing happens
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(deals, 0);
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  Manager::SetCash(10000);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  Manager::onStateChanged.Remove(watch);
  // An ASSERT, because the next line reads the first entry, which exists only if a deal was seen.
  ASSERT_EQ(deals, 1);
  EXPECT_EQ(bonusAtDeal[0], (std::vector<int>{3, 3, 3}));
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
}

TEST(SuperGastrelBetTest, BurnButtonPressesPlayHeldUnheldHeld) {
  Table table;
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  ASSERT_TRUE(Table::Burn().BurnCard());
  Engine::AudioLog::Clear();
  for (int press = 0; press < 3; ++press) ASSERT_TRUE(table.engine.Click("Table/Peek/Burn"));
  std::vector<std::string> played;
  for (const Engine::AudioLogEntry& entry : Engine::AudioLog::Entries()) {
    // Keeps the clips whose name starts with the game's prefix, so general button sounds do not
    // disturb the order. Three presses from burning give hold, burn, hold.
    if (entry.clip.rfind("supergastrel_", 0) == 0) played.push_back(entry.clip);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"supergastrel_held", "supergastrel_unheld", "supergastrel_held"}));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Peek/Burn/HeldGraphic"));
}

TEST(SuperGastrelBetTest, ABetPressHidesTheControlAndClearsThePeel) {
  Table table;
  table.Deal(kNothing, Card(V::Seven, S::Clubs));
  table.DrawAndFinish();
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Peek/Burned"));
  // The cards the peel spawned belong to the finished round and must be gone once the player bets
  // on the next one.
  EXPECT_TRUE(Table::Controller().peelAnimation->spawnedCards.empty());
  EXPECT_TRUE(table.engine.IsDrawn("Table/Peek/ToPeek"));
}

}  // namespace
