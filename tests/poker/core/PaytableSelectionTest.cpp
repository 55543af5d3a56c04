// Choosing the active paytable: the default by the highest return text, a carried custom request, buttons and
// indexes, and the waiting-for-deal rule.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/paytables/CustomPaytableRequest.h"
#include "poker/core/views/PaytableInterface.h"

namespace {

using namespace PlayTest;
using Poker::GameFamily;
using Poker::PaytableInterface;

// Text that is not wholly a number never wins: "98.1x" loses to "97.3" although its leading digits
// are higher. A tie goes to the earlier entry, and an empty list gives 0, so a result of 0 does
// not prove that there is an entry.
TEST(PaytableSelectionTest, TheDefaultIsTheHighestReturnText) {
  struct Case {
    std::vector<std::string> returns;
    int chosen;
  };
  for (const Case& c : {Case{{"99.54", "99.54", "98.9"}, 0}, Case{{"97", "not a number", "99.1"}, 2},
                        Case{{"0", "0"}, 0}, Case{{"", "98.1x", "97.3"}, 2}, Case{{}, 0}}) {
    EXPECT_EQ(PaytableInterface::HighestReturnIndex(c.returns), c.chosen);
  }
}

// A table whose paytables live under an interface (8/5, 9/6, 9/5 Jacks), none active at first.
// Made before the table, whose scene builder fills them.
struct SelectionParts {
  PaytableInterface* interface = nullptr;
  // In the same order as interface->paytables, so an index means the same paytable in both.
  std::vector<Poker::Paytable*> choices;
  std::vector<GameFamily> changed;
};

// SelectionParts has to stay the first base. Bases are constructed in the order listed, and the
// builder handed to PlayTable writes to these fields through this.
class Selection : public SelectionParts, public PlayTable<Poker::BasicBetHandBettingSystem> {
 public:
  explicit Selection(std::function<void()> beforeStart = {})
      : PlayTable(1, GameFamily::F0SF0, [this, beforeStart](Engine::GameObject& root) {
          // Runs before the interface is created, so a request made here is already waiting when
          // the interface first looks for one.
          if (beforeStart) beforeStart();
          Engine::GameObject* holder = root.CreateChild("Paytables");
          interface = holder->AddComponent<PaytableInterface>();
          // The highest return sits in the middle, so choosing the default can't be confused with
          // taking the first or the last entry.
          const std::pair<GameFamily, const char*> rows[] = {
              {GameFamily::F0SF3, "97.2984"}, {GameFamily::F0SF0, "99.5439"}, {GameFamily::F0SF1, "98.4498"}};
          for (const auto& [family, percentage] : rows) {
            Engine::GameObject* object = holder->CreateChild(percentage);
            auto* paytable = object->AddComponent<Poker::Paytable>();
            paytable->family = family;
            paytable->percentage = percentage;
            paytable->button = object->AddComponent<Poker::CoreButtonState>();
            object->AddComponent<Engine::Button>();
            interface->paytables.emplace_back(paytable);
            choices.push_back(paytable);
          }
          PaytableInterface::OnPaytableChanged.Add([this](GameFamily f) { changed.push_back(f); });
        }, /*activatePaytable=*/false) {}
};

TEST(PaytableSelectionTest, TheDefaultBecomesActiveTwoFramesAfterTheChoice) {
  Selection table;
  table.engine.StepUntil([&] { return Manager::GetActivePaytable() == table.choices[1]; }, 10);
  EXPECT_EQ(Manager::GetActivePaytable(), table.choices[1]);
  EXPECT_TRUE(table.choices[1]->isDefaultPaytable);
  // Exactly one announcement: the default is not announced again on later frames.
  EXPECT_EQ(table.changed, (std::vector<GameFamily>{GameFamily::F0SF0}));
  EXPECT_EQ(table.choices[2]->gameObject()->transform.localPosition.x, 372);  // third place of the grid
}

// The percentage is matched as text. "98.4498" finds the third paytable, while "98.44980", the
// same number written differently, matches none and leaves the default at index 1. The request is
// used up in both cases.
TEST(PaytableSelectionTest, ACarriedRequestWinsAtOnceAndIsConsumed) {
  for (const char* percentage : {"98.4498", "98.44980"}) {
    SCOPED_TRACE(percentage);
    const bool matches = std::string(percentage) == "98.4498";
    Selection table([percentage] { Poker::CustomPaytableRequest::Create({GameFamily::F0SF1, "9/5", percentage}); });
    table.engine.Step(6);
    EXPECT_EQ(Manager::GetActivePaytable(), table.choices[matches ? 2 : 1]);
    EXPECT_EQ(table.changed.size(), 1u);
    EXPECT_FALSE(PaytableInterface::IsCustomPaytableRequestWaiting());
  }
}

// A choice made while waiting takes effect at once and lights only its own button. After the state
// becomes Dealing, the same call changes neither the active paytable nor the button states.
TEST(PaytableSelectionTest, ButtonsChangeThePaytableOnlyWhileWaitingForTheDeal) {
  Selection table;
  table.engine.Step(6);
  table.interface->SetPaytable(table.choices[2]->button.Get());
  EXPECT_EQ(Manager::GetActivePaytable(), table.choices[2]);
  EXPECT_EQ(table.choices[2]->button->GetState(), 1);
  EXPECT_EQ(table.choices[0]->button->GetState(), 0);
  Manager::SetState(GameStateType::Dealing);
  table.interface->SetPaytable(table.choices[0]->button.Get());
  EXPECT_EQ(Manager::GetActivePaytable(), table.choices[2]);
  EXPECT_EQ(table.choices[2]->button->GetState(), 1);
  table.interface->SetPaytable(7);  // past the list: nothing
  EXPECT_EQ(table.interface->currentPaytableIndex, 2);
}

}  // namespace
