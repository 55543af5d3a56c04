// The poker advert manager over a real draw poker table played by mouse: no interstitial before the delay has
// run in the game, one when a round returns to waiting-for-deal after it, and the delay counted again only once
// the next deal has begun.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "community/ads/AdManager.h"
#include "engine/core/SceneManager.h"
#include "foundation/AppHooks.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/ShellRoundServices.h"
#include "shell/standalone/StandaloneGameCreator.h"
#include "tests/community/AdWorld.h"

namespace Common::Core::Advertising {
namespace {

using Common::Community::Testing::AdWorld;
using Manager = Poker::GameStateManagerBehaviour;

class AdRoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Poker::RoundServices::Install(&services);
    auto loaded = [](std::function<void()> done) { done(); };
    AppHooks::cardAtlases.LoadMainCards = loaded;
    AppHooks::cardAtlases.LoadMiniCards = loaded;
    AppHooks::cardAtlases.LoadSpinCards = loaded;
    AppHooks::cardAtlases.LoadWildsCards = loaded;
    world.engine.LoadScene(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
    ASSERT_TRUE(world.engine.StepUntil([] { return Common::Core::UI::StandaloneGameCreator::Initialised(); }, 60));
    // The in-game shell's scene comes in additively, as the loader brings it: from then on the game counts.
    Engine::SceneManager::Register("GameUI_Poker", -1, [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("GameUI_Poker", Engine::LoadSceneMode::Additive);
    world.engine.Step(2);
  }
  void TearDown() override { Poker::RoundServices::Install(nullptr); }

  // One round by mouse: Bet Max deals, Draw, then back to waiting for the deal.
  bool PlayRound() {
    auto& engine = world.engine;
    return engine.Click("Table/Bar/BetMax") &&
           engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000) &&
           engine.Click("Table/Bar/Draw") &&
           engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000);
  }

  AdWorld world;
  Common::Mother::Universal::Game::ShellRoundServices services;
};

TEST_F(AdRoundsTest, AnInterstitialFollowsTheFirstRoundThatEndsAfterTheDelay) {
  AdManager* manager = AdManager::Instance();
  EXPECT_FALSE(manager->InterstitialTimerPaused) << "the shell's scene is a game scene";
  AdManager::Initialise();
  const int credits = Manager::GetCash();
  ASSERT_TRUE(PlayRound());
  EXPECT_NE(Manager::GetCash(), credits) << "the round took its bet";
  EXPECT_EQ(world.ads.interstitialShows, 0) << "the delay has not run out yet";

  world.Play(15.5);
  ASSERT_TRUE(PlayRound());
  EXPECT_EQ(world.ads.interstitialShows, 1);
  // Shown while waiting for the deal: the delay waits for the next deal before it counts again.
  world.engine.Step(5);
  EXPECT_TRUE(manager->InterstitialTimerElapsed);
  ASSERT_TRUE(world.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(world.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  EXPECT_FALSE(manager->InterstitialTimerElapsed) << "the deal started the delay again";
  ASSERT_TRUE(world.engine.Click("Table/Bar/Draw"));
  ASSERT_TRUE(world.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
  EXPECT_EQ(world.ads.interstitialShows, 1) << "the next round came before the delay ran out again";
}

}  // namespace
}  // namespace Common::Core::Advertising
