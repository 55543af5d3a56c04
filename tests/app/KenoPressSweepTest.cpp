// Every press a player makes at a keno table ends well, in every keno game of the app's own registry: one case per
// scene, so ctest runs them side by side.
// - Credits at the edge: from 0 credits to one above the full bet, each bet press by mouse (Bet One, Bet Max,
//   Start, and every other button of the table whose press changes the bet: levels, cards, bought balls) leaves
//   the credits at 0 or above, and a round it starts is charged whole: the credits fall by exactly the round's bet.
// - No stall: bet, Start and Quick Pick pressed frame after frame through draws and their features (free draws,
//   extra balls, offers; the drawn numbers forced onto the player's spots in untracked play) always leave Start to
//   press once the presses stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/keno/KenoTable.h"

namespace {

using KenoTest::kBetMax;
using KenoTest::kBetOne;
using KenoTest::kQuickPick;
using KenoTest::kStart;
using Keno::GameState;
using Manager = Keno::KenoGameStateManager;

constexpr int kPlenty = 10000;

// The keno games of the registry: each root and board-count scene. Glendor Keno is draw poker.
std::vector<std::string> KenoScenes() {
  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  static const std::regex kKeno(R"((.*Keno.*)_(ROOT|\d+H))");
  std::vector<std::string> scenes;
  for (const std::string& name : Engine::SceneManager::RegisteredNames()) {
    std::smatch m;
    if (std::regex_match(name, m, kKeno) && m[1].str() != "GlendorKeno") scenes.push_back(name);
  }
  return scenes;
}


bool Within(const std::string& path, const char* part) { return path.find(part) != std::string::npos; }

class Table {
 public:
  explicit Table(std::string scene) : scene_(std::move(scene)) {
    SceneRegistry::RegisterAll();
    Keno::KenoRoundServices::Install(&services);
    Common::Core::API::APIInterface::SetBackend(&backend);
    Reopen(kPlenty);
  }
  ~Table() {
    Common::Core::API::APIInterface::SetBackend(nullptr);
    Keno::KenoRoundServices::Install(nullptr);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The table opened afresh, as a player comes back to it with `credits`.
  void Reopen(int credits) {
    engine.LoadScene(std::string_view(scene_));
    engine.Step(4);
    if (Manager* manager = Manager::Instance()) manager->SetCredits(credits);
    engine.Step(2);
    // A several-card table shows its play bar once a card is chosen: the player takes the first.
    if (Press("Canvas/Draw/Card1")) engine.Step(2);
  }

  static Manager* Machine() { return Manager::Instance(); }
  static int Credits() { return Machine() != nullptr ? Machine()->Credits() : 0; }
  static int BetOnTable() {
    Keno::KenoBettingSystem* bets = Keno::KenoBettingSystem::instance();
    return bets != nullptr ? bets->GetTotalBet() : 0;
  }
  static bool Started() { return Manager::GetState() != GameState::Pick; }

  bool Pressable(const std::string& path) const { return engine.IsPressable(path); }
  bool Press(const std::string& path) { return Pressable(path) && engine.Click(path); }

  std::vector<std::string> PressableButtons() const { return engine.PressableButtons(); }

  // The player's spots by Quick Pick, its balls let fall; on a several-card table, on each card in turn (a card
  // that is bet on asks for its spots before Start).
  void QuickPick() {
    const auto pick = [this] {
      if (!Press(kQuickPick)) return;
      engine.StepUntil([] { return Keno::KenoBoard::instance() == nullptr || !Keno::KenoBoard::instance()->isQuickPicking; }, 600);
    };
    if (engine.Find("Canvas/Draw/Card1") == nullptr) return pick();
    for (int card = 1; Started() == false && engine.Find("Canvas/Draw/Card" + std::to_string(card)) != nullptr; ++card) {
      if (Press("Canvas/Draw/Card" + std::to_string(card))) engine.Step(2);
      pick();
    }
  }

  Engine::Testing::Harness engine;
  Engine::ScopedDataFolder data;
  KenoTest::StubBackend backend;
  KenoTest::StubServices services;

 private:
  std::string scene_;
};

// The table's own buttons outside its frame, bars, board spots and pick screen: an offer's answers, a card or
// level switch, a feature's taps.
bool OwnButton(const std::string& path) {
  return Within(path, "Canvas/") && !Within(path, "/Frame/") && !Within(path, "/PlayBar/") && !Within(path, "/TopBar/") &&
         !Within(path, "/PickScreen/") && !Within(path, "/Cell") && !Within(path, "Help") && !Within(path, "Pays") &&
         !Within(path, "/User");
}

// What a player does when a feature waits on them: a tap on each of the table's own buttons.
void PlayTheFeature(Table& table) {
  for (const std::string& path : table.PressableButtons())
    if (OwnButton(path)) table.Press(path);
}

// The bet controls: Bet One, Bet Max and Start where the table has them, and every other button of the play bar or
// the table that changes the bet or starts the round, each tried on the table opened afresh.
std::vector<std::string> BetControls(Table& table) {
  std::vector<std::string> controls, candidates;
  table.Reopen(kPlenty);
  for (const std::string& path : table.PressableButtons())
    if ((Within(path, "/PlayBar/") || OwnButton(path)) && !path.ends_with("/QuickPick") && !path.ends_with("/Erase"))
      candidates.push_back(path);
  for (const std::string& path : candidates) {
    table.Reopen(kPlenty);
    const int before = Table::BetOnTable();
    const int credits = Table::Credits();
    if (!table.Press(path)) continue;
    table.engine.Step(2);
    if (Table::BetOnTable() != before || Table::Started() || Table::Credits() != credits) controls.push_back(path);
  }
  return controls;
}

bool StartedWithin(Table& table, int frames) { return table.engine.StepUntil([] { return Table::Started(); }, frames); }

// The full bet: what Bet Max (or Bet One to the top) and Start take with credits to spare.
int FullBet(Table& table) {
  table.Reopen(kPlenty);
  if (!table.Press(kBetMax))
    for (int press = 0; press < 20; ++press) table.Press(kBetOne);
  table.QuickPick();
  if (!StartedWithin(table, 10)) table.Press(kStart);
  StartedWithin(table, 60);
  return kPlenty - Table::Credits();
}

std::vector<int> CreditAmounts(int full) {
  std::set<int> amounts;
  for (int c = 0; c <= std::min(full + 1, 24); ++c) amounts.insert(c);
  for (int d = -2; d <= 1; ++d) amounts.insert(std::max(0, full + d));
  return {amounts.begin(), amounts.end()};
}

class EveryKenoPress : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryKenoPress, LeavesTheCreditsAtZeroOrAboveAndChargesAStartedRoundWhole) {
  const std::string& scene = GetParam();
  Table table(scene);
  if (Table::Machine() == nullptr) GTEST_SKIP() << scene << " is a menu of its boards' games, each swept on its own";
  const std::vector<std::string> controls = BetControls(table);
  ASSERT_FALSE(controls.empty()) << scene << " shows no bet control";
  const int full = FullBet(table);
  ASSERT_GT(full, 0) << scene << ": the full bet started nothing";
  for (const int credits : CreditAmounts(full)) {
    for (const std::string& control : controls) {
      SCOPED_TRACE(scene + " with " + std::to_string(credits) + " credits, pressing " + control);
      table.Reopen(credits);
      ASSERT_GE(Table::Credits(), 0);
      // The control up to a dozen times (a ladder's steps), then the spots by Quick Pick and Start: each press is
      // weighed on its own.
      for (int press = 0; press < 14 && !Table::Started(); ++press) {
        const int before = Table::Credits();
        if (press == 12) {
          table.QuickPick();
          if (!Table::Started()) continue;
        } else if (!table.Press(press < 12 ? control : kStart)) {
          continue;
        }
        ASSERT_GE(Table::Credits(), 0) << "after press " << press + 1;
        if (Table::Started()) {
          EXPECT_EQ(before - Table::Credits(), Table::BetOnTable()) << "the round's bet is not what was charged";
        }
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Bet One, Bet Max, Start and Quick Pick in turn, a press landing every other frame, for `frames` frames, the
// player answering any feature now and then; then the presses stop and the table must come back to Start.
void MashThenRest(Table& table, int frames, bool force) {
  const std::string presses[] = {kBetOne, kBetMax, kStart, kQuickPick};
  for (int frame = 0, turn = 0; frame < frames; ++turn) {
    if (turn % 30 == 29) PlayTheFeature(table);
    if (force && Manager::GetState() == GameState::Pick && turn % 4 == 2) {
      // Every marked spot drawn first: the wins and the features they bring.
      std::vector<int> marked;
      if (Keno::KenoBoard* board = Keno::KenoBoard::instance())
        for (const auto& cell : board->values)
          if (cell && cell->isPicked) marked.push_back(cell->number);
      if (Keno::KenoPlayBar* bar = Keno::KenoPlayBar::Instance(); bar != nullptr && !marked.empty()) {
        bar->SetTrainingMode(true);
        if (table.Press(KenoTest::kPick)) {
          table.engine.Step();
          for (int n : marked) table.Press(KenoTest::PickNumber(n));
          if (Keno::KenoPickScreen::Instance() != nullptr && Keno::KenoPickScreen::Instance()->IsOpen())
            table.Press(std::string(KenoTest::kPickPanel) + "/Close");
        }
      }
    }
    if (table.Press(presses[turn % 4])) {
      table.engine.Step();
      frame += 2;
    } else {
      table.engine.Step();
      ++frame;
    }
  }
  const auto atRest = [&table] { return Manager::GetState() == GameState::Pick && table.Pressable(kStart); };
  bool rests = false;
  for (int wait = 0; wait < 40 && !(rests = table.engine.StepUntil(atRest, 300)); ++wait) {
    PlayTheFeature(table);
    if (Manager::GetState() == GameState::Pick) table.QuickPick();
  }
  EXPECT_TRUE(rests) << "the round stalls in " << Keno::NameOf(Manager::GetState()) << ": Start cannot be pressed";
}

TEST_P(EveryKenoPress, PressedOnEveryFrameADrawAndItsFeatureNeverStall) {
  const std::string& scene = GetParam();
  Table table(scene);
  if (Table::Machine() == nullptr) GTEST_SKIP() << scene << " is a menu of its boards' games, each swept on its own";
  MashThenRest(table, 1500, false);
  if (::testing::Test::HasFailure()) return;
  SCOPED_TRACE(scene + " with the player's spots drawn first");
  MashThenRest(table, 3000, true);
}

INSTANTIATE_TEST_SUITE_P(KenoScenes, EveryKenoPress, ::testing::ValuesIn(KenoScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
