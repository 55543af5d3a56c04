// The two in-game paytable choosers around a hub-launched draw poker game: the frame's paytable list (rows of the
// scene's paytables, one marked, a tap switches between hands only) and the custom paytable chooser (families of
// the game's custom paytables for this hand count, applied in place after the table reset or carried to another
// scene by the request, never during a hand).
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/io/Addressables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/loading/Loader.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/table/PokerTable.h"
#include "poker/games/table/TableDesign.h"
#include "poker/trainer/returns/PaytableReturns.h"
#include "shell/frame/HeaderFinishGameToggle.h"
#include "shell/paytables/CustomPaysBuilder.h"
#include "shell/paytables/CustomPaysInterface.h"
#include "shell/paytables/PaytableSelectionManager.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::Game;
using Common::Core::MessengerMessage;
using Common::Core::MessengerMessageType;
using Common::Core::UI::CustomPaysInterface;
using Common::Core::UI::PaytableSelectionManager;
using Common::Mother::Universal::Game::HeaderFinishGameToggle;
using Manager = Poker::GameStateManagerBehaviour;
using Poker::GameFamily;
using Poker::GameType;

constexpr const char* kList = "GameFrame/Windows/Paytables/List";
constexpr const char* kNotice = "GameFrame/Header/FinishHand";

// The game's custom paytables: two Jacks paytables for three and for five hands, a Triple Double Bonus and a Triple
// Bonus Plus family for three hands, listed out of order, and a Deuces family for any hand count.
// The Jacks returns are the table's own, so a choice matches the scene's paytables.
std::string Return(GameFamily family) { return Common::Stoplight::PaytableReturns::PercentageText(family); }

std::vector<Poker::FamilyPaytable> CustomFamilies() {
  return {{GameType::TripleDoubleBonus, 3, {{GameFamily::F7SF0, "9/7", "99.58"}}, false},
          {GameType::Jacks, 3, {{GameFamily::F0SF0, "9/6", Return(GameFamily::F0SF0)},
                                {GameFamily::F0SF1, "9/5", Return(GameFamily::F0SF1)}}, false},
          {GameType::Jacks, 5, {{GameFamily::F0SF1, "9/5", Return(GameFamily::F0SF1)}}, false},
          {GameType::TripleBonus, 3, {{GameFamily::F8SF0, "9/6", "99.80"}, {GameFamily::F8SF0, "8/5", "98.50"},
                                      {GameFamily::F8SF0, "7/5", "97.40"}}, false},
          {GameType::Deuces, 0, {{GameFamily::F9SF0, "NSUD", "99.73"}}, true}};
}

Poker::Table::TableDesign Glendor(int hands) {
  Poker::Table::TableDesign design;
  design.game = Game::QVGlendorDraw;
  design.title = "GLENDOR DRAW POKER";
  design.hands = hands;
  design.paytables = {GameFamily::F0SF0, GameFamily::F0SF1};
  design.chooserTabs = {{{{3, GameType::Jacks}}}, {{{5, GameType::Jacks}}}};
  // The scene's custom paytables and the chooser of the older frame's paytables mode.
  design.finish = [](const Poker::Table::TableParts& parts) {
    // The scene's one catalogue (every table carries it, filled from the chooser's variants) takes these.
    parts.canvas->scene()->Find("GameMenu")->GetComponent<Poker::GamePaytableInfo>()->gameFamilyPaytables = CustomFamilies();
    Common::Core::UI::BuildCustomPaysInterface(parts.canvas);
  };
  return design;
}

class PaytableChoiceTest : public ::testing::Test {
 protected:
  PaytableChoiceTest() {
    Engine::Addressables::RegisterScene("Glendor_ROOT", [](Engine::Scene& s) { Poker::Table::BuildPokerTable(s, Glendor(3)); });
    Engine::Addressables::RegisterScene("Glendor_5H_JB", [](Engine::Scene& s) { Poker::Table::BuildPokerTable(s, Glendor(5)); });
    shell.SetUser("b");
    shell.SetConnected(true);
    shell.ReplySession(5000, 0, 0);
  }
  void Launch() { ASSERT_TRUE(shell.Launch()); }
  std::string Row(int i) const { return std::string(kList) + "/Paytable" + std::to_string(i); }
  GameFamily ActiveFamily() const { return Manager::GetActivePaytable()->family; }
  bool Marked(int row) const {
    const Engine::GameObject* object = shell.engine.Find(Row(row));
    return object && object->GetComponent<Common::Core::UI::PaytableSelectionItem>()->IsCurrent();
  }
  bool OpenPaytables() {
    if (!shell.engine.Click("GameFrame/Footer/Paytables")) return false;
    shell.engine.Step(2);
    return shell.engine.IsDrawn(Row(0));
  }
  bool DealAHand() {
    if (!shell.engine.Click("Table/Bar/BetMax")) return false;
    return shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000);
  }
  CustomPaysInterface& Chooser() const { return *CustomPaysInterface::Instance(); }
  std::string Family(const char* suffix) const { return std::string("Table/CustomPays/") + suffix; }

  ShellWorld shell;
};

// ---- the frame's paytable list

TEST_F(PaytableChoiceTest, TheListMarksTheActivePaytableAndATapSwitchesIt) {
  Launch();
  ASSERT_TRUE(OpenPaytables());
  ASSERT_EQ(PaytableSelectionManager::Instance()->paytableItems.size(), 2u);
  EXPECT_EQ(shell.engine.TextOf("GameFrame/Windows/Paytables/GameType"), "Jacks or Better");
  const auto& rows = PaytableSelectionManager::Instance()->paytableItems;
  EXPECT_EQ(shell.engine.TextOf(Row(1) + "/Return"), rows[1]->Paytable->percentage + "%");
  EXPECT_EQ(shell.engine.TextOf(Row(1) + "/Heading"), rows[1]->Paytable->heading);
  EXPECT_EQ(ActiveFamily(), GameFamily::F0SF0);  // the highest return is the default
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Marked(1));
  EXPECT_EQ(shell.engine.Find(Row(0))->GetComponent<Engine::Image>()->color, Engine::Color(1, 1, 1, 1));
  EXPECT_EQ(shell.engine.Find(Row(1) + "/Heading")->GetComponent<Engine::Text>()->color, Engine::Color(1, 1, 1, 1));

  ASSERT_TRUE(shell.engine.Click(Row(1)));
  EXPECT_EQ(ActiveFamily(), GameFamily::F0SF1);
  EXPECT_FALSE(Marked(0));
  EXPECT_TRUE(Marked(1));
  EXPECT_EQ(shell.engine.Find(Row(1) + "/Return")->GetComponent<Engine::Text>()->color, Engine::Color(0, 0, 0, 1));

  // Shown again within the same game type: the same rows, only the marks follow.
  Engine::GameObject* first = shell.engine.Find(Row(0));
  shell.engine.Find(kList)->SetActive(false);
  shell.engine.Find(kList)->SetActive(true);
  EXPECT_EQ(shell.engine.Find(Row(0)), first);
  EXPECT_TRUE(Marked(1));

  ASSERT_TRUE(shell.engine.Click("GameFrame/Windows/Paytables/Close"));
  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);
}

TEST_F(PaytableChoiceTest, TheListRefusesAChangeDuringAHand) {
  Launch();
  ASSERT_TRUE(OpenPaytables());
  ASSERT_TRUE(shell.engine.Click("GameFrame/Windows/Paytables/Close"));
  ASSERT_TRUE(DealAHand());
  // The window over the table as it stood, during the hand.
  shell.engine.Find("GameFrame/Windows/Paytables")->SetActive(true);
  shell.engine.Step();
  ASSERT_TRUE(shell.engine.Click(Row(1)));
  EXPECT_EQ(ActiveFamily(), GameFamily::F0SF0);
  EXPECT_TRUE(Marked(0));
  EXPECT_FALSE(Marked(1));
  EXPECT_TRUE(shell.engine.StepUntil([this] { return shell.engine.IsDrawn(kNotice); }, 10));
  // The header's notice stands under the window's backdrop: the window shows its own, where the press was.
  EXPECT_TRUE(shell.engine.IsDrawn("GameFrame/Windows/Paytables/FinishHand"));
  EXPECT_EQ(shell.engine.TextOf("GameFrame/Windows/Paytables/FinishHand"), HeaderFinishGameToggle::kNotice);
  shell.engine.Advance(HeaderFinishGameToggle::kNoticeSeconds + 0.2);
  EXPECT_FALSE(shell.engine.IsDrawn("GameFrame/Windows/Paytables/FinishHand"));
}

TEST(PaytableListAlone, WithoutAnActivePaytableEnablingShowsNothingAndKeepsTheRows) {
  Engine::Testing::Harness engine;
  PaytableSelectionManager* list = nullptr;
  engine.LoadScene("List", [&list](Engine::Scene& scene) {
    Engine::GameObject* root = scene.CreateRoot("List");
    list = root->AddComponent<PaytableSelectionManager>();
    list->paytableItemPrefab = {"Row", [](Engine::GameObject& row) { row.AddComponent<Common::Core::UI::PaytableSelectionItem>(); }};
  });
  list->GameType = GameType::Jacks;
  list->paytableItems.emplace_back(list->gameObject()->CreateChild("Kept")->AddComponent<Common::Core::UI::PaytableSelectionItem>());
  list->gameObject()->SetActive(false);
  list->gameObject()->SetActive(true);
  EXPECT_EQ(PaytableSelectionManager::Instance(), list);
  ASSERT_EQ(list->paytableItems.size(), 1u);
  EXPECT_TRUE(list->paytableItems[0]);
}

// ---- the custom paytable chooser

TEST_F(PaytableChoiceTest, TheChooserShowsThisHandCountsFamiliesInPriorityOrder) {
  Launch();
  Chooser().Reset();
  EXPECT_EQ(Chooser().activeHandCount, 3);
  EXPECT_EQ(Chooser().activeGame, Game::QVGlendorDraw);
  std::vector<std::string> names;
  for (const auto& button : Chooser().familyButtons) names.push_back(button->familyNameText->text);
  EXPECT_EQ(names, (std::vector<std::string>{"Jacks or Better", "Triple Bonus Plus", "Triple Double Bonus", "Deuces Wild"}));
  EXPECT_EQ(shell.engine.TextOf(Family("TB") + "/Button/Count"), "(3)");
  EXPECT_EQ(shell.engine.TextOf(Family("JB") + "/Panel/Paytable1/Percentage"), Return(GameFamily::F0SF1) + "%");

  // A second reset for the same game and hand count keeps the buttons.
  const Engine::GameObject* jacks = shell.engine.Find(Family("JB"));
  Chooser().Reset();
  EXPECT_EQ(shell.engine.Find(Family("JB")), jacks);

  Chooser().ShowInterface(true);
  shell.engine.Step();
  EXPECT_TRUE(shell.engine.IsDrawn(Family("TB") + "/Button"));
  ASSERT_TRUE(shell.engine.Click(Family("TB") + "/Button"));
  EXPECT_TRUE(shell.engine.IsDrawn(Family("TB") + "/Panel/Paytable2"));
  EXPECT_FALSE(shell.engine.IsDrawn(Family("TB") + "/Button"));
  EXPECT_FALSE(shell.engine.IsDrawn(Family("JB") + "/Button"));
  EXPECT_FALSE(shell.engine.IsDrawn(Family("JB") + "/Panel/Paytable0"));
}

TEST_F(PaytableChoiceTest, AChoiceOfThisSceneResetsTheTableAndAppliesItInPlace) {
  Launch();
  Chooser().Reset();
  int closes = 0;
  // The older frame's paytables mode hides the chooser as it closes.
  CustomPaysInterface::ClosePaytablesMode = [&closes] {
    ++closes;
    CustomPaysInterface::Instance()->ShowInterface(false);
  };
  std::vector<std::string> resets;
  using M = MessengerMessageType;
  auto note = [&resets](const char* name) { return [&resets, name] { resets.push_back(name); }; };
  MessengerMessage<M::HideAllHeldIndicators>::AddListener({&resets, [f = note("held")](const float&) { f(); }});
  MessengerMessage<M::HideAllHandIndicators>::AddListener({&resets, [f = note("hands")](const float&) { f(); }});
  MessengerMessage<M::HideWinnings>::AddListener({&resets, [f = note("winnings")](const int&) { f(); }});
  MessengerMessage<M::ResetAnyBetButtonPressed>::AddListener({&resets, [f = note("bet pressed")](const float&) { f(); }});
  MessengerMessage<M::TestBetButtons>::AddListener({&resets, [f = note("bet buttons")](const float&) { f(); }});
  MessengerMessage<M::ReplaceAllCardsInAllPacksAndShuffle>::AddListener({&resets, [f = note("shuffle")](const float&) { f(); }});
  MessengerMessage<M::HideGameOver>::AddListener({&resets, [f = note("game over")](const bool&) { f(); }});

  Chooser().ShowInterface(true);
  shell.engine.Step();
  ASSERT_TRUE(shell.engine.Click(Family("JB") + "/Button"));
  resets.clear();
  ASSERT_TRUE(shell.engine.Click(Family("JB") + "/Panel/Paytable1"));
  // The table also tests its bet buttons on its own now and then, in frames of its own before or after the reset
  // (a slow run puts one after it): the reset sends its seven messages in one go, from the last "held" on.
  const auto lastHeld = std::find(resets.rbegin(), resets.rend(), std::string("held"));
  ASSERT_NE(lastHeld, resets.rend());
  const auto from = std::prev(lastHeld.base());
  const std::vector<std::string> reset(from, from + std::min<std::ptrdiff_t>(7, resets.end() - from));
  EXPECT_EQ(reset, (std::vector<std::string>{"held", "hands", "winnings", "bet pressed", "bet buttons", "shuffle", "game over"}));
  EXPECT_EQ(ActiveFamily(), GameFamily::F0SF1);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Glendor_ROOT");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(shell.engine.TextOf("Table/CustomPays/Description"), "Active Paytable: Jacks or Better " +
                                                                     Manager::GetActivePaytable()->heading + " Return: " +
                                                                     Manager::GetActivePaytable()->percentage + "%");
  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);
}

TEST_F(PaytableChoiceTest, AChoiceNeverChangesThePaytableDuringAHand) {
  Launch();
  Chooser().Reset();
  ASSERT_TRUE(DealAHand());
  Chooser().PaytableSelected(3, {GameFamily::F0SF1, "9/5", Return(GameFamily::F0SF1)});
  EXPECT_EQ(ActiveFamily(), GameFamily::F0SF0);
  EXPECT_EQ(Poker::CustomPaytableRequest::instance(), nullptr);
  EXPECT_TRUE(shell.engine.StepUntil([this] { return shell.engine.IsDrawn(kNotice); }, 10));
}

TEST_F(PaytableChoiceTest, AChoiceForAnotherHandCountIsCarriedToItsScene) {
  Launch();
  Chooser().PaytableSelected(5, {GameFamily::F0SF1, "9/5", Return(GameFamily::F0SF1)});
  ASSERT_TRUE(shell.world.StepUntilReal([this] {
    return Engine::SceneManager::GetActiveScene()->name() == "Glendor_5H_JB" && shell.WaitingForDeal();
  }));
  EXPECT_EQ(ActiveFamily(), GameFamily::F0SF1);  // not the default: the request was applied
  EXPECT_EQ(Poker::CustomPaytableRequest::instance(), nullptr);
  // The new scene's chooser was rebuilt for five hands by its own reset.
  Chooser().Reset();
  EXPECT_EQ(Chooser().activeHandCount, 5);
  ASSERT_EQ(Chooser().familyButtons.size(), 2u);  // Jacks for five hands and the Deuces family for any
}

TEST(CustomPaysPriority, GameTypesOutsideTheTableLogAndSortFirst) {
  Engine::Testing::Harness engine;
  EXPECT_EQ(CustomPaysInterface::FamilyPriority(GameType::TripleBonus), 5);
  EXPECT_EQ(CustomPaysInterface::FamilyPriority(GameType::TripleDoubleBonus), 6);
  EXPECT_EQ(CustomPaysInterface::FamilyPriority(GameType::None), 0);
  EXPECT_TRUE(engine.log().Contains(Engine::LogLevel::Error, "PRIORITY TOO HIGH"));
}

}  // namespace
