// Pay-line games headless: the line-hand bet model from tables of presses, whole rounds of a three-row line group
// (nine lines evaluated and paid after the draw; a dealt royal paid on every line of every group at once), the
// configurable pay lines' display cycle that releases the held round, and the win badge and colour tables.
#include <gtest/gtest.h>

#include "PlayTable.h"
#include "poker/core/bets/BasicBetHandBettingSystem.h"
#include "poker/core/bets/BasicBetLineHandBettingSystem.h"
#include "poker/core/dealing/DummyHand.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/cards/HandAnalyzer.h"
#include "poker/core/cards/HandMask.h"
#include "poker/core/lines/LineGame.h"
#include "poker/core/lines/Paylines.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/WinIndicators.h"

namespace {

using namespace PlayTest;
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using H = Poker::HandResultType;
using Lines = Poker::BasicBetLineHandBettingSystem;

// A line-betting game scene: groups of a line game and its two dummy rows, the real dealing system, evaluator,
// pick screen and play screen, and the line-hand bet model (Jacks or Better 9/6).
class LineTable {
 public:
  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder folder;
  RoundTest::StubBackend backend;
  SoundServices services;
  Poker::DealingSystem* dealer = nullptr;
  Lines* bets = nullptr;
  Poker::Paytable* paytable = nullptr;
  // Three entries for each group, in the order line game, row above, row below. Group g therefore
  // starts at index 3 * g, and group 1 holds hands 3, 4 and 5.
  std::vector<Poker::Hand*> hands;
  // Every hand mask broadcast since the listeners were added, in order of arrival; a test clears
  // it to leave the deal's masks out.
  std::vector<Poker::HandMask> masks;
  int noWins = 0;

  // Builds the scene, steps it, makes the paytable active, and only then sets the credits and adds
  // the listeners. The mask and no-win records therefore hold nothing from the loading of the
  // scene.
  explicit LineTable(int groups) {
    backend.session = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    Poker::RoundServices::Install(&services);
    engine.LoadScene("Lines", [&](Engine::Scene& s) {
      Engine::GameObject* root = s.CreateRoot("Game");
      root->AddComponent<Manager>();
      root->AddComponent<Poker::GameStateController>();
      root->AddComponent<Poker::EvalManagerBehaviour>();
      bets = root->AddComponent<Lines>();
      root->AddComponent<Poker::DealingSystemInterfaceBehaviour>();
      dealer = root->AddComponent<Poker::DealingSystem>();
      dealer->LineBetting = true;
      root->AddComponent<Poker::PickScreenInterfaceBehaviour>();
      root->AddComponent<Poker::PlayScreenInterfaceBehaviour>()->UseSpritesForNumbers = false;
      paytable = s.CreateRoot("Paytable")->AddComponent<Poker::Paytable>();
      for (int g = 0; g < groups; ++g) {
        auto* line = root->CreateChild("Line" + std::to_string(g))->AddComponent<Poker::LineGame>();
        auto* above = root->CreateChild("Above" + std::to_string(g))->AddComponent<Poker::DummyHand>();
        auto* below = root->CreateChild("Below" + std::to_string(g))->AddComponent<Poker::DummyHand>();
        // The line game reads its upper and lower rows through these two links, so they must point
        // to the dummy rows of its own group.
        line->HandAbove = above;
        line->HandBelow = below;
        for (Poker::Hand* hand : {static_cast<Poker::Hand*>(line), static_cast<Poker::Hand*>(above),
                                  static_cast<Poker::Hand*>(below)}) {
          // Taken before the push, so the index equals the hand's position in both the local list
          // and the dealer's.
          hand->HandIndex = static_cast<int>(hands.size());
          hands.push_back(hand);
          dealer->Hands.emplace_back(hand);
        }
      }
    });
    engine.Step();
    Manager::SetActivePaytable(paytable);
    engine.Step();
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(1000);
    PublicMessengerMessage<P::SpinHandAnalyze>::AddListener(
        {this, [this](const Poker::HandMask& m) { masks.push_back(m); }});
    PublicMessengerMessage<P::SpinNoWins>::AddListener({this, [this](const int&) { ++noWins; }});
  }

  // The cast holds because the constructor puts a LineGame at every third position; the group must
  // be less than the number the table was built with.
  Poker::LineGame& line(int group) { return *static_cast<Poker::LineGame*>(hands[static_cast<size_t>(3 * group)]); }
  // Sets the bet model directly, without presses or their credit checks, then hands the new total
  // to the manager. Bet(2, 5, 2) gives 2 x 5 x 2 = 20.
  void Bet(int groups, int lines, int perLine) {
    bets->HandsBet = groups;
    bets->LinesBet = lines;
    bets->BetPerLine = perLine;
    bets->SetBet();
    Manager::SetTotalBet(bets->GetTotalBet());
  }
  // Overwrites a row with known cards and holds them all, so that the following draw leaves the
  // row as given. The text must name at least five cards.
  void Give(int hand, std::string_view cards) {
    std::vector<Card> list = Cards(cards);
    Poker::Hand& h = *hands[static_cast<size_t>(hand)];
    for (int slot = 0; slot < 5; ++slot) {
      h.DealSpecific(slot, list[static_cast<size_t>(slot)], true, true);
      h.Cards[static_cast<size_t>(slot)]->Hold();
    }
  }
  // Returns false when the state is not reached within the limit, so callers wrap it in
  // ASSERT_TRUE rather than go on with a round that has stalled.
  bool StepUntilState(GameStateType state) {
    return engine.StepUntil([state] { return Manager::GetState() == state; }, 5000);
  }
  // Reads the pay from the table's own paytable, so the expected sums follow the pay schedule
  // instead of repeating its numbers.
  int Pay(H result, int bet) { return paytable->CalculateWinnings(result, bet, Poker::Paytable::PaytableType::Standard); }
};

// ---- the bet model -----------------------------------------------------------------------------------------

enum LinePress { SelectLines, SelectHands, BetPerLine, BetMax };

// One run of presses on a new table. The presses and the bets need the same length, because one
// text is recorded after each press.
struct LineBetCase {
  const char* what;
  int groups, credits;
  bool handsLabel;
  std::vector<LinePress> presses;
  std::vector<std::string> bets;  // groups x lines x bet per line = total bet, after each press
};

TEST(LineGamesTest, LineBetModelSequences) {
  const std::vector<LineBetCase> cases = {
      {"select lines rises to nine and wraps to one", 1, 1000, false,
       {SelectLines, SelectLines, SelectLines, SelectLines, SelectLines, SelectLines, SelectLines, SelectLines,
        SelectLines},
       {"1x2x1=2", "1x3x1=3", "1x4x1=4", "1x5x1=5", "1x6x1=6", "1x7x1=7", "1x8x1=8", "1x9x1=9", "1x1x1=1"}},
      {"bet per line and select hands, each raise priced by the others", 2, 1000, true,
       {BetPerLine, SelectHands, SelectLines, SelectHands},
       {"1x1x2=2", "2x1x2=4", "2x2x2=8", "1x2x2=4"}},
      {"a raise the credits do not cover is refused", 2, 3, true,
       {SelectLines, SelectLines, SelectHands},
       {"1x2x1=2", "1x3x1=3", "1x3x1=3"}},
      {"bet max with a hands label bets every group", 2, 1000, true, {BetMax}, {"2x9x5=90"}},
      {"bet max without one keeps the groups bet", 2, 1000, false, {BetMax}, {"1x9x5=45"}},
  };
  for (const LineBetCase& c : cases) {
    SCOPED_TRACE(c.what);
    LineTable table(c.groups);
    Lines& bets = *table.bets;
    Engine::Text* label = table.engine.Find("Game")->AddComponent<Engine::Text>();
    // The label decides how far Bet Max reaches: the last two cases press the same button on two
    // groups and get 2x9x5=90 with the label and 1x9x5=45 without it.
    if (c.handsLabel) bets.SelectHandsLabelAnnounced(label);
    // With 3 credits, three lines at one credit are still covered. A second group would make
    // 2x3x1=6, so that press has to leave the bet at 1x3x1=3.
    Manager::SetCash(c.credits);
    std::vector<std::string> seen;
    for (LinePress press : c.presses) {
      // The manager's total is brought up to date before each press, so that a press is never
      // judged against the total from before the last one.
      Manager::SetTotalBet(bets.GetTotalBet());
      switch (press) {
        case SelectLines: bets.SelectLinesClicked(); break;
        case SelectHands: bets.SelectHandsClicked(); break;
        case BetPerLine: bets.BetPerLineClicked(); break;
        case BetMax: bets.BetMaxClicked(); break;
      }
      // Joins all three factors with the total, so a press that changes the wrong factor is
      // noticed even when the total happens to agree, as 2x1x2 and 1x2x2 both make 4.
      seen.push_back(Engine::Str(bets.HandsBet, "x", bets.LinesBet, "x", bets.BetPerLine, "=", bets.GetTotalBet()));
    }
    EXPECT_EQ(seen, c.bets);
  }
}

// Checks how a hand index leads to its group's line bets, and when the stop light is announced.
// The listener is added before the first bet, so its count covers both bets and the collection
// between them.
TEST(LineGamesTest, LineBetsByGroupAndTheirCollection) {
  LineTable table(2);
  Lines& bets = *table.bets;
  int stopLights = 0;
  MessengerMessage<M::EnableStopLight>::AddListener({&stopLights, [&stopLights](const bool&) { ++stopLights; }});
  table.Bet(2, 5, 2);
  EXPECT_EQ(bets.GetTotalBet(), 20);
  for (int hand : {0, 1, 2}) EXPECT_EQ(bets.GetCurrentBet(hand, 4), 2) << hand;
  EXPECT_EQ(bets.GetCurrentBet(0, 5), 0);
  EXPECT_EQ(bets.GetCurrentBet(3), 2);  // hand 3 is group 1's line game
  // The draw concerns rows and not groups: two groups of three rows make 6.
  EXPECT_EQ(bets.GetHandsToDrawTo(), 6);
  // The line game of each group hears its line bets.
  EXPECT_EQ(table.line(1).Bets, (std::vector<int>{2, 2, 2, 2, 2, 0, 0, 0, 0}));
  Manager::SetCash(100);
  bets.CollectAllBets();
  // Collecting takes the whole total once: 100 - 2 x 5 x 2 = 80.
  EXPECT_EQ(Manager::GetCash(), 80);
  EXPECT_EQ(stopLights, 0);
  table.Bet(1, 9, 5);
  EXPECT_EQ(stopLights, 1);  // only with the lines and the bet per line at their maxima
  bets.AnnounceHandsBet(0);
  EXPECT_EQ(Manager::GetHandsBet(), 1);
}

// ---- line games --------------------------------------------------------------------------------------------

// Rows chosen so the nine lines hold known results (A above, M middle, B below):
//   line 0 M  QH 9C QC 7H KC  jacks or better     line 5 AAMBB  QS JS QC 3H 2S  jacks or better
//   line 1 A  QS JS TS 9S 8S  straight flush      line 6 BBMAA  QD 3D QC 9S 8S  jacks or better
//   line 2 B  QD 3D 8D 3H 2S  nothing             line 7 MAMBM  QH JS QC 3H KC  jacks or better
//   line 3 AMBMA QS 9C 8D 7H 8S nothing           line 8 MBMAM  QH 3D QC 9S KC  jacks or better
//   line 4 BMAMB QD 9C TS 7H 2S nothing
const std::vector<H> kLineResults = {H::JacksOrBetter, H::StraightFlush, H::Nothing, H::Nothing, H::Nothing,
                                     H::JacksOrBetter, H::JacksOrBetter, H::JacksOrBetter, H::JacksOrBetter};

TEST(LineGamesTest, ADrawnGroupPaysEveryBetLineAtItsBet) {
  struct Case {
    int lines, perLine;
  };
  for (const Case c : {Case{9, 2}, Case{5, 1}}) {
    SCOPED_TRACE(c.lines);
    LineTable table(1);
    Manager::SetGameSpeed(1, 0.0f);
    table.Bet(1, c.lines, c.perLine);
    // Read after the bet is set but before the deal collects it, so the final balance must show
    // both the cost and the wins.
    const int before = Manager::GetCash();
    MessengerMessage<M::Deal>::Broadcast(0.0f);
    // The rows can be set only after the deal has filled the slots; set earlier, they would be
    // replaced by the dealt cards.
    ASSERT_TRUE(table.StepUntilState(GameStateType::WaitingForDraw));
    table.Give(0, "QH 9C QC 7H KC");
    table.Give(1, "QS JS TS 9S 8S");
    table.Give(2, "QD 3D 8D 3H 2S");
    table.noWins = 0;  // the dealt row's own evaluation is not counted
    table.masks.clear();
    // All fifteen cards are held, so the draw replaces none and the lines are evaluated on exactly
    // the rows given above.
    Poker::PlayScreenInterfaceBehaviour::GetInstance()->Draw();
    ASSERT_TRUE(table.StepUntilState(GameStateType::CollectWinnings));

    Poker::LineGame& line = table.line(0);
    int expected = 0;
    int nothing = 0;
    // Goes through all nine lines even when five are bet: a line without a bet must show winnings
    // of 0, while its result is left unchecked.
    for (int l = 0; l < 9; ++l) {
      const bool bet = l < c.lines;
      const int win = bet ? table.Pay(kLineResults[static_cast<size_t>(l)], c.perLine) : 0;
      if (bet) {
        EXPECT_EQ(line.GetResult(l), kLineResults[static_cast<size_t>(l)]) << l;
      }
      EXPECT_EQ(line.GetWinnings(l), win) << l;
      expected += win;
      nothing += bet && kLineResults[static_cast<size_t>(l)] == H::Nothing ? 1 : 0;
    }
    EXPECT_EQ(line.EvaluationsPending, c.lines);
    EXPECT_EQ(line.GetWinnings(), expected);
    EXPECT_EQ(line.GetResult(), H::JacksOrBetter);  // the middle row's own line
    EXPECT_EQ(table.noWins, nothing);
    // One mask per winning line: line 1's straight flush marks all five cards, line 0's pair its two queens.
    ASSERT_EQ(table.masks.size(), static_cast<size_t>(c.lines - nothing));
    EXPECT_EQ(table.masks[0].Cards, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(table.masks[1].iLine, 1);
    EXPECT_EQ(table.masks[1].Cards, Poker::HandAnalyzer::UseAllCardsMask());
    EXPECT_EQ(table.masks[1].iWinnings, table.Pay(H::StraightFlush, c.perLine));

    ASSERT_TRUE(table.StepUntilState(GameStateType::WaitingForDeal));
    table.engine.Step(2);
    // Nine lines at 2 cost 18 and five lines at 1 cost 5; the wins are added once, after the round
    // is back to waiting for a deal.
    EXPECT_EQ(Manager::GetCash(), before - c.lines * c.perLine + expected);
    // The middle row was kept when the collect state began.
    EXPECT_TRUE(line.GetOldCards()[0]->Matches(Cards("QH")[0]));
  }
}

// Follows a royal that is complete in the deal, with different bets in the two groups, so that
// paying both groups from the first one's bets would give a wrong sum.
TEST(LineGamesTest, ADealtRoyalPaysEveryLineOfEveryGroupAtOnce) {
  LineTable table(2);
  Manager::SetGameSpeed(1);
  table.Bet(2, 9, 1);
  // Group 1 carries its own line bets: each group is paid from its own line game's bets.
  for (int l = 0; l < 9; ++l) table.bets->Bets[1][static_cast<size_t>(l)] = 2;
  // The bets of group 1 were changed after Bet() had passed on its total, so the total is passed
  // on again: 9 x 1 + 9 x 2 = 27.
  Manager::SetTotalBet(table.bets->GetTotalBet());
  // Picks the cards to be dealt, so the round starts with a royal instead of random cards.
  Poker::PickScreenInterfaceBehaviour::GetInstance()->SetPickedCards(Cards("TH JH QH KH AH"));
  const int before = Manager::GetCash();
  MessengerMessage<M::Deal>::Broadcast(0.0f);
  // Nothing presses Draw in this test, so the dealt royal itself has to carry the round on to
  // collecting.
  ASSERT_TRUE(table.StepUntilState(GameStateType::CollectWinnings));
  const int group0 = 9 * table.Pay(H::RoyalFlush, 1);
  const int group1 = 9 * table.Pay(H::RoyalFlush, 2);
  EXPECT_EQ(Manager::GetCash(), before - 27 + group0 + group1);  // paid during the deal
  EXPECT_EQ(table.line(0).GetWinnings(), group0);
  EXPECT_EQ(table.line(1).GetWinnings(), group1);
  for (int l = 0; l < 9; ++l) EXPECT_EQ(table.line(1).GetWinnings(l), table.Pay(H::RoyalFlush, 2)) << l;
  // Nine masks per bet group, every card marked.
  ASSERT_EQ(table.masks.size(), 18u);
  // Masks 0 to 8 belong to group 0, so mask 9 is the first of group 1, whose line game is hand 3.
  EXPECT_EQ(table.masks[9].iHandIndex, 3);
  for (const Poker::HandMask& mask : table.masks) EXPECT_EQ(mask.Cards, Poker::HandAnalyzer::UseAllCardsMask());
  ASSERT_TRUE(table.StepUntilState(GameStateType::WaitingForDeal));
  table.engine.Step(2);
  EXPECT_EQ(Manager::GetCash(), before - 27 + group0 + group1);  // and never again
}

// Gives each row a suit of its own, clubs for the middle, diamonds above and hearts below, so the
// suit of a card on a line tells which row it was taken from.
TEST(LineGamesTest, TheLineLayout) {
  LineTable table(1);
  table.Give(0, "AC 2C 3C 4C 5C");
  table.Give(1, "AD 2D 3D 4D 5D");
  table.Give(2, "AH 2H 3H 4H 5H");
  const std::vector<std::string> rows = {"MMMMM", "AAAAA", "BBBBB", "AMBMA", "BMAMB",
                                         "AAMBB", "BBMAA", "MAMBM", "MBMAM"};
  for (int l = 0; l < 10; ++l) {
    std::string seen;
    for (const std::optional<Card>& card : table.line(0).GetLineEvalCards(l)) {
      seen += !card ? '-' : card->GetSuit() == S::Clubs ? 'M' : card->GetSuit() == S::Diamonds ? 'A' : 'B';
    }
    EXPECT_EQ(seen, l < 9 ? rows[static_cast<size_t>(l)] : "-----") << l;
  }
  EXPECT_EQ(Poker::LineGame::CheckForWildCards(table.line(0).GetLineEvalCards(0)),
            (std::array<bool, 5>{false, true, false, false, false}));
}

// ---- configurable pay lines --------------------------------------------------------------------------------

// Holds the collect state and scores the pay lines on the next frame, as a game scene binds them.
class PaylineController : public Poker::GameStateController {
 public:
  // Counts how often the collect state was held back. It must end at 1, since releasing the round
  // must not have it held a second time.
  int held = 0;
  // Returning true holds the state back until the pay lines have been shown; every other state is
  // let through at once.
  bool InterceptGameState(GameStateType next) override {
    if (next != GameStateType::CollectWinnings) return false;
    ++held;
    StartRoutine(Score());
    return true;
  }

 private:
  // Waits a frame so that the scoring starts after InterceptGameState has returned and the hold is
  // in place. A set of lines without a win completes at once, and would otherwise do so inside
  // that call.
  Engine::Routine Score() {
    co_await Engine::NextFrame();
    Poker::PaylineEvaluator::Instance()->EvaluatePaylines();
  }
};

// Each line names, slot by slot, the hand its card comes from. With the rows used below, 0,1,0,1,0
// reads AS AH 8H 4D 6C, a pair of aces.
struct PaylineCase {
  const char* what;
  std::vector<std::vector<int>> lines;
  std::vector<int> shown;  // the winning lines, in the order they are shown
  int total;
};

// Runs a full round in a scene whose controller holds the collect state, and watches the display
// from outside. The round can get back to waiting for a deal only after the pay lines release it.
TEST(LineGamesTest, PaylinesAreShownOneAfterAnotherAndReleaseTheRound) {
  // Rows with nothing of their own; the line 0,1,0,1,0 pairs the aces, 1,0,1,0,1 the kings.
  const std::vector<PaylineCase> cases = {
      {"no winning line completes at once", {{2, 2, 2, 2, 2}}, {}, 0},
      {"two winning lines, a losing line before them", {{2, 2, 2, 2, 2}, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}},
       {1, 2}, 2},
  };
  for (const PaylineCase& c : cases) {
    SCOPED_TRACE(c.what);
    PaylineController* controller = nullptr;
    Poker::PaylineRenderer* renderer = nullptr;
    Engine::Testing::Harness engine;
    Engine::ScopedDataFolder folder;
    RoundTest::StubBackend backend;
    backend.session = false;
    Common::Core::API::APIInterface::SetBackend(&backend);
    SoundServices services;
    Poker::RoundServices::Install(&services);
    std::vector<Poker::Hand*> hands;
    Poker::BasicBetHandBettingSystem* bets = nullptr;
    engine.LoadScene("Paylines", [&](Engine::Scene& s) {
      Engine::GameObject* root = s.CreateRoot("Game");
      root->AddComponent<Manager>();
      controller = root->AddComponent<PaylineController>();
      root->AddComponent<Poker::EvalManagerBehaviour>();
      bets = root->AddComponent<Poker::BasicBetHandBettingSystem>();
      root->AddComponent<Poker::DealingSystemInterfaceBehaviour>();
      auto* dealer = root->AddComponent<Poker::DealingSystem>();
      root->AddComponent<Poker::PickScreenInterfaceBehaviour>();
      root->AddComponent<Poker::PlayScreenInterfaceBehaviour>()->UseSpritesForNumbers = false;
      root->AddComponent<Poker::PaylineEvaluator>();
      renderer = root->AddComponent<Poker::PaylineRenderer>();
      renderer->evalText = root->CreateChild("EvalText")->AddComponent<Engine::Text>();
      for (const std::vector<int>& line : c.lines) {
        Poker::PaylineConfig config;
        config.evalIndices = line;
        renderer->paylines.push_back(config);
      }
      s.CreateRoot("Paytable")->AddComponent<Poker::Paytable>();
      for (int i = 0; i < 3; ++i) {
        hands.push_back(root->CreateChild("Hand" + std::to_string(i))->AddComponent<Poker::Hand>());
        // The index is the row number that the lines above use, so hand 0 must be the first row.
        hands.back()->HandIndex = i;
        dealer->Hands.emplace_back(hands.back());
      }
    });
    engine.Step();
    Manager::SetActivePaytable(engine.Find("Paytable")->GetComponent<Poker::Paytable>());
    engine.Step();
    Manager::DeactivateOfflineCredits();
    Manager::SetCash(1000);
    Manager::SetGameSpeed(1, 0.0f);
    Manager::SetTotalBet(bets->GetTotalBet());

    MessengerMessage<M::Deal>::Broadcast(0.0f);
    engine.StepUntil([] { return Manager::GetState() == GameStateType::WaitingForDraw; });
    // No row wins by itself, so any win comes from a line that crosses rows: 1,0,1,0,1 reads 7S 3D
    // 9C KS KD, a pair of kings.
    const std::vector<std::string> rows = {"AS 3D 8H KS 6C", "7S AH 9C 4D KD", "QD 5C TD JH 3S"};
    for (int i = 0; i < 3; ++i) {
      std::vector<Card> list = Cards(rows[static_cast<size_t>(i)]);
      for (int slot = 0; slot < 5; ++slot) {
        hands[static_cast<size_t>(i)]->DealSpecific(slot, list[static_cast<size_t>(slot)], true, true);
        // Held cards survive the draw, so the lines are scored on these rows.
        hands[static_cast<size_t>(i)]->Cards[static_cast<size_t>(slot)]->Hold();
      }
    }
    Poker::PlayScreenInterfaceBehaviour::GetInstance()->Draw();
    // The lines shown, with the time each appeared, and the text shown with each.
    std::vector<int> shown;
    std::vector<double> times;
    std::vector<std::string> texts;
    // The line seen at the previous check, or -1 when none was visible.
    int active = -1;
    // The condition also serves as the observer: it is run as the engine steps, notes a line when
    // it appears, and ends the wait when the round is released.
    ASSERT_TRUE(engine.StepUntil([&] {
      int now = -1;
      for (size_t k = 0; k < renderer->paylines.size(); ++k) {
        Engine::GameObject* parent = renderer->paylines[k].paylineParent.Get();
        if (parent != nullptr && parent->activeSelf()) now = static_cast<int>(k);
      }
      // Notes a line only when it differs from the one seen before, so a line that stays visible
      // for many frames is recorded once.
      if (now >= 0 && now != active) {
        shown.push_back(now);
        times.push_back(Engine::Time::time());
        texts.push_back(renderer->evalText->text);
      }
      // Also stores -1 when no line is visible, so a line that went away and came back would be
      // recorded again.
      active = now;
      return Manager::GetState() == GameStateType::WaitingForDeal;
    }));
    EXPECT_EQ(controller->held, 1);
    EXPECT_EQ(Manager::GetGameSpecificWinnings(), c.total);
    EXPECT_EQ(shown, c.shown);
    for (size_t i = 0; i < shown.size(); ++i) {
      // Each winning line pays 1, which is the number after the hand's name; two such lines give
      // the total of 2.
      EXPECT_EQ(texts[i], std::string(Poker::EvalManagerBehaviour::GetHandName(H::JacksOrBetter)) + " - 1");
      if (i > 0) {
        // Each line must have its full 1.5 seconds before the next one appears; the small
        // allowance absorbs rounding in the clock.
        EXPECT_GE(times[i] - times[i - 1], 1.5 - 1e-3);
      }
    }
    auto* evaluator = Poker::PaylineEvaluator::Instance();
    EXPECT_EQ(evaluator->winningPaylines, c.shown);
    engine.Step(2);
    // Three hands at one credit cost 3, so the round ends at 997 without a win and at 999 with
    // both lines paid.
    EXPECT_EQ(Manager::GetCash(), 1000 - 3 + c.total);
    EXPECT_TRUE(renderer->evalText->text.empty());
  }
}

// Times one display cycle, first with cards that report the end of their pulse and then with cards
// destroyed during it. The second must end through the time-out, or the round would wait for ever.
TEST(LineGamesTest, APulseThatNeverEndsIsGivenUp) {
  struct Case {
    const char* what;
    bool cardsGo;  // the line's cards are destroyed while they pulse, so no pulse reports its end
    double seconds;
  };
  // The second time is built from the renderer's own constants, so it follows them when they
  // change; the first is a fixed 1.5 seconds.
  for (const Case c : {Case{"every card reports its pulse", false, 1.5},
                       Case{"no card does: the wait times out", true,
                            Poker::PaylineRenderer::kShowSeconds + Poker::PaylineRenderer::kPulseTimeout +
                                Poker::PaylineRenderer::kHideAfterSeconds}}) {
    SCOPED_TRACE(c.what);
    Engine::Testing::Harness engine;
    Poker::HandInterfaceBehaviour* view = nullptr;
    Poker::PaylineRenderer* renderer = nullptr;
    engine.LoadScene("Pulse", [&](Engine::Scene& s) {
      Engine::GameObject* canvas = Engine::UI::NewCanvas(s, "Canvas");
      Engine::GameObject* handObject = canvas->CreateChild("Hand0");
      handObject->AddComponent<Engine::RectTransform>();
      auto* hand = handObject->AddComponent<Poker::Hand>();
      view = handObject->AddComponent<Poker::HandInterfaceBehaviour>();
      for (int slot = 0; slot < 5; ++slot) {
        // Real buttons on a canvas, placed 150 apart from -300 to 300, give the renderer five
        // cards to box and pulse.
        view->cardButtons.emplace_back(Engine::UI::NewButton(handObject, "Card" + std::to_string(slot), "ui_button",
                                                             "", Engine::UI::At(-300.0f + 150 * slot, 0, 120, 170)));
      }
      Engine::GameObject* root = s.CreateRoot("Game");
      root->AddComponent<Poker::DealingSystem>()->Hands = {hand};
      root->AddComponent<Poker::PaylineEvaluator>();
      renderer = canvas->CreateChild("Paylines")->AddComponent<Poker::PaylineRenderer>();
      renderer->paylines.emplace_back();
      renderer->paylines.back().lineColor = Engine::Color::FromBytes(252, 204, 28);
    });
    engine.Step();
    // A box around each card of the line, hidden until the line is shown.
    ASSERT_EQ(renderer->paylines[0].paylines.size(), 5u);
    EXPECT_FALSE(renderer->paylines[0].paylineParent->activeSelf());
    renderer->CycleWinningPaylines({{0, 5, H::JacksOrBetter}});
    const double start = Engine::Time::time();
    // Lets the cycle run one step before the cards are destroyed, so they vanish during the
    // display and not before it.
    engine.Step();
    if (c.cardsGo) {
      for (const auto& button : view->cardButtons) Engine::Destroy(button->gameObject());
    }
    ASSERT_TRUE(engine.StepUntil([&] { return !renderer->IsCycling(); }));
    // The end is noticed only on a whole step, so the time is compared with a tolerance of 0.1
    // seconds.
    EXPECT_NEAR(Engine::Time::time() - start, c.seconds, 0.1);
    // The message has to appear when the wait times out and must be absent when the cards report
    // normally.
    EXPECT_EQ(engine.log().Contains("a card pulse never ended"), c.cardsGo);
    // The boxes must be hidden again in both cases, including the one in which their cards no
    // longer exist.
    EXPECT_FALSE(renderer->paylines[0].paylineParent->activeSelf());
  }
}

// ---- win badge and colours ---------------------------------------------------------------------------------

TEST(LineGamesTest, TheWinBadgeShowsEachCategorysPicture) {
  // Uses one table and one badge for all cases, so each case starts with the picture left by the
  // one before.
  PlayTable<Poker::BasicBetHandBettingSystem> table(1);
  Engine::GameObject* root = table.engine.Find("Game");
  auto* badge = root->AddComponent<Poker::SingleHandWinIndicator>();
  badge->image = root->CreateChild("Badge")->AddComponent<Engine::Image>();
  // Hidden first, so that finding the image enabled after the first win shows that
  // ShowWinIndicator turned it on.
  badge->HideWinIndicator();
  EXPECT_FALSE(badge->image->enabled());
  Poker::SingleHandWinIndicator& b = *badge;
  const std::vector<std::pair<Engine::Sprite*, const char*>> fields = {
      {&b.jorb, "jorb"}, {&b.korb, "korb"}, {&b.twoPair, "twoPair"}, {&b.threeKind, "threeKind"},
      {&b.straight, "straight"}, {&b.flush, "flush"}, {&b.fullHouse, "fullHouse"}, {&b.fourKind, "fourKind"},
      {&b.straightFlush, "straightFlush"}, {&b.royalFlush, "royalFlush"}, {&b.fourKind_Aces, "fourKind_Aces"},
      {&b.fourKind_AcesKicker, "fourKind_AcesKicker"}, {&b.fourKind_2thru4, "fourKind_2thru4"},
      {&b.fourKind_2thru4Kicker, "fourKind_2thru4Kicker"}, {&b.fourKind_5thruK, "fourKind_5thruK"},
      {&b.fiveKind, "fiveKind"}, {&b.rfNoDeuces, "rfNoDeuces"}, {&b.rfDeuces, "rfDeuces"},
      {&b.rfNoJoker, "rfNoJoker"}, {&b.rfJoker, "rfJoker"}, {&b.fourTwoPlusAce, "fourTwoPlusAce"},
      {&b.fiveAces, "fiveAces"}, {&b.fiveTwoThreeFoursFives, "fiveTwoThreeFoursFives"},
      {&b.fiveSizeThurK, "fiveSizeThurK"}};
  // Names each sprite after its field, so the name on the badge tells which field was used. The 40
  // by 20 size is checked later against the badge's rectangle.
  for (const auto& [field, name] : fields) *field = Engine::Sprite{name, {40, 20}, {}};
  struct Case {
    H result;
    Poker::GameFamily family;
    const char* picture;
  };
  const Poker::GameFamily jacks = Poker::GameFamily::F0SF0, joker = Poker::GameFamily::F8SF0,
                          deuces = Poker::GameFamily::F9SF0;
  // The order matters at the end: KingsOrBetter must come last among the categories with a
  // picture, because the two after it expect its "korb" to remain. The wild and natural royals
  // appear twice, since their picture depends on the family.
  const std::vector<Case> cases = {
      {H::RoyalFlush, jacks, "royalFlush"}, {H::RoyalFlush_NoWild, deuces, "rfNoDeuces"},
      {H::RoyalFlush_NoWild, joker, "rfNoJoker"}, {H::FourTwoPlusAce, deuces, "fourTwoPlusAce"},
      {H::RoyalFlush_Wild, deuces, "rfDeuces"}, {H::RoyalFlush_Wild, joker, "rfJoker"},
      {H::FiveOfAKind_Aces, jacks, "fiveAces"}, {H::FiveOfAKind_3Thru5, jacks, "fiveTwoThreeFoursFives"},
      {H::FiveOfAKind_6ThruK, jacks, "fiveSizeThurK"}, {H::FiveK, jacks, "fiveKind"},
      {H::StraightFlush, jacks, "straightFlush"}, {H::FourOfAKind_AceKicker, jacks, "fourKind_AcesKicker"},
      {H::FourOfAKind_234Kicker, jacks, "fourKind_2thru4Kicker"}, {H::FourOfAKind_Aces, jacks, "fourKind_Aces"},
      {H::FourOfAKind_234, jacks, "fourKind_2thru4"}, {H::FourOfAKind_5ThruK, jacks, "fourKind_5thruK"},
      {H::FourOfAKind, jacks, "fourKind"}, {H::FullHouse, jacks, "fullHouse"}, {H::Flush, jacks, "flush"},
      {H::Straight, jacks, "straight"}, {H::ThreeOfAKind, jacks, "threeKind"}, {H::TwoPair, jacks, "twoPair"},
      {H::JacksOrBetter, jacks, "jorb"}, {H::KingsOrBetter, jacks, "korb"},
      // Nothing and the categories without a picture leave the badge as it was.
      {H::Nothing, jacks, "korb"}, {H::FourW, jacks, "korb"}};
  auto* paytable = table.paytable;
  for (const Case& c : cases) {
    SCOPED_TRACE(Poker::ToString(c.result));
    paytable->family = c.family;
    // The family is changed on the same paytable object, which is made active again before the
    // badge is asked for its picture.
    Manager::SetActivePaytable(paytable);
    b.ShowWinIndicator(c.result);
    EXPECT_EQ(b.image->sprite.name, c.picture);
    EXPECT_TRUE(b.image->enabled());
    EXPECT_EQ(b.image->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta, Engine::Vector2(40, 20));
  }
  // A category without a picture keeps the old one but is reported in the log by name.
  EXPECT_TRUE(table.engine.log().Contains("Eval not found: FourW"));
  b.HideWinIndicator();
  EXPECT_FALSE(b.image->enabled());
}

// Compares the colour of every category with a table written out by number, then ties one named
// category to its colour so that renumbering the categories would be noticed.
TEST(LineGamesTest, TheColourTableWhole) {
  using C = Engine::Color;
  const std::array<C, 16> colours = {
      C::FromBytes(252, 0, 0, 255),     C::FromBytes(48, 200, 172, 255),  C::FromBytes(252, 136, 60, 255),
      C::FromBytes(152, 0, 188, 255),   C::FromBytes(196, 196, 196, 255), C::FromBytes(252, 48, 132, 255),
      C::FromBytes(0, 252, 252, 255),   C::FromBytes(0, 248, 0, 255),     C::FromBytes(204, 0, 152, 255),
      C::FromBytes(252, 152, 152, 255), C::FromBytes(0, 0, 252, 255),     C::FromBytes(0, 168, 0, 255),
      C::FromBytes(252, 0, 252, 255),   C::FromBytes(252, 204, 28, 255),  C::FromBytes(40, 172, 252, 255),
      C::FromBytes(168, 112, 252, 255)};
  // (first category, last category, entry); every other category is white.
  struct Range {
    // Both ends are included, and entry is an index into the colours above. Category 12 lies in 11
    // to 14, so it takes entry 9, which is 252, 152, 152.
    int first, last, entry;
  };
  const std::vector<Range> ranges = {{0, 0, 2},   {1, 1, 1},   {2, 2, 7},   {3, 3, 3},   {4, 4, 2},
                                     {5, 5, 5},   {6, 6, 6},   {7, 9, 4},   {10, 10, 8}, {11, 14, 9},
                                     {15, 15, 3}, {16, 16, 1}, {17, 17, 5}, {18, 18, 4}, {19, 26, 9},
                                     {27, 27, 10}, {28, 28, 11}, {29, 29, 12}, {30, 30, 13}, {31, 31, 14},
                                     {32, 36, 15}, {37, 37, 4}};
  // The table is built on first use without any component.
  for (int v = 0; v < Poker::kHandResultTypeCount; ++v) {
    // White stays in place when no range matches. The ranges cover 0 to 37 without a gap or an
    // overlap, so this concerns only values from 38 on.
    C expected = Poker::IndicatorColor::kWhite;
    for (const Range& r : ranges) {
      if (v >= r.first && v <= r.last) expected = colours[static_cast<size_t>(r.entry)];
    }
    EXPECT_EQ(Poker::IndicatorColor::GetColor(static_cast<H>(v)), expected) << v;
  }
  // Compared only after the loop, because the first GetColor call is what fills the table.
  EXPECT_EQ(Poker::IndicatorColor::colors, colours);
  EXPECT_EQ(Poker::IndicatorColor::GetColor(H::JacksOrBetter), C::FromBytes(168, 112, 252, 255));
}

}  // namespace
