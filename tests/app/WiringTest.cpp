// The app's wiring: after the app's own scene registry has run, every hook of every seam is filled, but for the
// few listed here with the reason they stay empty in this build. The hooks are read through each seam's own list
// (VisitHooks), so a hook added to a seam is checked from the start, and one that nobody fills fails here; the
// frames' InGameUIHooks (where the frame's chat is built) are checked the same way. Then the app's own start-up,
// as far as the hub: the hub's start puts the single-scene game type back, and the analytics hear the social pages
// and the sign-up notice through the app's subscriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "backend/BackendHooks.h"
#include "backend/FirebaseManager.h"
#include "community/CommunityHooks.h"
#include "community/links/OpenURLHandler.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/FakeAnalyticsService.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/alerts/AlertPanel.h"
#include "hub/HubServices.h"
#include "hub/accounts/AccountServices.h"
#include "hub/universal/Mother.h"
#include "keno/core/KenoRoundServices.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "shell/frame/InGameUIHooks.h"

namespace {

// Hooks that stay empty in this build, each with its reason. A hook listed here that is filled fails too, so the
// list never outlives its reasons.
const std::map<std::string, const char*> kStayEmpty = {
    {"CommunityHooks::platform.FetchPrivacyUrl",
     "this build's analytics keep their events on the device: there is no personal-data page to link"},
};

// Every empty hook of every seam, "Seam::group.Hook".
std::vector<std::string> EmptyHooks() {
  std::vector<std::string> empty;
  const auto collect = [&empty](const char* seam) {
    return [&empty, seam](std::string_view name, const auto& hook) {
      if (!hook) empty.push_back(std::string(seam) + "::" + std::string(name));
    };
  };
  Common::Core::AppHooks::VisitHooks(collect("AppHooks"));
  Common::Core::API::BackendHooks::VisitHooks(collect("BackendHooks"));
  Common::Community::CommunityHooks::VisitHooks(collect("CommunityHooks"));
  Common::Mother::HubServices::VisitHooks(collect("HubServices"));
  Common::Mother::AccountServices::VisitHooks(collect("AccountServices"));
  Common::Core::AppUI::InGameUIHooks::VisitHooks(collect("InGameUIHooks"));
  if (!Poker::RoundServices::Installed()) empty.push_back("RoundServices");
  if (!Keno::KenoRoundServices::Installed()) empty.push_back("KenoRoundServices");
  return empty;
}

TEST(WiringTest, TheAppFillsEveryHookOfEverySeam) {
  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  const std::vector<std::string> empty = EmptyHooks();
  for (const std::string& hook : empty)
    EXPECT_TRUE(kStayEmpty.contains(hook)) << hook << " is empty after the app is wired: fill it in app/, or list it "
                                                      "here with the reason it stays empty";
  for (const auto& [hook, reason] : kStayEmpty)
    EXPECT_TRUE(std::find(empty.begin(), empty.end(), hook) != empty.end())
        << hook << " is filled now; take it off the list (it said: " << reason << ")";
}

// The app as it starts: its registry, its start-up scene (build index 0) and the hub it loads, offline.
class AppStart : public ::testing::Test {
 protected:
  AppStart() {
    analytics = &Engine::FakeAnalyticsService::Use();
    Engine::FakeVendorDependencies::Use();
    Engine::Application::SetDebugBuild(false);  // analytics are sent by release builds only
    SceneRegistry::RegisterAll();
  }
  bool BootToTheHub() {
    Engine::SceneManager::LoadScene(0);
    return engine.StepUntil([] {
      const auto* hub = Common::Mother::Universal::App::Mother::Instance();
      return hub != nullptr && Common::Firebase::FirebaseManager::FirebaseInitialized();
    }, 600);
  }
  bool Sent(const std::string& name) const {
    return std::any_of(analytics->events.begin(), analytics->events.end(), [&](const auto& e) { return e.name == name; });
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  Engine::FakeAnalyticsService* analytics = nullptr;
};

TEST_F(AppStart, TheHubsStartPutsTheSingleSceneGameTypeBack) {
  Poker::SingleSceneBehaviour::SetNextGameType(Poker::GameType::Deuces);
  ASSERT_TRUE(BootToTheHub());
  engine.Step(2);  // the hub's first frame
  EXPECT_EQ(Poker::SingleSceneBehaviour::ActiveGameType(), Poker::GameType::None);
  EXPECT_EQ(Poker::SingleSceneBehaviour::PreviousGameType(), Poker::GameType::None);
}

TEST_F(AppStart, TheAnalyticsCountTheSocialPagesAndTheSignUpNotice) {
  ASSERT_TRUE(BootToTheHub());
  using Common::Mother::OpenURLHandler;
  OpenURLHandler::OnSocialURLOpened.Raise(OpenURLHandler::SocialType::Facebook);
  Common::Core::AppUI::AlertPanel::onPromptSignup.Raise();
  EXPECT_TRUE(Sent("cApp_SocialOpened"));
  EXPECT_TRUE(Sent("cApp_PromptSignup"));
}

}  // namespace
