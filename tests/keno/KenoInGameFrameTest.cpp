// The keno in-game frames over classic keno, played by mouse: the standard frame's training play (developers
// only, on offline credits, with the forced-draw button), a change refused during a draw, picks cleared on leaving
// training, a round counted at the step into Draw, a big hit at or above the screen total, the review prompt's
// cadence; the phone frame's training on offline credits (mended) and its roll-up hooks; the user strip.
#include <gtest/gtest.h>

#include <memory>

#include "backend/GameAPI.h"
#include "backend/Persistence.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "foundation/bigwin/BigWinInterface.h"
#include "foundation/theme/ThemeManager.h"
#include "keno/games/classic/KenoClassicScene.h"
#include "foundation/alerts/AlertPanel.h"
#include "keno/ui/KenoFrameSteps.h"
#include "keno/ui/KenoInGameUIManager.h"
#include "keno/ui/KenoMobileInGameUIManager.h"
#include "keno/ui/KenoUserInfoInterface.h"
#include "shell/frame/InGameUIHooks.h"
#include "shell/frame/RoundsSavedLabel.h"
#include "shell/standalone/StandaloneGameCreator.h"
#include "tests/keno/KenoTable.h"

namespace {

using namespace KenoTest;
using Common::Core::AppHooks;
using Common::Core::AppUI::InGameUIHooks;
using Common::Core::AppUI::InGameUIManager;
using Common::Core::API::Persistence;
using Common::Keno::Core::AppUI::KenoInGameUIManager;
using Common::Mobile::Core::AppUI::KenoMobileInGameUIManager;
using Mode = InGameUIManager::GameMode;

constexpr const char* kTraining = "Canvas/Frame/Header/Member/Training";
constexpr const char* kTrainingPanel = "Canvas/Draw/Training";
constexpr const char* kExitTraining = "Canvas/Draw/Training/Exit";
constexpr const char* kNotice = "Canvas/Draw/FinishHand";

// Classic keno with the phone frame in place of the standard one (the header and strip of the standard look).
void BuildWithPhoneFrame(Engine::Scene& scene) {
  Keno::Classic::KenoClassicScene::BuildWithoutFrame(scene);
  Engine::GameObject* object = Engine::UI::NewCanvas(scene, "PhoneFrame");
  object->SetActive(false);
  object->AddComponent<KenoMobileInGameUIManager>();
  object->SetActive(true);
  Common::UI::BigWinInterface::Build(scene);
}

class KenoFrameTest : public ::testing::Test {
 protected:
  void Open(bool dev = true, void (*build)(Engine::Scene&) = Keno::Classic::KenoClassicScene::Build) {
    table.reset();  // one engine at a time
    table = std::make_unique<Table>(Keno::Classic::KenoClassicScene::kName, build, [dev, this](Table& t) {
      t.backend.user.dev = dev;
      AppHooks::shell.PostBigHit = [this](const Common::UI::BigWinInfo& info) { bigHits.push_back(info.winnings); };
    });
    table->engine.Step(2);
  }
  InGameUIManager& Frame() { return *InGameUIManager::GetInstance(); }
  // One round of three spots at one credit; the forced numbers, when given, are drawn first.
  bool Round(std::initializer_list<int> forced = {}) {
    if (forced.size() > 0) table->Force(forced);
    if (table->manager().game == Common::Core::Game::Null) return false;
    if (table->betting().GetTotalBet() == 0) table->engine.Click(kBetOne);
    if (table->Marked().empty()) table->Mark({1, 2, 3});
    if (!table->engine.Click(kStart)) return false;
    return table->PlayUntilPick();
  }
  static void Session(int screenTotal) {
    Common::Core::API::SessionResponse session;
    session.sessionid = 31;
    session.screenTotal = screenTotal;
    Persistence::SetSession(session);
  }

  std::unique_ptr<Table> table;
  std::vector<int> bigHits;
};

TEST_F(KenoFrameTest, AUserWithoutTheDeveloperFlagNeverSeesTheTrainingButton) {
  Open(/*dev=*/false);
  EXPECT_FALSE(table->engine.IsDrawn(kTraining));
  EXPECT_TRUE(table->engine.IsDrawn("Canvas/Frame/Header/Logo"));
  EXPECT_FALSE(table->engine.IsDrawn(kTrainingPanel));
  Open(/*dev=*/true);
  EXPECT_TRUE(table->engine.IsDrawn(kTraining));
}

TEST_F(KenoFrameTest, TrainingPlaysOnOfflineCreditsWithTheForcedDrawAndIsRefusedDuringADraw) {
  Open();
  Engine::Prefs::SetInt("KenoClassic_Credits", 2500);
  ASSERT_TRUE(table->engine.Click(kTraining));
  EXPECT_EQ(Frame().GetGameMode(), Mode::Training);
  EXPECT_TRUE(table->manager().UsingOfflineCredits());
  EXPECT_EQ(table->manager().Credits(), Keno::KenoGameStateManager::kOfflineCredits);
  EXPECT_TRUE(table->engine.IsDrawn(kTrainingPanel));
  EXPECT_TRUE(table->playBar().isTrainingModeActive);  // the forced-draw button
  EXPECT_TRUE(table->engine.IsInteractable(kPick));
  EXPECT_EQ(table->engine.TextOf(kTraining), KenoInGameUIManager::kExitTraining);

  // A change during the draw only shows the notice.
  table->engine.Click(kBetOne);
  table->Mark({1, 2, 3});
  ASSERT_TRUE(table->engine.Click(kStart));
  table->engine.Step();
  ASSERT_EQ(table->state(), GameState::Draw);
  ASSERT_TRUE(table->engine.Click(kExitTraining));
  EXPECT_EQ(Frame().GetGameMode(), Mode::Training);
  EXPECT_TRUE(table->engine.IsDrawn(kNotice));
  EXPECT_EQ(table->engine.TextOf(kNotice), InGameUIManager::kFinishHandNotice);
  ASSERT_TRUE(table->PlayUntilPick());
  EXPECT_FALSE(table->engine.IsDrawn(kNotice));  // Pick hides it at once
  EXPECT_NE(table->manager().Credits(), Keno::KenoGameStateManager::kOfflineCredits);  // the credits moved

  // Leaving training clears the forced numbers already marked.
  table->Force({7, 8});
  ASSERT_TRUE(Keno::KenoPickScreen::HasPicks());
  ASSERT_TRUE(table->engine.Click(kExitTraining));
  EXPECT_EQ(Frame().GetGameMode(), Mode::Tracking);
  EXPECT_FALSE(Keno::KenoPickScreen::HasPicks());
  EXPECT_FALSE(table->engine.IsDrawn(kTrainingPanel));
  EXPECT_FALSE(table->playBar().isTrainingModeActive);
  EXPECT_EQ(table->engine.TextOf(kTraining), KenoInGameUIManager::kTrainingMode);
}

TEST_F(KenoFrameTest, ARoundIsCountedOnceAtTheStepIntoDrawWithItsBetReported) {
  Open();
  Session(0);
  const int dealsBefore = Common::Core::API::PlayerPointsAPI::GetDealsSinceLastPost();
  ASSERT_TRUE(Round());
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealt(), 1);
  EXPECT_EQ(Common::Core::API::PlayerPointsAPI::GetDealsSinceLastPost(), dealsBefore + 1);
  EXPECT_EQ(Common::Core::API::GameAPI::totalBetOnRound, 1);
  ASSERT_TRUE(Round());
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealt(), 2);
}

TEST_F(KenoFrameTest, ABigHitIsAWinAtOrAboveTheScreenTotalAndNeverWithoutOne) {
  struct Case {
    int screenTotal;
    size_t hits;
  };
  // Three of three at one credit pays 48.
  const Case cases[] = {{48, 1}, {47, 1}, {49, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screenTotal);
    Open();
    bigHits.clear();
    Session(c.screenTotal);
    ASSERT_TRUE(Round({1, 2, 3}));
    ASSERT_EQ(table->game().Winnings(), 48);
    table->engine.Step(3);
    EXPECT_EQ(bigHits.size(), c.hits);
    if (!bigHits.empty()) {
      EXPECT_EQ(bigHits[0], 48);
    }
  }
}

TEST_F(KenoFrameTest, ABalanceBelowTheLowestBetIsNeverADeadEnd) {
  Open();
  table->manager().SetCredits(0);
  table->manager().AddCredits(0);
  table->engine.Click(kBetOne);
  table->Mark({1, 2, 3});
  ASSERT_TRUE(table->engine.Click(kStart));
  // Refused, told, and given the play credits a stand-alone game gets: START can play again.
  EXPECT_EQ(table->state(), GameState::Pick);
  EXPECT_EQ(table->manager().Credits(), Common::Core::UI::StandaloneGameCreator::kResetCredits);
  ASSERT_TRUE(Common::Core::AppUI::AlertPanel::Open());
  EXPECT_EQ(Common::Core::AppUI::AlertPanel::Instance()->statusText->text,
            Common::Keno::Core::AppUI::KenoFrameSteps::kCreditsAddedNotice);
  EXPECT_TRUE(table->engine.IsInteractable(kStart));
  Common::Core::AppUI::AlertPanel::Instance()->CloseAlert();
  // A balance the server keeps is the server's to refill: tracked play with a session is only refused.
  table->services.tracking = true;
  table->manager().SetCredits(0);
  table->engine.Click(kStart);
  EXPECT_EQ(table->manager().Credits(), 0);
}

TEST_F(KenoFrameTest, TheReviewPromptOpensOnTheCountedRoundOnce) {
  Open();
  Persistence::reviewPromptEnabled = true;
  Persistence::reviewPromptFrequency = 2;
  int shown = 0;
  bool prompted = false;
  InGameUIHooks::review.HasPromptedForReview = [&prompted] { return prompted; };
  InGameUIHooks::review.Show = [&] {
    ++shown;
    prompted = true;
  };
  ASSERT_TRUE(Round());
  EXPECT_EQ(shown, 0);
  ASSERT_TRUE(Round());
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(Round());
  ASSERT_TRUE(Round());
  EXPECT_EQ(shown, 1);
}

TEST_F(KenoFrameTest, ThePhoneFramesTrainingSwitchesToOfflineCreditsAsTheStandardFrameDoes) {
  Open(true, BuildWithPhoneFrame);
  ASSERT_NE(KenoMobileInGameUIManager::GetInstance(), nullptr);
  Engine::Prefs::SetInt("KenoClassic_Credits", 2500);
  table->manager().DeactivateOfflineCredits();
  Frame().SetTrainingMode();
  EXPECT_EQ(Frame().GetGameMode(), Mode::Training);
  EXPECT_TRUE(table->manager().UsingOfflineCredits());
  EXPECT_TRUE(table->playBar().isTrainingModeActive);
  Frame().SetTrackingMode();
  EXPECT_FALSE(table->playBar().isTrainingModeActive);
}

TEST_F(KenoFrameTest, ThePhoneFrameCountsTheRoundAtDrawAndChecksTheBigHitWhenTheRollUpEnds) {
  Open(true, BuildWithPhoneFrame);
  Session(48);
  ASSERT_TRUE(Round({1, 2, 3}));
  table->engine.Step(3);
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealt(), 1);
  EXPECT_EQ(bigHits, (std::vector<int>{48}));
}

TEST_F(KenoFrameTest, TheUserStripShowsARegisteredPlayerAndItsClubButtonActsOnlyInPick) {
  Open();
  std::vector<std::string> opened;
  AppHooks::community.AttemptOpenURL = [&opened](const std::string& url, bool) { opened.push_back(url); };
  EXPECT_TRUE(table->engine.IsDrawn("Canvas/Draw/User/Name"));
  EXPECT_TRUE(table->engine.IsInteractable("Canvas/Draw/User"));
  ASSERT_TRUE(table->engine.Click("Canvas/Draw/User"));
  EXPECT_EQ(opened.size(), 1u);
  auto* strip = dynamic_cast<Common::Keno::Core::UI::KenoUserInfoInterface*>(Common::Core::UI::UserInfoInterface::Instance());
  ASSERT_NE(strip, nullptr);
  // The strip and the training bar are the frame's own surfaces, in the player's theme; a strip with nothing to
  // show is not drawn at all.
  for (const char* surface : {"Canvas/Draw/User", kTrainingPanel})
    EXPECT_TRUE(table->engine.Find(surface)->CompareTag(Common::Theme::ThemeManager::kThemedTag)) << surface;
  strip->ShowUserDetails(false);
  EXPECT_FALSE(table->engine.IsInteractable("Canvas/Draw/User"));
  table->engine.Step();
  EXPECT_FALSE(table->engine.IsDrawn("Canvas/Draw/User"));
  strip->ShowUserDetails(true);
  table->engine.Click(kBetOne);
  table->Mark({1, 2, 3});
  ASSERT_TRUE(table->engine.Click(kStart));
  table->engine.Step();
  strip->PlayersClubClicked();  // during the draw: nothing
  EXPECT_EQ(opened.size(), 1u);
}

// The frame's saved-rounds word stands where the draw's caption does: the caption gives way while the word reads
// (rounds not counted) and is back in every other standing of the label.
TEST_F(KenoFrameTest, TheDrawsCaptionGivesWayToTheSavedRoundsWord) {
  using Common::Mother::Universal::Game::RoundsSavedLabel;
  Open();
  for (const RoundsSavedLabel::Standing standing : RoundsSavedLabel::kStandings) {
    SCOPED_TRACE(RoundsSavedLabel::NameOf(standing));
    RoundsSavedLabel::ShowForTesting(standing);
    table->engine.Step(2);
    const bool notSaved = standing == RoundsSavedLabel::Standing::NotCounted;
    EXPECT_EQ(table->engine.Find("Canvas/Draw/NotSaved")->GetComponent<Engine::Text>()->text,
              notSaved ? RoundsSavedLabel::kNotSaved : "");
    EXPECT_EQ(table->engine.IsDrawn("Canvas/Draw/Caption"), !notSaved);
  }
}

}  // namespace

namespace {

TEST_F(KenoFrameTest, ABonusRoundsStepsTriggerNothingAndAChangeWaitsForItsEnd) {
  Open();
  const int hands = InGameUIManager::GetTotalHandsDealt();
  table->manager().PlayBonusRound(true);
  auto& frame = dynamic_cast<KenoInGameUIManager&>(Frame());
  frame.OnKenoGameStateChanges(static_cast<int>(GameState::Draw));  // a draw of the bonus round
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealt(), hands);
  EXPECT_FALSE(frame.CanChangeGameMode());  // even in Pick
  table->manager().PlayBonusRound(false);
  EXPECT_TRUE(frame.CanChangeGameMode());
  frame.OnKenoGameStateChanges(static_cast<int>(GameState::Draw));
  EXPECT_EQ(InGameUIManager::GetTotalHandsDealt(), hands + 1);
}

TEST_F(KenoFrameTest, ThePhoneFrameRefillsAStandaloneGameThatRanOutOfCredits) {
  Open(true, BuildWithPhoneFrame);
  int adds = 0;
  Common::Core::UI::StandaloneGameCreator::AddKenoCredits = [&adds](int) { return ++adds, true; };
  table->engine.Find("KenoGame")->AddComponent<Common::Core::UI::StandaloneGameCreator>()->doSetStandalone = true;
  table->manager().SetCredits(0);
  table->engine.Click(kBetOne);
  table->Mark({1, 2, 3});
  table->engine.Click(kStart);  // refused: no credits
  EXPECT_EQ(adds, 1);
}

}  // namespace
