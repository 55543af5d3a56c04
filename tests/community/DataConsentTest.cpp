// The data consent: when the pop-up opens by itself on the first hub load, what each row's buttons store, when
// Confirm can be pressed and what it posts, and the privacy pages behind the redirect alert. The pop-up is
// opened through the loader and the pop-up loader, and played by mouse.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/BackendConfig.h"
#include "community/CommunityHooks.h"
#include "community/privacy/DataPrivacyController.h"
#include "community/privacy/DataPrivacyInterface.h"
#include "community/privacy/DataPrivacyPopup.h"
#include "engine/platform/UrlOpener.h"
#include "engine/io/Addressables.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FoundationScenes.h"
#include "tests/community/ClubWorld.h"

using namespace Common::Core::Privacy::GDPR;
using Common::Community::CommunityHooks;
using Common::Community::Testing::PlayerBackend;
using Common::Core::App;
using Common::Core::API::APIInterface;
using Common::Core::API::DataSharingSettings;
using Common::Core::API::GeoDataResponse;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::PopupLoader;

namespace {

constexpr const char* kPanel = "PopupLoader/DataPrivacy/Panel";

DataSharingSettings Consent(Setting ads, Setting analytics) {
  DataSharingSettings consent;
  consent.advertisingIdentifier = ads;
  consent.analytics = analytics;
  return consent;
}

GeoDataResponse Country(const char* code) {
  GeoDataResponse geo;
  geo.countryCode = code;
  return geo;
}

class DataConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    APIInterface::SetBackend(&player);
    CommunityHooks::backend.GetDataConsent = [this] { return stored.value_or(DataSharingSettings{}); };
    CommunityHooks::backend.SetDataConsent = [this](const std::optional<DataSharingSettings>& c) { stored = c; };
    CommunityHooks::backend.GetGeoData = [this] { return storedCountry; };
    CommunityHooks::backend.RequestGeoData = [this](std::function<void(GeoDataResponse)> answer) {
      geoRequests.push_back(std::move(answer));
    };
    CommunityHooks::backend.PostPrivacyOptionUpdate = [this](bool allowed) { posts.push_back(allowed); };
    CommunityHooks::backend.OnUserUpdatedDataPrivacySetting = [this] { ++analyticsApplied; };
    DataPrivacyPopup::RegisterPrefab();
    Engine::Addressables::RegisterPrefab(UserAlert::kPrefabAddress, UserAlert::Prefab());
  }
  void TearDown() override { APIInterface::SetBackend(nullptr); }

  // The start-up scene: the loader, the pop-up loader on a canvas of its own, and the consent controller.
  void Start() {
    engine.LoadScene(
        "Init_Universal",
        [](Engine::Scene& scene) {
          Common::Core::FoundationScenes::BuildLoader(scene);
          Engine::GameObject* popups = Engine::UI::NewCanvas(scene, "PopupLoader", 500);
          auto* loader = popups->AddComponent<PopupLoader>();
          loader->contentParent = popups;
          loader->popupRefs = {{PopupLoader::AdditiveSceneType::DataPrivacy, DataPrivacyPopup::kAddress},
                               {PopupLoader::AdditiveSceneType::Alert, UserAlert::kPrefabAddress}};
          Engine::GameObject* controller = scene.CreateRoot("DataPrivacyController");
          Engine::DontDestroyOnLoad(controller);
          controller->AddComponent<DataPrivacyController>();
        },
        0);
  }
  void LoadHub() {
    engine.LoadScene(App::kMotherSceneName, [](Engine::Scene& scene) { Engine::UI::NewCanvas(scene, "Mother"); }, 1);
    engine.Step(5);
  }
  bool PopupOpen() { return DataPrivacyInterface::Instance() != nullptr; }
  void OpenPopup() {
    DataPrivacyController::OpenDataPrivacyPopup();
    ASSERT_TRUE(engine.StepUntil([&] { return PopupOpen(); }, 20));
    engine.Step(2);  // the rows load their settings on their first frame
  }
  std::string Row(const char* row, const char* button) const { return std::string(kPanel) + "/" + row + "/" + button; }

  Engine::Testing::Harness engine;
  PlayerBackend player;
  std::optional<DataSharingSettings> stored;
  GeoDataResponse storedCountry;
  std::vector<std::function<void(GeoDataResponse)>> geoRequests;
  std::vector<bool> posts;
  int analyticsApplied = 0;
};

TEST_F(DataConsentTest, TheFirstHubLoadOpensThePopupOnlyWhileASettingIsUnsetAndOutsideTheUnitedStates) {
  struct Case {
    const char* name;
    std::optional<DataSharingSettings> consent;
    const char* storedCountry;
    std::optional<const char*> lookedUpCountry;  // the geolocation answer, when it is asked
    bool opens;
  };
  const Case cases[] = {
      {"a fresh install counts as consenting to both", std::nullopt, "", std::nullopt, false},
      {"both answered", Consent(Setting::Rejected, Setting::Accepted), "", std::nullopt, false},
      {"analytics unset, stored country outside the US", Consent(Setting::Accepted, Setting::Unset), "GB", std::nullopt,
       true},
      {"unset, stored country the US", Consent(Setting::Unset, Setting::Unset), "US", std::nullopt, false},
      {"unset, no stored country, the lookup says FR", Consent(Setting::Unset, Setting::Accepted), "", "FR", true},
      {"unset, no stored country, the lookup says US", Consent(Setting::Unset, Setting::Accepted), "", "US", false},
      {"unset, the lookup finds no country", Consent(Setting::Unset, Setting::Accepted), "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stored = c.consent;
    storedCountry = Country(c.storedCountry);
    geoRequests.clear();
    Start();
    LoadHub();
    ASSERT_EQ(geoRequests.size(), c.lookedUpCountry ? 1u : 0u);
    if (c.lookedUpCountry) {
      geoRequests[0](Country(*c.lookedUpCountry));
      engine.Step(5);
    }
    EXPECT_EQ(PopupOpen(), c.opens);
    // At most once per run: the next hub load opens nothing more.
    if (PopupOpen()) {
      Engine::Destroy(DataPrivacyInterface::Instance()->gameObject());
      engine.Step(2);
      LoadHub();
      EXPECT_FALSE(PopupOpen());
    }
  }
}

TEST_F(DataConsentTest, EachRowStoresItsChoiceAndConfirmWaitsForBothThenPostsTheAdvertisingOptOut) {
  stored = Consent(Setting::Unset, Setting::Unset);
  Start();
  OpenPopup();
  EXPECT_FALSE(engine.IsInteractable(std::string(kPanel) + "/Confirm"));
  EXPECT_TRUE(engine.IsInteractable(Row("PersonalisedAds", "Accept")));
  EXPECT_TRUE(engine.IsInteractable(Row("PersonalisedAds", "Reject")));

  ASSERT_TRUE(engine.Click(Row("PersonalisedAds", "Reject")));
  EXPECT_EQ(stored->advertisingIdentifier, Setting::Rejected);
  EXPECT_EQ(stored->analytics, Setting::Unset);
  EXPECT_FALSE(engine.IsInteractable(Row("PersonalisedAds", "Reject"))) << "the chosen button can't be pressed again";
  EXPECT_TRUE(engine.IsInteractable(Row("PersonalisedAds", "Accept")));
  EXPECT_FALSE(engine.IsInteractable(std::string(kPanel) + "/Confirm")) << "analytics is still unanswered";

  ASSERT_TRUE(engine.Click(Row("Analytics", "Accept")));
  EXPECT_EQ(stored->analytics, Setting::Accepted);
  EXPECT_TRUE(engine.IsInteractable(std::string(kPanel) + "/Confirm"));
  EXPECT_FALSE(DataPrivacyInterface::PersonalisedAdsAllowed());
  EXPECT_TRUE(DataPrivacyInterface::AnalyticsAllowed());

  ASSERT_TRUE(engine.Click(std::string(kPanel) + "/Confirm"));
  engine.Step(2);
  EXPECT_EQ(posts, std::vector<bool>{false}) << "the opt-out: personalised use not allowed";
  EXPECT_EQ(analyticsApplied, 1);
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(engine.Find("PopupLoader/DataPrivacy"), nullptr) << "closed and unloaded";
}

TEST_F(DataConsentTest, ConfirmingWithoutChangingTheAdvertisingRowPostsNothingButAppliesAnalytics) {
  stored = Consent(Setting::Accepted, Setting::Unset);
  Start();
  OpenPopup();
  ASSERT_TRUE(engine.Click(Row("Analytics", "Reject")));
  ASSERT_TRUE(engine.Click(std::string(kPanel) + "/Confirm"));
  engine.Step(2);
  EXPECT_TRUE(posts.empty());
  EXPECT_EQ(analyticsApplied, 1);
  EXPECT_EQ(stored->analytics, Setting::Rejected);
  EXPECT_FALSE(DataPrivacyInterface::AnalyticsAllowed());
}

// The alert is a pop-up placed by the pop-up loader: it opens a frame or two after it is asked for.
static bool AlertFilled() { return UserAlert::Current() && !UserAlert::Current()->message.empty(); }

TEST_F(DataConsentTest, PrivacyPagesOpenOnlyAfterTheRedirectAlertIsConfirmed) {
  ASSERT_FALSE(Common::Core::API::BackendConfig::SetBaseServerUrl("https://quendral.example/").has_value());
  DataPrivacyController::PrivacyURL = "https://analytics.example/mydata";
  Start();
  OpenPopup();
  struct Case {
    const char* button;
    UserAlert::AlertType alert;
    const char* page;
  };
  const Case cases[] = {
      {"AnalyticsPrivacy", UserAlert::AlertType::RedirectToExternalWebsite, "https://analytics.example/mydata"},
      {"Ccpa", UserAlert::AlertType::RedirectToQuendralWebsite, "https://quendral.example/privacy/ccpa/"},
      {"OptOut", UserAlert::AlertType::RedirectToQuendralWebsite, "https://quendral.example/privacy/settings/"},
  };
  size_t opened = Engine::UrlOpener::Requests().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cancelled first: nothing opens.
    ASSERT_TRUE(engine.Click(std::string(kPanel) + "/" + c.button));
    ASSERT_TRUE(engine.StepUntil(AlertFilled, 10));
    EXPECT_EQ(UserAlert::Current()->message, UserAlert::GetAlertDataForType(c.alert)->message);
    if (UserAlert::Current()->onCancel) UserAlert::Current()->onCancel();
    UserAlert::ForceClose();
    engine.Step();
    EXPECT_EQ(Engine::UrlOpener::Requests().size(), opened);
    // Then confirmed.
    ASSERT_TRUE(engine.Click(std::string(kPanel) + "/" + c.button));
    ASSERT_TRUE(engine.StepUntil(AlertFilled, 10));
    UserAlert::Current()->onConfirm();
    UserAlert::ForceClose();
    engine.Step();
    ASSERT_EQ(Engine::UrlOpener::Requests().size(), ++opened);
    EXPECT_EQ(Engine::UrlOpener::Requests().back(), c.page);
  }
  Common::Core::API::BackendConfig::SetBaseServerUrl({});
}

TEST_F(DataConsentTest, ASignedInPlayersAdvertisingRowFollowsTheUserRecordWhenThePopupOpens) {
  player.qvid = 9;
  CommunityHooks::backend.UserAllowsPersonalisedAds = [] { return false; };
  stored = Consent(Setting::Unset, Setting::Accepted);
  Start();
  OpenPopup();
  const auto& rows = DataPrivacyInterface::Instance()->options;
  EXPECT_EQ(rows.at(0)->userConsent, GDPROption::Consent::Rejected);
  EXPECT_FALSE(engine.IsInteractable(Row("PersonalisedAds", "Reject")));
  EXPECT_EQ(stored->advertisingIdentifier, Setting::Unset) << "shown, not stored, until the player answers";
  EXPECT_FALSE(DataPrivacyInterface::Instance()->personalisedAdsConsentChanged);
}

}  // namespace
