// Pimsell Poker, the deal-bet game: the bet ladders of Bet One, Bet All Hands and Bet Max and their credit tests,
// every hand dealt and paid on its own cards, a dealt royal, the deal and draw tallies, the hold reminder, the bet
// nag, the held cards carried to the other hands, the combined bet chip and the win clips.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/pimsell/PimsellAudioManagerBehaviour.h"
#include "poker/games/pimsell/PimsellDealingSystem.h"
#include "poker/games/pimsell/PimsellPlayScreenInterfaceBehaviour.h"
#include "poker/games/pimsell/PimsellScenes.h"
#include "poker/games/pimsell/PimsellSeePaytableInterface.h"
#include "poker/games/pimsell/PimsellSplitBettingSystem.h"
#include "poker/games/pimsell/PimsellSplitHandInterfaceBehaviour.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using V = Card::Value;
using S = Card::Suit;
using R = HandResultType;
using namespace Poker::Pimsell;

// A fresh Pimsell table for one test. Bets, hands and screen are reached through static accessors
// to the running scene's instances, so they may be called only while a Game exists and its scene
// is loaded.
class Game {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;

  // The credits are a parameter because several tests need a balance just short of a bet or just
  // enough for it. The balance is set after the scene's first steps, so it is the one the first
  // press sees.
  explicit Game(int credits = 5000) {
    backend.session = false;
    services.tracking = false;  // picked deals only in untracked play
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kPimsellRoot, BuildPimsellRoot);
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(credits);
  }
  // The installed pointer refers to a member of this object. The destructor body runs before the
  // members are destroyed, so the services are withdrawn while they still exist.
  ~Game() { Poker::RoundServices::Install(nullptr); }

  static PimsellSplitBettingSystem& Bets() {
    return *dynamic_cast<PimsellSplitBettingSystem*>(Poker::BettingSystem::GetInstance());
  }
  static PimsellDealingSystem& Dealer() { return *PimsellDealingSystem::Instance(); }
  static PimsellPlayScreenInterfaceBehaviour& Screen() { return *PimsellPlayScreenInterfaceBehaviour::Instance(); }
  static Poker::Hand& HandAt(int i) { return *Dealer().GetHand(i); }
  static PimsellSplitHandInterfaceBehaviour& View(int i) {
    return *dynamic_cast<PimsellSplitHandInterfaceBehaviour*>(HandAt(i).GetInterface());
  }
  bool StepUntil(GameStateType state, int frames = 5000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Returns whether the click landed, not whether the bet changed: a press refused for lack of
  // credits still returns true. The two frames let its effects reach the bets and the display
  // before the caller checks them.
  bool Press(const char* control) {
    const bool clicked = engine.Click(Engine::Str("Table/Bar/", control));
    engine.Step(2);
    return clicked;
  }
  // Draw and deal bets of every hand as "d/D" pairs.
  static std::string Ladder() {
    std::string text;
    // Goes by the number of hands in play, not by kHands, so the text gets shorter or longer with
    // SetNumberOfHandsAvailable.
    for (int i = 0; i < Bets().GetNumberOfHandsAvailable(); ++i) {
      text += Engine::Str(i ? " " : "", Bets().GetCurrentBet(i), "/", Bets().GetCurrentDealBet(i));
    }
    return text;
  }
  static void Pick(const std::vector<Card>& cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  bool Hold(int slot) { return engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)); }
  // Looks for the object first, so that a path missing from the scene counts as not shown.
  bool Shown(const std::string& path) const { return engine.Find(path) != nullptr && engine.IsDrawn(path); }
  // The same category has two pays, one for the deal bet and one for the draw bet. Both helpers
  // read the active paytable, so expected amounts follow the family in play.
  static int DealPay(R result, int bet) { return Manager::GetActivePaytable()->CalculateWinnings(result, bet, Poker::Paytable::PaytableType::Deal, true); }
  static int DrawPay(R result, int bet) { return Manager::GetActivePaytable()->CalculateWinnings(result, bet, Poker::Paytable::PaytableType::Standard, true); }
};

// Given in rising order and all in hearts; Pick sets these cards up for the dealt royal test.
const std::vector<Card> kRoyal = {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts}, {V::Ace, S::Hearts}};

// ---- the bet ladders --------------------------------------------------------------------------------------------

TEST(PimsellBetTest, BetAllHandsClimbsDrawThenDealThenBothAndDealsAtTheTop) {
  Game game;
  // Five hands: the first step adds a draw coin to each (5), the second a deal coin to each (10),
  // and from then on a step adds one of both, which is 10 more.
  const int totals[] = {5, 10, 20, 30, 40, 50};
  const char* ladders[] = {"1/0 1/0 1/0 1/0 1/0", "1/1 1/1 1/1 1/1 1/1", "2/2 2/2 2/2 2/2 2/2",
                           "3/3 3/3 3/3 3/3 3/3", "4/4 4/4 4/4 4/4 4/4", "5/5 5/5 5/5 5/5 5/5"};
  for (int step = 0; step < 6; ++step) {
    SCOPED_TRACE(step);
    // Checked before each press, as a step that dealt too early would make the following presses
    // meaningless.
    ASSERT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
    ASSERT_TRUE(game.Press("BetAllHands"));
    EXPECT_EQ(Game::Ladder(), ladders[step]);
    EXPECT_EQ(Game::Bets().GetTotalBet(), totals[step]);
  }
  // The top step deals at once, taking both bets of every hand.
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 5000 - 50);
}

TEST(PimsellBetTest, BetOneFillsTheHandsOneByOneThenActsAsBetAllHands) {
  Game game;
  // With three hands the fill takes three presses. From the fourth on, a press adds to all hands
  // at once, as in the last two ladders.
  Game::Bets().SetNumberOfHandsAvailable(3);
  const char* ladders[] = {"1/0 0/0 0/0", "1/0 1/0 0/0", "1/0 1/0 1/0", "1/1 1/1 1/1", "2/2 2/2 2/2"};
  for (int step = 0; step < 5; ++step) {
    SCOPED_TRACE(step);
    ASSERT_TRUE(game.Press("BetOne"));
    EXPECT_EQ(Game::Ladder(), ladders[step]);
  }
  EXPECT_EQ(Game::Bets().GetHandsBet(), 3);
  EXPECT_EQ(Game::Bets().GetDealHandsBet(), 3);
  // Counts both bets of the hand: 2 draw coins and 2 deal coins.
  EXPECT_EQ(Game::Bets().GetCurrentBetIncludingBonus(1), 4);
}

TEST(PimsellBetTest, BetMaxOnTenHandsPlacesBothBetsWhenTheCreditsCoverThem) {
  {
    // The inner block ends this game before the second one is built, so the two scenes and their
    // installed services do not overlap.
    Game game(99);  // short of the 100 that both bets of ten hands take
    Game::Bets().SetNumberOfHandsAvailable(10);
    ASSERT_TRUE(game.Press("BetMax"));
    // One credit short refuses the whole bet. Nothing is placed in part, and the round does not
    // start.
    EXPECT_EQ(Game::Bets().BetTotal(), 0);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
  Game game(100);
  Game::Bets().SetNumberOfHandsAvailable(10);
  Game::Bets().SetAnyBetButtonPressed(true);
  // Calls the handler directly instead of pressing the button, so no frame runs between placing
  // the bet and reading the ladder.
  Game::Bets().BetMaxClicked();
  EXPECT_EQ(Game::Ladder(), "5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5 5/5");
  // Ten hands with 5 draw and 5 deal coins each take exactly the 100 credits, so a bet equal to
  // the balance is allowed.
  EXPECT_EQ(Game::Bets().GetTotalBet(), 100);
}

// Each step is tested against what it really adds: draw and deal bets together.
TEST(PimsellBetTest, NoStepTakesTheBetPastTheCredits) {
  Game game(17);
  ASSERT_TRUE(game.Press("BetAllHands"));  // 5
  ASSERT_TRUE(game.Press("BetAllHands"));  // 10
  ASSERT_TRUE(game.Press("BetAllHands"));  // 20 is more than 17: refused
  EXPECT_EQ(Game::Bets().GetTotalBet(), 10);
  ASSERT_TRUE(game.Press("BetOne"));  // Bet One would also add 10
  EXPECT_EQ(Game::Bets().GetTotalBet(), 10);
  // Bet Max would need 50 here. It leaves the bet of 10 as it was instead of filling up as far as
  // the credits reach.
  ASSERT_TRUE(game.Press("BetMax"));
  EXPECT_EQ(Game::Bets().GetTotalBet(), 10);
  // The bet placed still deals.
  ASSERT_TRUE(game.Press("Deal"));
  EXPECT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // The bet is taken from the cash at the deal: 17 - 10 = 7.
  EXPECT_EQ(Manager::GetCash(), 7);
}

// ---- the round ----------------------------------------------------------------------------------------------------

TEST(PimsellRoundTest, WithDealBetsEveryHandIsDealtItsOwnCardsAndPaidOnThem) {
  Game game;
  ASSERT_TRUE(game.Press("BetAllHands"));
  ASSERT_TRUE(game.Press("BetAllHands"));  // 1/1 on every hand
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Each hand shows its own five dealt cards: the faces of no two hands are the same five.
  const auto faces = [](int i) {
    // Joins the sprite names of the five slots into one text to compare. A slot without a face
    // gives a question mark, so two hands that show nothing would compare as equal and fail the
    // check.
    std::string text;
    for (int slot = 0; slot < 5; ++slot) {
      const Engine::Image* face = Game::View(i).GetCardSprite(slot);
      text += face != nullptr ? face->sprite.name + "," : "?,";
    }
    return text;
  };
  int dealWon = 0;
  for (int i = 0; i < kHands; ++i) {
    Poker::Hand& hand = Game::HandAt(i);
    dealWon += hand.GetDealWinnings();
    // Compares each hand with those before it, so each pair of hands is tested once.
    for (int j = 0; j < i; ++j) EXPECT_NE(faces(i), faces(j)) << i << " " << j;
  }
  EXPECT_EQ(Game::Screen().EvalAmount, dealWon);
  // Taken after the deal has removed the bet and before the draw. The deal wins are not in the
  // cash yet at this point, which is why the final balance adds them together with the draw wins.
  const int before = Manager::GetCash();
  ASSERT_TRUE(game.Press("Draw"));
  ASSERT_TRUE(game.Press("Draw"));  // the first press without holds only reminds
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  // Runs on for a while after the state is reached, so that the end of the round has settled
  // before the balance is read.
  game.engine.Step(400);
  int drawWon = 0;
  for (int i = 0; i < kHands; ++i) drawWon += Game::HandAt(i).GetDrawWinnings();
  EXPECT_EQ(Manager::GetCash(), before + dealWon + drawWon);
}

TEST(PimsellRoundTest, WithoutDealBetsOnlyHand0IsDealtAndOnlyDrawsPay) {
  Game game;
  ASSERT_TRUE(game.Press("BetAllHands"));  // draw 1 on every hand, no deal bets
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // Without deal bets one hand is dealt to, and the others show copies of its cards. The loop
  // compares value and suit slot by slot.
  EXPECT_EQ(Manager::GetHandsToDealTo(), 1);
  for (int i = 1; i < kHands; ++i) {
    for (int slot = 0; slot < 5; ++slot) {
      const auto& mine = Game::HandAt(i).GetCard(slot);
      const auto& first = Game::HandAt(0).GetCard(slot);
      // Stops the test if a slot has no card, since the next check reads through both optionals.
      ASSERT_TRUE(mine && first) << i;
      EXPECT_TRUE(mine->GetValue() == first->GetValue() && mine->GetSuit() == first->GetSuit()) << i << " " << slot;
    }
    EXPECT_EQ(Game::HandAt(i).GetDealWinnings(), 0);
  }
  EXPECT_EQ(Game::Screen().dealHandArrayLength, 0);
}

TEST(PimsellRoundTest, ADealtRoyalPaysEveryBetHandAtOncePlusItsDealWin) {
  Game game;
  ASSERT_TRUE(game.Press("BetAllHands"));
  ASSERT_TRUE(game.Press("BetAllHands"));  // 1/1
  Game::Pick(kRoyal);
  // The balance that the deal will leave: 1 draw and 1 deal coin on five hands cost 10. It is
  // computed before the press because the royal's round runs to its end without another one.
  const int before = Manager::GetCash() - 10;
  ASSERT_TRUE(game.Press("Deal"));
  // A dealt royal goes back to waiting for a deal without a Draw press, so this wait covers the
  // entire round.
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal, 8000));
  game.engine.Step(400);
  int expected = 0;
  for (int i = 0; i < kHands; ++i) {
    // The royal picked for the first hand pays the draw bet on each hand, also on hands whose own
    // deal was something else. The deal wins still depend on each hand's own cards, so they are
    // read from the hands and not assumed.
    EXPECT_EQ(Game::HandAt(i).GetDrawWinnings(), Game::DrawPay(R::RoyalFlush, 1)) << i;
    expected += Game::HandAt(i).GetDrawWinnings() + Game::HandAt(i).GetDealWinnings();
  }
  EXPECT_EQ(Game::HandAt(0).GetDealWinnings(), Game::DealPay(R::RoyalFlush, 1));
  EXPECT_EQ(Manager::GetCash(), before + expected);
  EXPECT_TRUE(game.engine.log().Contains("Royal Flush Dealt 5"));
}

// ---- the tallies --------------------------------------------------------------------------------------------------

// The deal evaluations as the engine sends them, one a hand, with each hand's deal win already set.
void SendDeal(const std::vector<std::pair<R, int>>& hands) {
  using Common::Core::PublicMessengerMessage;
  using P = Common::Core::PublicMessengerMessageType;
  // Has to come before the evaluations, as it opens a new phase in which the count and the total
  // start from zero again.
  PublicMessengerMessage<P::DealEvaluationsBegin>::Broadcast(true);
  for (size_t i = 0; i < hands.size(); ++i) {
    // The message carries just the category. The amount is taken from the hand, so it must be set
    // before the broadcast, and the position in the list is the hand's index, so the list may not
    // be longer than the number of hands.
    Game::HandAt(static_cast<int>(i)).DealWinnings = hands[i].second;
    PublicMessengerMessage<P::DealEvaluationReceived>::Broadcast(hands[i].first);
  }
}

TEST(PimsellTallyTest, DealWinsAreTalliedByCategoryAndOnlyWhenTheyPay) {
  Game game;
  PimsellPlayScreenInterfaceBehaviour& screen = Game::Screen();
  // Three hands with two pair at 4 each share one line reading 3 x 4 and make a total of 12. The
  // jacks have a category but a deal win of 0, so they add neither a line nor an amount.
  SendDeal({{R::TwoPair, 4}, {R::Nothing, 0}, {R::TwoPair, 4}, {R::JacksOrBetter, 0}, {R::TwoPair, 4}});
  EXPECT_EQ(screen.dealHandArrayLength, 1);  // jacks with no deal pay take no line
  EXPECT_EQ(screen.EvalAmount, 12);
  EXPECT_TRUE(game.Shown("Table/Tallies/Deal/Line0"));
  EXPECT_EQ(game.engine.Find("Table/Tallies/Deal/Line0/Center")->GetComponent<Engine::Text>()->text, "2 pair");
  EXPECT_EQ(game.engine.Find("Table/Tallies/Deal/Line0/Amount")->GetComponent<Engine::Text>()->text, "3 x 4");
  EXPECT_FALSE(game.Shown("Table/Tallies/Deal/Line1"));
  EXPECT_EQ(game.engine.Find("Table/Tallies/Deal/Pays/Text")->GetComponent<Engine::Text>()->text, "12");
  EXPECT_TRUE(game.Shown("Table/BlinkHold"));  // a result, paid or not, prompts a hold
  // A bet change clears both tallies.
  ASSERT_TRUE(game.Press("BetOne"));
  EXPECT_EQ(screen.dealHandArrayLength, 0);
  EXPECT_EQ(screen.EvalAmount, 0);
  EXPECT_FALSE(game.Shown("Table/Tallies/Deal/Line0"));
  EXPECT_FALSE(game.Shown("Table/Tallies/Deal/Pays"));
}

TEST(PimsellTallyTest, MoreCategoriesThanLinesStillCountIntoTheTotal) {
  Game game;
  PimsellPlayScreenInterfaceBehaviour& screen = Game::Screen();
  // Five paying categories take the five lines there are and bring the total to 15.
  SendDeal({{R::TwoPair, 1}, {R::ThreeOfAKind, 2}, {R::Straight, 3}, {R::Flush, 4}, {R::FullHouse, 5}});
  SendDeal({});  // a fresh phase: begin resets the count and the total, the lines stay
  // A sixth category finds no free line, so the list stays at five, but its 50 still goes into the
  // total. That total is 50 and not 65, since the begin message cleared the earlier 15.
  SendDeal({{R::StraightFlush, 50}});
  EXPECT_EQ(screen.dealHandArrayLength, 5);
  EXPECT_EQ(screen.EvalAmount, 50);
  EXPECT_EQ(screen.dealHands.size(), 5u);
}

TEST(PimsellTallyTest, TheLabelsOfTheCategories) {
  // A label is either two short texts, top and bottom, or one single text. The form that is not
  // used holds empty strings, not null, so all three can be compared in each case.
  const struct {
    R result;
    const char *top, *bottom, *single;
  } cases[] = {{R::RoyalFlush, "", "", "Royal Flush"},          {R::StraightFlush, "Straight", "Flush", ""},
               {R::FourOfAKind_AceKicker, "4 Aces w/", "any 2,3,4", ""}, {R::QB, "Queens or", "Better", ""},
               {R::Pair5ThruT, "Pair of 5s", "thru 10s", ""},     {R::FourW, "", "", "4 Deuces"}};
  for (const auto& c : cases) {
    const auto label = WinContainer::LabelOf(c.result);
    // Ends the test on a category without a label, because the lines below read through the
    // optional.
    ASSERT_TRUE(label.has_value());
    EXPECT_STREQ(label->top, c.top);
    EXPECT_STREQ(label->bottom, c.bottom);
    EXPECT_STREQ(label->single, c.single);
  }
  EXPECT_FALSE(WinContainer::LabelOf(R::Nothing).has_value());
}

// ---- holds, reminder and nag -----------------------------------------------------------------------------------

TEST(PimsellHoldTest, AFirstDrawWithoutHoldsOnlyRemindsAndAHeldCardShowsOnEveryHand) {
  Game game;
  ASSERT_TRUE(game.Press("BetAllHands"));
  ASSERT_TRUE(game.Press("BetAllHands"));
  // No pair, no straight and mixed suits, and the king stands in slot 2 where the hold below
  // expects it.
  Game::Pick({{V::Two, S::Clubs}, {V::Five, S::Diamonds}, {V::King, S::Spades}, {V::Nine, S::Hearts}, {V::Seven, S::Clubs}});
  ASSERT_TRUE(game.Press("Deal"));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDraw));
  // With no card held, the first press must leave the state as it is and show the reminder. A draw
  // that went through here would throw away all five cards.
  ASSERT_TRUE(game.Press("Draw"));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDraw);
  EXPECT_TRUE(game.Shown("Table/HoldReminder"));
  // Holding the king: it stands in slot 2 of every other hand, their other slots are wiped.
  ASSERT_TRUE(game.Hold(2));
  game.engine.Step(2);
  EXPECT_FALSE(game.Shown("Table/HoldReminder"));
  for (int i = 1; i < kHands; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Game::HandAt(i).GetCard(2).has_value());
    EXPECT_EQ(Game::HandAt(i).GetCard(2)->GetValue(), V::King);
    EXPECT_EQ(Game::HandAt(i).GetCard(2)->GetSuit(), S::Spades);
    EXPECT_TRUE(Game::View(i).GetCardSprite(2) != nullptr && Game::View(i).GetCardSprite(2)->gameObject()->activeInHierarchy());
    for (int slot : {0, 1, 3, 4}) {
      const Engine::Image* face = Game::View(i).GetCardSprite(slot);
      // A wiped slot may have no image at all or an inactive one, and both count as empty.
      EXPECT_TRUE(face == nullptr || !face->gameObject()->activeInHierarchy()) << slot;
    }
  }
  // A second click on the same card releases it, and the copies on the other hands have to go with
  // it.
  ASSERT_TRUE(game.Hold(2));  // released
  game.engine.Step(2);
  for (int i = 1; i < kHands; ++i) {
    const Engine::Image* face = Game::View(i).GetCardSprite(2);
    EXPECT_TRUE(face == nullptr || !face->gameObject()->activeInHierarchy()) << i;
  }
  EXPECT_TRUE(game.Shown("Table/BlinkHold"));  // nothing held: the prompt is back
}

TEST(PimsellHoldTest, TheBetChipShowsDrawAndDealBetsTogether) {
  Game game;
  // The presses lead through 1/0, 1/1 and 2/2 to 3/3, so the chip has to show 3 + 3 = 6.
  for (int press = 0; press < 4; ++press) ASSERT_TRUE(game.Press("BetAllHands"));  // 3/3
  EXPECT_EQ(Game::View(2).ShownBet(), 6);
  EXPECT_EQ(Game::View(2).textGoldBet->text, "6");
}

TEST(PimsellNagTest, TheNagBlinksBelowTheFullBetOfBothBets) {
  Game game;
  auto* nag = game.engine.Find("Table/Nag")->GetComponent<OneSecondBlinkBehaviour>();
  ASSERT_NE(nag, nullptr);
  // The full bet of five hands is 5 x (5 + 5) = 50, and the nag has to use the picture made for
  // that number.
  EXPECT_EQ(nag->activeNagImage.Get(), game.engine.Find("Table/Nag/Nag50"));
  // 25 would be the full draw bet of five hands without deal bets. The nag must still blink there,
  // as the limit counts both bets.
  Manager::SetTotalBet(25);
  bool seenOn = false, seenOff = false;
  // Watches 200 frames and notes both phases, so the check does not depend on the exact frame at
  // which the blink turns.
  for (int frame = 0; frame < 200; ++frame) {
    game.engine.Step(1);
    (nag->NagShown() ? seenOn : seenOff) = true;
  }
  EXPECT_TRUE(seenOn);
  EXPECT_TRUE(seenOff);
  Manager::SetTotalBet(50);
  // Tests each frame instead of the last one alone, as a nag that still blinked could happen to be
  // off at the end.
  for (int frame = 0; frame < 200; ++frame) {
    game.engine.Step(1);
    EXPECT_FALSE(nag->NagShown());
  }
}

// ---- sounds ------------------------------------------------------------------------------------------------------

TEST(PimsellSoundTest, TheClipTableFollowsTheGameType) {
  using T = Poker::GameType;
  // The clip depends on the game type and the category together: a full house has clip 6 in Double
  // Bonus, 7 in Deuces and none in Jacks. A pair without an entry gives an empty optional, not a
  // default clip.
  EXPECT_EQ(PimsellAudioManagerBehaviour::ClipFor(T::DoubleBonus, R::FullHouse), 6);
  EXPECT_EQ(PimsellAudioManagerBehaviour::ClipFor(T::Deuces, R::FullHouse), 7);
  EXPECT_EQ(PimsellAudioManagerBehaviour::ClipFor(T::TripleDoubleBonus, R::Pair5ThruT), 14);
  EXPECT_EQ(PimsellAudioManagerBehaviour::ClipFor(T::Deuces, R::QB), 12);
  EXPECT_FALSE(PimsellAudioManagerBehaviour::ClipFor(T::Jacks, R::FullHouse).has_value());
  EXPECT_FALSE(PimsellAudioManagerBehaviour::ClipFor(T::DoubleBonus, R::QB).has_value());
}

// ---- the pays window ---------------------------------------------------------------------------------------------

struct PaysWindow {
  // Must stay declared before table. Members are initialised in the order of declaration, and the
  // reference below is looked up in this game's scene.
  Game game;
  PimsellSeePaytableInterface& table =
      *game.engine.Find("Table/SeePays")->GetComponent<PimsellSeePaytableInterface>();

  // The lit marks of a table, one character a column.
  static std::string Marks(const std::vector<Engine::Ref<Engine::GameObject>>& marks) {
    std::string lit;
    // The third of five marks lit gives ..X.. as the text.
    for (const auto& mark : marks) lit += mark->activeSelf() ? 'X' : '.';
    return lit;
  }
  std::string Lit() const { return Marks(table.redColumns) + " " + Marks(table.dealRedColumns); }
  std::string Buttons() const {
    // The word down carries a trailing blank, so a window with that button alone gives "down " and
    // one with both gives "down up".
    return std::string(table.buttonBetDown->gameObject()->activeSelf() ? "down " : "") +
           (table.buttonBetUp->gameObject()->activeSelf() ? "up" : "");
  }
  // Every cell of the deal table against the paytable's deal pay, and its row names.
  void ExpectDealTable(const std::vector<std::string>& names) const {
    const size_t columns = table.dealPayColumns.size();
    ASSERT_EQ(table.createdDealNames.size(), names.size());
    // Checking the exact number of cells also catches cells left over from an earlier build.
    ASSERT_EQ(table.createdDealPayColumns.size(), names.size() * columns);
    for (size_t k = 0; k < names.size(); ++k) {
      // The name is compared together with the dot that follows it on the row. Without the dot, a
      // row whose longer name merely starts the same would pass.
      EXPECT_EQ(table.createdDealNames[k]->text.substr(0, names[k].size() + 1), names[k] + ".") << k;
      for (size_t s = 0; s < columns; ++s) {
        // The cells are stored row by row: row k at s + 1 coins is at k * columns + s. DealPayList
        // gives the category of row k.
        EXPECT_EQ(table.createdDealPayColumns[k * columns + s]->text,
                  std::to_string(Game::DealPay(table.DealPayList[k], static_cast<int>(s) + 1)))
            << k << " at " << s + 1;
      }
    }
  }
};

// The game's own deal rows: the Double Bonus categories down to a pair of fives.
const std::vector<std::string> kDealRows = {
    "Royal Flush", "Straight Flush", "4 Aces", "4 2S, 3S, 4S", "4 5S thru KS", "Full House", "Flush", "Straight",
    "3 of a Kind", "2 Pair", "Jacks or Better", "Pair 5 thru T"};

TEST(PimsellPaysWindowTest, StandardAndDealTablesStandSideBySide) {
  PaysWindow w;
  // Eleven rows at five coin columns make the 55 pay cells.
  ASSERT_EQ(w.table.createdEvalNames.size(), 11u);  // Double Bonus
  ASSERT_EQ(w.table.createdPayColumns.size(), 55u);
  EXPECT_EQ(w.table.createdPayColumns[4]->text, std::to_string(Game::DrawPay(R::RoyalFlush, 5)));
  // Row 5 is the full house and column 1 means two coins, so 10 x 2 = 20.
  EXPECT_EQ(w.table.createdPayColumns[5 * 5 + 1]->text, "20");  // the full house at two coins: 10/7/5
  w.ExpectDealTable(kDealRows);
  EXPECT_EQ(w.table.createdDealPayColumns[4]->text, "4000");  // the dealt royal at five coins
  // Row 11, column 2: three coins bet on the deal return 3.
  EXPECT_EQ(w.table.createdDealPayColumns[11 * 5 + 2]->text, "3");  // a dealt pair of fives gives its coins back
  // The deal cells are rows of their own table on the panel, beside the standard one.
  EXPECT_EQ(w.table.createdDealNames[0]->gameObject()->Path(), "Scaler/Table/SeePays/Window/Panel/Deal/Names/Name(Clone)");
  EXPECT_EQ(w.table.createdDealPayColumns[0]->gameObject()->parent()->Path(), "Scaler/Table/SeePays/Window/Panel/Deal");
  // Each table's marks cover its own rows, not the window's.
  const auto tall = [](const Engine::Ref<Engine::GameObject>& mark) { return Engine::RectTransform::On(*mark.Get()).sizeDelta.y; };
  // A mark is as tall as its table's rows plus four tenths of a row: 11.4 for the eleven standard
  // rows and 12.4 for the twelve deal rows.
  EXPECT_FLOAT_EQ(tall(w.table.redColumns[0]), 11.4f * w.table.height);
  EXPECT_FLOAT_EQ(tall(w.table.dealRedColumns[4]), 12.4f * w.table.height);
}

TEST(PimsellPaysWindowTest, OpeningShowsOneStepAndTheMarkMovesInBothTables) {
  PaysWindow w;
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(w.game.Press("BetAllHands"));  // 3/3 on every hand
  w.table.Open(0);
  // At 3/3 the mark stands in the third column of both tables, not in the sixth: each table goes
  // by the coins of its own bet, and the two are not added up.
  EXPECT_EQ(w.Lit(), "..X.. ..X..");
  // On opening just one of the two buttons is offered, up while the bet is below five coins. Both
  // appear after the first step.
  EXPECT_EQ(w.Buttons(), "up");
  EXPECT_EQ(w.table.betLabel->text, "Bet 3");
  w.table.BetUp();
  EXPECT_EQ(w.Lit(), "...X. ...X.");
  EXPECT_EQ(w.Buttons(), "down up");
  w.table.BetDown();
  // Two steps down from four coins lead to two, and the marks of both tables move together.
  w.table.BetDown();
  EXPECT_EQ(w.Lit(), ".X... .X...");
  EXPECT_EQ(w.table.betLabel->text, "Bet 2");
  w.table.Return();
  for (int step = 0; step < 2; ++step) ASSERT_TRUE(w.game.Press("BetAllHands"));  // 5/5: it deals
  w.table.Open(0);
  EXPECT_EQ(w.Lit(), "....X ....X");
  // At five coins there is no higher column, so the one button offered on opening is down.
  EXPECT_EQ(w.Buttons(), "down ");
  w.table.Return();
}

TEST(PimsellPaysWindowTest, ANewPaytableRebuildsThePaysAndTheNamesOnlyWhenItsCategoriesDiffer) {
  PaysWindow w;
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  // The pointers are kept to tell whether an object was reused or made again. They are compared by
  // address and not read, since a rebuild may have removed the object behind them.
  const Engine::Text* name = w.table.createdEvalNames[0].Get();
  const Engine::Text* dealName = w.table.createdDealNames[0].Get();
  const Engine::Text* pay = w.table.createdDealPayColumns[0].Get();
  // Another Double Bonus paytable: the same categories, other pays.
  paytable->family = Poker::GameFamily::F3SF2;
  paytable->SetValues();
  w.table.OnPaytableSet(paytable);
  w.game.engine.Step();
  // The same text objects are still in place, so the names were kept, while the pay cells were
  // made again because the amounts changed.
  EXPECT_EQ(w.table.createdEvalNames[0].Get(), name);
  EXPECT_EQ(w.table.createdDealNames[0].Get(), dealName);
  EXPECT_NE(w.table.createdDealPayColumns[0].Get(), pay);
  // Row 6, column 0: the flush at one coin.
  EXPECT_EQ(w.table.createdPayColumns[6 * 5]->text, "6");  // the 9/6/5 flush
  w.ExpectDealTable(kDealRows);
  // Deal rows of other categories, one of them QB: both tables' names are made again.
  using Poker::PaytableValue;
  paytable->dealPaytableValues = std::make_shared<const std::vector<PaytableValue>>(std::vector<PaytableValue>{
      {R::RoyalFlush, 800, 0}, {R::FullHouse, 9, 0}, {R::TwoPair, 2, 0}, {R::QB, 1, 0}});
  w.table.OnPaytableSet(paytable);
  w.game.engine.Step();
  // Four rows replace the twelve. The helper also checks the number of cells, so twenty must
  // remain.
  w.ExpectDealTable({"Royal Flush", "Full House", "2 Pair", "Queens or Better"});
  // Row 3, column 2: the QB row pays 1 a coin, so three coins give 3.
  EXPECT_EQ(w.table.createdDealPayColumns[3 * 5 + 2]->text, "3");
  // The standard rows were not changed, so rebuilding both tables must bring back the same eleven
  // names in their order, with the royal flush first.
  EXPECT_EQ(w.table.createdEvalNames.size(), 11u);
  EXPECT_EQ(w.table.createdEvalNames[0]->text.substr(0, 11), "Royal Flush");
}

}  // namespace
