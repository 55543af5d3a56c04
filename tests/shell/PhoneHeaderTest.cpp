// The phone strip of the older frame over Glendor Draw Poker: a signed-in player's name, points and next reward
// (turning into "REDEEM!" once the points reach it), and for an anonymous player the sign-up banner, which hides
// for a signed-in one and announces every click. Also the game information panel with its stored description.
#include <gtest/gtest.h>

#include "backend/APIEndpoints.h"
#include "backend/PlayerPointsAPI.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "shell/InGameUIScene.h"
#include "shell/frame/InGameUIManager.h"
#include "shell/header/HouseBannerController.h"
#include "shell/header/MobileGameUIController.h"
#include "shell/info/CoreGameModeScript.h"
#include "shell/info/GameInfoManager.h"
#include "shell/info/GameTypePicture.h"
#include "shell/info/GameTypeLabel.h"
#include "shell/menu/GameMenu.h"
#include "shell/mobile/MobileInGameUIManager.h"
#include "poker/core/cards/PokerFamilies.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::AppUI::HouseBannerController;
using Common::Core::AppUI::InGameUIScene;
using Common::Core::AppUI::MobileGameUIController;
using Common::Core::UI::GameInfoManager;
using Manager = Poker::GameStateManagerBehaviour;

// Node paths handed to Text() and Drawn() are relative to this root, while clicks and RectOf take
// the full path built from it. The cases share one course: account, connection and scripted
// replies are set, the scene is opened, then static events and hooks drive the widgets and the
// drawn result is read back by path.
constexpr const char* kStrip = "InGameUI/Frame/OverGame/Header/PhoneHeader";

class PhoneHeaderTest : public ::testing::Test {
 protected:
  // The level is the test account: "a" is the anonymous one and "b" the signed-in member whose
  // name shows as Ann. The session reply is scripted before the frame opens so that it is ready
  // when the game asks for it.
  void Open(const std::string& level) {
    shell.SetUser(level);
    shell.SetConnected(true);
    shell.ReplySession(5000, 0, 0);
    // A fatal assertion compiles only in a function returning void, which is why Open hands
    // nothing back. It ends Open alone, not the test that called it.
    ASSERT_TRUE(shell.OpenWithOlderFrame("Glendor_ROOT", InGameUIScene::kPhoneName));
    shell.engine.Advance(0.2);
  }
  std::string Text(const std::string& path) const { return shell.engine.TextOf(std::string(kStrip) + "/" + path); }
  bool Drawn(const std::string& path) const { return shell.engine.IsDrawn(std::string(kStrip) + "/" + path); }
  ShellWorld shell;
};

TEST_F(PhoneHeaderTest, ASignedInPlayerSeesNamePointsAndTheNextRewardTurningIntoRedeem) {
  // The cost comes from a static hook, set before the frame opens so that the strip has the 1,000
  // goal from its first fill.
  MobileGameUIController::NextRedeemableCost = [] { return std::optional<int>(1000); };
  Open("b");
  MobileGameUIController& bar = *MobileGameUIController::_instance();
  bar.SetUserInfo();
  EXPECT_TRUE(Drawn("UserInfo"));
  EXPECT_EQ(Text("UserInfo/Name"), "Ann");
  EXPECT_EQ(Text("UserInfo/NextReward/Cost"), "1,000");
  EXPECT_FALSE(Drawn("Banner/JoinFree"));  // never for a signed-in player

  // 1,250 points are past the cost of 1,000, so this one event changes both texts: the points
  // become "1,250" and the cost gives way to "REDEEM!".
  Common::Core::API::PlayerPointsAPI::onPointsUpdated.Raise(1250);
  EXPECT_EQ(Text("UserInfo/Points"), "1,250");
  EXPECT_EQ(Text("UserInfo/NextReward/Cost"), "REDEEM!");
  // Filling the strip again writes the plain cost back, although the last announced points were
  // above it. "REDEEM!" therefore comes from the points event and not from SetUserInfo().
  bar.SetUserInfo();
  EXPECT_EQ(Text("UserInfo/NextReward/Cost"), "1,000");

  // Without a next reward the shortcut goes.
  MobileGameUIController::NextRedeemableCost = [] { return std::optional<int>(); };
  // The replaced hook is read here. An empty optional hides the whole NextReward node, not only
  // its cost text.
  bar.SetUserInfo();
  EXPECT_FALSE(Drawn("UserInfo/NextReward"));
  // A full round is played with the strip in place. The test asks only that the cash moves, not by
  // how much.
  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);
}

TEST_F(PhoneHeaderTest, AnAnonymousPlayerSeesTheBannerAndEveryClickIsAnnounced) {
  Open("a");
  HouseBannerController& banner = *HouseBannerController::_instance();
  // The draw tables are widescreen games: the banner waits for the frame's panels.
  ASSERT_TRUE(banner.WidescreenGame());
  EXPECT_FALSE(Drawn("Banner/JoinFree"));
  // The call is static and reaches the live banner: true brings it up with its FreeToJoin part,
  // and the matching false further down takes it away again.
  HouseBannerController::TrainingOrPaytablesOpened(true);
  EXPECT_TRUE(Drawn("Banner/JoinFree"));
  EXPECT_TRUE(Drawn("Banner/JoinFree/FreeToJoin"));

  std::vector<HouseBannerController::UserAccessLevel> clicks;
  // The levels are collected rather than counted, so the list shows both that one click gives one
  // announcement and which access level it carries.
  HouseBannerController::OnBannerClicked.Add([&clicks](HouseBannerController::UserAccessLevel level) { clicks.push_back(level); });
  ASSERT_TRUE(shell.engine.Click(std::string(kStrip) + "/Banner/JoinFree"));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], HouseBannerController::UserAccessLevel::Anon);
  // The anonymous device account is logged in: the click is only announced, the game stays.
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Glendor_ROOT");

  HouseBannerController::TrainingOrPaytablesOpened(false);
  EXPECT_FALSE(Drawn("Banner/JoinFree"));
}

// The strip stands in the table's left column with the frame's header, the table's game-over line and, in training
// play, the trainer's panel: at every screen shape it covers none of the table's labels, hands and panels nor the
// header's buttons, and in training play it steps aside with the header's profile.
TEST(PhoneStripLayoutTest, TheStripKeepsClearOfTheTablesLabelsAndTheHeadersButtons) {
  struct Size {
    int width, height;
  };
  // The three shapes are 16:9, 16:10 and 4:3. The narrowest leaves the least width beside the
  // hands.
  for (const Size size : {Size{1280, 720}, Size{1920, 1200}, Size{1024, 768}}) {
    for (const char* account : {"a", "b"}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + account);
      // A fresh world serves each of the six pairs of size and account. The size is set before the
      // frame opens, so the scene is laid out for that shape from the start.
      ShellWorld world;
      Engine::Testing::Harness& engine = world.engine;
      Engine::Screen::SetSize(size.width, size.height);
      world.SetUser(account);
      world.SetConnected(false);
      ASSERT_TRUE(world.OpenWithOlderFrame("Glendor_ROOT", InGameUIScene::kPhoneName));
      const bool member = std::string(account) == "b";
      if (member) {
        MobileGameUIController::_instance()->SetUserInfo();
      } else {
        HouseBannerController::TrainingOrPaytablesOpened(true);  // the banner's moment
      }
      engine.Step(2);
      const std::string shown = std::string(kStrip) + (member ? "/UserInfo" : "/Banner/JoinFree");
      ASSERT_TRUE(engine.IsDrawn(shown));
      const Engine::Rect strip = world.RectOf(shown);
      EXPECT_TRUE(strip.xMin() >= 0 && strip.yMin() >= 0 && strip.xMax() <= size.width && strip.yMax() <= size.height);
      std::vector<std::string> others = {"Table/GameOver", "Table/Pays", "Table/Top", "Table/Bar",
                                         "InGameUI/Frame/OverGame/Header/Logo", "InGameUI/Frame/OverGame/Header/Badge"};
      // Hand parts and header buttons are read from the live tree, so one added to the scene later
      // is checked without touching this list.
      for (const auto& hand : engine.Find("Table/Hands")->children())
        for (const auto& part : hand->children()) others.push_back(part->Path());
      // Both button groups are gathered for either account; the buttons that are not drawn drop
      // out in the loop below.
      for (const char* group : {"InGameUI/Frame/OverGame/Header/Member", "InGameUI/Frame/OverGame/Header/Anon"})
        for (const auto& button : engine.Find(group)->children()) others.push_back(button->Path());
      for (const std::string& other : others) {
        // The game-over line counts whether or not it shows now: it shows between every two hands.
        if (other != "Table/GameOver" && !engine.IsDrawn(other)) continue;
        EXPECT_FALSE(strip.Overlaps(world.RectOf(other))) << other;
      }
      // The anonymous pass ends here with the banner's moment closed. Only the member's strip goes
      // on to the training check.
      if (!member) {
        HouseBannerController::TrainingOrPaytablesOpened(false);
        continue;
      }
      Common::Mobile::Core::AppUI::MobileInGameUIManager::GetInstance()->TrainingModeButtonPressed();
      engine.Step(2);
      ASSERT_EQ(Common::Core::AppUI::InGameUIManager::GetInstance()->GetGameMode(),
                Common::Core::AppUI::InGameUIManager::GameMode::Training);
      // The joined path is a temporary that lives until the end of this statement, so the pointer
      // is good for the call and no longer.
      world.ExpectTheTrainerHoldsTheColumn({(std::string(kStrip) + "/UserInfo").c_str()});
    }
  }
}

// ---- the game information panel

class GameInfoTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The panel is left to each test, which
  // can first script the reply and store a description.
  void SetUp() override {
    shell.SetUser("b");
    shell.SetConnected(true);
    shell.ReplySession(5000, 0, 0);
    ASSERT_TRUE(shell.Launch());
  }
  // The panel as a game scene carries it, made after the game is up.
  GameInfoManager& MakePanel() {
    Engine::GameObject* canvas = shell.engine.Find("Table");
    Engine::GameObject* panel = Engine::UI::NewRect(canvas, "GameInfo", Engine::UI::Fill())->gameObject();
    // The object stays inactive while the component's fields are filled, so it does not start with
    // them null. Switching it on at the end starts it complete.
    panel->SetActive(false);
    auto* info = panel->AddComponent<GameInfoManager>();
    info->container = Engine::UI::NewRect(panel, "Container", Engine::UI::Fill())->gameObject();
    info->gameTitle = Engine::UI::NewText(info->container.Get(), "Title", "", Engine::UI::At(0, 100, 600, 40));
    // The "stale" text makes the check meaningful: stored words seen here later must have been
    // written by the panel.
    info->descriptionText = Engine::UI::NewText(info->container.Get(), "Description", "stale", Engine::UI::At(0, 0, 600, 200));
    info->altDescriptionText = Engine::UI::NewText(info->container.Get(), "Alt", "", Engine::UI::At(0, -150, 600, 60));
    panel->SetActive(true);
    return *info;
  }
  size_t GameInfoRequests() const { return shell.world.backend.RequestsTo(Common::Core::API::Endpoint::GameInfo).size(); }
  ShellWorld shell;
};

TEST_F(GameInfoTest, AStoredDescriptionShowsAtOnceAndTheServersAnswerReplacesIt) {
  shell.world.backend.Reply(Common::Core::API::Endpoint::GameInfo,
                            Common::Core::API::Testing::ScriptedReply::Json(R"({"success":true,"desc":"Three hands of Jacks or Better."})"));
  // The key must match what GetSaveKey() gives for this game, or the panel would find no stored
  // words to show.
  Engine::Prefs::SetString("gameInfo17", "Stored words.");
  GameInfoManager& info = MakePanel();
  shell.engine.Step();
  EXPECT_EQ(GameInfoManager::GetSaveKey(), "gameInfo17");
  EXPECT_EQ(info.descriptionText->text, "Stored words.");  // at once, before any answer
  EXPECT_EQ(info.gameTitle->text, "Glendor Draw Poker");
  // The texts are filled while the container is still hidden; Show() is what reveals it.
  EXPECT_FALSE(info.container->activeSelf());
  ASSERT_TRUE(shell.world.StepUntilReal([&info] { return info.descriptionText->text == "Three hands of Jacks or Better."; }));
  EXPECT_EQ(info.altDescriptionText->text, "Three hands of Jacks or Better.");
  EXPECT_TRUE(info.altDescriptionText->resizeTextForBestFit);
  // The answer also overwrites the stored words, so the next panel would start from the newer
  // text.
  EXPECT_EQ(Engine::Prefs::GetString("gameInfo17"), "Three hands of Jacks or Better.");

  // A later Show with a description on screen does not ask again.
  const size_t asked = GameInfoRequests();
  info.Show();
  EXPECT_TRUE(info.container->activeSelf());
  shell.engine.Step(5);
  EXPECT_EQ(GameInfoRequests(), asked);
}

TEST_F(GameInfoTest, AFailedAnswerLeavesTheStoredText) {
  shell.world.backend.Reply(Common::Core::API::Endpoint::GameInfo, Common::Core::API::Testing::ScriptedReply::Status(500));
  Engine::Prefs::SetString("gameInfo17", "Stored words.");
  GameInfoManager& info = MakePanel();
  // Waiting for the request first matters: without it the stored text would pass the check before
  // the panel had even asked.
  ASSERT_TRUE(shell.world.WaitForRequests(Common::Core::API::Endpoint::GameInfo, 1));
  shell.engine.Step(10);
  EXPECT_EQ(info.descriptionText->text, "Stored words.");
}

TEST_F(GameInfoTest, TheGameTypeWidgetsFollowThePaytable) {
  Engine::GameObject* canvas = shell.engine.Find("Table");
  Engine::GameObject* holder = Engine::UI::NewRect(canvas, "Widgets", Engine::UI::Fill())->gameObject();
  // As in MakePanel(), the widgets get their contents while inactive and start together when the
  // holder is switched on.
  holder->SetActive(false);
  Engine::Image* picture = Engine::UI::NewImage(holder, "Picture", "", Engine::UI::At(0, 0, 50, 50));
  auto* image = picture->gameObject()->AddComponent<Common::Core::UI::GameTypeSpecificImage>();
  image->standardContent = "ui_pill";
  image->deucesContent = "ui_round";
  Engine::Text* label = Engine::UI::NewText(holder, "Label", "scene text", Engine::UI::At(0, 60, 200, 30));
  auto* text = label->gameObject()->AddComponent<Common::Core::UI::GameTypeSpecificText>();
  text->content = "Jacks pay";
  text->deucesContent = "Deuces are wild";
  Engine::Text* mode = Engine::UI::NewText(holder, "Mode", "", Engine::UI::At(0, 120, 200, 30));
  auto* modeScript = mode->gameObject()->AddComponent<Common::Core::UI::CoreGameModeScript>();
  modeScript->useCapitals = true;
  holder->SetActive(true);
  EXPECT_EQ(picture->activeSprite().name, "ui_pill");  // the active paytable at once
  EXPECT_EQ(label->text, "scene text");                // the label waits for a change

  auto* deuces = canvas->CreateChild("DeucesBonus")->AddComponent<Poker::Paytable>();
  deuces->family = Poker::GameFamily::F9SF0;
  // No frame is stepped between this call and the checks, so all three widgets must follow the
  // change within the call itself. The mode label is given no wording here, only the capitals
  // flag, and supplies "DEUCES WILD" itself.
  Manager::SetActivePaytable(deuces);
  EXPECT_EQ(picture->activeSprite().name, "ui_round");
  EXPECT_EQ(label->text, "Deuces are wild");
  EXPECT_EQ(mode->text, "DEUCES WILD");
}

// This runs on a bare engine without the shell, so nothing has chosen a game. The identifier is 0
// while no panel exists and becomes -1 once one does.
TEST(GameInfoAlone, WithoutAChooserTheIdentifierIsMinusOneOrZeroWithoutAPanel) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(GameInfoManager::GetGameIdentifier(), 0);
  std::vector<std::string> opened;
  // The hook records the address instead of opening it, and must be in place before the button is
  // pressed.
  Common::Core::AppHooks::community.AttemptOpenURL = [&opened](const std::string& url, bool) { opened.push_back(url); };
  engine.LoadScene("Info", [](Engine::Scene& scene) { scene.CreateRoot("Info")->AddComponent<GameInfoManager>(); });
  EXPECT_EQ(GameInfoManager::GetGameIdentifier(), -1);
  GameInfoManager::instance()->FindGameInCasinoPressed();
  ASSERT_EQ(opened.size(), 1u);
  // Only the last two characters are compared: the address has to end in the identifier, here
  // "-1".
  EXPECT_EQ(opened[0].substr(opened[0].size() - 2), "-1");
}

}  // namespace
