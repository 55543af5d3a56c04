// The testing panel played by mouse: developer accounts only, the game-scene buttons, typed settings (a bad number
// kept out and named), the game-data post's lock, the site pages and the missing ticket form.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/Persistence.h"
#include "community/ads/AdManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/Harness.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIBuild.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/loading/Loader.h"
#include "foundation/loading/PopupLoader.h"
#include "foundation/startup/FoundationScenes.h"
#include "tests/support/ScriptedReply.h"
#include "tests/tools/DeveloperAccount.h"
#include "tests/tools/SupportWorld.h"
#include "shell/frame/CaptureScreenshot.h"
#include "tools/dev/IntegerText.h"
#include "tools/dev/TestingPanel.h"
#include "tools/dev/TestingPanelPopup.h"
#include "tools/dev/UserGameData.h"
#include "tools/ticket/TicketForm.h"
#include "tools/ticket/TicketInterface.h"

namespace {

using Common::Core::API::Persistence;
using Common::Core::AppUI::Universal::UserAlert;
using Common::Core::API::Testing::ScriptedReply;
using Common::Testing::TestingPanel;

using Capturer = Common::Mother::Universal::Game::CaptureScreenshot;

// The canvas built by each test must be named "Canvas", or none of these paths resolve.
constexpr const char* kPanel = "Canvas/TestingPanel/Panel";

// At("Adverts/AdStart") gives "Canvas/TestingPanel/Panel/Adverts/AdStart".
std::string At(const char* child) { return std::string(kPanel) + "/" + child; }

using ToolsTest::SignIn;

class TestingPanelTest : public ::testing::Test {
 protected:
  // Signs in before the scene exists, because the panel decides by the stored account whether it
  // stays. Whatever else the panel reads on opening (a recorded hand, advert delays, the site
  // address) must also be set before this call.
  void Open(bool developer = true, bool withTicketForm = false) {
    SignIn(developer);
    Common::Core::FoundationScenes::Register();
    engine.LoadScene(
        "Init_Universal",
        [withTicketForm](Engine::Scene& scene) {
          Common::Core::FoundationScenes::BuildPopupLoader(scene);
          Engine::UI::NewCamera(scene);
          Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
          Engine::Instantiate(Common::Testing::TestingPanelPopup::Prefab(), canvas);
          if (withTicketForm) {
            // The form gets a canvas of its own with its own sorting order, so hiding the panel
            // leaves it drawn.
            Engine::GameObject* tools = Engine::UI::NewCanvas(scene, "DeveloperTools", Unfuddle::TicketForm::kSortingOrder);
            Unfuddle::TicketForm::Build(*tools);
          }
        },
        0);
    engine.Step(3);
  }

  // Returns null once a refused panel has removed itself, so only tests signed in as a developer
  // may dereference the result.
  TestingPanel* panel() const {
    Engine::GameObject* object = engine.Find("Canvas/TestingPanel");
    return object != nullptr ? object->GetComponent<TestingPanel>() : nullptr;
  }

  // The click gives the field the keyboard focus that the typed text needs. A failed ASSERT
  // returns from this helper only; the calling test runs on and is still marked as failed.
  void Type(const char* field, const std::string& text) {
    ASSERT_TRUE(engine.Click(At(field)));
    engine.Type(text);
    engine.Step();
  }

  // The placeholder carries the label and the value in force, such as "Ad Start: 250", which makes
  // it the way to read a setting back through the screen.
  std::string Placeholder(const char* field) { return engine.TextOf(At(field) + "/Placeholder"); }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
};

TEST_F(TestingPanelTest, OnlyDevelopersKeepThePanel) {
  Open(false);
  EXPECT_EQ(engine.Find("Canvas/TestingPanel"), nullptr);
  EXPECT_TRUE(engine.log().Contains("TestingPanel: developer accounts only"));
}

// The fixture's scene is "Init_Universal", which is no game scene, and no hand has been recorded,
// so two separate conditions keep these buttons off.
TEST_F(TestingPanelTest, OutsideAGameTheBigHitAndPaytableButtonsAreUnusable) {
  Open();
  for (const char* button : {"FakeBigHit", "ShowBigHit", "PaytableTesting"}) {
    SCOPED_TRACE(button);
    EXPECT_FALSE(engine.IsInteractable(At(button)));
  }
  EXPECT_FALSE(engine.IsInteractable(At("ValidateBundles")));
  EXPECT_FALSE(engine.IsInteractable(At("PostGameData")));  // no hand recorded yet
  EXPECT_TRUE(engine.IsInteractable(At("UploadedBigHits")));
  // Called anyway, the big-hit actions say why they can't.
  panel()->OnFakeBigHit();
  // The alert can exist before its text is filled in, so the wait asks for both; checking the
  // message right after the pointer appears could read an unfinished alert.
  ASSERT_TRUE(engine.StepUntil([] { return UserAlert::Current() != nullptr && !UserAlert::Current()->message.empty(); }, 30));
  EXPECT_EQ(UserAlert::Current()->message, TestingPanel::kNotInGame);
  EXPECT_TRUE(UserAlert::Current()->showCancel);
}

// Written without the fixture because Open always loads "Init_Universal", while this case depends
// on the scene's name.
TEST(TestingPanelInGameTest, InAGameShowBigHitWaitsForAScreenshot) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  SignIn(true);
  Common::Core::FoundationScenes::Register();
  // A game scene (its name starts with a game's scene prefix) with the big-hit capturer and the panel.
  engine.LoadScene("Glendor_Table", [](Engine::Scene& scene) {
    Common::Core::FoundationScenes::BuildPopupLoader(scene);
    Engine::UI::NewCamera(scene);
    Engine::GameObject* canvas = Engine::UI::NewCanvas(scene, "Canvas");
    // The capturer has to be part of the scene: GetInstance is dereferenced below to hand it a
    // picture.
    Engine::UI::NewRect(canvas, "PlayArea", Engine::UI::Fill())->gameObject()->AddComponent<Capturer>();
    Engine::Instantiate(Common::Testing::TestingPanelPopup::Prefab(), canvas);
  });
  engine.Step(3);
  EXPECT_TRUE(engine.IsInteractable(At("FakeBigHit")));
  EXPECT_TRUE(engine.IsInteractable(At("PaytableTesting")));
  EXPECT_FALSE(engine.IsInteractable(At("ShowBigHit")));  // nothing captured yet
  Capturer::GetInstance()->Screenshot = Engine::Texture2D(640, 480);
  // The picture was put in place directly, without a capture, so Show is called again to make the
  // panel look at it and enable the button.
  engine.Find("Canvas/TestingPanel")->GetComponent<TestingPanel>()->Show();
  EXPECT_TRUE(engine.IsInteractable(At("ShowBigHit")));
}

TEST_F(TestingPanelTest, TypedAdvertSettingsKeepABadNumberOut) {
  using Common::Core::Advertising::AdManager;
  // Set before Open so that the panel shows it split into its two fields: 75 seconds is 1 minute
  // (60) and 15 seconds.
  AdManager::InterstitialTimeDelay = std::chrono::seconds(75);
  Open();
  EXPECT_EQ(Placeholder("Adverts/AdStart"), "Ad Start: 250");
  EXPECT_EQ(Placeholder("Adverts/RewardedPrompt"), "Rewarded Prompt: 5");
  EXPECT_EQ(Placeholder("TimedAdvert/Minutes"), "Minutes: 1");
  EXPECT_EQ(Placeholder("TimedAdvert/Seconds"), "Seconds: 15");

  // All empty: the current values again, now as testing values.
  ASSERT_TRUE(engine.Click(At("Adverts/ApplyAds")));
  EXPECT_TRUE(AdManager::useTestingInterstitialValues);
  EXPECT_EQ(AdManager::InterstitialStart, 250);
  Type("Adverts/AdStart", "12");
  // The number is far above 2147483647, so this field alone is refused. The fields are judged one
  // by one: start becomes 12 and the prompt delta 7 from the same click, while the frequency keeps
  // its 50.
  Type("Adverts/AdFrequency", "99999999999");  // does not fit an int
  Type("Adverts/RewardedPrompt", "7");
  ASSERT_TRUE(engine.Click(At("Adverts/ApplyAds")));
  EXPECT_EQ(AdManager::InterstitialStart, 12);
  EXPECT_EQ(AdManager::InterstitialFrequency, 50);
  EXPECT_EQ(AdManager::RewardedAdPromptDelta, 7);
  EXPECT_EQ(engine.TextOf(At("Warning")), "Ad Frequency needs a whole number.");
  // The refused text stays in its field so it can be corrected, whereas the accepted 12 leaves its
  // field and turns up in the placeholder.
  EXPECT_EQ(engine.Find(At("Adverts/AdFrequency"))->GetComponent<Engine::InputField>()->text(), "99999999999");
  EXPECT_EQ(engine.Find(At("Adverts/AdStart"))->GetComponent<Engine::InputField>()->text(), "");
  EXPECT_EQ(Placeholder("Adverts/AdStart"), "Ad Start: 12");
}

TEST_F(TestingPanelTest, TheReviewPromptSettingsStayInMemory) {
  Open();
  EXPECT_EQ(Placeholder("ReviewPrompt/Frequency"), "Review Prompt: 50");
  ASSERT_TRUE(engine.Click(At("ReviewPrompt/Enabled")));
  Type("ReviewPrompt/Frequency", "20");
  // The toggle and the typed 20 are checked after this click, in the static Persistence values and
  // in the refreshed placeholder.
  ASSERT_TRUE(engine.Click(At("ReviewPrompt/ApplyReview")));
  EXPECT_TRUE(Persistence::reviewPromptEnabled);
  EXPECT_EQ(Persistence::reviewPromptFrequency, 20);
  EXPECT_EQ(Placeholder("ReviewPrompt/Frequency"), "Review Prompt: 20");
}

// Posted through the support manager to the game-data webhook (a loopback stand-in that answers a little late).
TEST(TestingPanelPostTest, PostingGameDataLocksTheButtonUntilTheAnswer) {
  Common::Support::Testing::SupportWorld world;
  // Replaces the immediate answer scripted by the world. The 0.3 second delay leaves a span in
  // which the button can be seen locked; with an instant answer that check would race against the
  // unlocking.
  world.hooks.ReplyAt(Common::Support::Testing::SupportWorld::kTestDataPath,
                      ScriptedReply::Content("ok", "text/plain").After(0.3));
  SignIn(true);
  // Deal and dealt together record one hand. It must be there before the panel is instantiated,
  // since the post button is unusable without one.
  Common::UserGameData::OnDeal(100);
  Common::UserGameData::OnDealt({}, 5, Common::Core::Game::QVGlendorDraw, nullptr, false);
  Engine::GameObject* canvas = Engine::UI::NewCanvas(*Engine::SceneManager::GetActiveScene(), "Canvas");
  Engine::Instantiate(Common::Testing::TestingPanelPopup::Prefab(), canvas);
  world.engine.Step(3);
  ASSERT_TRUE(world.engine.IsInteractable(At("PostGameData")));
  ASSERT_TRUE(world.engine.Click(At("PostGameData")));
  EXPECT_FALSE(world.engine.IsInteractable(At("PostGameData")));
  // This returns once the server has received the post, which can be before its delayed answer
  // reaches the panel. The unlocking therefore needs the separate wait at the end of the test.
  const auto posts = world.PostsTo(Common::Support::Testing::SupportWorld::kTestDataPath);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_NE(posts[0].body.find("Tess Tester sent some test data"), std::string::npos);
  EXPECT_NE(posts[0].body.find("Dealt Cards: "), std::string::npos);
  ASSERT_TRUE(world.engine.StepUntilReal([&] { return world.engine.IsInteractable(At("PostGameData")); }));
}

// The fixture's scene holds no SupportManager, so no answer would ever arrive to release a lock;
// the button has to be usable again straight after the click.
TEST_F(TestingPanelTest, WithoutASupportManagerThePostUnlocksAtOnce) {
  Common::UserGameData::OnDeal(100);
  Common::UserGameData::OnDealt({}, 5, Common::Core::Game::QVGlendorDraw, nullptr, false);
  Open();
  ASSERT_TRUE(engine.Click(At("PostGameData")));
  EXPECT_TRUE(engine.IsInteractable(At("PostGameData")));
  EXPECT_TRUE(engine.log().Contains("TestingPanel: no support manager to post the game data"));
}

TEST_F(TestingPanelTest, SitePagesOpenUnderTheSiteRoot) {
  ASSERT_EQ(Common::Core::API::BackendConfig::SetBaseServerUrl("https://maker.example/"), std::nullopt);
  Open();
  ASSERT_TRUE(engine.Click(At("UploadedBigHits")));
  ASSERT_TRUE(engine.Click(At("DevTools")));
  EXPECT_EQ(Engine::UrlOpener::Requests(),
            (std::vector<std::string>{"https://maker.example/ui/view/apps/?v=recent", "https://maker.example/dev/tools.php"}));
  Common::Core::API::BackendConfig::SetBaseServerUrl("");
}

// The panel hides only when there is a form to take its place; otherwise the developer would be
// left with neither, so the error is logged and the panel stays drawn.
TEST_F(TestingPanelTest, WithoutATicketFormThePanelStays) {
  Open();
  ASSERT_TRUE(engine.Click(At("Ticket")));
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, TestingPanel::kMissingTicketForm));
  EXPECT_TRUE(engine.IsDrawn(At("Ticket")));
}

TEST_F(TestingPanelTest, TheTicketButtonOpensTheFormAndHidesThePanel) {
  Open(true, /*withTicketForm=*/true);
  ASSERT_TRUE(engine.Click(At("Ticket")));
  engine.Step();
  EXPECT_TRUE(Unfuddle::TicketInterface::IsOpen());
  // Hidden means transparent here: the object is still in the scene, which is why panel() can find
  // it.
  EXPECT_EQ(panel()->canvasGroup()->alpha, 0.0f);
  EXPECT_TRUE(engine.IsDrawn("DeveloperTools/Ticket/Panel/Page0/Username"));
}

// The pop-up loader places the panel for the Developer type from its registered prefab, and closing unloads it.
TEST(TestingPanelPopupTest, TheLoaderPlacesItForTheDeveloperType) {
  using Common::Core::Loading::New::PopupLoader;
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  SignIn(true);
  Common::Testing::TestingPanelPopup::RegisterPrefab();
  Common::Core::FoundationScenes::Register();
  engine.LoadScene(
      "Init_Universal",
      [](Engine::Scene& scene) {
        Common::Core::FoundationScenes::BuildLoader(scene);
        Engine::GameObject* popups = Common::Core::FoundationScenes::BuildPopupLoader(scene);
        // Ties the Developer type to the prefab's address. The prefab itself is registered above,
        // and the loader needs both to turn the type into an object.
        popups->GetComponent<PopupLoader>()->popupRefs.push_back(
            {PopupLoader::AdditiveSceneType::Developer, Common::Testing::TestingPanelPopup::kAddress});
      },
      0);
  engine.Step(2);
  Common::Core::Loading::New::Loader::LoadAdditiveScene(PopupLoader::AdditiveSceneType::Developer, false, {});
  ASSERT_TRUE(engine.StepUntil(
      [] { return PopupLoader::Instance()->OpenPopupOf(PopupLoader::AdditiveSceneType::Developer) != nullptr; }, 60));
  engine.Step(2);
  Engine::GameObject* popup = PopupLoader::Instance()->OpenPopupOf(PopupLoader::AdditiveSceneType::Developer);
  // The loader chooses where the pop-up goes, so the path comes from the object and not from
  // kPanel.
  ASSERT_TRUE(engine.Click(popup->Path() + "/Panel/Close"));
  engine.Step(2);
  EXPECT_EQ(PopupLoader::Instance()->OpenPopupOf(PopupLoader::AdditiveSceneType::Developer), nullptr);
}

TEST(IntegerTextTest, ReadsWholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int> number;
  };
  // The whole text must be a decimal number. Blanks around it and a sign are accepted, so " -7 "
  // gives -7, but "12a" and "1.5" are refused instead of being read as 12 and 1. The value
  // 2147483647 still fits an int, and one more yields no number.
  const Case cases[] = {
      {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"2147483647", 2147483647},
      {"", std::nullopt}, {"  ", std::nullopt}, {"12a", std::nullopt}, {"1.5", std::nullopt},
      {"2147483648", std::nullopt},  // one past the largest int
      {"0x10", std::nullopt},
  };
  // EXPECT lets the remaining cases run after a failure, and the quotes make a text of blanks
  // visible in the message.
  for (const Case& c : cases) EXPECT_EQ(Common::Testing::ParseInteger(c.text), c.number) << '"' << c.text << '"';
}

}  // namespace
