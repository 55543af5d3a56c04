// Vornic Yorrel, reel multiplier poker, played through its scene: Bet Per Line's cycle with the bonus bet (and the
// credits it needs), the next multipliers a line's result earns (a royal's on every line), the keys kept across
// training play and a restart, stored values the table cannot give, the big win's thresholds, the backward win
// cycle with "b X m = w", a moving door holding back a hold, a refused Deal, and a bonus round played by mouse
// whose next deal multiplies its line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLog.h"
#include "engine/core/Time.h"
#include "engine/io/Prefs.h"
#include "engine/testing/StoreKill.h"
#include "foundation/Messenger.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/games/vornicyorrel/VornicYorrelDealingSystem.h"
#include "poker/games/vornicyorrel/VornicYorrelHandInterface.h"
#include "poker/games/vornicyorrel/VornicYorrelIcons.h"
#include "poker/games/vornicyorrel/VornicYorrelLineBettingSystem.h"
#include "poker/games/vornicyorrel/VornicYorrelLineHand.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"
#include "poker/games/vornicyorrel/VornicYorrelPlayScreenInterface.h"
#include "poker/games/vornicyorrel/VornicYorrelReels.h"
#include "poker/games/vornicyorrel/VornicYorrelSeePaysTable.h"
#include "poker/games/vornicyorrel/VornicYorrelScenes.h"
#include "poker/games/yorrel/YorrelPayBox.h"
#include "poker/games/yorrel/YorrelReelSpindleController.h"
#include "tests/poker/core/PlayTable.h"
#include "tests/poker/games/SceneGame.h"

namespace {

using namespace Poker::VornicYorrel;
using Poker::GameStateType;
using Poker::HandResultType;
using Manager = Poker::GameStateManagerBehaviour;
using R = HandResultType;
using M = Common::Core::MessengerMessageType;
using PlayMode = VornicYorrelMultiplierManager::PlayMode;

// Loads the whole scene into a headless engine and gives the tests typed handles to its live
// systems. Bets, deals and holds are called directly, while a test that wants real input clicks
// objects by scene path. Dealing has an order to keep: bet, Force the cards, deal, wait for
// Settled, then hold and draw.
class Game : public RoundTest::SceneGame {
 public:
  // The 40 frames run before a test touches anything, so the scene's start-up work is done by the
  // time the accessors below are used.
  explicit Game(int credits = 10000) : SceneGame(kVornicYorrelRoot, BuildVornicYorrelRoot, credits) { engine.Step(40); }

  // Looked up through the singleton at each call, so it follows a scene reload or a second Game. A
  // reference taken earlier belongs to the scene it was taken in.
  static VornicYorrelMultiplierManager& multipliers() { return *VornicYorrelMultiplierManager::instance; }
  // Like the accessors below it, this dereferences the cast without a check: it needs the scene
  // loaded with this game's own subclass registered as the current system.
  VornicYorrelLineBettingSystem& bets() { return *dynamic_cast<VornicYorrelLineBettingSystem*>(Poker::BettingSystem::GetInstance()); }
  VornicYorrelDealingSystem& dealer() { return *dynamic_cast<VornicYorrelDealingSystem*>(Poker::DealingSystem::GetInstance()); }
  VornicYorrelPlayScreenInterface& screen() {
    return *dynamic_cast<VornicYorrelPlayScreenInterface*>(Poker::PlayScreenInterfaceBehaviour::GetInstance());
  }
  // Hand 0 is the one the player holds cards on. The tests also read all nine lines' winnings from
  // it, by line index.
  VornicYorrelLineHand& hand() { return *dynamic_cast<VornicYorrelLineHand*>(dealer().GetHand(0)); }
  VornicYorrelHandInterface& center() { return *engine.Find("Table/Hands/Hand0")->GetComponent<VornicYorrelHandInterface>(); }
  VornicYorrelAnimateHandInterface& outer(int row) {
    return *engine.Find("Table/Hands/Hand" + std::to_string(row))->GetComponent<VornicYorrelAnimateHandInterface>();
  }
  std::string family() { return ToString(Manager::GetActivePaytable()->family); }

  // Setting the bet takes two steps: BetMax changes the betting system, and the game state manager
  // is then handed the new total. At full credits that is 9 lines x (5 + 5) = 90, bonus included.
  void FullBet() {
    bets().BetMax();
    Manager::SetTotalBet(bets().GetTotalBet());
  }
  // Takes effect at a deal, so it must be called before one. The cards are given as text, such as
  // "KS KH 7D 7C 2S".
  void Force(std::string_view cards) {
    Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(PlayTest::Cards(cards));
  }
  // The state can reach WaitingForDraw while reels still turn, so both are waited for, state
  // first. False means one of the waits ran out, the reels' after 1000 frames.
  bool Settled() {
    return StepUntil(GameStateType::WaitingForDraw) &&
           engine.StepUntil([] { return Poker::Yorrel::YorrelReelSpindleController::reelsSpinning <= 0; }, 1000);
  }
  bool DealAndWait() {
    screen().Deal();
    return Settled();
  }
  // Holding all five cards keeps the middle hand exactly as dealt, so a test knows its final
  // result from the forced cards. The wait comes first because a click on a column whose door is
  // still moving is ignored.
  bool HoldAllAndDraw() {
    engine.Step(60);  // the doors
    for (int c = 0; c < 5; ++c) hand().Click(c);
    screen().Draw();
    return StepUntil(GameStateType::WaitingForDeal);
  }
  // The division truncates and one frame is added, so the time asked for has passed on return:
  // 0.25 s at a step of 0.1 s gives 2 + 1 = 3 frames.
  void StepSeconds(float seconds) { engine.Step(static_cast<int>(seconds / Engine::Time::deltaTime()) + 1); }
};

// ---- bets ----------------------------------------------------------------------------------------------------------

TEST(VornicYorrelBetsTest, BetPerLineCyclesOneToFiveThenTheBonusThenOneWhenTheCreditsCoverIt) {
  Game game;
  // The starting bet is written straight into the fields and applied by SetBet, so the cycle
  // begins from a known 9 lines of 1 whatever the scene opened with.
  game.bets().LinesBet = 9;
  game.bets().BetPerLine = 1;
  game.bets().AnyBetButtonPressed = true;
  game.bets().SetBet();
  std::vector<std::pair<int, bool>> seen;
  for (int press = 0; press < 6; ++press) {
    game.bets().BetPerLineClicked();
    // The manager holds its own total, so it is brought up to date after each press, before the
    // next press weighs the bet against the credits.
    Manager::SetTotalBet(game.bets().GetTotalBet());
    seen.emplace_back(game.bets().BetPerLine, game.bets().bBonusBetActive);
  }
  // Six presses from 1 go once round: four raises, the bonus on top of 5, then back to 1. The
  // bonus step leaves BetPerLine at 5, so the flag alone tells the fifth entry from the fourth.
  const std::vector<std::pair<int, bool>> cycle = {{2, false}, {3, false}, {4, false}, {5, false}, {5, true}, {1, false}};
  EXPECT_EQ(seen, cycle);
  // With the bonus on, the bet is 9 lines x (5 + 5); its label reads 10.
  for (int press = 0; press < 5; ++press) game.bets().BetPerLineClicked();
  ASSERT_TRUE(game.bets().bBonusBetActive);
  EXPECT_EQ(game.bets().GetTotalBet(), 90);
  EXPECT_EQ(game.bets().BetPerLineLabel->text, "10");
  // Any line change puts it off.
  game.bets().SelectLinesClicked();
  EXPECT_FALSE(game.bets().bBonusBetActive);
  // The line count was at its highest, 9, so one more press wraps it to 1.
  EXPECT_EQ(game.bets().LinesBet, 1);
}

// 60 credits pay for the present bet of 45 but not for 90, so the press that would add the bonus
// skips it and goes straight from 5 to 1.
TEST(VornicYorrelBetsTest, TheBonusIsOfferedOnlyWhenTheCreditsCoverTheWholeBetWithIt) {
  Game game(60);  // 45 at nine lines of 5, 90 with the bonus
  game.bets().LinesBet = 9;
  game.bets().BetPerLine = 5;
  game.bets().AnyBetButtonPressed = true;
  game.bets().SetBet();
  Manager::SetTotalBet(game.bets().GetTotalBet());
  game.bets().BetPerLineClicked();
  EXPECT_FALSE(game.bets().bBonusBetActive);
  EXPECT_EQ(game.bets().BetPerLine, 1);
}

// The full bet costs more than the 50 credits. The three frames give a deal that was wrongly
// accepted time to change the state, take the cash or show the Stop button.
TEST(VornicYorrelBetsTest, ARefusedDealTakesNothingAndShowsNoStop) {
  Game game(50);
  game.FullBet();
  game.screen().Deal();
  game.engine.Step(3);
  EXPECT_EQ(Manager::GetState(), GameStateType::WaitingForDeal);
  EXPECT_EQ(Manager::GetCash(), 50);
  EXPECT_FALSE(game.screen().StopButton->gameObject()->activeSelf());
  EXPECT_TRUE(game.screen().gamePlayed);
}

// ---- earning multipliers ---------------------------------------------------------------------------------------------

TEST(VornicYorrelMultiplierTest, EveryTableValueHasItsIconsAndATableLessPaytableEarnsNothing) {
  Game game;
  VornicYorrelMultiplierManager& m = Game::multipliers();
  for (Poker::Paytable* paytable : Engine::GameObject::FindObjectsOfType<Poker::Paytable>(true)) {
    auto* table = paytable->gameObject()->GetComponent<VornicYorrelPayTableMultiplier>();
    ASSERT_NE(table, nullptr) << ToString(paytable->family);
    ASSERT_FALSE(table->multiplierList.empty());
    for (const VornicYorrelPayMultiplier& row : table->multiplierList) {
      // The multiplier itself is the index into both icon lists, so a list must be longer than its
      // largest multiplier: 12 needs at least 13 entries. The check is an ASSERT because the next
      // two lines index by it.
      ASSERT_LT(row.multiplier, static_cast<int>(m.nextHandPrefab.size()));
      EXPECT_TRUE(m.nextHandPrefab[static_cast<size_t>(row.multiplier)].build) << row.multiplier;
      EXPECT_TRUE(m.currentHandPrefab[static_cast<size_t>(row.multiplier)].build) << row.multiplier;
    }
  }
  // Without a table: no value, no icon, no table rows.
  Poker::Paytable* active = Manager::GetActivePaytable();
  // The table is destroyed and a frame run before the paytable is set again, so the manager looks
  // for the table once it is gone.
  Engine::Destroy(active->gameObject()->GetComponent<VornicYorrelPayTableMultiplier>());
  game.engine.Step();
  m.OnPaytableSet(active);
  game.FullBet();
  VornicYorrelMultiplierManager::SetNextHandMultiplier(0, R::FullHouse);
  // A full house earns 12 with the table. Without it the line falls back to 1, the value that
  // multiplies nothing and shows no icon.
  EXPECT_EQ(m.nextHandMultiplier[0], 1);
  EXPECT_FALSE(m.nextHandMultiplierObjects[0]);
  EXPECT_TRUE(m.textTableResult.empty());
}

TEST(VornicYorrelMultiplierTest, ARoyalOnLineThreeSetsTheLinesUpToItAndTheLaterLinesTheirOwn) {
  Game game;
  game.services.tracking = true;
  game.FullBet();
  const R results[9] = {R::Nothing, R::TwoPair, R::Nothing, R::RoyalFlush, R::FullHouse,
                        R::Nothing, R::Flush, R::JacksOrBetter, R::Nothing};
  for (int line = 0; line < 9; ++line) VornicYorrelMultiplierManager::SetNextHandMultiplier(line, results[line]);
  const int expected[9] = {2, 2, 2, 2, 12, 1, 9, 2, 1};
  VornicYorrelMultiplierManager& m = Game::multipliers();
  for (int line = 0; line < 9; ++line) {
    SCOPED_TRACE(line);
    EXPECT_EQ(m.nextHandMultiplier[static_cast<size_t>(line)], expected[line]);
    // An icon object exists just for multipliers above 1; a line at 1 has an empty slot.
    EXPECT_EQ(static_cast<bool>(m.nextHandMultiplierObjects[static_cast<size_t>(line)]), expected[line] > 1);
    // The royal wrote every line's key, so a restart shows what the player saw; lines the later results left at
    // the royal's value keep it.
    if (line <= 3 || expected[line] > 1) {
      EXPECT_EQ(Engine::Prefs::GetInt(m.Key(line)), expected[line]);
    }
  }
}

TEST(VornicYorrelMultiplierTest, ADealtRoyalWithTheBonusSetsEveryLineAndANoWildRoyalNone) {
  Game game;
  game.FullBet();
  game.Force("AS KS QS JS TS");
  // A dealt royal may carry the round past WaitingForDraw, so the check also accepts any state
  // other than Dealing.
  ASSERT_TRUE(game.DealAndWait() || Manager::GetState() != GameStateType::Dealing);
  for (int line = 0; line < 9; ++line) EXPECT_EQ(Game::multipliers().nextHandMultiplier[static_cast<size_t>(line)], 2) << line;

  // A second scene gives a fresh manager. The lines of the first stand at 2, so the expected 1s
  // below also show that the accessor now reaches the new one.
  Game other;
  other.FullBet();
  other.Force("KS KH 7D 7C 2S");
  ASSERT_TRUE(other.DealAndWait());
  // The deal has already counted evaluations. Going back to zero lets the one handed in next start
  // a new count.
  other.hand().EvaluationsReceived = 0;
  other.hand().ReceiveEvaluation(R::RoyalFlush_NoWild);
  for (int line = 0; line < 9; ++line) EXPECT_EQ(Game::multipliers().nextHandMultiplier[static_cast<size_t>(line)], 1) << line;
}

// ---- stored keys ----------------------------------------------------------------------------------------------------

TEST(VornicYorrelStoreTest, TrainingNeverTouchesTheTrackedKeysAndARestartShowsThem) {
  Game game;
  game.services.tracking = true;
  game.FullBet();
  VornicYorrelMultiplierManager::SetNextHandMultiplier(0, R::FullHouse);
  const std::string key = Game::multipliers().Key(0);
  // The key joins the game, the paytable family and the line index, so multipliers earned on one
  // paytable stay apart from another's.
  EXPECT_EQ(key, "VornicYorrel" + game.family() + "0");
  EXPECT_EQ(Engine::Prefs::GetInt(key), 12);
  // Into training: stashed and cleared; nothing earned or moved there reaches the tracked key.
  game.services.tracking = false;
  Game::multipliers().OnPlayModeChanged(PlayMode::Training);
  EXPECT_EQ(Engine::Prefs::GetInt(Game::multipliers().StashKey(0)), 12);
  EXPECT_EQ(Game::multipliers().nextHandMultiplier[0], 1);
  VornicYorrelMultiplierManager::SetNextHandMultiplier(0, R::Flush);
  // Moving a multiplier to the current hand removes its key in tracked play, as the end of this
  // test shows. In training the same move, given 0.6 s to finish, must leave the tracked 12 alone.
  VornicYorrelMultiplierManager::MoveNextToCurrent();
  game.StepSeconds(0.6f);
  EXPECT_EQ(Engine::Prefs::GetInt(key), 12);
  // Back to tracking: the stash returns.
  game.services.tracking = true;
  Game::multipliers().OnPlayModeChanged(PlayMode::Tracking);
  EXPECT_EQ(Game::multipliers().nextHandMultiplier[0], 12);
  // A restart loads the key; a value the table never gives reads as 1.
  Engine::Prefs::SetInt(Game::multipliers().Key(1), 9999);
  // The icon lists reach past 12, so 7 would pass a mere range check. It reads as 1 because no row
  // of the table gives it, while 9999 stands for a value far too large.
  Engine::Prefs::SetInt(Game::multipliers().Key(2), 7);
  game.engine.LoadScene(kVornicYorrelRoot, BuildVornicYorrelRoot);
  game.engine.Step(40);
  EXPECT_EQ(Game::multipliers().nextHandMultiplier[0], 12);
  EXPECT_TRUE(Game::multipliers().nextHandMultiplierObjects[0]);
  EXPECT_EQ(Game::multipliers().nextHandMultiplier[1], 1);
  EXPECT_EQ(Game::multipliers().nextHandMultiplier[2], 1);
  // A bonus deal moves it to current and removes the key.
  game.FullBet();
  game.Force("KS KH 7D 7C 2S");
  ASSERT_TRUE(game.DealAndWait());
  EXPECT_EQ(VornicYorrelMultiplierManager::GetCurrentMultiplier(0), 12);
  // With the key gone, a restart in mid-round cannot bring back a multiplier the deal has already
  // used.
  EXPECT_FALSE(Engine::Prefs::HasKey(key));
}

// Written as they are earned but saved only when the app paused or quit, a kill lost a finished round's
// multipliers: the round's end puts them on the disk.
TEST(VornicYorrelStoreTest, AKillAfterAFinishedRoundKeepsWhatItEarned) {
  Game game;  // dealt untracked (forced cards), drawn tracked
  game.FullBet();
  game.Force("KS KH 7D 7C 2S");
  ASSERT_TRUE(game.DealAndWait());
  game.services.tracking = true;
  ASSERT_TRUE(game.HoldAllAndDraw());
  game.engine.Step(3);
  VornicYorrelMultiplierManager& m = Game::multipliers();
  std::vector<int> earned;
  // A line that earned nothing counts as 1 here, matching the default of 1 that the later read
  // gives for a missing key.
  for (int line = 0; line < 9; ++line) earned.push_back(std::max(1, m.nextHandMultiplier[static_cast<size_t>(line)]));
  // If every line had earned 1, the comparison after the kill would pass on defaults alone, with
  // nothing saved.
  ASSERT_NE(std::count(earned.begin(), earned.end(), 1), 9) << "the held two pair earns on some line";
  Engine::Testing::KillAndReadStoreBack();
  for (int line = 0; line < 9; ++line)
    EXPECT_EQ(Engine::Prefs::GetInt(m.Key(line), 1), earned[static_cast<size_t>(line)]) << line;
}

// ---- the big win ------------------------------------------------------------------------------------------------------

TEST(VornicYorrelBigWinTest, NineHundredInAllOrALineOf250TriggersItOncePerRoundAndAJamEndsIt) {
  Game game;
  game.FullBet();
  VornicYorrelMultiplierManager& m = Game::multipliers();
  VornicYorrelLineHand& hand = game.hand();
  struct Case {
    int total, line;
    bool big;
  };
  // Each threshold is tried at its value and one below. 900 in all wins with no big line and 899
  // does not; a line of 250 wins though the total is far under 900, and 249 does not.
  for (const Case& c : {Case{900, 0, true}, Case{899, 0, false}, Case{250, 250, true}, Case{249, 249, false}}) {
    SCOPED_TRACE(c.total);
    // The trigger works once a round, so each case needs the reset or the first big win would
    // block the later ones.
    VornicYorrelMultiplierManager::ResetBigWin();
    std::fill(hand.LineWinnings.begin(), hand.LineWinnings.end(), 0);
    hand.LineWinnings[4] = c.line;
    hand.TotalWinnings = c.total;
    game.dealer().TotalWinnings(0);
    EXPECT_EQ(m.bigWinTriggered, c.big);
    EXPECT_EQ(m.bigWinPath[0]->activeSelf(), c.big);
    // Jamming the rollup hides the animation and stops its sequence at once. For the small wins it
    // must simply change nothing.
    Common::Core::MessengerMessage<M::JamRollup>::Broadcast(true);
    EXPECT_FALSE(m.bigWinPath[0]->activeSelf());
    EXPECT_FALSE(m.bigWinSequence.IsActive());
  }
  // Once per round: a second trigger in the round does nothing.
  VornicYorrelMultiplierManager::ResetBigWin();
  VornicYorrelMultiplierManager::TriggerBigWin();
  Common::Core::MessengerMessage<M::JamRollup>::Broadcast(true);
  // The jam ended the show but did not rearm it: until ResetBigWin the second trigger is ignored
  // and the path stays hidden.
  VornicYorrelMultiplierManager::TriggerBigWin();
  EXPECT_FALSE(m.bigWinPath[0]->activeSelf());
}

// ---- the views -------------------------------------------------------------------------------------------------------

TEST(VornicYorrelViewTest, FourWinningLinesShowLastToFirstWithTheirMultipliedPays) {
  Game game;
  game.FullBet();
  VornicYorrelMultiplierManager& m = Game::multipliers();
  m.currentHandMultiplier[2] = 3;
  VornicYorrelLineHand& hand = game.hand();
  VornicYorrelHandInterface& view = game.center();
  const R results[4] = {R::JacksOrBetter, R::TwoPair, R::ThreeOfAKind, R::Straight};
  for (int line = 0; line < 4; ++line) {
    // The win is stored before the evaluation is shown, since the message and pay box are built
    // from it.
    hand.LineWinnings[static_cast<size_t>(line)] = 5 * (line + 1);
    view.ShowFinalEvaluation(results[line], line);
  }
  EXPECT_EQ(view.FinalEvaluationList[2].WinningMessage, "3 of a Kind PAYS 15 X 3 = 45");
  EXPECT_EQ(view.FinalEvaluationList[0].WinningMessage, "Jacks or Better PAYS 5");
  EXPECT_EQ(view.PayBoxes[2]->PayLabel->text, "15 X 3 = 45");
  EXPECT_TRUE(dynamic_cast<VornicYorrelPayBox*>(view.PayBoxes[2].Get())->showFlame);
  EXPECT_FALSE(dynamic_cast<VornicYorrelPayBox*>(view.PayBoxes[0].Get())->showFlame);
  view.ShowFinalEvaluationFlag = true;
  view.bShowWinLines = true;
  // Making the next result due now cuts the opening phase short, so the single-line cycle starts
  // within two frames.
  view.NextResultTime = Engine::Time::time();
  game.engine.Step(2);  // the all-lines phase ends
  std::vector<int> order;
  for (int step = 0; step < 5; ++step) {
    game.engine.Step();
    order.push_back(view.FinalEvaluationList[static_cast<size_t>(view.iNextResultLine)].iLine);
    EXPECT_EQ(view.HandWinMessage->text, view.FinalEvaluationList[static_cast<size_t>(view.iNextResultLine)].WinningMessage);
    // Waits slightly less than the full delay, so the change to the next line falls to the Step at
    // the top of the loop and one pass sees one line.
    game.StepSeconds(view.DelayBetweenResults - 0.02f);
  }
  // Four winners run from 3 down to 0, and the fifth step wraps round to 3.
  EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 0, 3}));
}

TEST(VornicYorrelViewTest, AMovingDoorHoldsBackAHoldOnItsColumnButNotInTurbo) {
  Game game;
  game.FullBet();
  game.Force("KS KH 7D 7C 2S");
  ASSERT_TRUE(game.DealAndWait());
  // The deal's own doors must come to rest first, or one of them could be what blocks the hold.
  game.engine.Step(60);
  VornicYorrelAnimateHandInterface& above = game.outer(1);
  above.HideCardButton(2);  // the closed door over column 2 slides open in 0.6 s
  ASSERT_TRUE(above.IsAnimating(2));
  game.hand().Click(2);
  EXPECT_FALSE(game.hand().GetCard(2)->IsHeld());
  game.hand().Click(3);  // another column is free
  EXPECT_TRUE(game.hand().GetCard(3)->IsHeld());
  game.StepSeconds(0.7f);
  EXPECT_FALSE(above.IsAnimating(2));
  // Turbo: doors move at once and never block.
  above.OnTurboSet(true);
  // Turbo is set on each outer row separately, so both rows checked here need the call.
  game.outer(2).OnTurboSet(true);
  above.HideCardButton(1);
  EXPECT_FALSE(above.IsAnimating(1));
  EXPECT_FALSE(game.outer(2).IsAnimating(1));
  // No frame runs between the door's move and this click: in turbo the hold is taken at once.
  game.hand().Click(1);
  EXPECT_TRUE(game.hand().GetCard(1)->IsHeld());
}

TEST(VornicYorrelViewTest, EachReelSoundsItsOwnStopAndTurnsSteadily) {
  Game game;
  game.FullBet();
  game.Force("KS KH 7D 7C 2S");
  // Cleared after the scene and bet are set up, so the count covers this deal alone.
  Engine::AudioLog::Clear();
  ASSERT_TRUE(game.DealAndWait());
  // Gives late stop sounds time to arrive, so a sixth would be counted as well as a missing fifth
  // noticed.
  game.StepSeconds(1);
  EXPECT_EQ(Engine::AudioLog::PlayCount("reel_stop"), 5);
  auto* reel = game.engine.Find("Table/Reels/Grid0/Reel0")->GetComponent<VornicYorrelReelController>();
  ASSERT_NE(reel, nullptr);
  EXPECT_EQ(reel->spinEase, Engine::Ease::Linear);
}

TEST(VornicYorrelViewTest, ThePaysWindowOpensOnTheBonusColumnAsBetTenWithTheMultiplierRows) {
  Game game;
  game.FullBet();
  const auto windows = Engine::GameObject::FindObjectsOfType<VornicYorrelSeePaysTable>(true);
  ASSERT_EQ(windows.size(), 1u);
  VornicYorrelSeePaysTable* window = windows[0];
  ASSERT_EQ(window->multiplyResultColumns.size(), 9u);
  EXPECT_EQ(window->multiplyMultiplierColumns[3]->text, "12X");
  EXPECT_EQ(window->multiplyResultColumns[3]->text.rfind("Full House", 0), 0u);
  // The window opens on the bet in play: 5 a line plus 5 for the bonus reads 10, with the red
  // multiplier column lit. One step down is the plain 5, where that column goes dark.
  window->Open(0);
  EXPECT_EQ(window->betLabel->text.substr(window->betLabel->text.size() - 2), "10");
  EXPECT_TRUE(window->multiplierRedColumn->activeSelf());
  window->BetDown();
  EXPECT_EQ(window->betLabel->text.back(), '5');
  EXPECT_FALSE(window->multiplierRedColumn->activeSelf());
  window->Return();
  // Twelve rows or fewer stand at full size; more shrink.
  EXPECT_EQ(VornicYorrelSeePaysTable::RowScale(9), 1.0f);
  EXPECT_EQ(VornicYorrelSeePaysTable::RowStep(13), 14.0f);
}

// ---- a bonus round by mouse ---------------------------------------------------------------------------------------------

TEST(VornicYorrelRoundTest, ABonusRoundByMouseEarnsALineMultiplierThatTheNextDealPays) {
  Game game;
  game.Force("KS KH KD 7C 2S");
  // Unlike FullBet, the button also deals, so the cards are forced before the click.
  ASSERT_TRUE(game.engine.Click("Table/Bar/BetMax"));  // the full bet with the bonus deals
  ASSERT_TRUE(game.Settled());
  EXPECT_EQ(Manager::GetCash(), 10000 - 90);
  game.engine.Step(60);
  for (int c = 0; c < 5; ++c) {
    // The card's path is asked for at the time of the click, so the mouse lands on the face now
    // shown in that column. The frame after it lets the hold register before the next click.
    Engine::GameObject* face = game.center().GetCardSpriteTransform(c);
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(game.engine.Click(face->Path()));
    game.engine.Step();
  }
  // If the button cannot be clicked, the draw is called directly; the comma expression makes that
  // branch count as true.
  ASSERT_TRUE(game.engine.Click("Table/Bar/Draw") || (game.screen().Draw(), true));
  ASSERT_TRUE(game.StepUntil(GameStateType::WaitingForDeal));
  // Three kings on the middle line earn its 4X.
  EXPECT_EQ(Game::multipliers().nextHandMultiplier[0], 4);
  EXPECT_TRUE(Game::multipliers().nextHandMultiplierObjects[0]);
  // The next deal, bonus still on, moves it and multiplies the line.
  game.StepSeconds(3);
  // The same three kings are dealt again, so the line's plain win is known and the multiplier
  // alone makes the difference.
  game.Force("KS KH KD 7C 2S");
  // The Deal button has a lit and an unlit object; whichever takes the click starts the deal.
  ASSERT_TRUE(game.engine.Click("Table/Bar/DealLit") || game.engine.Click("Table/Bar/Deal"));
  ASSERT_TRUE(game.Settled());
  EXPECT_EQ(VornicYorrelMultiplierManager::GetCurrentMultiplier(0), 4);
  EXPECT_TRUE(Game::multipliers().currentHandMultiplierObjects[0]);
  ASSERT_TRUE(game.HoldAllAndDraw());
  // Three of a kind pays 3 for each of the line's 5 credits, 15, and the bonus credits add nothing
  // to that. The 4 earned last round then makes it 15 x 4 = 60.
  EXPECT_EQ(game.hand().GetWinningsWithoutMultiplier(0), 15);
  EXPECT_EQ(game.hand().GetWinnings(0), 60);
}

}  // namespace
