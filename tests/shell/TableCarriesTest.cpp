// What every poker table carries, played by mouse as a player meets it: each table launched from the hub (the
// cabinet too) asks for a session, posts its rounds, posts a big hit with a real JPEG, shows the training button
// where the stored status allows it, forces a deal from the pick board in training (never in tracked play), and
// its chooser switches to another hand count and game type, a scene of its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Str.h"
#include "engine/io/Base64.h"
#include "engine/io/Prefs.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/loading/Loader.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/draw/DrawPokerScenes.h"
#include "poker/games/halvory/HalvoryScenes.h"
#include "poker/games/morvane/MorvaneScenes.h"
#include "poker/games/ostrel/OstrelScenes.h"
#include "poker/games/tessaly/TessalyScenes.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/frame/CaptureScreenshot.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameVariants.h"
#include "shell/paytables/CustomPaysFamilyButton.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Common::Core::GameData;
using Common::Core::API::Endpoint;
using Common::Core::UI::GameMenuDesign;
using Common::Core::UI::GameVariants;
using Common::Core::Loading::New::Loader;
using Manager = Poker::GameStateManagerBehaviour;

struct Table {
  Game game;
  GameMenuDesign (*chooser)();
  void (*registerScenes)();
  Engine::SceneBuilder build;
};

const Table kTables[] = {
    {Game::QVGlendorDraw, Poker::Draw::GlendorChooser, Poker::Draw::RegisterScenes, Poker::Draw::BuildGlendorRoot},
    {Game::QVQuistelDraw, Poker::Draw::QuistelChooser, Poker::Draw::RegisterScenes, Poker::Draw::BuildQuistelRoot},
    {Game::QVDravikDraw, Poker::Draw::DravikChooser, Poker::Draw::RegisterScenes, Poker::Draw::BuildDravikRoot},
    {Game::Halvory3510, Games::Poker::Halvory::HalvoryChooser, Games::Poker::Halvory::RegisterScenes,
     Games::Poker::Halvory::BuildHalvoryRoot},
    {Game::MorvaneDraw, Games::Poker::Morvane::MorvaneChooser, Games::Poker::Morvane::RegisterScenes,
     Games::Poker::Morvane::BuildMorvaneRoot},
    {Game::QVTessalyDraw, Games::Poker::Tessaly::TessalyChooser, Games::Poker::Tessaly::RegisterScenes,
     Games::Poker::Tessaly::BuildTessalyRoot},
    {Game::Halvory25, Games::Poker::Tessaly::Halvory25Chooser, Games::Poker::Tessaly::RegisterScenes,
     Games::Poker::Tessaly::BuildHalvory25Root},
    {Game::Ostrel, Poker::Ostrel::OstrelChooser, Poker::Ostrel::RegisterScenes, Poker::Ostrel::BuildOstrelRoot},
};

class TableCarriesTest : public ::testing::TestWithParam<Table> {
 protected:
  TableCarriesTest() {
    GetParam().registerScenes();
    GameVariants::RegisterScenes(GetParam().chooser(), GetParam().build);
    shell.SetUser("b");
    shell.SetConnected(true);
    // Any winning hand is a big hit; the round total is out of reach.
    shell.ReplySession(5000, 1000000, 1);
    shell.world.backend.Reply(Endpoint::Stoplight, ScriptedReply::Json(R"({"success":true,"training":1})"));
  }

  size_t Requests(Endpoint endpoint) const { return shell.world.backend.RequestsTo(endpoint).size(); }
  std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene()->name(); }
  std::string Hand0() const {
    std::string cards;
    const Poker::Hand* hand = Poker::DealingSystem::GetInstance()->GetHand(0);
    for (int slot = 0; slot < 5; ++slot) cards += hand->GetCard(slot) ? hand->GetCard(slot)->ToString() + ", " : "-, ";
    return cards;
  }
  // Deals with Bet Max and answers what hand 0 was dealt, then plays the round out.
  std::string DealAndFinish() {
    EXPECT_TRUE(shell.engine.Click(shell.TablePath("Bar/BetMax")));
    EXPECT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
    const std::string dealt = Hand0();
    EXPECT_TRUE(shell.FinishRound());
    return dealt;
  }
  // Four to a royal and a two: a dealt royal would end the round at the deal.
  // A tracked round that won is a big hit here: its show is closed as a player closes it.
  void CloseTheBigWin() {
    if (!shell.engine.IsDrawn("BigWin/Backdrop")) return;
    ASSERT_TRUE(shell.engine.StepUntil([this] { return shell.TakesItsClick("BigWin/Cancel"); }, 600));
    ASSERT_TRUE(shell.engine.Click("BigWin/Cancel"));
    ASSERT_TRUE(shell.engine.StepUntil([this] { return !shell.engine.IsDrawn("BigWin/Backdrop"); }, 600));
  }
  void PickFourToARoyal() {
    ASSERT_TRUE(shell.engine.IsDrawn(shell.TablePath("Top/Pick")));
    ASSERT_TRUE(shell.engine.Click(shell.TablePath("Top/Pick")));
    ASSERT_TRUE(shell.engine.IsDrawn(shell.TablePath("PickBoard/Sheet")));
    for (int position : {12, 11, 10, 9})
      ASSERT_TRUE(shell.engine.Click(shell.TablePath(Engine::Str("PickBoard/Rows/Spades/Card", position))));
    ASSERT_TRUE(shell.engine.Click(shell.TablePath("PickBoard/Rows/Hearts/Card0")));
    EXPECT_FALSE(shell.engine.IsDrawn(shell.TablePath("PickBoard/Sheet")));  // the fifth pick closes the board
  }

  ShellWorld shell;
};

// What PickFourToARoyal picks, as Hand0 reads it.
const std::string kPicked = "Ace of Spades, King of Spades, Queen of Spades, Jack of Spades, Two of Hearts, ";

TEST_P(TableCarriesTest, PlaysTrackedAndInTrainingAndSwitchesVariantsFromTheChooser) {
  const Table& table = GetParam();
  ASSERT_TRUE(shell.Launch(table.game));
  const int id = GameData::GetGameId(table.game);
  shell.world.Settle();
  ASSERT_GE(Requests(Endpoint::GameSession), 1u);
  EXPECT_NE(shell.world.backend.RequestsTo(Endpoint::GameSession)[0].target.find(Engine::Str("gameid=", id)),
            std::string::npos);

  // Tracked rounds are posted; the first winning hand is a big hit, posted with the table's picture as a JPEG.
  for (int round = 0; round < 40 && Requests(Endpoint::PostScreenshot) == 0; ++round) {
    ASSERT_TRUE(shell.PlayRound());
    shell.world.Settle();
  }
  EXPECT_GE(Requests(Endpoint::ScoreUpdate), 1u);
  ASSERT_EQ(Requests(Endpoint::PostScreenshot), 1u);
  const auto jpeg =
      Engine::Base64::Decode(Common::Mother::Universal::Game::CaptureScreenshot::GetInstance()->GetBase64Screenshot());
  ASSERT_TRUE(jpeg && jpeg->size() > 100);
  EXPECT_EQ((*jpeg)[0], 0xFF);
  EXPECT_EQ((*jpeg)[1], 0xD8);
  // "JFIF" of the JPEG's header, as posted.
  EXPECT_NE(shell.world.backend.RequestsTo(Endpoint::PostScreenshot)[0].body.find("4AAQSkZJRg"), std::string::npos);
  // The big-win show holds the picture until the player closes it.
  ASSERT_TRUE(shell.engine.StepUntil([this] { return shell.engine.IsDrawn("BigWin/Backdrop"); }, 600));
  CloseTheBigWin();

  // The server opened training for this game: the options show the button; the pick board forces the deal.
  ASSERT_TRUE(shell.engine.IsDrawn("GameFrame/Footer/GameMode"));
  EXPECT_FALSE(shell.engine.IsDrawn(shell.TablePath("Top/Pick")));  // tracked play has no pick button
  ASSERT_TRUE(shell.engine.Click("GameFrame/Footer/GameMode"));
  ASSERT_EQ(GameUIController::CurrentPlayMode, GameUIController::PlayMode::Training);
  PickFourToARoyal();
  EXPECT_EQ(DealAndFinish(), kPicked);

  // Picks made in training never reach a tracked deal.
  PickFourToARoyal();
  EXPECT_EQ(shell.Frame()->ToggleTrainingMode(), GameUIController::PlayMode::Tracking);
  const size_t posted = Requests(Endpoint::ScoreUpdate);
  EXPECT_NE(DealAndFinish(), kPicked);
  shell.world.Settle();
  CloseTheBigWin();
  EXPECT_EQ(Requests(Endpoint::ScoreUpdate), posted + 1);

  // The chooser's last variant: another hand count or game type, loaded as a scene of its own.
  const GameMenuDesign chooser = table.chooser();
  const GameMenuDesign::Tab& lastTab = chooser.tabs.back();
  const GameMenuDesign::Variant& chosen = lastTab.variants.back();
  const std::string scene = GameVariants::SceneName(table.game, chosen);
  const int tab = static_cast<int>(chooser.tabs.size()) - 1;
  const int button = static_cast<int>(lastTab.variants.size()) - 1;
  ASSERT_TRUE(shell.engine.Click(shell.TablePath("Top/Games")));
  ASSERT_TRUE(shell.engine.Click(Engine::Str("GameMenu/Panel/Variants/Tabs/Tab", tab)));
  ASSERT_TRUE(shell.engine.Click(Engine::Str("GameMenu/Panel/Variants/Tab", tab, "/Button", button)));
  ASSERT_TRUE(shell.world.StepUntilReal([&] {
    return ActiveScene() == scene && !Loader::Instance()->IsLoadSlotTaken() && shell.WaitingForDeal();
  }, 20));
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->HandCount(), chosen.handCount);
  EXPECT_EQ(Manager::GetActivePaytable()->GetGameType(Poker::Paytable::PaytableType::Standard), chosen.family);
  EXPECT_EQ(GameUIController::ActiveGame, table.game);
  // The paytables mode lists every variant's paytables.
  EXPECT_EQ(Poker::GamePaytableInfo::Instance()->gameFamilyPaytables.size(),
            static_cast<size_t>(chooser.tabs.size() * lastTab.variants.size()));
  // The variant's scene asks for a session of its own: a round dealt before it comes is not posted.
  shell.world.Settle();
  const size_t before = Requests(Endpoint::ScoreUpdate);
  ASSERT_TRUE(shell.PlayRound());
  shell.world.Settle();
  EXPECT_EQ(Requests(Endpoint::ScoreUpdate), before + 1);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, TableCarriesTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<Table>& info) { return Common::Core::NameOf(info.param.game); });

// A stored "no training" for the game keeps the button away.
TEST(TableTrainingStatus, AGameTheServerKeepsFromTrainingShowsNoTrainingButton) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  shell.world.backend.Reply(Endpoint::Stoplight, ScriptedReply::Json(R"({"success":true,"training":0})"));
  ASSERT_TRUE(shell.Launch(Game::QVGlendorDraw));
  shell.world.Settle();
  EXPECT_EQ(shell.world.backend.RequestsTo(Endpoint::Stoplight).size(), 1u);
  EXPECT_FALSE(shell.engine.IsDrawn("GameFrame/Footer/GameMode"));
}

}  // namespace

namespace {

// The older frame's paytables mode lists the game types the table's chooser offers for its hand count, each with
// its paytables, in the chooser's priority order.
TEST(TablePaytablesMode, TheOlderFramesPaytablesListTheTablesGameTypes) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  ASSERT_TRUE(shell.OpenWithOlderFrame("Glendor_ROOT"));
  // The frame came after the table here, so it runs the reset the scene watcher runs after a game scene's load.
  shell.engine.Step(2);
  Common::Core::UI::CustomPaysInterface::Instance()->Reset();
  ASSERT_TRUE(shell.engine.Click("InGameUI/Frame/Header/Member/Paytables"));
  shell.engine.Step(2);
  std::vector<std::string> names;
  for (const auto& button : Common::Core::UI::CustomPaysInterface::Instance()->familyButtons)
    names.push_back(button->familyNameText->text);
  EXPECT_EQ(names, (std::vector<std::string>{"Jacks or Better", "Bonus Poker", "Double Bonus", "Double Double Bonus",
                                             "Triple Double Bonus", "Deuces Wild"}));
  const std::string ddb = "InGameUI/Frame/CustomPays/DDB";
  EXPECT_EQ(shell.engine.TextOf(ddb + "/Button/Count"), "(3)");
  ASSERT_TRUE(shell.engine.Click(ddb + "/Button"));
  EXPECT_EQ(shell.engine.TextOf(ddb + "/Panel/Paytable0/Percentage"),
            Common::Stoplight::PaytableReturns::PercentageText(Poker::GameFamily::F4SF0) + "%");
}

}  // namespace

namespace {

// Coming back to a game opens the variant chosen last (the chooser's stored tab and button); a stored choice that
// names no offered variant keeps the root's own table.
TEST(TableRoot, TheHubOpensTheVariantChosenLast) {
  struct Case {
    int tab, button;
    int hands;
    Poker::GameType type;
  };
  const Case cases[] = {{2, 3, 10, Poker::GameType::DoubleDoubleBonus}, {7, 0, 3, Poker::GameType::Jacks}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::Str(c.tab, "/", c.button));
    ShellWorld shell;
    GameVariants::RegisterScenes(Poker::Draw::GlendorChooser(), Poker::Draw::BuildGlendorRoot);
    Engine::Prefs::SetInt("QVGlendorDrawTab", c.tab);
    Engine::Prefs::SetInt("QVGlendorDrawButton", c.button);
    shell.SetUser("b");
    shell.SetConnected(false);
    ASSERT_TRUE(shell.Launch(Game::QVGlendorDraw));
    EXPECT_EQ(Poker::DealingSystem::GetInstance()->HandCount(), c.hands);
    EXPECT_EQ(Manager::GetActivePaytable()->GetGameType(Poker::Paytable::PaytableType::Standard), c.type);
  }
}

}  // namespace

namespace {

// The chooser's about-this-game panel: the server's description, kept on the device, under the game's title.
TEST(TableGameInfo, TheChoosersAboutPanelShowsTheServersDescription) {
  ShellWorld shell;
  shell.SetUser("b");
  shell.SetConnected(true);
  shell.ReplySession(5000, 0, 0);
  shell.world.backend.Reply(Endpoint::GameInfo, ScriptedReply::Json(R"({"success":true,"desc":"Three hands from one deal."})"));
  ASSERT_TRUE(shell.Launch(Game::QVGlendorDraw));
  ASSERT_TRUE(shell.engine.Click("Table/Top/Games"));
  ASSERT_TRUE(shell.engine.StepUntil([] { return Common::Core::UI::GameMenu::GetInstance()->IsOpen(); }, 10));
  shell.world.Settle();
  EXPECT_FALSE(shell.engine.IsDrawn("GameMenu/Panel/Info/Window"));
  ASSERT_TRUE(shell.engine.Click("GameMenu/Panel/Info/About"));
  EXPECT_TRUE(shell.engine.IsDrawn("GameMenu/Panel/Info/Window"));
  EXPECT_EQ(shell.engine.TextOf("GameMenu/Panel/Info/Window/Title"), "Glendor Draw Poker");
  EXPECT_EQ(shell.engine.TextOf("GameMenu/Panel/Info/Window/Description"), "Three hands from one deal.");
  EXPECT_EQ(Engine::Prefs::GetString("gameInfo17", ""), "Three hands from one deal.");
  ASSERT_TRUE(shell.engine.Click("GameMenu/Panel/Info/Window/Close"));
  EXPECT_FALSE(shell.engine.IsDrawn("GameMenu/Panel/Info/Window"));
}

}  // namespace
