// The data consent: when the pop-up opens by itself on the first hub load, what each row's buttons store, when
// Confirm can be pressed and what it posts, and the privacy pages behind the redirect alert. The pop-up is
// opened through the loader and the pop-up loader, and played by mouse.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "backend/APIInterface.h"
#include "backend/APIEndpoints.h"
#include "backend/BackendConfig.h"
#include "backend/Persistence.h"
#include "community/CommunityHooks.h"
#include "community/privacy/DataPrivacyController.h"
#include "community/privacy/DataPrivacyInterface.h"
#include "community/privacy/DataPrivacyPopup.h"
#include "engine/platform/UrlOpener.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/App.h"
#include "foundation/startup/FoundationScenes.h"
#include "tests/community/ClubWorld.h"
#include "tests/support/AccountWorld.h"

using namespace Common::Core::Privacy::GDPR;
using Common::Community::CommunityHooks;
using Common::Community::Testing::PlayerBackend;
using Common::Core::App;
using Common::Core::API::APIEndpoints;
using Common::Core::API::APIInterface;
using Common::Core::API::BackendConfig;
using Common::Core::API::Endpoint;
using Common::Core::API::Persistence;
using Common::Core::API::Testing::AccountWorld;
using Common::Core::API::Testing::ScriptedReply;
using Common::Core::API::DataSharingSettings;
using Common::Core::API::GeoDataResponse;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::Loading::New::PopupLoader;

namespace {

constexpr const char* kPanel = "PopupLoader/Content/DataPrivacy/Panel";
constexpr const char* kAlert = "PopupLoader/Content/UserAlert/Panel";

// The order is advertising, then analytics; both parameters share one enum type, so swapped
// arguments would still compile.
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

// The world supplies the harness and fake backend, player supplies the user record, and
// analyticsApplied counts calls of the privacy hook. A test sets the stored consent and the record
// first and then calls Start, because the controller and the rows read them once they run.
class DataConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    APIInterface::SetBackend(&player);
    CommunityHooks::backend.OnUserUpdatedDataPrivacySetting = [this] { ++analyticsApplied; };
    // The geolocation lookup is pointed at the fake backend, so each case can script its answer
    // and count its requests.
    ASSERT_FALSE(BackendConfig::SetGeoDataUrl(world.backend.Url("geo/json")).has_value());
    world.backend.ReplyAt("qv_api/users/privacy_update/", ScriptedReply::Json(R"({"success":true})"));
    Common::Core::FoundationScenes::Register();
    DataPrivacyPopup::RegisterPrefab();
  }
  // The facade holds a pointer to the player member and the lookup address names this test's
  // server. Both end with the fixture, so the static settings are undone here.
  void TearDown() override {
    APIInterface::SetBackend(nullptr);
    BackendConfig::SetGeoDataUrl({});
  }

  // The start-up scene: the loader, the pop-up loader with the consent pop-up listed, and the controller.
  void Start() {
    // The builder lists the consent pop-up under the DataPrivacy scene type with the address of
    // its prefab, which SetUp has registered by then.
    world.engine.LoadScene(
        "Init_Universal",
        [](Engine::Scene& scene) {
          Common::Core::FoundationScenes::BuildLoader(scene);
          Common::Core::FoundationScenes::BuildPopupLoader(scene)->GetComponent<PopupLoader>()->popupRefs.push_back(
              {PopupLoader::AdditiveSceneType::DataPrivacy, DataPrivacyPopup::kAddress});
          Engine::GameObject* controller = scene.CreateRoot("DataPrivacyController");
          // LoadHub replaces the start-up scene, and the controller has to be there still to react
          // to the hub, so it is kept across loads.
          Engine::DontDestroyOnLoad(controller);
          controller->AddComponent<DataPrivacyController>();
        },
        0);
  }
  void LoadHub() {
    world.engine.LoadScene(App::kMotherSceneName, [](Engine::Scene& scene) { Engine::UI::NewCanvas(scene, "Mother"); },
                           1);
    world.engine.Step(5);
  }
  bool PopupOpen() { return DataPrivacyInterface::Instance() != nullptr; }
  void OpenPopup() {
    DataPrivacyController::OpenDataPrivacyPopup();
    // A failed assertion here leaves this helper, not the test that called it; the caller goes on
    // to its next line.
    ASSERT_TRUE(world.engine.StepUntil([&] { return PopupOpen(); }, 20));
    world.engine.Step(2);  // the rows load their settings on their first frame
  }
  static void Store(std::optional<DataSharingSettings> consent) { Persistence::SetDataConsent(consent); }
  static DataSharingSettings Stored() { return Persistence::DataConsent(); }
  std::string Row(const char* row, const char* button) const { return std::string(kPanel) + "/" + row + "/" + button; }
  // The privacy posts' bodies.
  std::vector<std::string> Posts() const {
    std::vector<std::string> bodies;
    for (const auto& request : world.backend.RequestsTo(Endpoint::PrivacyUpdate)) bodies.push_back(request.body);
    return bodies;
  }
  // Clicks an alert button by mouse.
  bool ClickAlert(const char* button) { return world.engine.Click(std::string(kAlert) + "/" + button); }

  AccountWorld world;
  PlayerBackend player;
  int analyticsApplied = 0;
};

// One row of the table: what is stored before the start, what a lookup would answer, and whether
// the pop-up should open. With consent unset the test clears the stored consent, as on a new
// device. lookedUpCountry has three states: no value means no lookup may happen, an empty text
// means a lookup that names no country, and a code is the country answered.
struct FirstHubLoad {
  const char* name;
  std::optional<DataSharingSettings> consent;
  const char* storedCountry;                   // "" for none stored
  std::optional<const char*> lookedUpCountry;  // the geolocation service's answer, when it is asked
  bool opens;
};

class FirstHubLoadTest : public DataConsentTest, public ::testing::WithParamInterface<FirstHubLoad> {};

TEST_P(FirstHubLoadTest, OpensThePopupOnlyWhileASettingIsUnsetAndOutsideTheUnitedStates) {
  const FirstHubLoad& c = GetParam();
  Store(c.consent);
  // The dereference reads the first character, so a row without a country stores no geolocation
  // data at all.
  if (*c.storedCountry) Persistence::SetGeoData(Country(c.storedCountry));
  // Two checks are needed, one for a value and one for a non-empty text. "FR" becomes
  // {"countryCode":"FR"}, while both other states give {}. A row without a lookup still gets a
  // scripted reply, so an unexpected request shows up in the count and not as an unanswered call.
  const std::string answer = c.lookedUpCountry && **c.lookedUpCountry
                                 ? std::string(R"({"countryCode":")") + *c.lookedUpCountry + "\"}"
                                 : std::string("{}");
  world.backend.ReplyAt("geo/json", ScriptedReply::Json(answer));
  Start();
  LoadHub();
  const auto lookups = [&] {
    size_t count = 0;
    // The comparison adds 1 for a match and 0 otherwise. The recorded path starts with a slash,
    // unlike the name given to ReplyAt.
    for (const auto& request : world.backend.Requests()) count += request.path == "/geo/json";
    return count;
  };
  if (c.lookedUpCountry) {
    // The request must have arrived before settling; otherwise a closed pop-up could just mean
    // that the lookup had not begun.
    ASSERT_TRUE(world.StepUntilReal([&] { return lookups() == 1; }));
  }
  world.Settle();
  world.engine.Step(5);
  // Checked after settling, so that a second lookup, or one in a row that expects none, is counted
  // too.
  EXPECT_EQ(lookups(), c.lookedUpCountry ? 1u : 0u);
  EXPECT_EQ(PopupOpen(), c.opens);
  // At most once per run: after closing it, the next hub load opens nothing.
  if (PopupOpen()) {
    // Closed without pressing any button, so the settings are as unset as before. Nothing but the
    // once-per-run rule then keeps the second hub load from opening the pop-up again.
    DataPrivacyInterface::Instance()->SetActive(false, true);
    world.engine.Step(2);
    LoadHub();
    world.Settle();
    EXPECT_FALSE(PopupOpen());
  }
}

// Rows with both settings answered expect no lookup, nor do rows with a stored country.
// UnsetLookupFR goes the whole way: analytics is answered but advertising is not, no country is
// stored, one lookup answers FR, and the pop-up opens. When the lookup names no country the pop-up
// stays closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstHubLoadTest,
    ::testing::Values(
        FirstHubLoad{"FreshInstall", std::nullopt, "", std::nullopt, false},  // counts as consenting to both
        FirstHubLoad{"BothAnswered", Consent(Setting::Rejected, Setting::Accepted), "", std::nullopt, false},
        FirstHubLoad{"UnsetStoredGB", Consent(Setting::Accepted, Setting::Unset), "GB", std::nullopt, true},
        FirstHubLoad{"UnsetStoredUS", Consent(Setting::Unset, Setting::Unset), "US", std::nullopt, false},
        FirstHubLoad{"UnsetLookupFR", Consent(Setting::Unset, Setting::Accepted), "", "FR", true},
        FirstHubLoad{"UnsetLookupUS", Consent(Setting::Unset, Setting::Accepted), "", "US", false},
        FirstHubLoad{"UnsetLookupNoCountry", Consent(Setting::Unset, Setting::Accepted), "", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through the normal path: choices are stored at the click, Confirm unlocks once neither
// setting is unset, and confirming posts, applies analytics and unloads the pop-up.
TEST_F(DataConsentTest, EachRowStoresItsChoiceAndConfirmWaitsForBothThenPostsTheAdvertisingOptOut) {
  Store(Consent(Setting::Unset, Setting::Unset));
  Start();
  OpenPopup();
  EXPECT_FALSE(world.engine.IsInteractable(std::string(kPanel) + "/Confirm"));
  EXPECT_TRUE(world.engine.IsInteractable(Row("PersonalisedAds", "Accept")));
  EXPECT_TRUE(world.engine.IsInteractable(Row("PersonalisedAds", "Reject")));

  ASSERT_TRUE(world.engine.Click(Row("PersonalisedAds", "Reject")));
  EXPECT_EQ(Stored().advertisingIdentifier, Setting::Rejected);
  EXPECT_EQ(Stored().analytics, Setting::Unset);
  // The stored form keeps the enum's numbers, here 1 for Rejected and 0 for Unset. Renumbering
  // Setting would change the meaning of consent already saved on a device.
  EXPECT_EQ(Engine::Prefs::GetString("dataconsent"), R"({"advertisingIdentifier":1,"analytics":0})");
  EXPECT_FALSE(world.engine.IsInteractable(Row("PersonalisedAds", "Reject"))) << "the chosen button can't be pressed again";
  EXPECT_TRUE(world.engine.IsInteractable(Row("PersonalisedAds", "Accept")));
  EXPECT_FALSE(world.engine.IsInteractable(std::string(kPanel) + "/Confirm")) << "analytics is still unanswered";

  ASSERT_TRUE(world.engine.Click(Row("Analytics", "Accept")));
  EXPECT_EQ(Stored().analytics, Setting::Accepted);
  EXPECT_TRUE(world.engine.IsInteractable(std::string(kPanel) + "/Confirm"));
  EXPECT_FALSE(DataPrivacyInterface::PersonalisedAdsAllowed());
  EXPECT_TRUE(DataPrivacyInterface::AnalyticsAllowed());

  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "/Confirm"));
  world.engine.Step(2);
  // The post travels to the fake backend in real time, so stepping a fixed number of frames would
  // not be enough to see it.
  ASSERT_TRUE(world.StepUntilReal([&] { return Posts().size() == 1; }));
  // The value is the reverse of the permission: Rejected is sent as optout=1. The id is 0 because
  // this test leaves the player record at its default, not signed in.
  EXPECT_EQ(Posts(), std::vector<std::string>{"qvid=0&optout=1"}) << "the opt-out: personalised use not allowed";
  EXPECT_EQ(analyticsApplied, 1);
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(world.engine.Find("PopupLoader/Content/DataPrivacy"), nullptr) << "closed and unloaded";
  EXPECT_TRUE(PopupLoader::Instance()->ActivePopups().empty());
}

// Advertising starts as Accepted and is left alone, so just analytics changes. The post carries
// the advertising choice alone, which is why none is expected, yet the analytics hook must still
// run once.
TEST_F(DataConsentTest, ConfirmingWithoutChangingTheAdvertisingRowPostsNothingButAppliesAnalytics) {
  Store(Consent(Setting::Accepted, Setting::Unset));
  Start();
  OpenPopup();
  ASSERT_TRUE(world.engine.Click(Row("Analytics", "Reject")));
  ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "/Confirm"));
  // Settling first gives an unwanted post time to arrive, so the empty list below means something.
  world.Settle();
  world.engine.Step(2);
  EXPECT_TRUE(Posts().empty());
  EXPECT_EQ(analyticsApplied, 1);
  EXPECT_EQ(Stored().analytics, Setting::Rejected);
  EXPECT_FALSE(DataPrivacyInterface::AnalyticsAllowed());
}

// Each button is tried twice, cancelled and then confirmed, to show that the click by itself opens
// no page and that the confirmed alert opens exactly one.
TEST_F(DataConsentTest, PrivacyPagesOpenOnlyAfterTheRedirectAlertIsConfirmed) {
  DataPrivacyController::PrivacyURL = "https://analytics.example/mydata";
  const std::string site = APIEndpoints::BaseServerUrl();
  Start();
  OpenPopup();
  struct Case {
    const char* button;
    UserAlert::AlertType alert;
    std::string page;
  };
  const Case cases[] = {
      {"AnalyticsPrivacy", UserAlert::AlertType::RedirectToExternalWebsite, "https://analytics.example/mydata"},
      {"Ccpa", UserAlert::AlertType::RedirectToQuendralWebsite, site + "privacy/ccpa/"},
      {"OptOut", UserAlert::AlertType::RedirectToQuendralWebsite, site + "privacy/settings/"},
  };
  // Counted from whatever the opener has recorded so far, so earlier requests in the same process
  // do not disturb the checks.
  size_t opened = Engine::UrlOpener::Requests().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cancelled first: nothing opens.
    ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "/" + c.button));
    ASSERT_TRUE(world.engine.StepUntil([] { return UserAlert::IsOpen(); }, 20));
    world.engine.Step();
    // The alert type is recognised by its message, compared with the data held for the expected
    // type. This tells the external-site alert from the other one.
    EXPECT_EQ(UserAlert::Current()->message, UserAlert::GetAlertDataForType(c.alert)->message);
    ASSERT_TRUE(ClickAlert("Cancel"));
    world.engine.Step(2);
    EXPECT_FALSE(UserAlert::IsOpen());
    EXPECT_EQ(Engine::UrlOpener::Requests().size(), opened);
    // Then confirmed.
    ASSERT_TRUE(world.engine.Click(std::string(kPanel) + "/" + c.button));
    ASSERT_TRUE(world.engine.StepUntil([] { return UserAlert::IsOpen(); }, 20));
    world.engine.Step();
    ASSERT_TRUE(ClickAlert("Confirm"));
    world.engine.Step(2);
    // The increment moves the baseline on for the next case: starting from 0, the three confirmed
    // pages bring it to 1, 2 and 3. GoogleTest evaluates the argument once.
    ASSERT_EQ(Engine::UrlOpener::Requests().size(), ++opened);
    EXPECT_EQ(Engine::UrlOpener::Requests().back(), c.page);
  }
}

// The record and the stored consent disagree on purpose: doNotSell is 1 while the stored
// advertising setting is Unset. The row has to show the record's answer as Rejected.
TEST_F(DataConsentTest, ASignedInPlayersAdvertisingRowFollowsTheUserRecordWhenThePopupOpens) {
  player.qvid = 9;
  player.doNotSell = 1;
  Store(Consent(Setting::Unset, Setting::Accepted));
  Start();
  OpenPopup();
  // The list belongs to the open pop-up, so this reference is good while the pop-up stays open.
  // Row 0 is the advertising row.
  const auto& rows = DataPrivacyInterface::Instance()->options;
  EXPECT_EQ(rows.at(0)->userConsent, GDPROption::Consent::Rejected);
  EXPECT_FALSE(world.engine.IsInteractable(Row("PersonalisedAds", "Reject")));
  EXPECT_EQ(Stored().advertisingIdentifier, Setting::Unset) << "shown, not stored, until the player answers";
  // Taking the answer from the record does not count as a change made by the player.
  EXPECT_FALSE(DataPrivacyInterface::Instance()->personalisedAdsConsentChanged);
}

}  // namespace
