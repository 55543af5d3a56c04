// A visitor's first steps in the app, in process against the stand-in backend: signing in from the hub by keyboard
// as on a desktop (a click into the first field, Tab to the next, Return to send), and the game chooser of the free
// game showing the game's face with the cards its hub tile shows (the face alone read as an empty card).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "foundation/loading/Loader.h"
#include "shell/menu/GameMenu.h"
#include "tests/app/AppWorld.h"

namespace {

using Common::Core::API::Endpoint;
using Common::Core::Loading::New::Loader;
using Common::Core::UI::GameMenu;

class VisitorTest : public ::testing::Test, public AppTesting::AppWorld {};

TEST_F(VisitorTest, SignsInFromTheHubByKeyboardWithThePasswordInItsOwnFieldHidden) {
  Engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(HubReady());
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/Join/SignInBtn"));
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/Join/SignInChoice/Choices/EmailBtn"));
  engine.Step(2);
  constexpr const char* kForm = "Mother/LoginInterface/Card/";
  ASSERT_TRUE(engine.Click(std::string(kForm) + "E-mail"));
  engine.Type("hanna@example.com");
  engine.PressKey(Engine::KeyCode::Tab);
  engine.Type("Secret-123");
  EXPECT_EQ(engine.TextOf(std::string(kForm) + "E-mail/Text"), "hanna@example.com");
  EXPECT_EQ(engine.TextOf(std::string(kForm) + "Password/Text"), "**********");
  engine.PressKey(Engine::KeyCode::Return);
  ASSERT_TRUE(engine.StepUntilReal([this] { return !backend.RequestsTo(Endpoint::Login).empty(); }, 10));
  EXPECT_EQ(backend.RequestsTo(Endpoint::Login).front().body, "username=hanna%40example.com&password=Secret-123");
}

TEST_F(VisitorTest, TheFreeGamesChooserShowsTheGamesTileAsTheHubDoes) {
  Engine::SceneManager::LoadScene(0);
  ASSERT_TRUE(HubReady());
  ASSERT_TRUE(engine.Click("Mother/GamesPanel/AnonContent/FreeGame/PlayFreeBtn"));
  ASSERT_TRUE(engine.StepUntilReal([] {
    const Loader* loader = Loader::Instance();
    return GameMenu::GetInstance() != nullptr && loader != nullptr && !loader->IsLoadSlotTaken() && !Loader::IsActive();
  }, 60));
  engine.Step(10);
  ASSERT_TRUE(engine.Click("Table/Top/Games"));
  ASSERT_TRUE(engine.StepUntil([] { return GameMenu::GetInstance()->IsOpen(); }, 30));
  engine.Step(5);
  const Engine::GameObject* glass = engine.Find("GameMenu/Panel/Glass");
  ASSERT_NE(glass, nullptr);
  ASSERT_TRUE(engine.IsDrawn("GameMenu/Panel/Glass"));
  EXPECT_TRUE(glass->GetComponent<Engine::Image>()->sprite);
  for (int card = 0; card < 5; ++card)
    EXPECT_TRUE(engine.IsDrawn("GameMenu/Panel/Glass/Card" + std::to_string(card))) << card;
}

}  // namespace
