// The displays beside the table: hand guides following the pay previews of bet changes, their bet numbers, the
// persistent win text across rounds, and the progressive meters (growth, reset, money format, the two sets).
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "engine/core/Random.h"
#include "poker/core/views/HandGuides.h"
#include "poker/core/side/ProgressiveMeters.h"
#include "poker/core/side/SideCats.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using H = Poker::HandResultType;

// Builds small scenes with display components, drives them with the messages, paytables and states
// a game would send, and reads back their texts, visibility or values. The display tests run on a
// PlayTable whose setup callback creates the components and hands their pointers out, so these are
// usable only once the table is built. Rows of a case table mostly share one scene, and what an
// earlier row left on screen is part of the next expectation. The meter tests need no table: they
// use a controller directly, or a coordinator in a bare engine scene.
Engine::Text* NewText(Engine::GameObject* parent, const std::string& name) {
  return parent->CreateChild(name)->AddComponent<Engine::Text>();
}

// A flush pays 6 and a straight 4 for each credit here, so a bet of 5 reads 30 and 20, and a bet
// of 2 reads 12 on the flush guide. The split guide has one label for equal bets and two for a low
// and a high bet; the plain guide has only the first.
TEST(TableDisplaysTest, HandGuidesFollowThePayPreviews) {
  Poker::SplitBetHandGuideBehaviour* split = nullptr;
  Poker::NoSplitHandGuideBehaviour* plain = nullptr;
  PlayTable<Poker::SplitBetBettingSystem> table(3, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
    auto* guides = root.AddComponent<Poker::HandGuidesInterfaceBehaviour>();
    Engine::GameObject* splitObject = root.CreateChild("FlushGuide");
    split = splitObject->AddComponent<Poker::SplitBetHandGuideBehaviour>();
    split->Hand = H::Flush;
    split->equalBG = splitObject->CreateChild("Equal");
    split->splitBG = splitObject->CreateChild("Split");
    split->equalLabel = NewText(splitObject, "EqualLabel");
    split->lowBetLabel = NewText(splitObject, "Low");
    split->highBetLabel = NewText(splitObject, "High");
    plain = root.CreateChild("StraightGuide")->AddComponent<Poker::NoSplitHandGuideBehaviour>();
    plain->Hand = H::Straight;
    plain->equalLabel = NewText(plain->gameObject(), "EqualLabel");
    guides->HandGuides = {split, plain};
  });
  // The previews the dealing view sends: one bet when the hands agree, else the lowest and the highest.
  struct Case {
    const char* what;
    std::vector<int> previews;
    bool doublePanel;
    std::string equal, low, high, plain;
  };
  // The rows depend on their order, because labels not in use keep their text: the third row still
  // has 30 on the equal label from the second, and the last still has 12 and 30 on the hidden
  // panel. A lowest bet of 0 does not open the double panel; {0, 5} is shown as the single bet 5.
  const std::vector<Case> cases = {
      {"5, 5, 5: one bet", {5}, false, "30", "", "", "20"},
      {"5, 0, 0: the lowest is 0", {0, 5}, false, "30", "", "", "20"},
      {"2, 5, 5: two pays; the plain guide keeps its text", {2, 5}, true, "30", "12", "30", "20"},
      {"1, 1, 1", {1}, false, "6", "12", "30", "4"},
  };
  table.engine.Step();
  EXPECT_FALSE(split->splitBG->activeSelf());  // the double panel starts hidden
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The labels are checked without running a frame, so the guides have to update while the
    // message is being sent.
    MessengerMessage<M::UpdatePayTableWithoutBonus>::Broadcast(c.previews);
    EXPECT_EQ(split->splitBG->activeSelf(), c.doublePanel);
    EXPECT_EQ(split->equalBG->activeSelf(), !c.doublePanel);
    EXPECT_EQ(split->equalLabel->text, c.equal);
    EXPECT_EQ(split->lowBetLabel->text, c.low);
    EXPECT_EQ(split->highBetLabel->text, c.high);
    EXPECT_EQ(plain->equalLabel->text, c.plain);
  }
}

TEST(TableDisplaysTest, BetNumbersAboveTheGuides) {
  Poker::HandGuidesInterfaceBehaviour* guides = nullptr;
  PlayTable<Poker::SplitBetBettingSystem> table(3, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
    root.GetComponent<Poker::SplitBetBettingSystem>()->BonusBetPerHand = 5;
    guides = root.AddComponent<Poker::HandGuidesInterfaceBehaviour>();
    // The loop goes over the addresses of the fields, so that each field itself receives its new
    // text.
    for (auto* text : {&guides->nonSplitText_left, &guides->splitTextLeft_left, &guides->splitTextRight_left}) {
      *text = NewText(&root, "Header");
    }
  });
  struct Case {
    std::vector<int> bets, bonus;
    bool includeBonus;
    std::string single, low, high;  // "" where the text is hidden
  };
  // Equal hands give one number and unequal ones the lowest and the highest: 2,5,5 shows 2 and 5.
  // With bonuses of 5 on bets of 5 the number is 5, or 10 when the bonus is included.
  for (const Case& c : {Case{{5, 5, 5}, {5, 5, 5}, false, "5", "", ""}, Case{{5, 5, 5}, {5, 5, 5}, true, "10", "", ""},
                        Case{{2, 5, 5}, {0, 0, 0}, false, "", "2", "5"}, Case{{1, 1, 1}, {0, 0, 0}, false, "1", "", ""}}) {
    SCOPED_TRACE(c.single + c.low + c.high);
    table.bets->Bets = c.bets;
    table.bets->BonusBets = c.bonus;
    guides->includeBonusInTopBetNumbers = c.includeBonus;
    // The bets and the flag were written directly into their objects, so this message is what
    // makes the guides read them; it has to come after both.
    MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
    // Reads a hidden text as empty, since its object may still hold the number of an earlier row.
    auto shown = [](const Engine::Ref<Engine::Text>& t) {
      return t->gameObject()->activeSelf() ? t->text : std::string();
    };
    EXPECT_EQ(shown(guides->nonSplitText_left), c.single);
    EXPECT_EQ(shown(guides->splitTextLeft_left), c.low);
    EXPECT_EQ(shown(guides->splitTextRight_left), c.high);
  }
}

TEST(TableDisplaysTest, PaytableResetPicksTheGuidesCategoryByFamily) {
  Poker::NoSplitHandGuideBehaviour* guide = nullptr;
  Poker::HandGuideBehaviourPaytableReset* reset = nullptr;
  PlayTable<Poker::SplitBetBettingSystem> table(1, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
    Engine::GameObject* object = root.CreateChild("Guide");
    guide = object->AddComponent<Poker::NoSplitHandGuideBehaviour>();
    guide->Hand = H::FourOfAKind;
    reset = object->AddComponent<Poker::HandGuideBehaviourPaytableReset>();
    reset->handLabel = NewText(object, "Caption");
    // One record: the families it applies to, the category the guide changes to and the caption.
    // F0SF0 is not in it, so the first paytable below leaves the guide at four of a kind.
    reset->handGuideDatas = {{{Poker::GameFamily::F9SF0}, H::FiveK, "5 OF A KIND"}};
  }, false);
  Manager::SetActivePaytable(table.paytable);  // a family without a record
  EXPECT_EQ(guide->Hand, H::FourOfAKind);
  auto* deuces = table.engine.Find("Paytable")->AddComponent<Poker::Paytable>();
  // Set before the paytable becomes active, because the family is what the reset looks up at that
  // moment.
  deuces->family = Poker::GameFamily::F9SF0;
  Manager::SetActivePaytable(deuces);
  EXPECT_EQ(guide->Hand, H::FiveK);
  EXPECT_EQ(reset->handLabel->text, "5 OF A KIND");
}

TEST(TableDisplaysTest, PersistentWinTextAcrossRounds) {
  Poker::PersistentWinText* text = nullptr;
  PlayTable<Poker::SplitBetBettingSystem> table(1, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
    Engine::GameObject* object = root.CreateChild("Win");
    // The test reads label below without ever setting it, so the component has to get it by
    // itself; the Text is put on the same object first.
    object->AddComponent<Engine::Text>();
    text = object->AddComponent<Poker::PersistentWinText>();
  });
  // Plays one round in the order of the game: dealing clears the amount, a win is announced if
  // there is one, the roll-up ends, and the table waits again. Without a win the RollUpWinnings
  // message is left out altogether, and the end of the roll-up alone must bring the 0.
  auto round = [&](std::optional<int> win) {
    Manager::SetState(GameStateType::Dealing);
    EXPECT_EQ(text->label->text, "WIN");
    if (win) MessengerMessage<M::RollUpWinnings>::Broadcast(Poker::WinningsInfo(*win, 1));
    MessengerMessage<M::RollUpFinished>::Broadcast(0.0f);
    Manager::SetState(GameStateType::WaitingForDeal);
  };
  round(40);
  EXPECT_EQ(text->label->text, "WIN: 40");
  round(std::nullopt);  // lost after a win
  EXPECT_EQ(text->label->text, "WIN: 0");
  round(25);
  // A bet change after the round drops the shown 25 to 0 without waiting for the next deal.
  Poker::BettingSystem::onBetChanged.Raise();
  EXPECT_EQ(text->label->text, "WIN: 0");
}

// ---- side categories ---------------------------------------------------------------------------------------

TEST(TableDisplaysTest, SideCategoriesRebuildOnlyOnAGameTypeChange) {
  Poker::SideCatController* controller = nullptr;
  PlayTable<Poker::BasicBetHandBettingSystem> table(1, Poker::GameFamily::F0SF0, [&](Engine::GameObject& root) {
    Engine::GameObject* object = root.CreateChild("SideCats");
    controller = object->AddComponent<Poker::SideCatController>();
    controller->leftColumn = object->CreateChild("Left");
    controller->rightColumn = object->CreateChild("Right");
    // Builds the content of one row; both sizes use it, as the test looks at the pays and not at
    // the layout.
    auto row = [](Engine::GameObject& r) {
      auto* cat = r.AddComponent<Poker::SideCat>();
      cat->evalLabel = r.CreateChild("Name")->AddComponent<Engine::Text>();
      cat->winLabel = r.CreateChild("Win")->AddComponent<Engine::Text>();
    };
    controller->singleSideCat = {"Single", row};
    controller->doubleSideCat = {"Double", row};
    auto* configs = object->AddComponent<Poker::SideCatConfigs>();
    // A layout holds the game type, the left column's rows and the right column's. The controller
    // lists the left ones first, so index 0 is the flush, 1 the full house and 2 the royal flush.
    configs->configurations = {{Poker::GameType::Jacks,
                                {{H::Flush, Poker::SideCatSize::Single}, {H::FullHouse, Poker::SideCatSize::Double}},
                                {{H::RoyalFlush, Poker::SideCatSize::Single}}}};
  }, false);
  Manager::SetActivePaytable(table.paytable);
  table.engine.Step(3);
  auto pays = [&] {
    std::string seen;
    for (const auto& cat : controller->sideCats) seen += cat->winLabel->text + " ";
    return seen;
  };
  // Stops the test here on a wrong count, since the lines below index the rows.
  ASSERT_EQ(controller->sideCats.size(), 3u);
  EXPECT_EQ(controller->sideCats[0]->gameObject()->parent(), controller->leftColumn.Get());
  EXPECT_EQ(controller->sideCats[2]->gameObject()->parent(), controller->rightColumn.Get());
  struct Case {
    int betPerHand;
    std::string pays;
  };
  // Pays for each credit are 6, 9 and 250, so a bet of 4 gives 24, 36 and 1000. At 5 credits the
  // royal flush rises to 800 for each credit, hence 4000 rather than 1250.
  for (const Case& c : {Case{1, "6 9 250 "}, Case{4, "24 36 1000 "}, Case{5, "30 45 4000 "}}) {
    SCOPED_TRACE(c.betPerHand);
    table.bets->BetPerHand = c.betPerHand;
    table.bets->SetBet();
    Common::Core::MessengerMessage<M::UpdateBetNumbers>::Broadcast(true);
    EXPECT_EQ(pays(), c.pays);
  }
  // Another paytable of the same game type keeps the rows; another game type without a layout builds none.
  const Poker::SideCat* first = controller->sideCats[0].Get();
  Manager::SetActivePaytable(table.paytable);
  ASSERT_EQ(controller->sideCats.size(), 3u);
  // The count would also be 3 after a rebuild; only the same address shows that the row was kept.
  EXPECT_EQ(controller->sideCats[0].Get(), first);
  auto* deuces = table.engine.Find("Paytable")->AddComponent<Poker::Paytable>();
  deuces->family = Poker::GameFamily::F9SF0;
  Manager::SetActivePaytable(deuces);
  table.engine.Step();
  EXPECT_TRUE(controller->sideCats.empty());
  EXPECT_TRUE(table.engine.log().Contains("no layout for game type"));
}

// ---- progressive meters ------------------------------------------------------------------------------------

using Key = Poker::MajorMinorProgressive;
using Controller = Poker::ProgressiveController<Key>;
using Pairs = Controller::Pairs;

// Records the controller's reports as text. The handler is added after the controller is built, so
// anything raised during construction is not recorded. It holds this, so a Meters must stay where
// it was created.
struct Meters {
  Controller controller;
  std::vector<std::string> reports;
  explicit Meters(const Controller::ConstructorParams& params) : controller(params) {
    controller.OnProgressiveChanged.Add([this](Key key, int value) {
      reports.push_back(Engine::Str(key == Key::Minor ? "Minor " : "Major ", value));
    });
  }
  // Gives minor/major of the set in use; a meter without a starting value reads 0, as in "1000/0".
  std::string Values() const {
    return Engine::Str(controller.GetValue(Key::Minor), "/", controller.GetValue(Key::Major));
  }
};

// The minor meter comes before the major. In the second row it has no deal step, which ends the
// pass, so the major stays at 5000 despite its own step of 5. A reset goes to the reset value, 500
// for the minor in the first row, and to 0 where none is given.
TEST(TableDisplaysTest, ProgressiveMetersGrowResetAndFormat) {
  const Pairs initial = {{Key::Minor, 1000}, {Key::Major, 5000}};
  struct Case {
    const char* what;
    Pairs deal, reset;
    std::string afterDeal, afterResets;
  };
  const std::vector<Case> cases = {
      {"a deal raises the meters with a deal step", {{Key::Minor, 5}}, {{Key::Minor, 500}}, "1005/5000", "500/0"},
      {"the pass ends at the first meter without one", {{Key::Major, 5}}, {}, "1000/5000", "0/0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Meters meters({Poker::ProgressiveGameType::LocallyManaged, initial, {}, c.deal, c.reset});
    meters.controller.OnDeal();
    EXPECT_EQ(meters.Values(), c.afterDeal);
    meters.controller.ResetProgressive(Key::Minor);
    meters.controller.ResetProgressive(Key::Major);
    EXPECT_EQ(meters.Values(), c.afterResets);
  }
  Meters money({Poker::ProgressiveGameType::LocallyManaged, {{Key::Minor, 1234}}, {}, {}, {}});
  // The meter counts credits: 1234 x 0.25 = 308.50, written with two decimals.
  EXPECT_EQ(money.controller.GetCreditValue(Key::Minor, 0.25), "$308.50");
  EXPECT_EQ(money.controller.GetCreditValue(Key::Major, 0.25), "$0.00");
  // Choosing the set that is already in use still reports both meters, including the major at 0.
  money.controller.SetGameType(Poker::ProgressiveGameType::LocallyManaged);
  EXPECT_EQ(money.reports, (std::vector<std::string>{"Minor 1234", "Major 0"}));  // the set reported when chosen
}

// The deal, increase and reset lists all have an entry for the minor meter, so the unchanged 1000
// comes from the game type and not from missing steps.
TEST(TableDisplaysTest, ServerManagedMetersOnlyChangeFromOutside) {
  Meters meters({Poker::ProgressiveGameType::ServerManaged, {{Key::Minor, 1000}}, {{Key::Minor, 3}},
                 {{Key::Minor, 5}}, {{Key::Minor, 1}}});
  meters.reports.clear();
  meters.controller.OnDeal();
  meters.controller.OnProgressiveIncrease();
  meters.controller.ResetProgressive(Key::Minor);
  EXPECT_EQ(meters.Values(), "1000/0");
  meters.controller.Meter(Poker::ProgressiveGameType::LocallyManaged, Key::Minor)->SetValue(7);
  EXPECT_TRUE(meters.reports.empty());  // a change of the set not in use is not reported
  meters.controller.Meter(Poker::ProgressiveGameType::ServerManaged, Key::Minor)->SetValue(1200);
  EXPECT_EQ(meters.reports, (std::vector<std::string>{"Minor 1200"}));
  // Each set keeps its own values: the 7 written while the local set was out of use appears once
  // that set is chosen.
  meters.controller.SetGameType(Poker::ProgressiveGameType::LocallyManaged);
  EXPECT_EQ(meters.Values(), "7/0");
  // The two sets used here are the only ones, so the value 2 selects none and throws.
  EXPECT_THROW(meters.controller.SetGameType(static_cast<Poker::ProgressiveGameType>(2)), std::out_of_range);
}

TEST(TableDisplaysTest, TheCoordinatorRaisesTheMetersOnATimer) {
  Engine::Testing::Harness engine;
  // A fixed seed makes the draws the same on every run, which the check for all four step sizes
  // below relies on.
  Engine::Random::InitState(7);
  Poker::MajorMinorProgressiveCoordinator* first = nullptr;
  Poker::MajorMinorProgressiveCoordinator* second = nullptr;
  engine.LoadScene("Meters", [&](Engine::Scene& s) {
    // Both coordinators get the same keys and settings, so they compete for one place in the
    // shared instance list.
    for (auto** coordinator : {&first, &second}) {
      *coordinator = s.CreateRoot("Meters")->AddComponent<Poker::MajorMinorProgressiveCoordinator>();
      (*coordinator)->GaffedIncreaseTime = 1;
      (*coordinator)->InitialValues = {{Key::Minor, 100}, {Key::Major, 200}};
      (*coordinator)->LocallyManagedTimeIncrease = {{Key::Minor, 3}, {Key::Major, 3}};
    }
  });
  engine.Step();
  // The second coordinator of the same keys replaces the first.
  EXPECT_EQ(Poker::MajorMinorProgressiveCoordinator::Instance(), second);
  EXPECT_EQ(Poker::ProgressiveCoordinator::Instances().size(), 1u);
  Controller& controller = *second->Controller;
  int reports = 0;
  // Added after the first frame, so reports from the start-up are not in the count of 80.
  controller.OnProgressiveChanged.Add([&reports](Key, int) { ++reports; });
  std::set<int> steps;
  for (int tick = 0; tick < 40; ++tick) {
    const int minor = controller.GetValue(Key::Minor);
    // One second equals GaffedIncreaseTime, so each pass of the loop brings one increase: 40
    // passes x 2 meters = 80 reports.
    engine.Advance(1.0);
    const int step = controller.GetValue(Key::Minor) - minor;
    EXPECT_GE(step, 0);
    EXPECT_LE(step, 3);
    steps.insert(step);
  }
  // The configured 3 is the largest step and can itself be drawn, as can 0.
  EXPECT_EQ(steps, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(reports, 80);  // both meters every tick, also when 0 was drawn
}

}  // namespace
