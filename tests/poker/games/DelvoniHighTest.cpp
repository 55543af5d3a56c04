// Delvoni High, sticky trigger cards that stack bonus hands: the hold rule, the stack built once per round, sticky
// hits copied into every later hand, the bonus hands' bets and pays, the strict pay rule, the card scroll and
// panel, and the pay window's wrapping selector and rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighAttention.h"
#include "poker/games/delvonihigh/DelvoniHighBetSystem.h"
#include "poker/games/delvonihigh/DelvoniHighBonusHand.h"
#include "poker/games/delvonihigh/DelvoniHighBonusUI.h"
#include "poker/games/delvonihigh/DelvoniHighCardScroll.h"
#include "poker/games/delvonihigh/DelvoniHighCustomPaytable.h"
#include "poker/games/delvonihigh/DelvoniHighDealer.h"
#include "poker/games/delvonihigh/DelvoniHighHandInterface.h"
#include "poker/games/delvonihigh/DelvoniHighPaytableInfo.h"
#include "poker/games/delvonihigh/DelvoniHighScenes.h"
#include "poker/games/delvonihigh/DelvoniHighSeePays.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using namespace Poker::DelvoniHigh;

// Main hands hang below this path as Hand0 and up, stacked ones as BonusHand0 and up. The tests
// append the rest of the path, such as "Hand0/Card2".
constexpr const char* kHands = "Table/Column/Stack/Hands/";

// Five cards from ranks ("A", "2" .. "9", "T", "J", "Q", "K"), suits cycling.
std::vector<Card> Cards(const std::string& ranks) {
  // The position in this string becomes the card's value, so its order has to match the numbering
  // of Card::Value: "A" gives 0 and "K" gives 12. A letter that is not in the string gives no
  // usable value.
  const std::string names = "A23456789TJQK";
  std::vector<Card> cards;
  // The suit comes from the number of cards already made, so "A7A9K" gets suits 0, 1, 2, 3, 0. The
  // first and fifth cards share a suit and must therefore differ in rank, or the deal would hold
  // the same card twice.
  for (char r : ranks) cards.emplace_back(static_cast<V>(names.find(r)), static_cast<S>(cards.size() % 4));
  return cards;
}

// The rules are checked at the component's standard stacks (twelve and thirteen bonus hands under every paytable);
// the scene's own stacks per paytable are checked on their own.
class Game : public RoundTest::SceneGame {
 public:
  // Builds the table with plenty of credits. Unless told otherwise it overwrites the stack sizes
  // of every paytable, so that the expected hand counts in the tests do not depend on the scene's
  // own numbers.
  explicit Game(bool standardStacks = true) : SceneGame(kDelvoniHighRoot, BuildDelvoniHighRoot, 20000) {
    if (!standardStacks) return;
    for (const auto& child : engine.Find("Table/Paytables")->children()) {
      if (auto* info = child->GetComponent<DelvoniHighPaytableInfo>()) {
        info->bonusHands_2Held = DelvoniHighPaytableInfo::kStandard2Held;
        info->bonusHands_3Held = DelvoniHighPaytableInfo::kStandard3Held;
      }
    }
    // Sets the paytable that is already active a second time, after its sizes were changed, so
    // that the scene is run through a paytable change with the new numbers in place.
    Use(Manager::GetActivePaytable()->family);
  }
  // These accessors dereference the current instance without a check, so a scene must be standing
  // when they are called. They look the instance up on each call, which keeps them right when a
  // test builds one game after another.
  static DelvoniHighBetSystem& Bets() { return *dynamic_cast<DelvoniHighBetSystem*>(Poker::BettingSystem::GetInstance()); }
  static DelvoniHighDealer& Dealer() { return *DelvoniHighDealer::Instance(); }
  static DelvoniHighCardScroll& Scroll() { return *DelvoniHighCardScroll::Instance(); }
  // Writes the bets as one string, with "-" between hands and "+" behind a hand whose bonus bet is
  // on. Two hands of 5 coins, the second with the bonus, would read "5-5+".
  std::string BetState() const {
    const DelvoniHighBetSystem& b = Bets();
    std::string s;
    for (size_t i = 0; i < b.Bets.size(); ++i) s += Engine::Str(i ? "-" : "", b.Bets[i], b.BonusBets[i] ? "+" : "");
    return s;
  }
  // Activates the paytable of this family. If no child has it, the active paytable stays as it was
  // and the call gives no sign of it, so a mistyped family shows up only in later expectations.
  void Use(GameFamily family) {
    for (const auto& child : engine.Find("Table/Paytables")->children()) {
      auto* paytable = child->GetComponent<Poker::Paytable>();
      if (paytable != nullptr && paytable->family == family) Manager::SetActivePaytable(paytable);
    }
    engine.Step(3);
  }
  // Deals the cards at the maximum bet with the bonus (Bet Max) or at the given coins per hand without it.
  bool Deal(const std::string& ranks, bool bonus = true) {
    // The cards must be set before the click, because that click starts the deal. Bet Max deals by
    // itself, which is why the bonus branch does not press Deal as well.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards(ranks));
    if (bonus) {
      if (!engine.Click("Table/Bar/BetMax")) return false;
    } else if (!engine.Click("Table/Bar/Deal")) {
      return false;
    }
    return StepUntil(GameStateType::WaitingForDraw);
  }
  // Each digit is a card slot of hand 0. A click toggles the hold, so passing a slot that is
  // already held releases it. The first click that fails ends the call and leaves the earlier ones
  // in force.
  bool Hold(const std::string& slots) {
    for (char slot : slots) {
      if (!engine.Click(Engine::Str(kHands, "Hand0/Card", slot))) return false;
    }
    return true;
  }
  // Waits in two stages, since the scroll may still be on its way back to the main hands when the
  // last bonus hand has been placed. Either wait running out of steps gives false.
  bool StackDone() {
    return engine.StepUntil([] { return !Dealer().StackingHands; }, 3000) && engine.StepUntil([] { return Scroll().IsBottom(); }, 600);
  }
  bool Draw() { return engine.Click("Table/Bar/Draw"); }
  // The step limit is far above the other waits because a bonus round draws for the main hands and
  // the whole stack, with a pause at each sticky hit.
  bool RoundOver() { return StepUntil(GameStateType::WaitingForDeal, 40000); }
};

// ---- the hold rule --------------------------------------------------------------------------------------------

TEST(DelvoniHighHoldTest, OnlyAllTheDealtTriggerCardsArmTheBonus) {
  // In these cases "available" is what the deal awarded, "valid" judges the current hold alone,
  // and "draws" is true just where both are.
  struct Case {
    const char* what;
    GameFamily family;
    const char* deal;
    bool bonusBet;
    const char* hold;
    bool available, valid, draws;
  };
  const Case cases[] = {
      {"two deuces alone", GameFamily::F9SF2, "2286K", true, "01", true, true, true},
      {"a deuce and a king", GameFamily::F9SF2, "2286K", true, "04", true, false, false},
      {"two of three aces", GameFamily::F0SF0, "AAA6K", true, "01", true, false, false},
      {"all three aces", GameFamily::F0SF0, "AAA6K", true, "012", true, true, true},
      {"a deuce is no trigger without deuces", GameFamily::F0SF0, "2286K", true, "01", false, false, false},
      {"four aces award nothing", GameFamily::F0SF0, "AAAAK", true, "0123", false, false, false},
      // The hold itself is the bonus's, but nothing was awarded: no trigger check runs without the bonus bet.
      {"bonus bet off", GameFamily::F0SF0, "AA86K", false, "01", false, true, false},
  };
  for (const Case& c : cases) {
    // A new table for each case, so no hold, bet or paytable is carried over from the one before.
    Game game;
    game.Use(c.family);
    ASSERT_TRUE(game.Deal(c.deal, c.bonusBet)) << c.what;
    ASSERT_TRUE(game.Hold(c.hold)) << c.what;
    DelvoniHighDealer& dealer = Game::Dealer();
    EXPECT_EQ(dealer.BonusAvailableThisRound, c.available) << c.what;
    EXPECT_EQ(dealer.DrawToBonusHands, c.draws) << c.what;
    EXPECT_EQ(dealer.GetHandAll(0)->IsBonusHandValid(), c.valid) << c.what;
  }
}

TEST(DelvoniHighHoldTest, TheStackIsBuiltOnceAcrossUnholdAndReHold) {
  Game game;
  // Cleared once the scene stands and before the deal, so the play count at the end covers this
  // round alone.
  Engine::AudioLog::Clear();
  ASSERT_TRUE(game.Deal("A7A9K"));
  DelvoniHighDealer& dealer = Game::Dealer();
  // Two aces: twelve bonus hands over the five main hands, each holding the aces' copies out of sight.
  EXPECT_EQ(dealer.NumBonusHands, 12);
  // The scroll counts main and bonus hands together: 5 + 12 = 17.
  EXPECT_EQ(Game::Scroll().BonusHands, 17);
  // Index 11 is the last of twelve bonus hands. The thirteenth object exists for the stack that
  // three trigger cards award, and has to stay off here.
  EXPECT_TRUE(game.engine.Find(Engine::Str(kHands, "BonusHand11"))->activeSelf());
  EXPECT_FALSE(game.engine.Find(Engine::Str(kHands, "BonusHand12"))->activeSelf());
  ASSERT_TRUE(game.Hold("0"));
  EXPECT_FALSE(dealer.BonusHandsStacked) << "one ace of two held is on its way, not refused";
  ASSERT_TRUE(game.Hold("2"));
  EXPECT_TRUE(dealer.StackingHands);
  EXPECT_FALSE(game.engine.IsInteractable("Table/Bar/Draw")) << "no draw while the stack is built";
  ASSERT_TRUE(game.StackDone());
  EXPECT_TRUE(game.engine.IsInteractable("Table/Bar/Draw"));
  // The topmost hand of the stack stands for all of it. The same pointer is used after the unhold
  // and the second hold, so it also follows one hand through being hidden and shown.
  auto* last = dynamic_cast<DelvoniHighHandInterface*>(dealer.bonusHands[11]->GetInterface());
  EXPECT_TRUE(dealer.bonusHands[11]->GetCard(2)->IsHeld());
  EXPECT_EQ(last->GetHighlightedCards(), (std::vector<bool>{true, false, true, false, false}));

  ASSERT_TRUE(game.Hold("2"));  // an unhold after the stack: bonus off, the stack's aces hidden
  EXPECT_FALSE(dealer.DrawToBonusHands);
  EXPECT_EQ(last->GetHighlightedCards(), (std::vector<bool>(5, false)));
  ASSERT_TRUE(game.Hold("2"));
  EXPECT_FALSE(dealer.StackingHands) << "the stack is shown again, not built again";
  EXPECT_TRUE(dealer.DrawToBonusHands);
  EXPECT_TRUE(last->GetHighlightedCards()[2]);
  EXPECT_EQ(Engine::AudioLog::PlayCount("delvonihigh_bonus_awarded"), 1);
}

TEST(DelvoniHighHoldTest, TheFirstDrawWithAnInvalidHoldOnlyWarnsAndTheSecondPaysNoBonusHand) {
  Game game;
  ASSERT_TRUE(game.Deal("A7A9K"));
  // Slots 0 and 4 are an ace and the king. The ace in slot 2 is left out, so the hold is not valid
  // although the bonus was awarded.
  ASSERT_TRUE(game.Hold("04"));
  ASSERT_TRUE(game.Draw());
  game.engine.Step(2);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Side/Attention/Label"));
  // The same button again with the hold unchanged: this time the draw goes through, and the round
  // is paid from the five main hands alone.
  ASSERT_TRUE(game.Draw());
  ASSERT_TRUE(game.RoundOver());
  DelvoniHighDealer& dealer = Game::Dealer();
  int main = 0;
  for (int h = 0; h < kMainHands; ++h) main += dealer.GetHand(h)->GetWinnings();
  EXPECT_EQ(dealer.GetGameWinnings(false), main);
  EXPECT_EQ(dealer.BonusWinnings(), 0);
}

TEST(DelvoniHighHoldTest, TheAttentionBoxComesTwoSecondsAfterTheDealUnlessTheTriggersAreHeld) {
  const char* kAttention = "Table/Side/Attention";
  {
    // The inner block ends this game before the next is built, as the helpers reach the table
    // through single instances.
    Game game;
    ASSERT_TRUE(game.Deal("A7A9K"));
    game.engine.Advance(1.5);
    EXPECT_FALSE(game.engine.IsDrawn(kAttention));
    // 1.5 + 0.7 = 2.2 seconds since the deal, just past the two-second mark.
    game.engine.Advance(0.7);
    EXPECT_TRUE(game.engine.IsDrawn(kAttention));
    EXPECT_EQ(game.engine.TextOf("Table/Side/Attention/Words"), "HOLD YOUR 2 ACES!");
  }
  Game game;
  ASSERT_TRUE(game.Deal("A7A9K"));
  ASSERT_TRUE(game.Hold("02"));
  game.engine.Advance(2.5);
  EXPECT_FALSE(game.engine.IsDrawn(kAttention)) << "the valid hold came first";
}

// ---- the draw -------------------------------------------------------------------------------------------------

TEST(DelvoniHighDrawTest, AnAceDrawnOnMainHandTwoSticksInEveryLaterHand) {
  Game game;
  ASSERT_TRUE(game.Deal("A7A9K"));
  ASSERT_TRUE(game.Hold("02"));
  ASSERT_TRUE(game.StackDone());
  DelvoniHighDealer& dealer = Game::Dealer();
  Poker::Hand& two = *dealer.GetHandAll(2);
  // The ace is put straight into slot 4 of hand 2 and then reported to the dealer by hand. The
  // Draw button is not pressed, so no random card can add a second hit.
  two.DealSpecific(4, Card(V::Ace, S::Diamonds), true, true, true);
  dealer.ProcessDrawnCard(2, 4);
  EXPECT_TRUE(dealer.BonusDrawPause);
  // The copies are checked after the pause has ended, since they are spread to the later hands
  // while it lasts.
  ASSERT_TRUE(game.engine.StepUntil([&] { return !dealer.BonusDrawPause; }, 6000));
  // Runs from the hand after the hit to the last bonus hand, indexes 3 to 16.
  for (int h = 3; h < kMainHands + 12; ++h) {
    const std::optional<Card>& card = dealer.GetHandAll(h)->GetCard(4);
    ASSERT_TRUE(card.has_value()) << h;
    EXPECT_EQ(card->GetValue(), V::Ace) << h;
    EXPECT_TRUE(card->IsHeld()) << h;
    EXPECT_TRUE(dealer.GetHandAll(h)->Interface()->GetHighlightedCards()[4]) << h;
  }
  EXPECT_FALSE(dealer.GetHandAll(1)->GetCard(4)->IsHeld());
  // The count is of aces drawn, not of copies: fourteen later hands show this ace and it still
  // counts once.
  EXPECT_EQ(dealer.NumHitBonusCards, 1);
  EXPECT_TRUE(Game::Scroll().IsBottom()) << "a hit on a main hand scrolls back to the main hands";
}

TEST(DelvoniHighDrawTest, ABonusRoundHitsAtMostTheAcesLeftAndPaysEveryHandAtTheBonusStake) {
  for (unsigned seed : {3u, 11u, 29u}) {
    Game game;
    // Seeded after the scene is built and before the deal, so random numbers used up by the
    // building do not shift the round.
    Engine::Random::InitState(static_cast<int32_t>(seed));
    // Read before Bet Max takes the stakes, so the final sum has to subtract them.
    const int before = Manager::GetCash();
    ASSERT_TRUE(game.Deal("A7A9K"));
    ASSERT_TRUE(game.Hold("02"));
    ASSERT_TRUE(game.StackDone());
    ASSERT_TRUE(game.Draw());
    ASSERT_TRUE(game.RoundOver()) << seed;
    DelvoniHighDealer& dealer = Game::Dealer();
    // Four aces in the deck less the two held leaves two that can still be drawn, however many
    // hands are played.
    EXPECT_LE(dealer.NumHitBonusCards, 4 - 2) << seed;
    int paid = 0;
    for (int h = 0; h < dealer.AllHandCount(); ++h) {
      Poker::Hand& hand = *dealer.GetHandAll(h);
      // Hand objects beyond the awarded stack are inactive and are not part of the round, so they
      // are left out of the sum.
      if (!hand.gameObject()->activeSelf()) continue;
      EXPECT_GE(dynamic_cast<DelvoniHighHand&>(hand).CountCards(V::Ace), 2) << seed << " hand " << h;
      const int stake = kMaximumBet + kBonusBet;
      // Works the pay out again from the hand's own result at the full stake of 10, and so covers
      // bonus hands, which carry no bet of their own, by the same rule as main hands.
      EXPECT_EQ(hand.Winnings, Manager::CollectWinnings(hand.Result, stake, h, true, true)) << seed << " hand " << h;
      paid += hand.GetWinnings();
    }
    EXPECT_GT(dealer.BonusWinnings(), 0) << "twelve hands holding a pair of aces";
    // The round's win (the one posted) is what the credits grew by.
    EXPECT_EQ(dealer.GetGameWinnings(false), paid);
    // The stakes are charged for the five main hands only, 5 x 10 = 50, while the pays of all
    // active hands come in.
    EXPECT_EQ(Manager::GetCash(), before - kMainHands * (kMaximumBet + kBonusBet) + paid) << seed;
  }
}

// ---- bets and pays --------------------------------------------------------------------------------------------

TEST(DelvoniHighBetTest, BetOneRaisesAllHandsAndPutsTheBonusOnAllAtOnce) {
  Game game;
  EXPECT_EQ(game.BetState(), "1-1-1-1-1");
  const char* expected[] = {"2-2-2-2-2", "3-3-3-3-3", "4-4-4-4-4", "5-5-5-5-5"};
  for (const char* step : expected) {
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
    game.engine.Step(2);
    EXPECT_EQ(game.BetState(), step);
  }
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  game.engine.Step(2);
  EXPECT_EQ(game.BetState(), "5+-5+-5+-5+-5+");
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal) << "the full bet deals";
  EXPECT_EQ(game.engine.TextOf(Engine::Str(kHands, "Hand3/BetChip/Bet")), "10");
  // A bonus hand's index is answered as the maximum bet with the bonus bet.
  EXPECT_EQ(Game::Bets().GetCurrentBet(9), kMaximumBet);
  EXPECT_EQ(Game::Bets().GetCurrentBetIncludingBonus(9), kMaximumBet + kBonusBet);
  EXPECT_TRUE(Game::Bets().IsBonusBetActive(16));
}

TEST(DelvoniHighBetTest, ARaiseOfAllHandsNeedsCreditsForEveryHand) {
  Game game;
  ASSERT_EQ(game.BetState(), "1-1-1-1-1");
  // Four credits beyond the bet: one coin short of raising all five hands.
  Manager::SetCash(Manager::GetTotalBet() + 4);
  // With 1 coin on each hand the credits are 5 + 4 = 9, and the raise to 2 on each needs 10. The
  // press has to leave every hand alone instead of raising the first four.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  game.engine.Step(2);
  EXPECT_EQ(game.BetState(), "1-1-1-1-1");
  // The refused press left the total at 5, so this gives exactly the 10 credits needed.
  Manager::SetCash(Manager::GetTotalBet() + 5);
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetOne"));
  game.engine.Step(2);
  EXPECT_EQ(game.BetState(), "2-2-2-2-2");
}

TEST(DelvoniHighPayTest, ThePayRuleTakesTheStrictMaximumAndRoundsHalvesToEven) {
  Game game;
  auto* paytable = dynamic_cast<DelvoniHighCustomPaytable*>(Manager::GetActivePaytable());
  ASSERT_NE(paytable, nullptr);
  Poker::PaytableValue bonusOnly(HandResultType::RoyalFlush, 250, 4000);
  bonusOnly.maxBonusOnBonusBetOnly = true;
  // The rows are made here and handed to the rule, so the expected pays do not hang on the scene's
  // paytable. The numbers are the pay per coin and the flat amount, with -1 for a row that has
  // none.
  const std::vector<Poker::PaytableValue> rows = {bonusOnly, {HandResultType::StraightFlush, 50, 400},
                                                  {HandResultType::FullHouse, 9, -1}, {HandResultType::Flush, 5, -1},
                                                  {HandResultType::Straight, 7, -1}};
  struct Case {
    HandResultType result;
    int stake;
    float payMod;
    int pay;
  };
  const Case cases[] = {
      {HandResultType::RoyalFlush, 5, 1, 1250},      // at the maximum a bonus-only row pays per coin
      {HandResultType::RoyalFlush, 10, 1, 4000},     // with the bonus bet its flat amount
      {HandResultType::StraightFlush, 5, 1, 400},    // any other row's flat amount at the maximum
      {HandResultType::StraightFlush, 4, 1, 200},
      {HandResultType::FullHouse, 10, 1, 45},        // no flat amount: five coins' pay above the maximum
      {HandResultType::FullHouse, 3, 1, 27},
      {HandResultType::Flush, 1, 0.5f, 2},           // 2.5 -> 2
      {HandResultType::Straight, 1, 0.5f, 4},        // 3.5 -> 4
      {HandResultType::FourOfAKind, 5, 1, 0},        // not in the rows
  };
  for (const Case& c : cases) {
    EXPECT_EQ(paytable->CalcWinnings(rows, c.stake, c.payMod, c.result), c.pay) << static_cast<int>(c.result) << " at " << c.stake;
  }
}

// ---- scroll, panel, pay window --------------------------------------------------------------------------------

TEST(DelvoniHighScrollTest, TheScrollAimsAtTheStackAndThePanelStaysAboveItsFloor) {
  Game game;
  DelvoniHighCardScroll& scroll = Game::Scroll();
  int called = 0;
  // The callback has to run before the call returns, as no step is made between the call and the
  // check.
  scroll.UpdateTargetHand(3, [&called] { ++called; });
  EXPECT_EQ(called, 1) << "a main hand is already in view";
  // The smallest stack, a single hand above the five main ones, and then the two standard stacks
  // with the main hands counted in.
  for (int hands : {6, 17, 18}) {
    scroll.SetBonusHands(hands);
    EXPECT_GE(DelvoniHighBonusUI::Instance()->GetYPosition(), DelvoniHighBonusUI::MIN_Y) << hands;
    // The button toggles: the first press goes up to the stack, the second comes back to the main
    // hands. The steps after each press let the movement finish before the position is read.
    scroll.ScrollPressed();
    game.engine.Step(40);
    EXPECT_LE(scroll.ScrollPosition(), -374) << hands;
    EXPECT_FALSE(scroll.IsBottom());
    scroll.ScrollPressed();
    game.engine.Step(40);
    EXPECT_TRUE(scroll.IsBottom()) << hands;
  }
  // Five means the main hands alone, where the panel rests exactly on its floor.
  scroll.SetBonusHands(5);
  EXPECT_EQ(DelvoniHighBonusUI::Instance()->GetYPosition(), DelvoniHighBonusUI::MIN_Y);
  // The attention picture changes for two or three trigger cards only.
  DelvoniHighAttention& attention = *DelvoniHighAttention::Instance();
  attention.SetNumAces(3);
  const std::string three = attention.caption->text;
  // Four trigger cards award nothing, so the caption set for three has to stay.
  attention.SetNumAces(4);
  EXPECT_EQ(attention.caption->text, three);
}

TEST(DelvoniHighSeePaysTest, TheBetSelectorWrapsAndTheRulesNameTheStacks) {
  Game game;
  auto* pays = dynamic_cast<DelvoniHighSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(pays, nullptr);
  EXPECT_EQ(pays->triggerText_2->text, "Hold 2 trigger cards to award a stack of 17 bonus hands.");
  EXPECT_EQ(pays->triggerText_3->text, "Hold 3 trigger cards to award a stack of 18 bonus hands.");
  EXPECT_EQ(pays->triggerCards->text, "Aces are bonus trigger cards and are sticky in the bonus!");
  pays->Open(0);
  EXPECT_EQ(pays->Bet, 1);
  // Down from 1 wraps to the bonus step at the top. That step has no column of its own and lights
  // the fifth, index 4, together with the bonus box.
  pays->BetDown();
  EXPECT_EQ(pays->Bet, pays->bonusBet);
  EXPECT_TRUE(pays->bonusActiveBox->activeSelf());
  EXPECT_TRUE(pays->redColumns[4]->activeSelf());
  // Up from the bonus step wraps back to 1, and the old column has to go dark as the first lights
  // up.
  pays->BetUp();
  EXPECT_EQ(pays->Bet, 1);
  EXPECT_TRUE(pays->redColumns[0]->activeSelf());
  EXPECT_FALSE(pays->redColumns[4]->activeSelf());
  EXPECT_EQ(pays->betLabel->text, "Bet 1");
  game.Use(GameFamily::F9SF2);
  EXPECT_EQ(pays->triggerCards->text, "Deuces are bonus trigger cards and are sticky in the bonus!");
}

// The scene's stacks, chosen per paytable for the full bet's return: the rules name each paytable's stack, and
// the logo the largest.
TEST(DelvoniHighSeePaysTest, EachPaytableNamesItsOwnStacks) {
  // Keeps the scene's own stack sizes, which the other tests overwrite.
  Game game(false);
  auto* pays = dynamic_cast<DelvoniHighSeePays*>(Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>());
  ASSERT_NE(pays, nullptr);
  struct Case {
    GameFamily family;
    int two, three;
  };
  for (const Case& c : {Case{GameFamily::F0SF0, 28, 30}, Case{GameFamily::F1SF0, 14, 15}, Case{GameFamily::F4SF0, 5, 6},
                        Case{GameFamily::F9SF2, 5, 6}}) {
    game.Use(c.family);
    // The larger of the two stacks is the one for three trigger cards, so that is the size the
    // dealer must have room for.
    EXPECT_EQ(Game::Dealer().MaxBonusHands(), c.three) << Poker::ToString(c.family);
    EXPECT_EQ(pays->triggerText_2->text, Engine::Str("Hold 2 trigger cards to award a stack of ", kMainHands + c.two, " bonus hands."));
    EXPECT_EQ(pays->triggerText_3->text, Engine::Str("Hold 3 trigger cards to award a stack of ", kMainHands + c.three, " bonus hands."));
    // Every hand of the largest stack has its object, and one more stands above it.
    EXPECT_GE(Game::Dealer().AllHandCount(), kMainHands + c.three + 1);
  }
  // The card name follows the active paytable, but the number does not: 35 is 5 + 30 from the
  // largest stack in the scene, while this paytable's own would reach 5 + 6 = 11.
  EXPECT_EQ(game.engine.TextOf("Table/Column/Stack/Top/Panel/LargeLogo/Words"), "STICKY DEUCES STACK UP TO 35 HANDS");  // the last table played, Deuces Wild
}

}  // namespace
