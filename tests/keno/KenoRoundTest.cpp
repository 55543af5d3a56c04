// The keno round played through the classic scene by mouse: the state machine and its intercept, the draw, the
// credits (stored, offline, refused bets, saved rounds) and the round report.
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "backend/BackendHooks.h"
#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "engine/io/Prefs.h"
#include "foundation/AppHooks.h"
#include "keno/core/KenoAppHooks.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {
namespace {

using Keno::KenoGameStateManager;

// Holds every change to the states in `hold` until the test releases it.
class HoldingIntercept : public Keno::KenoGameStateIntercept {
 public:
  std::set<GameState> hold;
  bool holding = false;

  void Intercept(GameState queued) override {
    if (hold.contains(queued)) {
      holding = true;
      return;
    }
    KenoGameStateIntercept::Intercept(queued);
  }
  void Release() {
    holding = false;
    ContinueGameState();
  }
};

int StoredCredits() { return Engine::Prefs::GetInt("KenoClassic_Credits", -1); }

TEST(KenoRoundTest, AClassicRoundRunsThroughEveryStateOverFramesAndMovesTheCredits) {
  Table table;
  ASSERT_EQ(table.state(), GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 10000);  // nothing stored yet
  EXPECT_FALSE(table.engine.IsInteractable(kStart));  // no bet, no marks

  EXPECT_TRUE(table.engine.Click(kBetOne));
  EXPECT_TRUE(table.Mark({7, 3, 80}));
  table.Force({7, 3, 80});
  EXPECT_TRUE(table.engine.IsInteractable(kStart));
  EXPECT_TRUE(table.engine.Click(kStart));
  EXPECT_EQ(table.state(), GameState::Draw);
  EXPECT_EQ(table.manager().Credits(), 9999);  // the bet leaves at the start of the draw
  EXPECT_EQ(table.engine.TextOf(kCredits), "9999");

  ASSERT_TRUE(table.PlayUntilPick());
  const std::vector<int>& drawn = table.game().CurrentChosen()->chosen;
  EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.begin() + 3), (std::vector<int>{7, 3, 80}));
  EXPECT_EQ(table.board().Hits(), 3);
  // Three of three pays 48 at one credit; the win arrives when the credit roll-up ends.
  EXPECT_EQ(table.game().Winnings(), 48);
  EXPECT_EQ(table.manager().Credits(), 9999 + 48);
  EXPECT_EQ(table.engine.TextOf(kCredits), "10047");
  EXPECT_EQ(table.journal, (std::vector<std::string>{"Draw", "CollectWinnings", "ServerConnection", "Pick"}));
  EXPECT_EQ(KenoGameStateManager::GetPrior(), GameState::ServerConnection);
  // The round is on the disk: a crash now loses nothing.
  EXPECT_EQ(StoredCredits(), 10047);
  EXPECT_FALSE(Engine::Prefs::HasUnsavedChanges());
}

TEST(KenoRoundTest, ARoundWithoutAWinGoesStraightToTheReportAndAnnouncesItTwice) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  table.Force({3, 4, 5});  // the first balls miss; no 2-spot pay comes from one catch anyway
  table.game().numDrawnNumbers = 3;
  table.engine.Click(kStart);
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(table.game().Winnings(), 0);
  EXPECT_EQ(table.journal, (std::vector<std::string>{"Draw", "ServerConnection", "ServerConnection", "Pick"}));
  EXPECT_FALSE(table.engine.IsDrawn(kJam));  // no roll-up
  EXPECT_EQ(table.manager().Credits(), 9999);
}

TEST(KenoRoundTest, TheInterceptHoldsAChangeAndReleasesIt) {
  Table table;
  auto* intercept = table.engine.Find("KenoGame")->AddComponent<HoldingIntercept>();
  intercept->hold = {GameState::Draw};
  table.engine.Click(kBetOne);
  table.Mark({10, 20});
  table.engine.Click(kStart);
  EXPECT_TRUE(intercept->holding);
  EXPECT_EQ(table.state(), GameState::Pick);  // the change waits
  EXPECT_EQ(table.manager().QueuedState(), GameState::Draw);
  table.engine.Step(60);
  EXPECT_EQ(table.manager().Credits(), 10000);  // no begin step, no bet taken
  intercept->Release();
  EXPECT_EQ(table.state(), GameState::Draw);
  EXPECT_EQ(table.manager().Credits(), 9999);
  EXPECT_TRUE(table.PlayUntilPick());
}

TEST(KenoRoundTest, RepeatedAndEmptyChangesOfState) {
  Table table;
  table.manager().SetState(GameState::Pick);
  EXPECT_TRUE(table.engine.log().Contains("Set State: Pick when state is already Pick."));
  EXPECT_TRUE(table.journal.empty());

  table.manager().SetState(GameState::None);
  EXPECT_TRUE(table.engine.log().Contains(Engine::LogLevel::Error, "No game state on continue"));
  EXPECT_EQ(table.state(), GameState::Pick);  // the machine keeps its state
  EXPECT_EQ(table.manager().CurrentGameState(), nullptr);
}

TEST(KenoRoundTest, ABetTheCreditsDoNotCoverIsRefused) {
  Table table([] { Engine::Prefs::SetInt("KenoClassic_Credits", 3); });
  int refusedCost = 0;
  KenoGameStateManager::OnCreditsInsufficient.Add([&refusedCost](int cost) { refusedCost = cost; });
  table.engine.Click(kBetMax);
  table.Mark({1, 2, 3});
  EXPECT_TRUE(table.engine.Click(kStart));
  EXPECT_EQ(table.state(), GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 3);  // never negative
  EXPECT_EQ(refusedCost, 5);
  // The same for the automatic start at the maximum bet.
  table.betting().maxBetAutoStart = true;
  table.engine.Click(kBetOne);
  table.engine.Click(kBetMax);
  EXPECT_EQ(table.state(), GameState::Pick);
  EXPECT_EQ(table.manager().Credits(), 3);
}

TEST(KenoRoundTest, StoredTrackedAndOfflineCredits) {
  Table table([] { Engine::Prefs::SetInt("KenoClassic_Credits", 2500); });
  std::vector<int> events;
  KenoGameStateManager::OnUpdateCredits.Add([&events](int credits) { events.push_back(credits); });
  KenoGameStateManager& manager = table.manager();
  EXPECT_EQ(manager.CreditsKey(), "KenoClassic_Credits");
  EXPECT_EQ(manager.Credits(), 2500);

  manager.ActivateOfflineCredits();
  manager.RemoveCredits(400);
  manager.ActivateOfflineCredits();  // every activation starts again at 10,000
  EXPECT_EQ(manager.Credits(), 10000);
  manager.SetTrackedCredits(500);  // stored, but the meters keep the offline balance
  EXPECT_EQ(StoredCredits(), 500);
  EXPECT_EQ(events, (std::vector<int>{10000, 9600, 10000}));
  EXPECT_EQ(table.engine.TextOf(kCredits), "10000");

  table.backend.connected = false;
  manager.DeactivateOfflineCredits();  // no connection: offline again
  EXPECT_TRUE(manager.UsingOfflineCredits());
  table.backend.connected = true;
  manager.DeactivateOfflineCredits();
  EXPECT_FALSE(manager.UsingOfflineCredits());
  EXPECT_EQ(manager.Credits(), 500);  // the offline balance is dropped
  EXPECT_EQ(table.engine.TextOf(kCredits), "500");
}

TEST(KenoRoundTest, TrackedRoundsArePostedAndTheAnswerEndsTheReport) {
  Table table([] {});
  table.services.tracking = true;
  table.engine.Click(kBetOne);
  table.Mark({11, 12});
  table.engine.Click(kStart);
  table.engine.StepUntil([&table] { return table.state() == GameState::ServerConnection; });
  table.engine.Step(30);
  ASSERT_EQ(table.services.posts.size(), 1u);
  EXPECT_EQ(table.services.posts[0], Engine::Str("bet 1 win ", table.game().Winnings()));
  EXPECT_EQ(table.state(), GameState::ServerConnection);  // waits for the answer
  APIInterface::FinishDrawDetailsUpdate();
  EXPECT_EQ(table.state(), GameState::Pick);
}

struct ReportCase {
  const char* what;
  bool tracking, connected, session;
};

TEST(KenoRoundTest, UntrackedOfflineOrSessionlessRoundsAreNotPosted) {
  const ReportCase cases[] = {
      {"training play", false, true, true},
      {"offline", true, false, true},
      {"no valid session", true, true, false},
  };
  for (const ReportCase& c : cases) {
    Table table;
    table.services.tracking = c.tracking;
    table.backend.connected = c.connected;
    table.backend.session = c.session;
    table.manager().SetState(GameState::ServerConnection);
    EXPECT_EQ(table.state(), GameState::ServerConnection) << c.what;
    table.engine.Step();  // the report runs at the end of the frame
    EXPECT_EQ(table.state(), GameState::Pick) << c.what;
    EXPECT_EQ(KenoGameStateManager::GetPrior(), GameState::ServerConnection) << c.what;
    EXPECT_TRUE(table.services.posts.empty()) << c.what;
  }
}

// A round drawn before the session's answer came counted no deal in that session: the backend posts nothing, and no
// answer will come to end the report, so the default post ends it at once.
TEST(KenoRoundTest, ARoundNotDealtInTheHeldSessionIsNotPostedAndItsReportEndsAtOnce) {
  Table table;
  table.manager().SetState(GameState::ServerConnection);
  APIInterface::SetBackend(nullptr);  // the real services: the game session decides
  Common::Core::API::SessionResponse session;
  session.sessionid = 31;
  session.sessionValid = true;
  Common::Core::API::Persistence::SetSession(session);
  Keno::KenoRoundServices{}.SendRoundDetails(1, 0);
  // The post leaves once the round's save has landed, on the next frame.
  Engine::Prefs::Flush();
  table.engine.Step();
  EXPECT_FALSE(APIInterface::AwaitingScoreResponse());
  EXPECT_EQ(table.state(), GameState::Pick);
}

TEST(KenoRoundTest, AReportWhoseStateEndedBeforeTheEndOfTheFrameIsDropped) {
  Table table;
  table.manager().SetState(GameState::ServerConnection);
  table.manager().SetState(GameState::Bonus);  // a variant takes over within the frame
  table.engine.Step(3);
  EXPECT_EQ(table.state(), GameState::Bonus);
}

TEST(KenoRoundTest, ForcedNumbersActOnlyInTrainingPlayAndNeverReachAPostedRound) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({1, 2});
  table.Force({1, 2});
  table.services.tracking = true;  // switched to tracked play before the draw
  table.engine.Click(kStart);
  EXPECT_FALSE(table.game().DrawWasForced());
  table.engine.StepUntil([&table] { return table.state() == GameState::ServerConnection; });
  table.engine.Step(30);
  EXPECT_EQ(table.services.posts.size(), 1u);
  APIInterface::FinishDrawDetailsUpdate();

  // A forced draw in training play is played but never posted, even should the mode change before the report.
  table.services.tracking = false;
  table.Force({1, 2});
  table.engine.Click(kStart);
  EXPECT_TRUE(table.game().DrawWasForced());
  table.services.tracking = true;
  ASSERT_TRUE(table.PlayUntilPick());
  EXPECT_EQ(table.services.posts.size(), 1u);
}

TEST(KenoRoundTest, TheDrawTakesTwentyDistinctNumbersWithForcedOnesFirstAndOnce) {
  Table table;
  table.engine.Click(kBetOne);
  table.Mark({40, 41});
  table.Force({7, 3, 80});
  EXPECT_EQ(Keno::KenoPickScreen::GetPicks(), (std::vector<int>{7, 3, 80}));
  table.engine.Click(kStart);
  const std::vector<int> drawn = table.game().CurrentChosen()->chosen;
  ASSERT_EQ(drawn.size(), 20u);
  EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.begin() + 3), (std::vector<int>{7, 3, 80}));
  EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 20u);
  EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](int n) { return n >= 1 && n <= 80; }));
  EXPECT_FALSE(Keno::KenoPickScreen::HasPicks());
  EXPECT_EQ(Keno::KenoPickScreen::GetNextPick(), -1);
}

TEST(KenoRoundTest, TheMultiplierIsAWholeNumberInTheRoundRecord) {
  Table table;
  std::vector<float> raised;
  Keno::KenoGame::OnMultiplierUpdated.Add([&raised](float m) { raised.push_back(m); });
  table.game().SetMultiplier(1.5f);
  EXPECT_EQ(table.game().Record()->Multiplier, 2);
  EXPECT_EQ(table.game().Multiplier(), 2.0f);
  table.game().SetMultiplier(2.5f);
  EXPECT_EQ(table.game().Record()->Multiplier, 2);
  EXPECT_EQ(raised, (std::vector<float>{1.5f, 2.5f}));
}

TEST(KenoRoundTest, TheAppWideServicesFollowTheRoundThroughTheirHook) {
  Table table;
  Keno::KenoAppHooks::Install();
  using Common::Core::AppHooks;
  std::vector<std::string> seen;
  const Engine::EventHandle handle = AppHooks::keno.AddGameStateListener([&seen](const AppHooks::Keno::StateBegins& s) {
    seen.push_back(Engine::Str(s.machineExists, s.isPick, s.playingAdditionalRounds, s.playingBonusRound));
  });
  table.manager().PlayBonusRound(true);
  table.manager().SetState(GameState::Bonus);
  table.manager().SetState(GameState::Pick);
  AppHooks::keno.RemoveGameStateListener(handle);
  table.manager().SetState(GameState::Bonus);
  EXPECT_EQ(seen, (std::vector<std::string>{"TrueFalseFalseTrue", "TrueTrueFalseTrue"}));
}

TEST(KenoRoundTest, TheBackendsRoundHooksAnswerForKenoWhileAKenoGameRuns) {
  Table table;
  using Common::Core::API::BackendHooks;
  std::vector<std::string> poker;
  BackendHooks::round.GetGameWinnings = [] { return 77; };
  BackendHooks::round.SetTrackedCash = [&poker](int credits) { poker.push_back(Engine::Str("cash ", credits)); };
  BackendHooks::round.ActivateOfflineCredits = [&poker] { poker.push_back("offline"); };
  Keno::KenoAppHooks::Install();

  table.game().Record()->SetPicks(3);
  table.game().Record()->SetHits(3);
  table.game().Record()->SetBet(2);
  EXPECT_EQ(BackendHooks::round.GetGameWinnings(), 96);
  BackendHooks::round.SetTrackedCash(500);
  EXPECT_EQ(StoredCredits(), 500);
  BackendHooks::round.ActivateOfflineCredits();
  EXPECT_TRUE(table.manager().UsingOfflineCredits());

  // The default post hands the round's stake to the backend's post. It counts no deal: the frame counted the
  // round's when its draw began, and a second count made every keno round two deals.
  Keno::KenoRoundServices{}.SendRoundDetails(2, 96);
  EXPECT_EQ(Common::Core::API::GameAPI::totalBetOnRound, 2);
  EXPECT_EQ(Common::Core::API::GameAPI::localDealNum, 0);
  // The post leaves once the round's save has landed, on the next frame.
  Engine::Prefs::Flush();
  table.engine.Step();
  EXPECT_EQ(table.backend.posts, 1);

  table.engine.LoadScene("Elsewhere", [](Engine::Scene&) {});  // no keno game: the hooks installed before answer
  EXPECT_EQ(BackendHooks::round.GetGameWinnings(), 77);
  BackendHooks::round.SetTrackedCash(20);
  BackendHooks::round.ActivateOfflineCredits();
  EXPECT_EQ(poker, (std::vector<std::string>{"cash 20", "offline"}));
}

}  // namespace
}  // namespace KenoTest
