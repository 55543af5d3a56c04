// Gastrel Poker, the peek game, played through its scene: the flights that hold the deal's evaluation back (also
// at no time per card), the peek card that becomes every hand's first replacement card, the all-held round, the
// dealt royal's top award, the bet ladders and the flag that makes a peek round, the full-bet message, the peel
// film and its wild marks, the fading peek mark over a deuce, and the two win-clip tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/gastrel/GastrelAudioManager.h"
#include "poker/games/gastrel/GastrelBettingSystem.h"
#include "poker/games/gastrel/GastrelCardAnimate.h"
#include "poker/games/gastrel/GastrelCard.h"
#include "poker/games/gastrel/GastrelDealingSystem.h"
#include "poker/games/gastrel/GastrelGameStateController.h"
#include "poker/games/gastrel/GastrelHand.h"
#include "poker/games/gastrel/GastrelHandInterface.h"
#include "poker/games/gastrel/GastrelBetNag.h"
#include "poker/games/gastrel/GastrelNagFlash.h"
#include "poker/games/gastrel/GastrelTester.h"
#include "poker/games/gastrel/GastrelScenes.h"
#include "poker/games/gastrel/PeelAnimation.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::Gastrel;
using Poker::Card;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using P = Common::Core::PublicMessengerMessageType;
using V = Card::Value;
using S = Card::Suit;

// Each test builds its own Table, so the scene and its singletons start fresh every time. The
// static accessors dereference those singletons and are meant to be called only while a Table
// exists.
class Table : public RoundTest::SceneGame {
 public:
  Table() : SceneGame(kGastrelRoot, BuildGastrelRoot, 100000) {}
  static GastrelDealingSystem& Dealer() { return *GastrelDealingSystem::Instance(); }
  static GastrelBettingSystem& Bets() { return *GastrelBettingSystem::Instance(); }
  static GastrelGameStateController& Controller() { return *GastrelGameStateController::instance(); }
  // The result of the cast is dereferenced directly, so hand i has to exist and be a GastrelHand.
  // ViewOf and CardAt go through here and share that precondition.
  static GastrelHand& HandAt(int i) { return *dynamic_cast<GastrelHand*>(Dealer().GetHand(i)); }
  static GastrelHandInterface& ViewOf(int i) { return *HandAt(i).peekInterface(); }
  static PeelAnimation& Peel() { return *Controller().peelAnimation; }
  // Returned by value, so a test can keep a dealt card and compare it later, after the slot has
  // been given another one.
  static Card CardAt(int hand, int slot) { return *HandAt(hand).GetCard(slot); }

  // Deals these cards with Bet Max (a peek round) or the given button, and waits for the draw.
  void Deal(const std::vector<Card>& cards, const char* button = "Table/Bar/BetMax") {
    // The picks have to be in place before the button is pressed, because the press is what starts
    // the deal. An ASSERT that fails in this helper leaves only the helper; the calling test runs
    // on.
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards);
    ASSERT_TRUE(engine.Click(button));
    ASSERT_TRUE(StepUntil(GameStateType::WaitingForDraw));
  }
  // Clicks cards of hand 0 only, with slots counted from 0 to 4. As in Deal, a failing ASSERT ends
  // this helper and not the test.
  void Hold(std::initializer_list<int> slots) {
    for (int slot : slots) ASSERT_TRUE(engine.Click("Table/Hands/Hand0/Card" + std::to_string(slot)));
  }
};

// Five different ranks with gaps between them and mixed suits, so without wild cards there is no
// pair, straight or flush to pay.
const std::vector<Card> kNothing = {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Nine, S::Clubs}, {V::Jack, S::Diamonds},
                                    {V::King, S::Clubs}};
// Ten to ace in one suit and no deuce, so the royal is a natural one whether or not deuces are
// wild.
const std::vector<Card> kRoyal = {{V::Ten, S::Hearts}, {V::Jack, S::Hearts}, {V::Queen, S::Hearts}, {V::King, S::Hearts},
                                  {V::Ace, S::Hearts}};

// ---- the flights and the gates ---------------------------------------------------------------------------------

TEST(GastrelRoundTest, TheDealIsEvaluatedOnlyAfterTheFifthLandingAlsoWithoutTimePerCard) {
  for (const bool turbo : {false, true}) {
    SCOPED_TRACE(turbo ? "turbo" : "timed");
    Table table;
    // With no time per card the landings and the evaluation can crowd together, so this pass shows
    // that the order comes from the gate and not from the length of the flights.
    if (turbo) Manager::SetGameSpeed(1, 0.0f);
    std::vector<int> landedAtEvaluation;
    // The landing count is read inside the listener, at the moment the evaluation arrives. Reading
    // it after the deal would show the final count and hide an evaluation that came early.
    Common::Core::PublicMessengerMessage<P::AltDealEvaluationReceived>::AddListener(
        {&table, [&](const HandResultType&) { landedAtEvaluation.push_back(Table::Controller().cardDealCount); }});
    table.Deal(kNothing);
    ASSERT_FALSE(landedAtEvaluation.empty());
    // The earliest evaluation is the one that matters: had it come after the third landing, the
    // first entry would be 3.
    EXPECT_EQ(landedAtEvaluation.front(), 5);
    // The peel shows the card hand 0 draws first.
    EXPECT_TRUE(Table::Peel().animating);
    EXPECT_FALSE(Table::Peel().spawnedCards.empty());
  }
}

TEST(GastrelRoundTest, ThePeekCardFliesIntoTheFirstUnheldSlotAndTheOtherHandsShowItAtOnce) {
  Table table;
  table.Deal(kNothing);
  // The front of hand 0's pack is the card it draws next. It is copied now because the draw takes
  // it out of the pack.
  const Card peek = Table::Dealer().GetHand(0)->GetPack()->Cards.front();
  // With slots 0 and 1 held, slot 2 is the first free one, which is why peekIndex is expected to
  // be 2 below. Slots 3 and 4 are left for ordinary draws.
  table.Hold({0, 1});
  const Card dealtThree = Table::CardAt(0, 3);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  EXPECT_EQ(GastrelGameStateController::peekIndex, 2);
  // The gate is already closed when the click returns, before any step has run, so no later card
  // can slip in ahead of the peek card.
  EXPECT_FALSE(Table::Dealer().canProceedToNextHand);
  // Slot 3 is drawn only once the peek card has landed in slot 2.
  bool landed = false, threeBeforeLanding = false;
  // The order can only be seen while it happens, so the loop looks after every single step. It has
  // no step limit and ends when the state leaves Drawing.
  while (Manager::GetState() == GameStateType::Drawing) {
    table.engine.Step();
    const bool flying = static_cast<bool>(Table::Controller().cardsAnimating[2]);
    // Once true, landed stays true. It needs both the end of the flight in slot 2 and an open
    // gate, and it is updated before slot 3 is checked, so a landing and a draw within the same
    // step count as the right order.
    landed = landed || (!flying && Table::Dealer().canProceedToNextHand);
    if (!landed && !Table::CardAt(0, 3).Matches(dealtThree)) threeBeforeLanding = true;
  }
  EXPECT_TRUE(landed);
  EXPECT_FALSE(threeBeforeLanding);
  // Slot 3 must have changed in the end; otherwise the check that it did not change too early
  // would prove nothing.
  EXPECT_FALSE(Table::CardAt(0, 3).Matches(dealtThree));
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    EXPECT_TRUE(Table::CardAt(hand, 2).Matches(peek));
    // Only the slot that took the peek card carries the mark. Slot 3 was replaced too, but by an
    // ordinary draw, so its mark stays hidden.
    EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand" + std::to_string(hand) + "/Peek2"));
    EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand" + std::to_string(hand) + "/Peek3"));
    EXPECT_FALSE(Table::HandAt(hand).nextPeekCard.has_value());
    // Each hand took the card out of its own pack.
    EXPECT_FALSE(Table::HandAt(hand).GetPack()->ContainsMatchingCard(peek.GetValue(), peek.MySuit));
  }
}

TEST(GastrelRoundTest, AllFiveHeldGivesNoPeekCardAndKeepsTheGatesOpen) {
  Table table;
  table.Deal(kNothing);
  const Card peek = Table::Dealer().GetHand(0)->GetPack()->Cards.front();
  table.Hold({0, 1, 2, 3, 4});
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  // Checked straight after the click and again once the round is over, so a peek card handed out
  // at either point would be noticed.
  for (int hand = 0; hand < 3; ++hand) EXPECT_FALSE(Table::HandAt(hand).nextPeekCard.has_value());
  // No card flies in this round, so there is no landing that the next hand would have to wait for.
  EXPECT_TRUE(Table::Dealer().canProceedToNextHand);
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    for (int slot = 0; slot < 5; ++slot) EXPECT_TRUE(Table::CardAt(hand, slot).Matches(kNothing[static_cast<size_t>(slot)]));
    EXPECT_FALSE(Table::HandAt(hand).nextPeekCard.has_value());
    // Nobody took the peek card: it waits in every pack.
    EXPECT_TRUE(Table::HandAt(hand).GetPack()->ContainsMatchingCard(peek.GetValue(), peek.MySuit));
  }
}

TEST(GastrelRoundTest, ADealtRoyalSendsTheTopAwardBeforeTheEnginePaysAndPeeksForHalfASecond) {
  Table table;
  // Both listeners write into one list, so the list shows the order in which the two messages were
  // sent.
  std::vector<std::string> order;
  Common::Core::PublicMessengerMessage<P::GastrelTopAward>::AddListener({&table, [&](const float&) { order.push_back("top"); }});
  Common::Core::PublicMessengerMessage<P::AltDealEvaluationReceived>::AddListener(
      {&table, [&](const HandResultType&) { order.push_back("engine"); }});
  // The Deal helper is not used here: it would run on until the draw, past the moment when the two
  // messages have to be observed.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(kRoyal);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // Stops at the first message, or gives up after 2000 steps. Since nothing is stepped before the
  // size check that follows, two entries mean that both messages were sent within the same step.
  ASSERT_TRUE(table.engine.StepUntil([&] { return !order.empty(); }, 2000));
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "top");
  EXPECT_EQ(order[1], "engine");
  EXPECT_FALSE(Table::Peel().spawnedCards.empty());
  // A little more than the half second for which the peel stays up, so the check does not sit
  // right on the boundary.
  table.engine.Advance(0.6);
  EXPECT_TRUE(Table::Peel().spawnedCards.empty());
  // Draw is never clicked: after a dealt royal the round finds its own way back to waiting for a
  // deal.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
}

// ---- betting ---------------------------------------------------------------------------------------------------

TEST(GastrelBetTest, BetOneClimbsHandByHandThenTogetherAndTheBonusPressDealsAPeekRound) {
  Table table;
  auto& bets = Table::Bets();
  // From {1, 0, 0} the first two presses bring in hands 1 and 2 with one credit each. From {1, 1,
  // 1} on, each press raises all three hands together until they stand at 5.
  const std::vector<std::vector<int>> ladder = {{1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  EXPECT_EQ(bets.Bets, (std::vector<int>{1, 0, 0}));  // the table opens on one credit
  for (const auto& step : ladder) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(bets.Bets, step);
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
  // The seventh press finds every hand at 5, so it places 2 bonus credits per hand and starts the
  // deal itself. The earlier presses left the state at WaitingForDeal.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(bets.BonusBets, (std::vector<int>{2, 2, 2}));
  EXPECT_TRUE(bets.IsBonusBetActive());
  EXPECT_EQ(Manager::GetState(), GameStateType::Dealing);
  // The evaluation gate is closed as soon as the click returns, before the first card can land.
  EXPECT_FALSE(Table::Dealer().canProceedToEvaluate);
}

TEST(GastrelBetTest, BetAllHandsCatchesUpOrRaisesEveryHand) {
  Table table;
  auto& bets = Table::Bets();
  // In {3, 1, 1} and {1, 0, 0} the first hand is ahead and the others are brought up to it. In {2,
  // 2, 3} the last hand is ahead, yet nothing is levelled: every hand goes up by one, to {3, 3,
  // 4}. Equal hands also go up by one.
  const struct {
    std::vector<int> before, after;
  } cases[] = {{{3, 1, 1}, {3, 3, 3}}, {{2, 2, 3}, {3, 3, 4}}, {{1, 0, 0}, {1, 1, 1}}, {{4, 4, 4}, {5, 5, 5}}};
  for (const auto& c : cases) {
    bets.Bets = c.before;
    bets.BetAllHands();
    EXPECT_EQ(bets.Bets, c.after);
    // Reaching {5, 5, 5} this way does not start a round, unlike the bonus press of Bet One.
    EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  }
}

TEST(GastrelBetTest, ARoundDealtWithDealKeepsTheLastFlagAndAPlainMaximumDoesNotPeek) {
  Table table;
  table.Deal(kNothing);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // DEAL repeats the full bet: again a peek round.
  table.Deal(kNothing, "Table/Bar/Deal");
  EXPECT_TRUE(Table::Bets().IsBonusBetActive());
  EXPECT_EQ(Table::Controller().currentState, 3);
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  // Every hand at 5 without the peek bet, then DEAL: a plain round.
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  // The bonus from the two peek rounds must be gone, or the next deal would be a peek round again.
  ASSERT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  table.Deal(kNothing, "Table/Bar/Deal");
  // The bets are as high as in the rounds before; it is the missing bonus that makes this round a
  // plain one.
  EXPECT_FALSE(Table::Bets().IsBonusBetActive());
  EXPECT_TRUE(Table::Peel().spawnedCards.empty());
  EXPECT_EQ(Table::Controller().cardDealCount, 0);  // nothing flew
}

TEST(GastrelBetTest, TheMessageNamesTheFullBetUntilItIsPlaced) {
  Table table;
  // Three hands at 5 credits and 2 bonus credits each: 15 + 6 = 21.
  EXPECT_EQ(table.engine.TextOf("Table/Peek/Nag/Message"), "Play 21 CREDITS");
  EXPECT_TRUE(table.engine.IsDrawn("Table/Peek/Nag"));
  EXPECT_TRUE(table.engine.IsDrawn("Table/Peek/ToPeek"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  table.engine.Step();
  EXPECT_FALSE(table.engine.IsDrawn("Table/Peek/Nag"));
  EXPECT_FALSE(table.engine.IsDrawn("Table/Peek/ToPeek"));
}

TEST(GastrelBetTest, BetOneAtTheMaximumNeedsCreditsForEveryBonusItPlaces) {
  Table table;
  // The first press levels {1, 0, 0} to {1, 1, 1} and the next four add one each, so the fifth
  // press ends at {5, 5, 5}.
  for (int press = 0; press < 5; ++press) ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_EQ(Table::Bets().Bets, (std::vector<int>{5, 5, 5}));
  table.engine.Step();
  Manager::SetCash(Manager::GetTotalBet() + 2);  // one short of the three bonus credits
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  // The cash left over would cover the 2 bonus credits of a single hand, but the bonus is placed
  // for all hands or for none, and a refused press does not start the deal either.
  EXPECT_EQ(Table::Bets().BonusBets, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
}

TEST(GastrelBetTest, TheCustomPreviewsPriceEachHandsBetWithoutItsBonus) {
  Table table;
  // A pay bet that carries the bonus, so the model's bet without bonus differs from it.
  Table::Bets().IgnoreBonusInPayTables = false;
  // With this switch on, the label keeps the two parts of the bet apart instead of adding them up
  // to 21.
  Table::Bets().bDisplayTotalBetSeparately = true;
  std::vector<int> withoutBonus;
  std::string label;
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::UpdatePayTableWithoutBonus>::AddListener(
      {&table, [&](const std::vector<int>& bets) { withoutBonus = bets; }});
  Common::Core::MessengerMessage<Common::Core::MessengerMessageType::NewTotalDisplayBet>::AddListener(
      {&table, [&](const std::string& text) { label = text; }});
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  // One entry holding the bet of a single hand: 5, and not the 7 that the hand's 2 bonus credits
  // would make it.
  EXPECT_EQ(withoutBonus, (std::vector<int>{5}));
  // Three bets of 5 and three bonuses of 2.
  EXPECT_EQ(label, "15 + 6");
}

// ---- the peek displays -----------------------------------------------------------------------------------------

TEST(GastrelPeelTest, TwentyFramesRunAFifthOfASecondEachAndStopOnTheLast) {
  Table table;
  PeelAnimation& peel = Table::Peel();
  ASSERT_EQ(peel.peelCards.size(), 20u);
  EXPECT_FLOAT_EQ(peel.timeBetweenFrames, 0.2f);
  peel.SetCard(Card(V::Queen, S::Clubs));
  // Frame 0 is the plain back: every other frame gets the face.
  EXPECT_EQ(peel.spawnedCards.size(), 19u);
  peel.Play();
  // The samples are taken in the middle of a frame, away from rounding at the boundaries: 0.1 s is
  // still frame 0 and 0.3 s is frame 1.
  table.engine.Advance(0.1);
  EXPECT_EQ(peel.currentFrame, 0);
  table.engine.Advance(0.2);
  EXPECT_EQ(peel.currentFrame, 1);
  // Frame 19 is reached after 19 x 0.2 = 3.8 s. At 5.3 s the film has long been over, so this
  // shows that it stays on the last frame and does not start again.
  table.engine.Advance(5);
  EXPECT_EQ(peel.currentFrame, 19);
  EXPECT_FALSE(peel.animating);
  EXPECT_TRUE(peel.peelCards[19]->gameObject()->activeSelf());
  // Reset removes the spawned faces and goes back to the plain back in frame 0, ready for another
  // card.
  peel.Reset();
  EXPECT_TRUE(peel.spawnedCards.empty());
  EXPECT_TRUE(peel.peelCards[0]->gameObject()->activeSelf());
  EXPECT_FALSE(peel.peelCards[19]->gameObject()->activeSelf());
}

TEST(GastrelPeelTest, ADeuceShowsItsWildMarkAndItsPeekMarkFadesOnlyInADeucesGame) {
  for (const bool deuces : {true, false}) {
    SCOPED_TRACE(deuces ? "deuces" : "jacks");
    Table table;
    Table::Bets().bUseWildcards = deuces;
    PeelAnimation& peel = Table::Peel();
    peel.SetCard(Card(V::Two, S::Hearts));
    // Starts at 1 because frame 0 gets no face. The deuce is a heart, so only the red mark may
    // appear, and the black one stays off in both games.
    for (size_t frame = 1; frame < peel.peelCards.size(); ++frame) {
      EXPECT_EQ(peel.peelCards[frame]->wildRed->gameObject()->activeSelf(), deuces);
      EXPECT_FALSE(peel.peelCards[frame]->wildBlack->gameObject()->activeSelf());
    }
    GastrelHand& hand = Table::HandAt(1);
    // The deuce is put straight into the hand without a deal, before the mark is shown over the
    // same slot.
    hand.Cards[3] = Card(V::Two, S::Hearts);
    GastrelHandInterface& view = Table::ViewOf(1);
    view.ShowPeekIndicator(3);
    // The mark is still fully opaque at 0.9 s and completely gone at 1.9 s, so the whole fade lies
    // between these two samples. In a game without wild deuces it does not fade at all.
    table.engine.Advance(0.9);
    EXPECT_FLOAT_EQ(view.peekIndicator[3]->color.a, 1.0f);
    table.engine.Advance(1.0);
    EXPECT_FLOAT_EQ(view.peekIndicator[3]->color.a, deuces ? 0.0f : 1.0f);
    EXPECT_FLOAT_EQ(view.peekIndicatorBgs[3]->color.a, deuces ? 0.0f : 1.0f);
  }
}

TEST(GastrelPeelTest, TheNagBlinksItsTextAlongAndABonusOnlyNagFollowsTheBonusSwitch) {
  Table table;
  Engine::GameObject* flash = table.engine.Find("Table/Peek/Nag/Flash");
  auto* image = flash->GetComponent<Engine::Image>();
  auto* blink = flash->GetComponent<GastrelNagFlash>();
  // The blink is compared with its starting state, so the test does not depend on whether the
  // image begins on or off.
  const bool before = image->enabled();
  table.engine.Advance(0.55);
  EXPECT_NE(image->enabled(), before);
  EXPECT_EQ(blink->textNag->enabled(), image->enabled());
  // The samples at 0.55 s and 1.05 s expect the image switched and then switched back, each time
  // just after a half-second mark.
  table.engine.Advance(0.5);
  EXPECT_EQ(image->enabled(), before);

  Engine::GameObject* toPeek = table.engine.Find("Table/Peek/ToPeek");
  auto* nag = toPeek->GetComponent<GastrelBetNag>();
  nag->SetEnabled(false);  // listening again, as a nag that follows the bonus switch only
  nag->listenToBonusBetChangeOnly = true;
  nag->SetEnabled(true);
  // The message is sent by hand without placing any bet, so the image can only be following the
  // value it carries.
  Common::Core::PublicMessengerMessage<P::BonusBetChanges>::Broadcast(true);
  EXPECT_TRUE(nag->thisImage->enabled());
  Common::Core::PublicMessengerMessage<P::BonusBetChanges>::Broadcast(false);
  EXPECT_FALSE(nag->thisImage->enabled());
}

TEST(GastrelPeelTest, TheTestersFirstButtonPeelsAnAceOfSpades) {
  Table table;
  auto* tester = Table::Controller().gameObject()->AddComponent<GastrelTester>();
  // The tester is added by hand, so its controller has to be set before its button method is
  // called.
  tester->controller = &Table::Controller();
  tester->TestAnimation1();
  EXPECT_TRUE(Table::Peel().animating);
  ASSERT_EQ(Table::Peel().spawnedCards.size(), 19u);
  EXPECT_EQ(Table::Peel().spawnedCards[0]->name(), "AceSpades(Clone)");
}

// ---- sounds ----------------------------------------------------------------------------------------------------

TEST(GastrelSoundTest, TheTwoClipTablesAndTheSilentLastBetHand) {
  using R = HandResultType;
  // The second argument chooses the table. JacksOrBetter and the ace-kicker four of a kind have a
  // clip only in the table for false; the other one gives them 0, the same number as a hand that
  // wins nothing.
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::FourOfAKind_AceKicker, false), 3);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::FourOfAKind_AceKicker, true), 0);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::JacksOrBetter, false), 14);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::JacksOrBetter, true), 0);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::RoyalFlush_NoWild, true), 1);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::FourW, true), 2);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::ThreeOfAKind, true), 10);
  EXPECT_EQ(GastrelAudioManager::WinClipNumber(R::Nothing, false), 0);

  Table table;
  // No cards are picked, since only the bets count here: with three bet hands, hand 2 is the last
  // one.
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));  // three bet hands
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  GastrelDealingSystem& dealer = Table::Dealer();
  for (const bool countUp : {true, false}) {
    SCOPED_TRACE(countUp ? "count up" : "no count up");
    dealer.bCountUpWinSounds = countUp;
    // Cleared on each pass, or the sounds of the first pass would be counted in the second.
    Engine::AudioLog::Clear();
    dealer.PlayWinSound(0, R::ThreeOfAKind);
    dealer.PlayWinSound(1, R::Nothing);
    dealer.PlayWinSound(2, R::FullHouse);
    EXPECT_EQ(Engine::AudioLog::PlayCount("gastrel_win_12"), countUp ? 1 : 0);
    // Counting up, hand 0 plays its win clip and only hand 1 plays the losing sound. Without
    // counting up, the win of hand 0 gets the losing sound as well, which makes two.
    EXPECT_EQ(Engine::AudioLog::PlayCount("gastrel_lose"), countUp ? 1 : 2);
    EXPECT_EQ(Engine::AudioLog::PlayCount("gastrel_win_9"), 0);  // the last bet hand is silent
  }
  // A bet beyond the bet sounds plays nothing.
  Engine::AudioLog::Clear();
  GastrelAudioManager::PlayBetSound(6);
  GastrelAudioManager::PlayBetSound(5);
  // The single entry comes from the bet of 5; the call with 6 adds nothing to the log.
  EXPECT_EQ(Engine::AudioLog::Entries().size(), 1u);
}

TEST(GastrelSoundTest, APeekDealSoundsOnceForTheFirstCard) {
  Table table;
  // Cleared after the table is built, so only sounds from the deal onwards are counted.
  Engine::AudioLog::Clear();
  table.Deal(kNothing);
  EXPECT_EQ(Engine::AudioLog::PlayCount("gastrel_peek_deal"), 1);
}

}  // namespace
