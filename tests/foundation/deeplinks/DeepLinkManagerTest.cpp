// Deep links: the two "web_redirect=" actions from a game scene and from the hub, the launch link, and links
// without a known action.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/io/Prefs.h"
#include "engine/platform/DeepLinks.h"
#include "foundation/AppHooks.h"
#include "foundation/deeplinks/DeepLinkManager.h"
#include "foundation/loading/Loader.h"
#include "tests/foundation/support/AppWorld.h"

namespace {

using Common::Core::AppHooks;
using Common::Core::Loading::New::Loader;
using Core::DeepLinking::DeepLinkManager;

class DeepLinkManagerTest : public ::testing::Test, public FoundationTesting::AppWorld {
 protected:
  void SetUp() override {
    LoadLoaderOnly();
    AppHooks::hub.OpenSignUpForm = [this] { Write("sign-up form in " + Loader::ActiveScene()->name()); };
    AppHooks::hub.OpenProfilePhotoPicker = [this] { Write("photo picker"); };
    engine.LoadScene("Halvory_3H", [](Engine::Scene& scene) { scene.CreateRoot("Game"); });
    journal.clear();
  }
  bool InHub() const { return Loader::ActiveScene()->name() == "Mother_Universal"; }
  bool PhotoKeyStored() const { return Engine::Prefs::GetInt(DeepLinkManager::kPhotoRedirectKey, 0) == 1; }
};

TEST_F(DeepLinkManagerTest, SignUpLoadsTheHubWithoutTheFlushAndOpensItsSignUpForm) {
  // A link holding both actions takes the sign-up one only.
  DeepLinkManager::OnDeepLinkReceived("quendral://open?web_redirect=signup&web_redirect=photo");
  ASSERT_TRUE(StepUntilJournal("sign-up form in Mother_Universal"));
  EXPECT_FALSE(Has("loaded MemoryUnload"));
  EXPECT_FALSE(PhotoKeyStored());
  EXPECT_FALSE(Has("photo picker"));

  // In the hub already: the form opens at once.
  journal.clear();
  DeepLinkManager::OnDeepLinkReceived("https://quendral.example/app?web_redirect=signup");
  EXPECT_EQ(journal, (std::vector<std::string>{"sign-up form in Mother_Universal"}));
}

TEST_F(DeepLinkManagerTest, PhotoOutsideTheHubStoresTheKeyAndLoadsTheHubInTheHubOpensThePicker) {
  DeepLinkManager::OnDeepLinkReceived("quendral://open?web_redirect=photo");
  EXPECT_TRUE(PhotoKeyStored());
  ASSERT_TRUE(StepUntilJournal("loading complete"));
  EXPECT_TRUE(InHub());
  EXPECT_TRUE(Has("loaded MemoryUnload"));  // the ordinary hub load, through the flush scene
  EXPECT_FALSE(Has("photo picker"));

  Engine::Prefs::DeleteKey(DeepLinkManager::kPhotoRedirectKey);
  DeepLinkManager::OnDeepLinkReceived("quendral://open?web_redirect=photo");
  EXPECT_TRUE(Has("photo picker"));
  EXPECT_FALSE(PhotoKeyStored());
  // Without a picker nothing happens.
  AppHooks::hub.OpenProfilePhotoPicker = {};
  DeepLinkManager::OnDeepLinkReceived("quendral://open?web_redirect=photo");
}

TEST_F(DeepLinkManagerTest, OtherLinksAreIgnoredWithoutAnError) {
  for (const char* link : {"quendral://open", "quendral://open?web_redirect=", "quendral://open?web_redirect=shop",
                           "", "web_redirect%3Dsignup"}) {
    DeepLinkManager::OnDeepLinkReceived(link);
  }
  engine.Step(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(PhotoKeyStored());
  EXPECT_EQ(engine.log().Count(Engine::LogLevel::Error), 0);
}

TEST_F(DeepLinkManagerTest, RegisterActsOnTheLaunchLinkAndListensOnce) {
  ASSERT_TRUE(Engine::DeepLinks::SetLaunchAddress("quendral://open?web_redirect=photo"));
  DeepLinkManager::Register();
  EXPECT_TRUE(PhotoKeyStored());
  ASSERT_TRUE(StepUntilJournal("loading complete"));
  Engine::Prefs::DeleteKey(DeepLinkManager::kPhotoRedirectKey);
  DeepLinkManager::Register();  // a second call acts on the launch link again but adds no listener
  journal.clear();
  Engine::DeepLinks::Activate("quendral://open?web_redirect=signup");
  EXPECT_EQ(Entries("sign-up form").size(), 1u);
}

}  // namespace
