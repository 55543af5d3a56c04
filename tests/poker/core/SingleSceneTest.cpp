// Single-scene games: the game type kept across scene loads, the switch in place with its frame timings, the
// same-type reset at a scene start and the new-type reset of the bets, and the paytable choosers of the config.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayTable.h"
#include "foundation/AppHooks.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/paytables/PaytableConfig.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/core/round/SingleSceneBehaviour.h"

namespace {

using Poker::GameFamily;
using Poker::GameType;
using Poker::PaytableConfig;
using Poker::SingleSceneBehaviour;

std::vector<std::string>* journal = nullptr;
int menuCloses = 0;

void Write(const std::string& line) {
  if (journal) journal->push_back(line);
}

// A hand view that records what the reset asks of it.
class RecordingView : public Poker::HandInterfaceBehaviour {
 public:
  int index = 0;
  void Enable() override { Write("enable " + std::to_string(index)); }
  void StoreButtonStates() override { Write("store " + std::to_string(index)); }
  void HideAllCards() override { Write("hide " + std::to_string(index)); }
  void SetCurrentBet(int bet) override { Write("bet " + std::to_string(index) + " " + std::to_string(bet)); }
};

class RecordingBets : public RoundTest::FixedBets {
 public:
  void SetNumberOfHandsAvailable(int count) override { Write("hands available " + std::to_string(count)); }
  void SetInitialBet() override { Write("initial bet"); }
};

// Three hands (bets 5, 0 and 5), a config with a Jacks and a Deuces chooser, and the single-scene behaviour.
class SingleScene : public PlayTest::PlayTable<RecordingBets> {
 public:
  // preset: the type SetNextGameType chose before this scene (the world is new, so it is set as the scene builds).
  explicit SingleScene(GameType preset = GameType::None)
      : PlayTable(3, GameFamily::F0SF0, [preset](Engine::GameObject& root) {
          if (preset != GameType::None) SingleSceneBehaviour::SetNextGameType(preset);
          for (int i = 0; i < 3; ++i) {
            Engine::GameObject* object = root.Find("Hand" + std::to_string(i));
            auto* view = object->AddComponent<RecordingView>();
            view->index = i;
            object->GetComponent<Poker::Hand>()->Interface = view;
          }
          auto* config = root.AddComponent<PaytableConfig>();
          for (GameFamily family : {GameFamily::F0SF0, GameFamily::F9SF0}) {
            Engine::GameObject* holder = root.CreateChild(family == GameFamily::F0SF0 ? "Jacks" : "Deuces");
            auto* chooser = holder->AddComponent<Poker::PaytableInterface>();
            auto* paytable = holder->CreateChild("99.5")->AddComponent<Poker::Paytable>();
            paytable->family = family;
            paytable->percentage = "99.5";
            chooser->paytables.emplace_back(paytable);
            config->paytableInterfaces.emplace_back(chooser);
          }
          root.AddComponent<SingleSceneBehaviour>();
          Common::Core::AppHooks::shell.CloseGameMenu = [] { ++menuCloses; };
        }, false) {}
  PaytableConfig& config() { return *PaytableConfig::_instance(); }
};

class SingleSceneTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;
  void SetUp() override {
    journal = &log;
    menuCloses = 0;
  }
  void TearDown() override { journal = nullptr; }
  static std::vector<std::string> Enabled(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    for (const auto& line : all)
      if (line.rfind("enable", 0) == 0) out.push_back(line);
    return out;
  }
  static std::vector<std::string> Views(const std::vector<std::string>& all) {
    std::vector<std::string> out;
    for (const auto& line : all)
      if (line.rfind("enable", 0) == 0 || line.rfind("hands", 0) == 0 || line.rfind("initial", 0) == 0 ||
          line.rfind("bet", 0) == 0)
        out.push_back(line);
    return out;
  }
};

TEST_F(SingleSceneTest, APresetTypeLoadsAtTheSceneStartWithTheSameTypeResetAndClosesTheMenu) {
  SingleScene table(GameType::Deuces);
  table.engine.Step(4);
  EXPECT_TRUE(SingleSceneBehaviour::UseSingleScene());
  EXPECT_EQ(SingleSceneBehaviour::ActiveHandCount, 3);
  EXPECT_EQ(SingleSceneBehaviour::PreviousGameType(), GameType::Deuces);
  // Every view is enabled, also of the hand without a bet, and no bet is set anew.
  EXPECT_EQ(Enabled(log), (std::vector<std::string>{"enable 0", "enable 1", "enable 2"}));
  EXPECT_EQ(menuCloses, 1);
  ASSERT_NE(table.config().ActiveInterface(), nullptr);
  EXPECT_EQ(table.config().ActiveInterface()->Family(), GameType::Deuces);
}

TEST_F(SingleSceneTest, SwitchingInPlaceResetsTheBetsTwoFramesOnAndCallsBackThreeFramesLater) {
  SingleScene table;
  EXPECT_EQ(table.config().ActiveInterface(), nullptr);  // no chooser until a type is loaded
  int loaded = 0, called = 0;
  SingleSceneBehaviour::GameLoaded.Add([&] { ++loaded; });
  table.bets->SetHands({5, 0, 5});
  log.clear();

  SingleSceneBehaviour::_instance()->LoadPaytable(GameType::Jacks, [&] { ++called; });
  EXPECT_EQ(SingleSceneBehaviour::ActiveGameType(), GameType::Jacks);
  EXPECT_EQ(table.config().ActiveInterface()->Family(), GameType::Jacks);
  table.engine.Step();
  EXPECT_EQ(loaded, 0);
  table.engine.Step();
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(Views(log), (std::vector<std::string>{"hands available 3", "initial bet", "bet 0 5", "enable 0",
                                                  "bet 1 0", "bet 2 5", "enable 2"}));
  table.engine.Step(2);
  EXPECT_EQ(called, 0);
  table.engine.Step();
  EXPECT_EQ(called, 1);

  // A load without a callback still tells the shell.
  SingleSceneBehaviour::_instance()->LoadPaytable(GameType::Deuces, {});
  table.engine.Step(6);
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(table.config().ActiveInterface()->Family(), GameType::Deuces);
}

TEST_F(SingleSceneTest, TheDefaultTypeLoadsNothingAtTheStartAndTheTypeOutlivesTheScene) {
  {
    SingleScene table;
    table.engine.Step(6);
    EXPECT_TRUE(Enabled(log).empty());
    EXPECT_EQ(menuCloses, 0);  // the menu stays open
    SingleSceneBehaviour::SetNextGameType(GameType::Jacks);
    EXPECT_EQ(SingleSceneBehaviour::ActiveGameType(), GameType::Jacks);
    EXPECT_EQ(SingleSceneBehaviour::PreviousGameType(), GameType::None);
    table.engine.LoadScene("Elsewhere", [](Engine::Scene&) {});
    EXPECT_FALSE(SingleSceneBehaviour::UseSingleScene());
    EXPECT_EQ(SingleSceneBehaviour::ActiveGameType(), GameType::Jacks);
  }
}

}  // namespace
