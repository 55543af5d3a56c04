// Dohven Poker, played by mouse: the two-coin bet that draws a deal and a draw multiplier, the draw that stops for
// the draw multiplier's reveal, the 20 for a coming royal flush, the see-pays window's coins and the pick board's
// deal/draw toggle.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/dohven/DohvenDealingSystem.h"
#include "poker/games/dohven/DohvenEvalManager.h"
#include "poker/games/dohven/DohvenEventListener.h"
#include "poker/games/dohven/DohvenReveal.h"
#include "poker/games/dohven/DohvenScenes.h"
#include "poker/games/halvory/HalvoryHandBettingSystem.h"
#include "tests/poker/core/RoundTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using Games::Poker::Dohven::DohvenDealingSystem;
using Games::Poker::Halvory::HalvoryHandBettingSystem;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using P = Common::Core::PublicMessengerMessageType;
using M = Common::Core::MessengerMessageType;

// Puts the Dohven scene under mouse control and adds shortcuts to its singletons. The static
// members reach whatever instances the current scene holds, so a Game has to be alive while they
// are called. A test that needs a clean start builds a new Game, as the loops over cases do.
class Game : public RoundTest::SceneGame {
 public:
  // The tests write out the default of 5000 credits in their cash sums, so changing it here breaks
  // those expectations.
  explicit Game(int credits = 5000) : SceneGame(Games::Poker::Dohven::kDohvenRoot, Games::Poker::Dohven::BuildDohvenRoot, credits, 8000) {}

  // The cast relies on the scene having been built with a DohvenDealingSystem as its dealing
  // system; the result is dereferenced at once.
  static DohvenDealingSystem& Dealer() { return *dynamic_cast<DohvenDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  static HalvoryHandBettingSystem& Bets() { return *HalvoryHandBettingSystem::GetInstance(); }
  static void Pick(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  // The next deal's multipliers, as the pick board forces them.
  static void Force(int deal, int draw) {
    // The two sides travel as separate messages, the deal's under the Halvory type and the draw's
    // under Dohven's own. Call this before the bet is clicked, because the multipliers are settled
    // by that click. A deal of 1 and a draw of 0 stand for no multiplier.
    Common::Core::PublicMessengerMessage<P::HalvoryPickMultiplier>::Broadcast(deal);
    Common::Core::PublicMessengerMessage<P::DohvenPickMultiplier>::Broadcast(draw);
  }
  // The pair lies at places 0 and 2, so tests that hold it click Card0 and Card2 and leave places
  // 1, 3 and 4 to be drawn.
  static std::vector<Card> Jacks() {
    return {{V::Jack, S::Spades}, {V::Seven, S::Diamonds}, {V::Jack, S::Hearts}, {V::Eight, S::Clubs}, {V::Three, S::Hearts}};
  }
  static std::vector<Card> Royal() {
    return {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}};
  }
  // Gives the pay for a bet of 5 on hand 0 before any multiplier, so a test multiplies it by the
  // value it expects. The extra coins buy multipliers and are not part of this 5.
  int Paid(HandResultType result) const { return Manager::CollectWinnings(result, 5, 0, true, true); }
  void OpenPickBoard() {
    Common::Core::MessengerMessage<M::OpenPickScreen>::Broadcast(0.0f);
    // The board is opened by message; the step lets the scene run once before a test clicks on its
    // buttons.
    engine.Step();
  }
};

TEST(DohvenTest, TheRollsBandsGiveTheirMultipliersAtEveryEdge) {
  // Except for the last band, whose end is 1499, each band's last roll is followed by the next
  // band's first, so a boundary moved by one fails. Rolls 1400 to 1419 give 2, for example, and
  // 1420 already gives 3.
  const std::pair<int, int> cases[] = {{0, 1},    {1399, 1}, {1400, 2}, {1419, 2}, {1420, 3}, {1450, 3},
                                       {1451, 4}, {1465, 4}, {1466, 5}, {1489, 5}, {1490, 8}, {1495, 8},
                                       {1496, 10}, {1499, 10}};
  for (const auto& [roll, multiplier] : cases) EXPECT_EQ(DohvenDealingSystem::MultiplierForRoll(roll), multiplier) << roll;
}

TEST(DohvenTest, TwoCoinsBetSevenPerHandAndDrawBothMultipliers) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // 3 hands x (5 + 2 coins)
  // 3 hands at 7 each take 21, which leaves 4979.
  EXPECT_EQ(Manager::GetCash(), 5000 - 21);
  EXPECT_EQ(game.engine.TextOf("Table/Bar/BetPerHand/Count"), "7");
  EXPECT_EQ(Game::Dealer().multiplyBet, 2);
  // Without a forced value the draw multiplier is drawn too; over many rolls some deal draws one.
  std::set<int> draws;
  // PickMultiplier is called directly to repeat the roll without playing rounds. The two coins bet
  // above stay in force, and they are what allows a draw multiplier; with one coin it stays 0.
  for (int i = 0; i < 400; ++i) {
    Game::Dealer().PickMultiplier();
    draws.insert(Game::Dealer().multiplyDraw);
    // The deal's reveal place stays within 0 to 3, so it is not the last card of the hand.
    EXPECT_LT(Game::Dealer().multiplyCard, 4);
  }
  EXPECT_TRUE(draws.contains(0));
  // More than two different values means 0 and at least two real multipliers turned up.
  EXPECT_GT(draws.size(), 2u);
  EXPECT_FALSE(draws.contains(1));  // a drawn 1 means none
}

// The deal and draw multipliers of a two-coin round, clicked through: the deal one lands in the deal, the draw one
// stops the draw on one of hand 0's drawn places, and the hands are paid at the total.
TEST(DohvenTest, ARoundByMousePaysTheDealAndDrawMultipliersTogether) {
  // total is what the hands are paid at: 3 and 5 add up to 8, but 1 and 4 give 4, since a deal
  // multiplier of 1 counts as none and adds nothing. box tells whether the deal/draw box is still
  // shown at the end, which needs both multipliers.
  struct Case {
    int deal, draw;
    const char* dealLabel;
    const char* centre;
    int total;
    bool box;
  };
  const Case cases[] = {{3, 5, "3X", "DEAL: 3X DRAW:5X", 8, true},
                        {1, 4, "1X", "DRAW:4X", 4, false},
                        {10, 10, "10X", "DEAL: 10X DRAW:10X", 20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    Game game;
    game.OpenPickBoard();
    // The board starts on the deal side, so the first Multiply button sets the deal's value. The
    // same buttons set the draw's after the toggle.
    ASSERT_TRUE(game.engine.Click(Engine::Str("Table/PickBoard/Forcing/Multiply", c.deal)));
    ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/DealDraw"));  // now the draw multiplier
    ASSERT_TRUE(game.engine.Click(Engine::Str("Table/PickBoard/Forcing/Multiply", c.draw)));
    // The label is a plain sum, which is why total isn't used here: 1 and 4 read "= 5" although
    // that round is paid at 4.
    EXPECT_EQ(game.engine.TextOf("Table/PickBoard/Forcing/Label"),
              Engine::Str("Multiply Deal: ", c.deal, " Draw: ", c.draw, " = ", c.deal + c.draw));
    ASSERT_TRUE(game.engine.Click("Table/PickBoard/Return"));
    Game::Pick(Game::Jacks());
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
    EXPECT_EQ(game.engine.TextOf("Table/Halvory/DealDraw/Deal"), c.dealLabel);
    // Before the draw the hand carries the deal multiplier alone; the total is put on the hands
    // later, once the draw one has been revealed.
    EXPECT_EQ(Game::Dealer().GetHand(0)->GetHandMultiplier(), c.deal);
    ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
    ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
    ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
    // The reveal's place is chosen by the Draw click itself, so it can be read before the draw
    // gets there. The card now on that place is noted too, to prove later that it hasn't been
    // replaced.
    const int place = Game::Dealer().multiplyDrawCard;
    EXPECT_TRUE(place == 1 || place == 3) << place;  // unheld, and never the last unheld place (4)
    const std::string dealt = Game::Dealer().GetHand(0)->GetCard(place)->ToString();
    ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().pauseDraw; }, 2000));
    // The draw stands in front of the revealed place: NextCard points at it and its old card is
    // still there.
    EXPECT_EQ(Game::Dealer().NextCard, place);
    EXPECT_EQ(Game::Dealer().GetHand(0)->GetCard(place)->ToString(), dealt) << "the revealed place waits for its card";
    EXPECT_NE(game.engine.Find("Table/Halvory/Reveal"), nullptr);
    ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
    EXPECT_EQ(game.engine.TextOf("Table/Halvory/DealDraw/Draw"), Engine::Str(c.draw, "X"));
    EXPECT_EQ(game.engine.TextOf("Table/Halvory/Centre"), c.centre);
    EXPECT_EQ(game.engine.IsDrawn("Table/Halvory/DealDraw"), c.box);
    EXPECT_TRUE(game.engine.IsDrawn(Engine::Str("Table/Halvory/Multiply", c.total)));
    EXPECT_EQ(game.engine.IsDrawn("Table/Halvory/Spot/X"), false);
    // plain sums what the three hands would pay without a multiplier, worked out from their final
    // results, because the drawn cards are random. Three bare pairs of jacks give 15, so a total
    // of 8 pays 120 and the cash ends at 5000 - 21 + 120 = 5099.
    int plain = 0, total = 0;
    for (int hand = 0; hand < 3; ++hand) {
      Poker::Hand* h = Game::Dealer().GetHand(hand);
      EXPECT_EQ(h->GetHandMultiplier(), c.total);
      total += h->GetWinnings();
      plain += Manager::CollectWinnings(h->GetResult(), 5, hand, true, true);
    }
    EXPECT_GE(plain, 15);  // at least the pair of jacks on each hand
    EXPECT_EQ(total, c.total * plain);
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
    game.engine.Step(2);
    EXPECT_EQ(Manager::GetCash(), 5000 - 21 + total);
    EXPECT_EQ(Game::Dealer().multiplyDraw, 0);  // both back to none for the next round
  }
}

TEST(DohvenTest, TheDrawRevealStandsOnAnUnheldPlaceAndAtZeroWhenAllAreHeldOrInTurbo) {
  Game game;
  Game::Pick(Game::Jacks());
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Collects the places chosen over many tries on one deal. BeginDrawing is called directly so
  // that the choice can be repeated without finishing the round, and multiplyDraw is set again
  // before each try so that there is a multiplier to place.
  auto places = [](int rounds) {
    std::set<int> seen;
    for (int i = 0; i < rounds; ++i) {
      Game::Dealer().multiplyDraw = 5;
      Game::Dealer().BeginDrawing();
      seen.insert(Game::Dealer().multiplyDrawCard);
    }
    return seen;
  };
  // Needs enough random tries to meet all four places; the later calls expect a single place, so
  // 10 tries do.
  EXPECT_EQ(places(60), (std::set<int>{0, 1, 2, 3}));  // nothing held: never the last place
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card1"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card4"));
  // Place 3 is also the last unheld one here, so the rule against the last place gives way when
  // there is no other choice.
  EXPECT_EQ(places(10), (std::set<int>{3}));  // the only unheld place
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card3"));
  EXPECT_EQ(places(10), (std::set<int>{0}));  // every card held
  // A second click releases the card. Place 3 is open again and would be chosen at normal speed,
  // so the 0 below can come only from turbo.
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card3"));
  Manager::SetGameSpeed(1, 0.1f);
  ASSERT_TRUE(Manager::IsTurboSpeed());
  EXPECT_EQ(places(10), (std::set<int>{0}));
}

// A royal flush coming in a two-coin deal: a deal multiplier becomes 20, or else the draw multiplier moves to the
// deal, and the royal is paid at once at it. Five forced cards stand for the coming ones; fewer mean no royal.
TEST(DohvenTest, AComingRoyalTakesTwentyOrTheDrawMultiplier) {
  struct Case {
    int deal, draw, paidAt;
  };
  // A deal of 2 is raised to 20; with no deal multiplier the draw's 8 is used for the deal; with
  // neither, the royal pays its plain amount.
  for (const Case c : {Case{2, 0, 20}, Case{1, 8, 8}, Case{1, 0, 1}}) {
    SCOPED_TRACE(c.paidAt);
    Game game;
    Game::Force(c.deal, c.draw);
    Game::Pick(Game::Royal());
    ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
    // The flag and the multiplier are already set when the click returns, so the coming cards are
    // looked at during the bet, before the deal is shown.
    EXPECT_TRUE(Game::Dealer().RFOnDeal);
    EXPECT_EQ(Game::Dealer().multiply, c.paidAt);
    // No Draw click is made: a dealt royal takes the round straight to its payment.
    ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
    game.engine.Step(2);
    for (int hand = 0; hand < 3; ++hand) {
      EXPECT_EQ(Game::Dealer().GetHand(hand)->GetWinnings(), c.paidAt * game.Paid(HandResultType::RoyalFlush));
    }
  }
  // The same deal multiplier as in the first case, but with three picked cards it stays at 2.
  Game game;
  Game::Force(2, 0);
  Game::Pick({{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}});
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  EXPECT_FALSE(Game::Dealer().RFOnDeal);
  EXPECT_EQ(Game::Dealer().multiply, 2);
}

TEST(DohvenTest, TheRevealOfTwentyOpensAndLeavesOnTheTwentyPicture) {
  Game game;
  Game::Force(2, 0);
  Game::Pick(Game::Royal());
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  // The reveal object isn't there until the deal reaches its place, so it has to be waited for
  // before its component is fetched.
  ASSERT_TRUE(game.engine.StepUntil([&] { return game.engine.Find("Table/Halvory/Reveal") != nullptr; }, 600));
  auto* reveal = game.engine.Find("Table/Halvory/Reveal")->GetComponent<Games::Poker::Dohven::DohvenBonusCardAnimationController>();
  ASSERT_NE(reveal, nullptr);
  EXPECT_TRUE(game.engine.IsDrawn("Table/Halvory/Reveal/Digit/Frame20"));
  std::vector<int32_t> shown;
  // The frames are copied before the state is tested, so the copy includes the one shown in the
  // step that ends the spin. The checks below then read the copy and no longer need the reveal.
  ASSERT_TRUE(game.engine.StepUntil([&] {
    shown = reveal->shownFrames;
    return reveal->animationState != Games::Poker::Halvory::HalvoryBonusCardAnimationController::AnimationState::MultiplySpin;
  }, 3000));
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front(), 20);
  EXPECT_EQ(shown.back(), 20);  // shown once more as it starts to fly
  // Skips the opening 20 and the last two entries, the landing 20 and its repeat. With five frames
  // shown, indexes 1 and 2 are checked.
  for (size_t i = 1; i + 2 < shown.size(); ++i) EXPECT_LT(shown[i], 6) << "a passing digit is a plain one";
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_TRUE(game.engine.IsDrawn("Table/Halvory/Multiply20"));
}

TEST(DohvenTest, OneCoinDrawsNoDrawMultiplierAndLooksForNoRoyal) {
  Game game;
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(game.engine.Click("Table/Bar/BetPerHand"));  // 6: five and one coin
  ASSERT_EQ(Game::Bets().MultiplyBet, 1);
  EXPECT_EQ(game.engine.TextOf("Table/Halvory/Centre"), Games::Poker::Dohven::DohvenEventListener::kBetPrompt);
  Game::Force(2, 0);
  Game::Pick(Game::Royal());
  // Deal is used rather than BetMax, which would raise the bet to two coins.
  ASSERT_TRUE(game.engine.Click("Table/Bar/Deal"));
  EXPECT_FALSE(Game::Dealer().RFOnDeal);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  game.engine.Step(2);
  // The same forced 2 and the same royal pay 20 times with two coins; here the deal multiplier is
  // left as it is.
  EXPECT_EQ(Game::Dealer().GetHand(0)->GetWinnings(), 2 * game.Paid(HandResultType::RoyalFlush));
  for (int i = 0; i < 40; ++i) {
    Game::Dealer().PickMultiplier();
    EXPECT_EQ(Game::Dealer().multiplyDraw, 0);
  }
}

TEST(DohvenTest, TheRoyalPreCheckNeedsFiveCardsThatMakeAnUnbeatableHand) {
  Game game;
  auto* evaluator = Engine::GameObject::FindObjectOfType<Games::Poker::Dohven::DohvenEvalManager>();
  ASSERT_NE(evaluator, nullptr);
  // Empty until the evaluator broadcasts, which keeps a missing answer apart from a false one. It
  // is cleared before each case so that an earlier answer can't pass for a new one.
  std::optional<bool> answer;
  // The callback writes to answer by reference, so it has to be removed before answer goes out of
  // scope, as the last line of the test does.
  const Common::Core::PublicCallback<bool> listen{&game, [&answer](const bool& royal) { answer = royal; }};
  Common::Core::PublicMessengerMessage<P::DohvenRFOnDeal>::AddListener(listen);
  const auto codes = [](const std::vector<Card>& cards) {
    std::vector<int> out;
    for (const Card& card : cards) out.push_back(card.ToEval());
    return out;
  };
  const std::vector<int> none{-1};
  struct Case {
    std::vector<Card> cards;
    bool royal;
  };
  const std::vector<Card> royal = Game::Royal();
  // Four cards of the royal: all of them fit, but an incomplete hand must still be answered with
  // false.
  const std::vector<Card> four(royal.begin(), royal.begin() + 4);
  for (const Case& c : {Case{Game::Royal(), true}, Case{Game::Jacks(), false}, Case{four, false}}) {
    answer.reset();
    evaluator->PreCheckForRF(Poker::EvaluationHand(codes(c.cards), none, nullptr, 0));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.royal);
  }
  Common::Core::PublicMessengerMessage<P::DohvenRFOnDeal>::RemoveListener(listen);
}

TEST(DohvenTest, TheSeePaysBetClimbsThroughTheCoins) {
  Game game;
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  game.engine.Step(2);
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  Common::Core::MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  game.engine.Step();
  // Joins bet per hand without coins, coins, and their sum, so "5 2 7" is the maximum bet, at
  // which BetUp is hidden.
  const auto labels = [&] {
    return Engine::Str(game.engine.TextOf("Table/SeePays/Window/Panel/Bet"), " ", game.engine.TextOf("Table/SeePays/Window/Panel/Bonus"), " ",
                       game.engine.TextOf("Table/SeePays/Window/Panel/TotalBet"));
  };
  EXPECT_EQ(labels(), "5 2 7");
  EXPECT_FALSE(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetDown"));
  EXPECT_EQ(labels(), "5 1 6");
  EXPECT_TRUE(game.engine.IsDrawn("Table/SeePays/Window/Panel/BetUp"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetDown"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetDown"));
  // Going down, the coins come off before the bet itself shrinks: 5 1 6, then 5 0 5, then 4 0 4.
  // The two clicks up below retrace the same steps.
  EXPECT_EQ(labels(), "4 0 4");
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetUp"));
  ASSERT_TRUE(game.engine.Click("Table/SeePays/Window/Panel/BetUp"));
  EXPECT_EQ(labels(), "5 1 6");
}

// Mend: a forced draw multiplier, like the deal's, only takes where forcing is allowed.
TEST(DohvenTest, TheDrawSideOfThePickBoardForcesOnlyWhereForcingIsAllowed) {
  for (const bool fullApp : {false, true}) {
    SCOPED_TRACE(fullApp);
    Game game;
    // The responder's presence in the scene is what turns forcing off, so it is added before the
    // board is used.
    if (fullApp) Engine::SceneManager::GetActiveScene()->CreateRoot("Full")->AddComponent<Common::Init::FullGameResponder>();
    game.OpenPickBoard();
    ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/DealDraw"));
    ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/Multiply1"));
    // A 1 picked on the draw side is taken as none and shows as 0, so the sum stays at the deal's
    // 1.
    EXPECT_EQ(game.engine.TextOf("Table/PickBoard/Forcing/Label"), "Multiply Deal: 1 Draw: 0 = 1");
    ASSERT_TRUE(game.engine.Click("Table/PickBoard/Forcing/Multiply8"));
    // With the responder present the click still lands, but neither the value nor the picked flag
    // changes.
    EXPECT_EQ(Game::Dealer().multiplyDraw == 8, !fullApp);
    EXPECT_EQ(Game::Dealer().multiplyPicked, !fullApp);
  }
}

}  // namespace

namespace {

// In turbo the draw is instant: the draw multiplier is revealed at place 0, the instant draw stops there, and the
// reveal's end draws the held-back card and finishes the draw.
TEST(DohvenTest, TheInstantDrawStopsForTheRevealAndFinishesAfterIt) {
  Game game;
  Game::Force(1, 4);
  Game::Pick(Game::Jacks());
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Turbo is switched on after a deal at normal speed and before the Draw click, since that click
  // fixes the reveal's place.
  Manager::SetGameSpeed(1, 0.0f);
  ASSERT_TRUE(Manager::IsTurboSpeed());
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card0"));
  ASSERT_TRUE(game.engine.Click("Table/Hands/Hand0/Card2"));
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw"));
  // Card 0 is held here, yet the reveal stands on it: in turbo the place doesn't depend on what is
  // held.
  EXPECT_EQ(Game::Dealer().multiplyDrawCard, 0);
  ASSERT_TRUE(game.engine.StepUntil([] { return Game::Dealer().pauseDraw; }, 600));
  // Extra steps after the stop, to show that the draw doesn't run on by itself; NextHand still at
  // 0 means it hasn't left the first hand.
  game.engine.Step(20);
  EXPECT_EQ(Manager::GetState(), GameStateType::Drawing);  // it waits for the reveal, however fast the draw
  EXPECT_EQ(Game::Dealer().NextHand, 0);
  ASSERT_TRUE(game.StepUntil(GameStateType::CollectWinnings));
  for (int hand = 0; hand < 3; ++hand) {
    Poker::Hand* h = Game::Dealer().GetHand(hand);
    EXPECT_EQ(h->GetHandMultiplier(), 4);
    // Every slot must hold a card again, which shows that the resumed draw left no gap in the
    // three hands.
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(h->GetCard(slot)) << hand << " " << slot;
  }
}

}  // namespace
