// The last-hand record: its thirteen lines, filled by a hand played by mouse at a draw poker table through the
// developer round services, for developer accounts only. The dealer's pick screen (the developer's forced cards)
// deals a royal flush into an untracked round and never into a tracked one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/Persistence.h"
#include "engine/core/Str.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/testing/Harness.h"
#include "foundation/AppHooks.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/startup/FullGameResponder.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "shell/standalone/StandaloneGameCreator.h"
#include "tools/dev/DeveloperRoundServices.h"
#include "tests/tools/DeveloperAccount.h"
#include "tools/dev/UserGameData.h"

namespace {

using Common::UserGameData;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::Card;

std::vector<Card> RoyalFlushInSpades() {
  using V = Card::Value;
  return {Card(V::Ten, Card::Suit::Spades), Card(V::Jack, Card::Suit::Spades), Card(V::Queen, Card::Suit::Spades),
          Card(V::King, Card::Suit::Spades), Card(V::Ace, Card::Suit::Spades)};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

using ToolsTest::SignIn;

TEST(UserGameDataTest, TheThirteenLinesOfAHand) {
  Engine::Testing::Harness engine;
  SignIn(true);
  UserGameData::OnDeal(1000);
  EXPECT_FALSE(UserGameData::DataValid());  // dealing has begun, nothing dealt yet
  // Between deal and draw the text is still whole: the held and drawn lines are empty.
  EXPECT_EQ(Lines(UserGameData::GetData()).size(), 13u);

  UserGameData::OnDealt(RoyalFlushInSpades(), 5, Common::Core::Game::QVGlendorDraw, nullptr, true);
  EXPECT_TRUE(UserGameData::DataValid());
  UserGameData::OnDrawn(RoyalFlushInSpades(), {true, true, true, true, true});
  UserGameData::OnRollupComplete(4000, 4995);

  const std::vector<std::string> expected = {
      "App: Quendral ",
      "QVID: 4242 ",
      "Game: " + Common::Core::GameData::GetFormattedGameName(Common::Core::Game::QVGlendorDraw) + " ",
      Engine::Str("Game ID: ", Common::Core::GameData::GetGameId(Common::Core::Game::QVGlendorDraw), " "),
      "Paytable Family:  ",  // no paytable: an empty family name
      "Tracking Mode: True ",
      "Start Credits: 1000 ",
      "End Credits: 4995 ",
      "Total Bet: 5 ",
      "Win: 4000 ",
      "Dealt Cards: 8,9,10,11,12 ",
      "Held Cards: True,True,True,True,True ",
      "Drawn Cards: 8,9,10,11,12",  // the last line has no blank and no break
  };
  EXPECT_EQ(Lines(UserGameData::GetData()), expected);

  // A game outside the catalogue has id -1; Clear empties everything.
  UserGameData::OnDealt({}, 1, Common::Core::Game::Null, nullptr, false);
  EXPECT_NE(UserGameData::GetData().find("Game ID: -1 "), std::string::npos);
  UserGameData::Clear();
  EXPECT_FALSE(UserGameData::DataValid());
  EXPECT_NE(UserGameData::GetData().find("Tracking Mode: False \nStart Credits: 0 "), std::string::npos);
}

class TableRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { Poker::RoundServices::Install(&services); }
  void TearDown() override { Poker::RoundServices::Install(nullptr); }

  void OpenTable() {
    engine.LoadScene(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
    ASSERT_TRUE(engine.StepUntil([] { return Common::Core::UI::StandaloneGameCreator::Initialised(); }, 60));
  }

  void PlayHand() {
    ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    ASSERT_TRUE(engine.Click("Table/Bar/Draw"));
    ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }, 3000));
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  Common::Testing::DeveloperRoundServices services;
};

// Two of spades, four of clubs, six of hearts, eight of diamonds, ten of spades: nothing, whatever is drawn to it
// when nothing is held.
std::vector<Card> NothingHand() {
  using V = Card::Value;
  return {Card(V::Two, Card::Suit::Spades), Card(V::Four, Card::Suit::Clubs), Card(V::Six, Card::Suit::Hearts),
          Card(V::Eight, Card::Suit::Diamonds), Card(V::Ten, Card::Suit::Spades)};
}

TEST_F(TableRecordTest, AForcedHandIsRecordedForADeveloper) {
  SignIn(true);
  OpenTable();
  const int before = Manager::GetCash();
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(NothingHand());
  PlayHand();
  EXPECT_NE(Manager::GetCash(), before);
  ASSERT_TRUE(UserGameData::DataValid());
  const std::vector<std::string> lines = Lines(UserGameData::GetData());
  EXPECT_EQ(lines[3], Engine::Str("Game ID: ", Common::Core::GameData::GetGameId(Common::Core::Game::QVGlendorDraw), " "));
  EXPECT_EQ(lines[5], Engine::Str("Tracking Mode: ", services.IsTrackingPlay() ? "True" : "False", " "));
  EXPECT_EQ(lines[6], Engine::Str("Start Credits: ", before, " "));
  EXPECT_EQ(lines[7], Engine::Str("End Credits: ", Manager::GetCash(), " "));
  EXPECT_EQ(lines[10], "Dealt Cards: 0,15,30,45,8 ");
  EXPECT_EQ(lines[11], "Held Cards: False,False,False,False,False ");
  EXPECT_NE(lines[4], "Paytable Family: ");
}

TEST_F(TableRecordTest, OtherAccountsLeaveNoRecord) {
  SignIn(false);
  OpenTable();
  const int before = Manager::GetCash();
  PlayHand();
  EXPECT_NE(Manager::GetCash(), before);
  EXPECT_FALSE(UserGameData::DataValid());
}

// A round the shell tracks in the full app is posted as the player's own: forced cards stay out.
class TrackedServices : public Common::Testing::DeveloperRoundServices {
 public:
  bool HasGameUIController() override { return true; }
  bool IsTrackingPlay() override { return true; }
};

TEST(ForcedCardsTest, NeverReachATrackedRound) {
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  TrackedServices tracked;
  Poker::RoundServices::Install(&tracked);
  Engine::GameObject* app = Engine::GameObject::Create("FullGame");
  Engine::DontDestroyOnLoad(app);
  app->AddComponent<Common::Init::FullGameResponder>();
  Common::Core::AppHooks::shell.IsTrainingMode = [] { return false; };
  SignIn(true);
  engine.LoadScene(Poker::Draw::kGlendorRoot, Poker::Draw::BuildGlendorRoot);
  engine.Step(10);
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(NothingHand());
  ASSERT_TRUE(engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  ASSERT_TRUE(UserGameData::DataValid());
  EXPECT_NE(Lines(UserGameData::GetData())[10], "Dealt Cards: 0,15,30,45,8 ");
  EXPECT_EQ(Lines(UserGameData::GetData())[5], "Tracking Mode: True ");
  Poker::RoundServices::Install(nullptr);
}

}  // namespace
