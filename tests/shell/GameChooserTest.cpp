// The in-game game chooser of a hub-launched draw poker game, played by mouse: it opens over a paused table,
// remembers the last choice per game, closes on the variant already loaded, loads another hand count's scene
// through the loader, swaps a single scene's game type in place, and stays usable when the loader refuses a load.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "foundation/AppHooks.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/loading/Loader.h"
#include "poker/core/views/CoreButtonState.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/PaytableConfig.h"
#include "poker/core/views/PaytableInterface.h"
#include "poker/core/round/SingleSceneBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuild.h"
#include "shell/menu/GameMenu.h"
#include "shell/menu/GameMenuBuilder.h"
#include "shell/menu/GameMenuPageScroller.h"
#include "shell/menu/GameMenuReturnToGameBehaviour.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Common::Core::UI::GameMenu;
using Common::Core::UI::GameMenuDesign;
using Common::Core::UI::GameMenuReturnToGameBehaviour;
using Common::Core::Loading::New::Loader;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameType;

constexpr const char* kVariants = "GameMenu/Panel/Variants";

// Glendor in two hand counts: three hands (Jacks or Better, and a Deuces Wild that is not offered yet) and five.
std::vector<GameMenuDesign::Tab> GlendorTabs(bool deucesAvailable) {
  return {{{{3, GameType::Jacks}, {3, GameType::Deuces, deucesAvailable}}}, {{{5, GameType::Jacks}}}};
}

Poker::Table::TableDesign Glendor(int hands, bool deucesAvailable = false) {
  Poker::Table::TableDesign design;
  design.game = Game::QVGlendorDraw;
  design.title = "GLENDOR DRAW POKER";
  design.hands = hands;
  design.paytables = {Poker::GameFamily::F0SF0, Poker::GameFamily::F0SF1};
  design.chooserTabs = GlendorTabs(deucesAvailable);
  return design;
}

// A single scene for its hand count: the table's Jacks chooser and a Deuces chooser under one paytable config.
void MakeSingleScene(const Poker::Table::TableParts& parts) {
  auto* config = parts.game->AddComponent<Poker::PaytableConfig>();
  config->paytableInterfaces.emplace_back(parts.canvas->GetComponentInChildren<Poker::PaytableInterface>(true));
  Engine::GameObject* deuces = parts.canvas->CreateChild("DeucesPaytables");
  auto* chooser = deuces->AddComponent<Poker::PaytableInterface>();
  auto* paytable = deuces->CreateChild("NSUD")->AddComponent<Poker::Paytable>();
  paytable->family = Poker::GameFamily::F9SF0;
  paytable->heading = "NSUD";
  paytable->percentage = "99.73";
  chooser->paytables.emplace_back(paytable);
  config->paytableInterfaces.emplace_back(chooser);
  parts.game->AddComponent<Poker::SingleSceneBehaviour>();
}

class GameChooserTest : public ::testing::Test {
 protected:
  GameChooserTest() {
    Engine::Addressables::RegisterScene("Glendor_ROOT", [](Engine::Scene& s) { Poker::Table::BuildPokerTable(s, Glendor(3)); });
    Engine::Addressables::RegisterScene("Glendor_3H_JB", [](Engine::Scene& s) { Poker::Table::BuildPokerTable(s, Glendor(3)); });
    Engine::Addressables::RegisterScene("Glendor_5H_JB", [](Engine::Scene& s) { Poker::Table::BuildPokerTable(s, Glendor(5)); });
  }

  void LaunchSignedIn() {
    shell.SetUser("b");
    shell.SetConnected(true);
    shell.ReplySession(5000, 0, 0);
    ASSERT_TRUE(shell.Launch());
  }
  GameMenu& Menu() const { return *GameMenu::GetInstance(); }
  int StateOf(const std::string& path) const {
    const Engine::GameObject* object = shell.engine.Find(path);
    return object ? object->GetComponent<Poker::CoreButtonState>()->GetState() : -1;
  }
  std::string Variant(int tab, int button) const {
    return std::string(kVariants) + "/Tab" + std::to_string(tab) + "/Button" + std::to_string(button);
  }
  std::string TabButton(int tab) const { return std::string(kVariants) + "/Tabs/Tab" + std::to_string(tab); }
  bool OpenChooser() {
    if (!shell.engine.Click("Table/Top/Games")) return false;
    return shell.engine.StepUntil([this] { return Menu().IsOpen(); }, 10);
  }
  // A choice takes 0.5 s, then the connection poll behind the loading screen.
  bool Choose(int tab, int button) {
    if (!shell.engine.Click(Variant(tab, button))) return false;
    return shell.world.StepUntilReal([this] {
      const GameMenu* menu = GameMenu::GetInstance();
      return menu == nullptr || (menu->buttonClicksAccepted && !menu->PollingNetwork());
    });
  }
  std::string ActiveScene() const { return Engine::SceneManager::GetActiveScene()->name(); }

  ShellWorld shell;
};

TEST_F(GameChooserTest, OpensOverAPausedTableAndTheLoadedVariantOnlyClosesIt) {
  LaunchSignedIn();
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_FALSE(shell.engine.IsDrawn("GameMenu/Panel"));
  int adsShown = 0;
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::SollarinShowAds>::AddListener(
      {&adsShown, [&adsShown](const int&) { ++adsShown; }});

  ASSERT_TRUE(OpenChooser());
  EXPECT_TRUE(Manager::IsPaused());
  EXPECT_TRUE(shell.engine.IsDrawn(Variant(0, 0)));
  EXPECT_FALSE(shell.engine.IsDrawn(Variant(1, 0)));  // only the remembered tab
  // A game never chosen before: tab 0, button 0.
  EXPECT_EQ(StateOf(TabButton(0)), 0);
  EXPECT_EQ(StateOf(TabButton(1)), 1);
  EXPECT_EQ(StateOf(Variant(0, 0)), 0);
  EXPECT_EQ(StateOf(Variant(0, 1)), 1);

  ASSERT_TRUE(Choose(0, 0));
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_FALSE(Manager::IsPaused());
  EXPECT_FALSE(Menu().isLoading);
  EXPECT_EQ(ActiveScene(), "Glendor_ROOT");
  EXPECT_EQ(adsShown, 1);
  EXPECT_EQ(Engine::Prefs::GetInt("QVGlendorDrawTab", -1), 0);
  EXPECT_EQ(Engine::Prefs::GetInt("QVGlendorDrawButton", -1), 0);

  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);
}

TEST_F(GameChooserTest, AnotherHandCountLoadsItsSceneThroughTheLoaderAndIsRemembered) {
  LaunchSignedIn();
  ASSERT_TRUE(OpenChooser());
  ASSERT_TRUE(shell.engine.Click(TabButton(1)));
  EXPECT_TRUE(shell.engine.IsDrawn(Variant(1, 0)));
  EXPECT_FALSE(shell.engine.IsDrawn(Variant(0, 0)));
  EXPECT_EQ(StateOf(TabButton(1)), 0);
  EXPECT_EQ(StateOf(TabButton(0)), 1);
  EXPECT_EQ(StateOf(Variant(1, 0)), 0);

  ASSERT_TRUE(shell.engine.Click(Variant(1, 0)));
  ASSERT_TRUE(shell.world.StepUntilReal([this] {
    const Loader* loader = Loader::Instance();
    return ActiveScene() == "Glendor_5H_JB" && !loader->IsLoadSlotTaken() && shell.WaitingForDeal();
  }));
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->HandCount(), 5);
  EXPECT_EQ(GameUIController::ActiveGame, Game::QVGlendorDraw);
  EXPECT_EQ(Engine::Prefs::GetInt("QVGlendorDrawTab", -1), 1);
  EXPECT_EQ(Engine::Prefs::GetInt("QVGlendorDrawButton", -1), 0);

  // The new scene's chooser reads the choice back.
  ASSERT_TRUE(OpenChooser());
  EXPECT_EQ(StateOf(TabButton(1)), 0);
  EXPECT_EQ(StateOf(Variant(1, 0)), 0);
  EXPECT_TRUE(shell.engine.IsDrawn(Variant(1, 0)));
  ASSERT_TRUE(Choose(1, 0));  // the loaded variant: closes
  EXPECT_EQ(ActiveScene(), "Glendor_5H_JB");

  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);
}

TEST_F(GameChooserTest, ARememberedButtonPastATabsEndSelectsItsFirstAndUnavailableButtonsStayGrey) {
  // Last time: the second variant of the first tab (not offered now).
  Engine::Prefs::SetInt("QVGlendorDrawTab", 0);
  Engine::Prefs::SetInt("QVGlendorDrawButton", 1);
  LaunchSignedIn();
  ASSERT_TRUE(OpenChooser());
  EXPECT_EQ(StateOf(Variant(0, 1)), 1);  // never shown selected
  EXPECT_EQ(StateOf(Variant(0, 0)), 1);

  // Pressing a tab with fewer buttons than the remembered position selects its first button.
  ASSERT_TRUE(shell.engine.Click(TabButton(1)));
  EXPECT_EQ(StateOf(Variant(1, 0)), 0);

  ASSERT_TRUE(shell.engine.Click(TabButton(0)));
  ASSERT_TRUE(shell.engine.Click(Variant(0, 1)));  // unavailable: ignored
  shell.engine.Advance(1.0);
  EXPECT_TRUE(Menu().IsOpen());
  EXPECT_TRUE(Menu().buttonClicksAccepted);
  EXPECT_EQ(Engine::Prefs::GetInt("QVGlendorDrawButton", -1), 1);
}

TEST_F(GameChooserTest, ALoadTheLoaderRefusesLeavesTheChooserUsable) {
  LaunchSignedIn();
  // The poll answers at once, and a load of our own takes the loader's one slot just before the chooser's.
  Common::Core::AppHooks::backend.PollNetwork = {};
  const Engine::EventHandle interloper = Loader::OnPollNetworkStart.Add([] { Loader::LoadGameFamily("Glendor_Nowhere"); });
  ASSERT_TRUE(OpenChooser());
  ASSERT_TRUE(shell.engine.Click(TabButton(1)));
  ASSERT_TRUE(Choose(1, 0));
  Loader::OnPollNetworkStart.Remove(interloper);
  EXPECT_TRUE(shell.engine.log().Contains("Already loading"));
  EXPECT_FALSE(Menu().isLoading);
  EXPECT_TRUE(Menu().buttonClicksAccepted);

  // Our load backs out; the next choice loads.
  ASSERT_TRUE(shell.world.StepUntilReal([] { return !Loader::Instance()->IsLoadSlotTaken(); }));
  EXPECT_EQ(ActiveScene(), "Glendor_ROOT");
  ASSERT_TRUE(shell.engine.Click(Variant(1, 0)));
  EXPECT_TRUE(shell.world.StepUntilReal([this] { return ActiveScene() == "Glendor_5H_JB"; }));
}

TEST_F(GameChooserTest, ASingleSceneSwapsItsGameTypeInPlaceAndReloadsForAnotherHandCount) {
  Poker::SingleSceneBehaviour::SetNextGameType(GameType::Jacks);
  auto single = [](int hands) {
    return [hands](Engine::Scene& s) {
      Poker::Table::TableDesign design = Glendor(hands, /*deucesAvailable=*/true);
      design.finish = MakeSingleScene;
      Poker::Table::BuildPokerTable(s, design);
    };
  };
  Engine::Addressables::RegisterScene("Glendor_ROOT", single(3));
  Engine::Addressables::RegisterScene("Glendor_5H", single(5));
  LaunchSignedIn();
  ASSERT_TRUE(OpenChooser());
  ASSERT_TRUE(Choose(0, 1));  // Deuces Wild, three hands: in place
  ASSERT_TRUE(shell.engine.StepUntil([] {
    return Manager::GetActivePaytable() != nullptr &&
           Manager::GetActivePaytable()->GetGameType(Poker::Paytable::PaytableType::Standard) == GameType::Deuces;
  }, 30));
  EXPECT_EQ(ActiveScene(), "Glendor_ROOT");
  EXPECT_FALSE(Menu().IsOpen());
  EXPECT_EQ(Poker::SingleSceneBehaviour::ActiveGameType(), GameType::Deuces);
  shell.engine.Step(10);  // the swap's last frames, then the loading screen goes

  ASSERT_TRUE(OpenChooser());
  ASSERT_TRUE(shell.engine.Click(TabButton(1)));
  ASSERT_TRUE(shell.engine.Click(Variant(1, 0)));  // five hands: the single scene of that count
  ASSERT_TRUE(shell.world.StepUntilReal([this] { return ActiveScene() == "Glendor_5H" && shell.WaitingForDeal(); }));
  EXPECT_EQ(Poker::SingleSceneBehaviour::ActiveGameType(), GameType::Jacks);
  EXPECT_EQ(Poker::DealingSystem::GetInstance()->HandCount(), 5);
}

// A chooser without a poker round (a static one, as in a hub-like scene) with its tabs as phone pages.
TEST(StaticChooser, AnnouncesNoInGameMenuMessagesButStillRaisesItsEventAndTurnsPages) {
  Engine::Testing::Harness engine;
  Common::Core::UI::GameMenuPageScroller* pages = nullptr;
  engine.LoadScene("Chooser", [&pages](Engine::Scene& scene) {
    GameMenu* menu = Common::Core::UI::BuildGameMenu(scene, {Game::QVGlendorDraw, GlendorTabs(true)});
    Engine::GameObject* root = menu->gameObject();
    root->SetActive(false);
    pages = root->AddComponent<Common::Core::UI::GameMenuPageScroller>();
    Engine::GameObject* panel = root->Find("Panel");
    pages->lastPageButton = Engine::UI::NewButton(panel, "Last", "ui_button_gray", "<", Engine::UI::At(-600, 0, 60, 60));
    pages->nextPageButton = Engine::UI::NewButton(panel, "Next", "ui_button_gray", ">", Engine::UI::At(600, 0, 60, 60));
    for (int i = 0; i < 2; ++i)
      pages->canvasGroups.emplace_back(root->Find("Panel/Variants/Tab" + std::to_string(i))->AddComponent<Engine::CanvasGroup>());
    root->SetActive(true);
  });
  int opened = 0;
  std::vector<bool> states;
  using P = Common::Core::PublicMessengerMessageType;
  Common::Core::PublicMessengerMessage<P::InGameMenuOpened>::AddListener({&opened, [&opened](const float&) { ++opened; }});
  GameMenu::onGameMenuStateChanged.Add([&states](bool open) { states.push_back(open); });
  engine.Advance(0.2);
  GameMenu& menu = *GameMenu::GetInstance();
  EXPECT_TRUE(menu.isStatic);
  EXPECT_FALSE(menu.IsInitialising());
  menu.Open();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(states, std::vector<bool>{true});

  // Page 0 first: only its group is seen and hit; the arrows say where one can go.
  EXPECT_FLOAT_EQ(pages->canvasGroups[0]->alpha, 1);
  EXPECT_FLOAT_EQ(pages->canvasGroups[1]->alpha, 0);
  EXPECT_FALSE(pages->lastPageButton->gameObject()->activeSelf());
  EXPECT_TRUE(engine.Click("GameMenu/Panel/Next"));
  EXPECT_EQ(pages->currentColumnIndex, 1);
  EXPECT_FALSE(pages->canvasGroups[0]->blocksRaycasts);
  EXPECT_FALSE(pages->nextPageButton->gameObject()->activeSelf());
  pages->SetActivePage(7);  // clamped
  EXPECT_EQ(pages->currentColumnIndex, 1);
  pages->LastPageButtonPressed();
  EXPECT_EQ(pages->currentColumnIndex, 0);
  pages->LastPageButtonPressed();  // nothing below the first page
  EXPECT_EQ(pages->currentColumnIndex, 0);
}

TEST(GameChooserIdentity, WithoutAChooserTheGameIdentifierIsMinusOne) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(GameMenu::GetGameIdentifier(), -1);
}

}  // namespace
