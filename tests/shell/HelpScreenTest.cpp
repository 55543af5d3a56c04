// The paged help of a hub-launched draw poker game, by mouse: it opens on page 0 and pauses the game between
// hands, shows the single in-game page during a hand, turns pages without looping, leaves for the see-pays table,
// flashes its exit button, and the trainer's pages can be taken out.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/SeePaysTable.h"
#include "shell/help/HelpScreen.h"
#include "shell/help/HelpScreenDeucesTextChanger.h"
#include "tests/shell/ShellWorld.h"

namespace {

using namespace ShellTesting;
using Common::Core::UI::HelpScreen;
using Manager = Poker::GameStateManagerBehaviour;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// Each test gets a fresh fixture with its own launched shell and zeroed counters. The tests drive
// the help screen through the harness and read the result from the drawn objects, from the help
// screen's own fields and from the counted messages.
class HelpScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shell.SetUser("b");
    shell.SetConnected(true);
    shell.ReplySession(5000, 0, 0);
    // A failed launch is a fatal failure in SetUp, so gtest skips the test body and nothing runs
    // against a missing table.
    ASSERT_TRUE(shell.Launch());
    // The listeners are added after the launch, so messages sent while the game starts are not
    // counted.
    Common::Core::MessengerMessage<M::CloseHelpInterface>::AddListener({&closes, [this](const float&) { ++closes; }});
    Common::Core::MessengerMessage<M::OpenSeePayTableInterface>::AddListener({&seePays, [this](const float&) { ++seePays; }});
    Common::Core::PublicMessengerMessage<P::SollarinHideAds>::AddListener({&adsHidden, [this](const int&) { ++adsHidden; }});
  }
  // Dereferences the instance directly, so it may be called only while a help screen exists.
  HelpScreen& Help() const { return *HelpScreen::Instance(); }
  // Takes a path relative to the help root: "Page0" asks about "Table/Help/Page0".
  bool Drawn(const std::string& path) const { return shell.engine.IsDrawn("Table/Help/" + path); }

  ShellWorld shell;
  int closes = 0, seePays = 0, adsHidden = 0;
};

TEST_F(HelpScreenTest, BetweenHandsHelpOpensOnPageZeroPausesAndResumesOnExit) {
  EXPECT_FALSE(Drawn("Page0"));
  ASSERT_TRUE(shell.engine.Click("Table/Top/Help"));
  EXPECT_TRUE(Help().isOpen());
  EXPECT_TRUE(Drawn("Page0"));
  EXPECT_TRUE(Manager::IsPaused());
  // A lower bound: the test needs the message sent at least once and leaves the exact number open.
  EXPECT_GE(adsHidden, 1);

  ASSERT_TRUE(shell.engine.Click("Table/Help/Page0/Next"));
  EXPECT_FALSE(Drawn("Page0"));
  EXPECT_TRUE(Drawn("Page1"));
  ASSERT_TRUE(shell.engine.Click("Table/Help/Page1/Next"));
  // The click itself must still succeed on page 2; only the page number stays where it was.
  ASSERT_TRUE(shell.engine.Click("Table/Help/Page2/Next"));  // the last page, no looping: stays
  EXPECT_TRUE(Drawn("Page2"));
  EXPECT_EQ(Help().iPage, 2);
  ASSERT_TRUE(shell.engine.Click("Table/Help/Page2/Prev"));
  EXPECT_TRUE(Drawn("Page1"));

  // The exit button flashes while help is open.
  Engine::Image* exit = shell.engine.Find("Table/Help/Page1/Exit")->GetComponent<Engine::Image>();
  shell.engine.Advance(0.85);
  // A copy, not a reference, so the colour 0.85 seconds later is compared with the earlier value
  // and not with itself.
  const Engine::Color first = exit->color;
  shell.engine.Advance(0.85);
  EXPECT_NE(exit->color, first);

  ASSERT_TRUE(shell.engine.Click("Table/Help/Page1/Exit"));
  EXPECT_FALSE(Help().isOpen());
  EXPECT_FALSE(Drawn("Page1"));
  EXPECT_FALSE(Manager::IsPaused());
  // Exactly one close message so far: opening and turning pages sent none.
  EXPECT_EQ(closes, 1);

  // Opened again between hands: page 0, whatever page it was left on.
  ASSERT_TRUE(shell.engine.Click("Table/Top/Help"));
  // Help was left on page 1, so a zero here shows that the page is reset.
  EXPECT_EQ(Help().iPage, 0);
  ASSERT_TRUE(shell.engine.Click("Table/Help/Page0/Paytable"));
  EXPECT_FALSE(Help().isOpen());
  EXPECT_EQ(seePays, 1);

  // The see-pays table it asked for, closed again to play on.
  if (auto* pays = Engine::GameObject::FindObjectOfType<Poker::SeePaysTable>()) pays->Return();
  shell.engine.Step(2);
  // Read once the pay table is gone, so a difference afterwards comes from the round.
  const int before = Manager::GetCash();
  ASSERT_TRUE(shell.PlayRound());
  EXPECT_NE(Manager::GetCash(), before);
}

TEST_F(HelpScreenTest, DuringAHandOnlyTheInGamePageShowsAndNothingPauses) {
  ASSERT_TRUE(shell.engine.Click("Table/Bar/BetMax"));
  ASSERT_TRUE(shell.engine.StepUntil([] { return Manager::GetState() == Poker::GameStateType::WaitingForDraw; }, 3000));
  // Opened by message this time, not by the table's help button.
  Common::Core::MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
  EXPECT_TRUE(Help().isOpen());
  EXPECT_TRUE(Drawn("InGame"));
  EXPECT_FALSE(Drawn("Page0"));
  EXPECT_FALSE(Manager::IsPaused());
  ASSERT_TRUE(shell.engine.Click("Table/Help/InGame/Close"));
  EXPECT_FALSE(Help().isOpen());
  EXPECT_FALSE(Drawn("InGame"));
}

TEST_F(HelpScreenTest, ClosingWithResumeOnClosingResumesAGameSomethingElsePaused) {
  // With pausing on opening switched off, the pause below can come only from the explicit Pause
  // call, and the resume only from ExitHelp.
  Help().bPauseOnOpening = false;
  Help().bResumeOnClosing = true;
  ASSERT_TRUE(shell.engine.Click("Table/Top/Help"));
  EXPECT_FALSE(Manager::IsPaused());
  Manager::Pause();
  Help().ExitHelp();
  EXPECT_FALSE(Manager::IsPaused());
}

TEST_F(HelpScreenTest, TheTrainersPagesCanBeTakenOutAndAnEmptyBlankListNeverFlashes) {
  Help().DisableStoplightPages();
  // Help is closed here, so no page is drawn; the buttons' own active flags are checked instead.
  EXPECT_FALSE(shell.engine.Find("Table/Help/Page1/Next")->activeSelf());  // the page before the trainer's
  EXPECT_TRUE(shell.engine.Find("Table/Help/Page0/Next")->activeSelf());

  // Switched off before opening; the wait below is longer than the 0.85 seconds after which the
  // flashing test sees a new colour.
  Help().bFlashExitButton = false;
  ASSERT_TRUE(shell.engine.Click("Table/Top/Help"));
  Engine::Image* exit = shell.engine.Find("Table/Help/Page0/Exit")->GetComponent<Engine::Image>();
  const Engine::Color before = exit->color;
  shell.engine.Advance(2.0);
  EXPECT_EQ(exit->color, before);
}

TEST_F(HelpScreenTest, ADeucesLabelChangesOnlyForADeucesPaytable) {
  // Help is closed, so the page is activated by hand; under an inactive parent the label could not
  // become active in the scene.
  shell.engine.Find("Table/Help/Page0")->SetActive(true);
  Engine::GameObject* label = shell.engine.Find("Table/Help/Page0/Title");
  // The label is off while the component is added, so deucesString is already set when the label
  // is next enabled.
  label->SetActive(false);
  auto* changer = label->AddComponent<Common::Core::UI::HelpScreenDeucesTextChanger>();
  changer->deucesString = "DEUCES ARE WILD";
  label->SetActive(true);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, "HOW TO PLAY");  // a Jacks paytable keeps the scene text
  auto* deuces = shell.engine.Find("Table")->CreateChild("Deuces")->AddComponent<Poker::Paytable>();
  deuces->family = Poker::GameFamily::F9SF0;
  Manager::SetActivePaytable(deuces);
  // Off and on again, so the changer is enabled anew with the deuces paytable active.
  label->SetActive(false);
  label->SetActive(true);
  EXPECT_EQ(label->GetComponent<Engine::Text>()->text, "DEUCES ARE WILD");
}

}  // namespace
