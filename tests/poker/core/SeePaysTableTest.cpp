// The see-pays window: its rows from the active paytable, the marked bet stepped up and down (plain and
// scrolling), and leaving it by Exit or Help.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/core/bets/SplitBetBettingSystem.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
namespace UI = Engine::UI;

// Builds the window by hand for either table type. The component sits on the parent of "Window",
// so the table object and the window it is given are separate objects.
template <class Table>
Table* BuildWindow(Engine::GameObject& root) {
  Engine::GameObject* object = UI::NewRect(&root, "SeePays", UI::Fill())->gameObject();
  auto* table = object->AddComponent<Table>();
  Engine::GameObject* window = UI::NewRect(object, "Window", UI::Fill())->gameObject();
  table->window = window;
  table->nameColumns = UI::NewText(window, "Name", "", UI::At(-200, 200, 300, 25));
  for (int i = 0; i < 5; ++i) {
    // Pay column i and its mark share x = 60 * i and a width of 60, so mark 2 covers the pays at x
    // = 120. The text's y of 200 and height of 25 are what the row position check counts from.
    table->payColumns.emplace_back(UI::NewText(window, "Pay" + std::to_string(i), "", UI::At(60.0f * i, 200, 60, 25)));
    table->redColumns.emplace_back(UI::NewRect(window, "Mark" + std::to_string(i), UI::At(60.0f * i, 0, 60, 400))
                                       ->gameObject());
  }
  table->buttonBetUp = UI::NewButton(window, "BetUp", "ui_button", "BET UP", UI::At(-100, -250, 100, 40));
  table->buttonBetDown = UI::NewButton(window, "BetDown", "ui_button", "BET DOWN", UI::At(0, -250, 100, 40));
  table->buttonExit = UI::NewButton(window, "Exit", "ui_button", "EXIT", UI::At(100, -250, 100, 40));
  table->buttonHelp = UI::NewButton(window, "Help", "ui_button", "HELP", UI::At(200, -250, 100, 40));
  table->betLabel = UI::NewText(window, "Bet", "", UI::At(0, 250, 100, 40));
  return table;
}

template <class Table>
struct SeePays {
  // Must stay declared before play: members are initialised in declaration order and play's
  // constructor runs the lambda that sets this pointer. Declared after it, the nullptr initialiser
  // would wipe the result.
  Table* table = nullptr;
  PlayTable<Poker::SplitBetBettingSystem> play{3, Poker::GameFamily::F0SF0, [this](Engine::GameObject& root) {
    // Set before the window is built, so the table finds the bonus already in place.
    root.GetComponent<Poker::SplitBetBettingSystem>()->BonusBetPerHand = 5;
    table = BuildWindow<Table>(root);
  }};
  // One character per mark from left to right, X where it is active: "..X.." means that only the
  // third column is marked.
  std::string Marks() const {
    std::string marks;
    for (const auto& mark : table->redColumns) marks += mark->activeSelf() ? 'X' : '.';
    return marks;
  }
  // The space belongs to "down ", so the bottom button alone reads "down " and both together read
  // "down up".
  std::string Buttons() const {
    return std::string(table->buttonBetDown->gameObject()->activeSelf() ? "down " : "") +
           (table->buttonBetUp->gameObject()->activeSelf() ? "up" : "");
  }
};

TEST(SeePaysTableTest, RowsComeFromTheActivePaytable) {
  SeePays<Poker::SeePaysTable> s;
  auto& table = *s.table;
  ASSERT_EQ(table.createdEvalNames.size(), 9u);  // Jacks or Better: nine categories
  // Nine rows of five coins, stored row by row: row r at c coins is index 5 * r + c - 1. The royal
  // at five coins is 4, the flush (row 4) at one coin is 20.
  ASSERT_EQ(table.createdPayColumns.size(), 45u);
  EXPECT_EQ(table.createdEvalNames[0]->text.substr(0, 11), "Royal Flush");
  EXPECT_EQ(table.createdPayColumns[4]->text, "4000");  // the royal at five coins: the maximum-bet pay
  EXPECT_EQ(table.createdPayColumns[0]->text, "250");
  EXPECT_EQ(table.createdPayColumns[4 * 5]->text, "6");  // the flush at one coin
  // Row k sits height x k below the template.
  EXPECT_FLOAT_EQ(table.createdEvalNames[2]->gameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition().y,
                  200 - 2 * 25.0f);
  // The same categories again keep the names and replace the pays.
  const Engine::Text* name = table.createdEvalNames[0].Get();
  // The paytable is the same, so the texts could not tell a kept object from a new one; the
  // addresses can. They are only compared, never read through, as the old pay may be gone by then.
  const Engine::Text* pay = table.createdPayColumns[0].Get();
  Manager::SetActivePaytable(s.play.paytable);
  s.play.engine.Step();
  EXPECT_EQ(table.createdEvalNames[0].Get(), name);
  EXPECT_NE(table.createdPayColumns[0].Get(), pay);
  EXPECT_EQ(table.createdPayColumns.size(), 45u);
}

TEST(SeePaysTableTest, PlainTableStepsTheMarkedBet) {
  SeePays<Poker::SeePaysTable> s;
  auto& table = *s.table;
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  EXPECT_TRUE(table.IsOpen());
  EXPECT_TRUE(Manager::IsPaused());
  EXPECT_EQ(s.Marks(), "X....");
  EXPECT_EQ(s.Buttons(), "up");
  EXPECT_EQ(table.betLabel->text, "Bet \n1");
  // From the first column four presses reach the fifth; the extra press finds the mark at the end
  // and must leave it there.
  for (const std::string expected : {".X...", "..X..", "...X.", "....X", "....X"}) {
    table.BetUp();
    EXPECT_EQ(s.Marks(), expected);
  }
  EXPECT_EQ(s.Marks(), "....X");
  EXPECT_EQ(s.Buttons(), "down ");
  table.BetDown();
  EXPECT_EQ(s.Marks(), "...X.");
  EXPECT_EQ(s.Buttons(), "down up");
  // The counters run on through both exits. Help adds one help and one close but no ad; Return
  // adds one ad and one close, giving 1, 1, 2.
  int ads = 0, help = 0, closed = 0;
  Common::Core::PublicMessengerMessage<Common::Core::PublicMessengerMessageType::SollarinShowAds>::AddListener(
      {&ads, [&ads](const int&) { ++ads; }});
  MessengerMessage<M::OpenHelpInterface>::AddListener({&help, [&help](const float&) { ++help; }});
  MessengerMessage<M::CloseSeePayTableInterface>::AddListener({&closed, [&closed](const float&) { ++closed; }});
  table.Help();
  EXPECT_FALSE(table.IsOpen());
  EXPECT_FALSE(Manager::IsPaused());
  // The outer parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ((std::array<int, 3>{ads, help, closed}), (std::array<int, 3>{0, 1, 1}));
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  table.Return();
  EXPECT_EQ((std::array<int, 3>{ads, help, closed}), (std::array<int, 3>{1, 1, 2}));
  // A bet beyond the columns (the maximum with the bonus) is shown at the last column.
  s.play.bets->Bets = {5, 0, 0};
  s.play.bets->BonusBets = {5, 0, 0};
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  // Five coins and five bonus make 10, past the five columns, so the bet is cut to 5 and the log
  // says so.
  EXPECT_EQ(table.Bet, 5);
  EXPECT_EQ(s.Marks(), "....X");
  EXPECT_TRUE(s.play.engine.log().Contains("outside its 5 columns"));
}

TEST(SeePaysTableTest, ScrollingTableScrollsToTheFifthCoinAndTheBonus) {
  SeePays<Poker::ScrollingSeePaysTable> s;
  auto& table = *s.table;
  EXPECT_EQ(table.bonusBet, 10);
  // Joins the top row's first four pays, which show how far the table has scrolled.
  auto royals = [&] {
    std::string pays;
    for (int c = 0; c < 4; ++c) pays += table.frontPayColumns[static_cast<size_t>(c)]->text + " ";
    return pays;
  };
  // Set before the window opens, since opening takes the marked bet from the betting system.
  s.play.bets->Bets = {4, 0, 0};
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  EXPECT_EQ(royals(), "250 500 750 1000 ");
  EXPECT_EQ(s.Marks(), "...X.");
  struct Step {
    bool up;
    std::string marks, pays, buttons;
  };
  // The mark alone does not tell the bet. From four coins, the first step up scrolls the pays and
  // leaves the mark on the fourth column, now worth 4000; the second moves the mark to the fifth
  // column, and up disappears. The steps down undo this in reverse: mark first, then pays.
  for (const Step& step : {Step{true, "...X.", "500 750 1000 4000 ", "down up"},
                           Step{true, "....X", "500 750 1000 4000 ", "down "},
                           Step{false, "...X.", "500 750 1000 4000 ", "down up"},
                           Step{false, "...X.", "250 500 750 1000 ", "down up"}}) {
    SCOPED_TRACE(step.marks + step.pays);
    if (step.up) {
      table.BetUp();
    } else {
      table.BetDown();
    }
    EXPECT_EQ(s.Marks(), step.marks);
    EXPECT_EQ(royals(), step.pays);
    EXPECT_EQ(s.Buttons(), step.buttons);
  }
  table.Return();
  s.play.bets->Bets = {5, 0, 0};
  // The loop ended scrolled back to 250, so opening at five coins has to scroll the pays itself.
  MessengerMessage<M::OpenSeePayTableInterface>::Broadcast(0.0f);
  EXPECT_EQ(s.Marks(), "...X.");
  EXPECT_EQ(s.Buttons(), "down up");
  EXPECT_EQ(royals(), "500 750 1000 4000 ");
}

}  // namespace
