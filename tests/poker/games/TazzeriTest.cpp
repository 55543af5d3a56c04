// Tazzeri Poker, the per-hand multiplier game: the odds tables and their tiers, the draw and the showing of the
// three columns on a paying deal with the bonus (the held hand views, the one resume, the deal held while the
// columns close), the dealt royal that waits for its multipliers, the bet ladders and the credit check, the
// multiplied win texts and the menu hider; a bonus round clicked through.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Random.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuild.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/tazzeri/Multiplier.h"
#include "poker/games/tazzeri/TazzeriBettingSystem.h"
#include "poker/games/tazzeri/TazzeriDealingSystem.h"
#include "poker/games/tazzeri/TazzeriHandInterface.h"
#include "poker/games/tazzeri/TazzeriListener.h"
#include "poker/games/tazzeri/TazzeriPlayScreenInterface.h"
#include "poker/games/tazzeri/TazzeriScenes.h"
#include "tests/poker/core/RoundTable.h"

namespace {

using namespace Poker::Tazzeri;
using Poker::Card;
using Poker::GameFamily;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using P = Common::Core::PublicMessengerMessageType;
using V = Card::Value;
using S = Card::Suit;

// ---- the tables ------------------------------------------------------------------------------------------------

// How many of the draws r = 0..99 give each multiplier, in the order the multipliers first come.
std::vector<int> Odds(const Multiplier& table, int hand) {
  std::vector<int> order, counts;
  for (int r = 0; r < 100; ++r) {
    const int m = table.MultiplierFor(hand, r);
    // A new entry starts whenever the multiplier differs from the one before, so the count relies
    // on equal multipliers lying in one unbroken run of r. A multiplier that came back later would
    // get a second entry.
    if (order.empty() || order.back() != m) order.push_back(m), counts.push_back(0);
    ++counts.back();
  }
  return counts;
}

TEST(TazzeriMultiplierTest, TheEndsOfTheDrawAndTheOddsOfF0SF1) {
  const std::map<int, Multiplier> tables = TazzeriMultiplierTables();
  const Multiplier& f0sf1 = tables.at(static_cast<int>(GameFamily::F0SF1));
  EXPECT_EQ(f0sf1.MultiplierFor(0, 0), 1);
  EXPECT_EQ(f0sf1.MultiplierFor(1, 0), 2);
  EXPECT_EQ(f0sf1.MultiplierFor(2, 0), 2);
  for (int hand = 0; hand < 3; ++hand) EXPECT_EQ(f0sf1.MultiplierFor(hand, 99), 12) << hand;
  // The counts add up to 100. The leading 28 means that r from 0 to 27 gives hand 0 its first
  // multiplier, 1, and the 29 after it covers r from 28 to 56. Hands 1 and 2 start at 2, so they
  // have one run fewer.
  EXPECT_EQ(Odds(f0sf1, 0), (std::vector<int>{28, 29, 18, 7, 4, 4, 4, 3, 3}));
  EXPECT_EQ(Odds(f0sf1, 1), (std::vector<int>{60, 19, 7, 4, 3, 3, 2, 2}));
  EXPECT_EQ(Odds(f0sf1, 2), Odds(f0sf1, 1));
}

TEST(TazzeriMultiplierTest, EveryFamilyHasItsOwnTableAndSharedOddsMatch) {
  std::map<int, Multiplier> tables = TazzeriMultiplierTables();
  EXPECT_EQ(tables.size(), 23u);
  ASSERT_TRUE(tables.contains(kSpareTableKey));
  EXPECT_EQ(tables.at(kSpareTableKey).familyRange[0][0], 28);
  for (int family : {14, 15}) EXPECT_EQ(tables.at(family).familyRange, tables.at(13).familyRange) << family;
  // Each entry owns its grids: changing one leaves the families that share its odds alone.
  tables.at(13).familyMultipliers[0][0] = 99;
  EXPECT_EQ(tables.at(14).familyMultipliers[0][0], 1);
  for (const auto& [family, table] : tables) {
    EXPECT_EQ(table.familyRange[1], table.familyRange[2]) << family;
    // The largest draw is 99, so a last limit of 99 leaves no draw of hand 0 beyond the end of its
    // row.
    EXPECT_EQ(table.familyRange[0].back(), 99) << family;
  }
}

TEST(TazzeriMultiplierTest, SeededDrawsStayInsideEachHandsRange) {
  const Multiplier table = TazzeriMultiplierTables().at(0);
  // A fixed seed makes the 200 draws the same on every run, so a failure can be repeated.
  Engine::Random::InitState(5);
  for (int draw = 0; draw < 200; ++draw) {
    const int first = table.getRandomMultiplier(0);
    EXPECT_TRUE(first >= 1 && first <= 12);
    EXPECT_GE(table.getRandomMultiplier(1), 2);
  }
}

TEST(TazzeriMultiplierTest, TheTiersGiveTheArrowColourAndTheOpeningSound) {
  // The values 6 and 13 belong to no tier: they get an empty colour but sound index 0, the same
  // index as Blue. The index alone therefore cannot tell an unknown multiplier from a low one.
  const struct {
    int m;
    const char* colour;
    int sound;
  } cases[] = {{1, "Blue", 0}, {5, "Blue", 0}, {7, "Purple", 1}, {10, "Purple", 1}, {12, "Red", 2}, {6, "", 0}, {13, "", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(TazzeriListener::getNonArrowAnimationColour(c.m), c.colour) << c.m;
    EXPECT_EQ(TazzeriListener::getMultiplierSoundIndex(c.m), c.sound) << c.m;
  }
}

TEST(TazzeriHandViewTest, TheMultipliedWinText) {
  // The first argument is the pay before the multiplier, and WinText does the multiplication.
  // ShowWinnings is given the total instead and has to work back to the 40.
  EXPECT_EQ(TazzeriHandInterface::WinText(40, 3, true), "40 x 3 = 120");
  EXPECT_EQ(TazzeriHandInterface::WinText(40, 1, false), "40");
}

// ---- the table -------------------------------------------------------------------------------------------------

class Table {
 public:
  // Steps of 1/60 second: the frame limits in the tests convert at 60 frames to the second.
  Engine::Testing::Harness engine{1.0 / 60.0};
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  RoundTest::StubServices services;
  int resumes = 0;

  Table() {
    backend.session = false;
    services.tracking = false;  // forced deals are for untracked rounds
    // Both stubs are installed before the scene is built, so whatever the scene asks of them while
    // it starts up reaches the stubs.
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene(kTazzeriRoot, BuildTazzeriRoot);
    // The scene gets a few frames to start before the balance is set, and the audio log is cleared
    // last, so that start-up leaves no trace in what a test measures.
    engine.Step(6);
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(10000);
    Engine::AudioLog::Clear();
    // The listener captures this and counts into resumes, so it must not outlive the table; the
    // destructor removes it under the same owner pointer.
    Common::Core::PublicMessengerMessage<P::ResumeProspectiveEvaluation>::AddListener({this, [this](const bool&) { ++resumes; }});
  }
  ~Table() {
    Common::Core::PublicMessengerMessage<P::ResumeProspectiveEvaluation>::RemoveListener({this, [this](const bool&) { ++resumes; }});
  }

  static TazzeriListener& Listener() { return *TazzeriListener::GetInstance(); }
  // The accessors dereference without a check, so they need the scene that the constructor loads,
  // with Tazzeri's own betting system, dealer and hand views in it.
  static TazzeriBettingSystem& Bets() { return *dynamic_cast<TazzeriBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  static TazzeriDealingSystem& Dealer() { return *TazzeriDealingSystem::Instance(); }
  static TazzeriHandInterface& View(int hand) { return *dynamic_cast<TazzeriHandInterface*>(Dealer().GetHand(hand)->GetInterface()); }
  // Every draw of the active table gives m0, m1, m2.
  static void DrawAlways(int m0, int m1, int m2) {
    // With every limit at 99 and one value across each row of the grid, the column a draw lands in
    // makes no difference: hand 0 gets m0, hand 1 gets m1 and hand 2 gets m2.
    Multiplier::Grid range{}, grid{};
    for (auto& row : range) row.fill(99);
    grid[0].fill(m0), grid[1].fill(m1), grid[2].fill(m2);
    // This replaces the generator of the live listener, so it has to follow the loading of the
    // scene. A later OnPaytableSet puts a family table back in its place.
    Listener().multiplierGenerator = Multiplier(range, grid);
  }
  // Call this ahead of the press that deals. Tests that need several fixed deals call it again
  // before each one.
  static void Force(std::vector<Card> cards) { Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(cards); }
  static std::vector<Card> PairOfJacks() {
    return {{V::Jack, S::Spades}, {V::Jack, S::Hearts}, {V::Three, S::Diamonds}, {V::Seven, S::Clubs}, {V::Nine, S::Hearts}};
  }
  static std::vector<Card> Nothing() {
    // No pair, no run of five and mixed suits, so the deal has no win to multiply.
    return {{V::Two, S::Spades}, {V::Five, S::Hearts}, {V::Seven, S::Diamonds}, {V::Nine, S::Clubs}, {V::King, S::Hearts}};
  }
  static std::vector<Card> Royal() {
    return {{V::Ace, S::Spades}, {V::King, S::Spades}, {V::Queen, S::Spades}, {V::Jack, S::Spades}, {V::Ten, S::Spades}};
  }
  // Gives up after the frame limit, by default 3000 frames or 50 seconds of game time, and returns
  // false, so a state that is never reached fails the test instead of hanging it.
  bool StepUntil(GameStateType state, int frames = 3000) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, frames);
  }
  // Reads the dealer's multipliers, which the payout uses; the listener keeps its own in
  // multiplicands, and the bonus test checks that the two agree.
  std::vector<int> HandMultipliers() {
    std::vector<int> m;
    for (int hand = 0; hand < kHands; ++hand) m.push_back(Dealer().GetHandMultiplier(hand));
    return m;
  }
  std::vector<int> BaseBets() { return Bets().Bets; }
  std::vector<int> BonusBets() { return Bets().BonusBets; }
};

// Bet Max stakes the bonus and deals by itself, so no Deal press follows. The dealt win is held
// while the columns open, and a single resume message then lets the hand's name and amount appear.
TEST(TazzeriRoundTest, APayingBonusDealShowsEachHandsMultiplierAndResumesTheHeldWinsOnce) {
  Table table;
  Table::DrawAlways(3, 7, 12);
  Table::Force(Table::PairOfJacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  EXPECT_TRUE(Table::Listener().multipliersActive);
  EXPECT_EQ(Table::Listener().multiplicands, (std::array<int, 3>{3, 7, 12}));
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{3, 7, 12}));
  // Index 1 is the second hand, whose multiplier is 7. Index 2 has 12, which is in the Red tier,
  // hence the red arrow.
  EXPECT_TRUE(Table::Listener().rightAnimators[1]->IsInState("Open7"));
  EXPECT_TRUE(Table::Listener().leftAnimators[2]->IsInState("ArrowThinOpen_Red"));
  // Held until the third column has opened: neither the name nor the amount.
  EXPECT_EQ(table.resumes, 0);
  EXPECT_TRUE(Table::View(0).resumeProspectiveEval);
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));
  ASSERT_TRUE(table.engine.StepUntil([&table] { return table.resumes > 0; }, 120));
  // Half a second more, so that a second resume message would be counted before the check for
  // exactly one.
  table.engine.Step(30);
  EXPECT_EQ(table.resumes, 1);
  EXPECT_TRUE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));
  // Hand 0 stakes 5 and a bonus of 5. The pair pays 5, even money on the base bet alone, and the
  // multiplier makes it 15.
  EXPECT_EQ(Table::View(0).winIndicatorLabel->text, "5 x 3 = 15");
  EXPECT_EQ(Table::View(0).handIndicatorLabel->text, "Jacks or Better");

  // Held pair of jacks: the final win of hand 0 reads its pay times 3.
  for (int slot : {0, 1}) ASSERT_TRUE(table.engine.Click(Engine::Str("Table/Hands/Hand0/Card", slot)));
  // Read after the stake has been taken, so the balance at the end of the round must be this plus
  // the winnings and nothing else.
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  int paid = 0;
  const int m[] = {3, 7, 12};
  for (int hand = 0; hand < kHands; ++hand) paid += Table::Dealer().GetHand(hand)->GetWinnings();
  // The held jacks pay whatever the draw brings, so the total cannot be zero. The replacement
  // cards are not forced, so the exact amounts are left open.
  EXPECT_GT(paid, 0);
  EXPECT_EQ(Manager::GetCash(), before + paid);
  // GetWinnings already includes the multiplier: a final pair of jacks gives 15, and any better
  // hand is also a multiple of 3.
  EXPECT_EQ(Table::Dealer().GetHand(0)->GetWinnings() % m[0], 0);
}

TEST(TazzeriRoundTest, ADealtNothingWithTheBonusShowsNothingAndSendsNoResume) {
  Table table;
  Table::DrawAlways(3, 7, 12);
  Table::Force(Table::Nothing());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  // Two seconds, the same span within which a paying deal must send its resume.
  table.engine.Step(120);
  EXPECT_FALSE(Table::Listener().multipliersActive);
  // A hand without a multiplier stands at 1, not 0, so multiplying by it leaves the pay unchanged.
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(table.resumes, 0);
  EXPECT_FALSE(table.engine.IsDrawn("Table/Hands/Hand0/Banner"));
}

TEST(TazzeriRoundTest, TheNextDealWaitsASecondOnlyWhenMultipliersMustClose) {
  Table table;
  Table::DrawAlways(2, 2, 2);
  // Frames from the Deal press to the draw.
  const auto dealFrames = [&table] {
    Table::Force(Table::PairOfJacks());
    // EXPECT and not ASSERT, because an ASSERT returns without a value and this lambda returns the
    // frame count.
    EXPECT_TRUE(table.engine.Click("Table/Bar/Deal"));
    int frames = 0;
    while (Manager::GetState() != GameStateType::WaitingForDraw && frames < 600) table.engine.Step(), ++frames;
    return frames;
  };
  const auto draw = [&table] {
    ASSERT_TRUE(table.engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  };
  // Below the bonus no multiplier shows.
  const int plain = dealFrames();
  draw();
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{1, 1, 1}));
  const int again = dealFrames();
  draw();
  // Two rounds without multipliers must take exactly the same number of frames, which makes plain
  // a sound baseline for the slower deal below.
  EXPECT_EQ(again, plain);

  Table::Force(Table::PairOfJacks());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDraw));
  draw();
  EXPECT_EQ(table.HandMultipliers(), (std::vector<int>{2, 2, 2}));  // kept through the payout
  const int closing = dealFrames();
  // By the time the draw is reached the column may be closing or may already carry the new deal's
  // multiplier, so either is accepted.
  EXPECT_TRUE(Table::Listener().rightAnimators[0]->IsInState("Close2") || Table::Listener().multiplicands[0] > 0);
  // The extra frames are turned into seconds: if plain were 40 and closing 100, the wait would be
  // 60 / 60 = 1.0. The tolerance of 0.1 allows 6 frames either way.
  EXPECT_NEAR((closing - plain) / 60.0, TazzeriListener::kCloseSeconds, 0.1);
}

TEST(TazzeriRoundTest, ADealtRoyalWithTheBonusWaitsForItsMultipliersAndIsCreditedOnce) {
  Table table;
  Table::DrawAlways(2, 3, 4);
  Table::Force(Table::Royal());
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(table.engine.StepUntil([] { return Table::Dealer().isWaitingToResumeRoyalFlushDealt; }, 600));
  // Taken while the royal waits: the stake is gone and the win is not yet credited.
  const int staked = Manager::GetCash();
  EXPECT_EQ(Table::View(0).handIndicatorLabel->text, "Royal Flush");
  // The name shows at once, but the amount stays empty because it depends on multipliers that are
  // still opening.
  EXPECT_EQ(Table::View(0).winIndicatorLabel->text, "");
  // No Draw is pressed: a dealt royal ends the round by itself.
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Table::Dealer().isWaitingToResumeRoyalFlushDealt);
  // Called just for its return value, the pay of one hand before its multiplier. The balance check
  // that follows holds only if this call credits nothing.
  const int pay = Manager::CollectWinnings(HandResultType::RoyalFlush, Table::Bets().GetCurrentBet(0), 0, true, true);
  // The dealt royal counts in all three hands, each with its own multiplier, so the credit is 9
  // times the pay. Crediting it twice would break the equality.
  EXPECT_EQ(Manager::GetCash(), staked + pay * (2 + 3 + 4));
  EXPECT_EQ(table.resumes, 1);
}

TEST(TazzeriRoundTest, ADealtRoyalWithoutTheBonusIsPaidAtOnceWithoutMultipliers) {
  Table table;
  Table::DrawAlways(2, 3, 4);
  Table::Force(Table::Royal());
  const int before = Manager::GetCash();
  ASSERT_TRUE(table.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(table.StepUntil(GameStateType::WaitingForDeal));
  EXPECT_FALSE(Table::Dealer().isWaitingToResumeRoyalFlushDealt);
  const int pay = Manager::CollectWinnings(HandResultType::RoyalFlush, 1, 0, true, true);
  // Here the balance was read before the press. Deal without a chosen bet stakes 1 credit on one
  // hand, so 1 goes out and a single unmultiplied pay comes in.
  EXPECT_EQ(Manager::GetCash(), before - 1 + pay);
  EXPECT_EQ(table.resumes, 0);
}

TEST(TazzeriRoundTest, APaytableFamilyWithoutOddsDrawsFromTheF0SF1Table) {
  Table table;
  // A recognisable generator goes in first, so finding the F0SF1 limits afterwards proves that
  // OnPaytableSet replaced it.
  Table::DrawAlways(12, 12, 12);
  Poker::Paytable* paytable = Manager::GetActivePaytable();
  ASSERT_NE(paytable, nullptr);
  paytable->family = GameFamily::F9SF8;
  Table::Listener().OnPaytableSet(paytable);
  // The listener keeps the paytable's real family even though the odds are borrowed from another
  // one.
  EXPECT_EQ(Table::Listener().paytableFamily, static_cast<int>(GameFamily::F9SF8));
  EXPECT_EQ(Table::Listener().multiplierGenerator.familyRange, TazzeriMultiplierTables().at(0).familyRange);
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Warning, "using F0SF1"));
}

// ---- the bets --------------------------------------------------------------------------------------------------

TEST(TazzeriBetTest, BetOneClimbsHandByHandThenTogetherAndTheBonusDeals) {
  Table table;
  // The first three presses bring in one hand at a time at 1 credit; from then on a press raises
  // all three together, up to 5.
  const std::vector<std::vector<int>> ladder = {{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
  for (const std::vector<int>& step : ladder) {
    ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
    EXPECT_EQ(table.BaseBets(), step);
  }
  // The full base bet does not include the bonus: it takes an eighth press, which also starts the
  // deal.
  EXPECT_EQ(table.BonusBets(), (std::vector<int>{0, 0, 0}));
  EXPECT_FALSE(Table::Listener().isBonus);
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetOne"));
  EXPECT_EQ(table.BonusBets(), (std::vector<int>{5, 5, 5}));
  EXPECT_TRUE(Table::Listener().isBonus);
  table.engine.Step(2);
  EXPECT_NE(Manager::GetState(), GameStateType::WaitingForDeal);  // dealt by itself
}

TEST(TazzeriBetTest, BetMaxShortOfCreditsDoesNothingAndTheCreditCheckCutsToOne) {
  Table table;
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  ASSERT_TRUE(table.engine.Click("Table/Bar/BetAllHands"));
  EXPECT_EQ(table.BaseBets(), (std::vector<int>{2, 2, 2}));
  Manager::SetCash(14);  // below 5 x 3
  // One frame lets the credit check run against the new balance.
  table.engine.Step();
  // The check found the 6 covered; Bet Max short does nothing.
  EXPECT_EQ(table.BaseBets(), (std::vector<int>{2, 2, 2}));
  // Called directly, so the result does not depend on whether the button accepts a click at this
  // balance.
  Table::Bets().BetMaxClicked();
  EXPECT_EQ(table.BaseBets(), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  Manager::SetCash(5);  // below the 6 bet: back to 1 on hand 0
  table.engine.Step();
  EXPECT_EQ(table.BaseBets(), (std::vector<int>{1, 0, 0}));
  // The cut leaves a bet of 1, which the 5 credits cover, so the player can still deal.
  EXPECT_TRUE(table.engine.IsInteractable("Table/Bar/Deal"));
}

// ---- the views -------------------------------------------------------------------------------------------------

TEST(TazzeriHandViewTest, ShowWinningsWritesTheTotalAsPayTimesMultiplier) {
  Table table;
  // The view takes the multiplier from the dealer, so it must be set before ShowWinnings: a total
  // of 120 at 3 then reads as a pay of 40.
  Table::Dealer().SetHandMultiplier(1, 3);
  Table::View(1).ShowWinnings(HandResultType::TwoPair, 120);
  EXPECT_EQ(Table::View(1).winIndicatorLabel->text, "40 x 3 = 120");
  Table::Dealer().SetHandMultiplier(1, 1);
  Table::View(1).ShowWinnings(HandResultType::TwoPair, 40);
  EXPECT_EQ(Table::View(1).winIndicatorLabel->text, "40");
}

TEST(TazzeriMenuHiderTest, ThePaysViewHidesAPictureAndGivesBackItsOwnState) {
  Table table;
  Engine::GameObject* canvas = table.engine.Find("Table");
  ASSERT_NE(canvas, nullptr);
  const auto picture = [canvas](const char* name, bool enabled) {
    auto* image = Engine::UI::NewImage(canvas, name, "ui_round", Engine::UI::At(0, 0, 10, 10));
    // The enabled state is set before the hider is added, so the hider meets the picture in the
    // state it must later give back.
    image->SetEnabled(enabled);
    return std::make_pair(image, image->gameObject()->AddComponent<TazzeriMenuHider>());
  };
  auto [shown, shownHider] = picture("ShownPicture", true);
  auto [off, offHider] = picture("OffPicture", false);
  using Common::Core::PublicMessengerMessage;
  PublicMessengerMessage<P::SollarinPaytableOpen>::Broadcast(0.0f);
  EXPECT_FALSE(shown->enabled());
  EXPECT_TRUE(shownHider->isHidden);
  PublicMessengerMessage<P::SollarinPaytableClose>::Broadcast(0.0f);
  EXPECT_TRUE(shown->enabled());
  // Closing restores the remembered state and does not simply switch the picture on: one that was
  // off before stays off.
  EXPECT_FALSE(off->enabled());
  // A help close reveals what another view hid; a second hide keeps the first one's state.
  PublicMessengerMessage<P::SollarinAboutGameOpen>::Broadcast(0.0f);
  // If this second open saved the state again, it would save "disabled" and the picture would stay
  // dark after the close. One close is enough for both opens.
  PublicMessengerMessage<P::SollarinPlayerPointsOpen>::Broadcast(0.0f);
  PublicMessengerMessage<P::SollarinHelpClose>::Broadcast(0.0f);
  EXPECT_TRUE(shown->enabled());
  EXPECT_FALSE(offHider->isHidden);
}

}  // namespace
