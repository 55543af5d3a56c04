#pragma once
// A cabinet multi-board keno table for the keno tests: the classic cabinet's scene (3, 5 or 10 boards), optionally
// with a game whose draws are scripted (each draw's first balls given, the rest from numbers no test marks), and
// the mouse paths of the main board's spots, the slave boards and the strip.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "keno/games/ostrelclassic/OstrelCabinetTable.h"
#include "keno/games/ostrelclassic/OstrelClassicKenoScene.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/games/table/KenoTable.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {

namespace Ostrel = Keno::Ostrel_Classic;

// Draw d of a round takes draws[d] first (the main draw is 0, slave draw k is k + 1, the free draws follow), then
// numbers from 41 up; `script`, when set, writes the draw's first balls as it starts (after the eggs are laid).
template <class Base>
struct Scripted : Base {
  std::vector<std::vector<int>> draws;
  std::function<std::vector<int>()> script;
  size_t drawIndex = 0;

  void StartDraw() override {
    ball_ = 0;
    filler_ = 41;
    if (script) {
      if (draws.size() <= drawIndex) draws.resize(drawIndex + 1);
      draws[drawIndex] = script();
    }
    Base::StartDraw();
    ++drawIndex;
  }
  int DrawFromBag() override {
    if (drawIndex < draws.size() && ball_ < draws[drawIndex].size()) return Take(draws[drawIndex][ball_++]);
    // Numbers no test marks, none of them scripted for this draw.
    while (drawIndex < draws.size() && std::find(draws[drawIndex].begin(), draws[drawIndex].end(), filler_) != draws[drawIndex].end()) ++filler_;
    return Take(filler_++);
  }

 private:
  int Take(int number) {
    this->RemoveFromBag(number);
    return number;
  }
  size_t ball_ = 0;
  int filler_ = 41;
};

using ScriptedCabinetGame = Scripted<Ostrel::OstrelGlendorKenoGame>;

// Twenty balls: `first`, numbers from 41 up, and `last` as the twentieth.
inline std::vector<int> EndingWith(std::initializer_list<int> first, int last) {
  std::vector<int> balls(first);
  for (int n = 41; balls.size() < 19; ++n) {
    if (std::find(balls.begin(), balls.end(), n) == balls.end() && n != last) balls.push_back(n);
  }
  balls.push_back(last);
  return balls;
}

// How often a state was entered in a table's journal.
inline int Count(const std::vector<std::string>& journal, const char* state) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), state));
}

inline Ostrel::Cabinet::CabinetDesign CabinetDesignFor(int boards, bool scripted, bool frame) {
  Ostrel::Cabinet::CabinetDesign d = Ostrel::OstrelClassicKenoScene::Design(boards);
  if (scripted) d.table.kinds.game = Keno::Table::Add<ScriptedCabinetGame>();
  if (!frame) d.table.frame = Keno::Table::FrameForm::None;
  return d;
}

inline void BuildScripted3(Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, CabinetDesignFor(3, true, false)); }
inline void BuildScripted10(Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, CabinetDesignFor(10, true, false)); }
inline void BuildPlain3(Engine::Scene& scene) { Ostrel::Cabinet::BuildCabinetTable(scene, CabinetDesignFor(3, false, false)); }

inline constexpr const char* kMenu = "Canvas/PlayBar/Menu";
inline constexpr const char* kSkip = "Canvas/PlayBar/Skip";
inline constexpr const char* kStrip = "Canvas/Strip";

inline std::string Spot(int number) { return Engine::Str("Canvas/Board/GRP_Boards/GRP_Main/GRP_Board/Spot", number); }
inline std::string Slave(int index) { return Engine::Str("Canvas/Board/GRP_Boards/GRP_Slaves/Slave", index); }
inline std::string StripButton(int index) { return Engine::Str(kStrip, "/Panel/Scene", index); }

// `first` then numbers from 41 up to twenty balls (a scripted draw written out, for forced balls).
inline std::vector<int> Balls(std::initializer_list<int> first) {
  std::vector<int> balls(first);
  for (int n = 41; balls.size() < 20; ++n) {
    if (std::find(balls.begin(), balls.end(), n) == balls.end()) balls.push_back(n);
  }
  return balls;
}

struct CabinetTable : Table {
  explicit CabinetTable(void (*build)(Engine::Scene&) = BuildScripted3, const char* name = Ostrel::OstrelClassicKeno3HScene::kName)
      : Table(name, build) {
    Keno::KenoGameStateManager::SetGameSpeed(3);
  }
  template <class Before>
  CabinetTable(void (*build)(Engine::Scene&), const char* name, Before before) : Table(name, build, before) {
    Keno::KenoGameStateManager::SetGameSpeed(3);
  }

  Ostrel::OstrelGlendorKenoGame& cabinet() const { return *Ostrel::OstrelGlendorKenoGame::GetInstance(); }
  ScriptedCabinetGame& scripted() const { return *dynamic_cast<ScriptedCabinetGame*>(Keno::KenoGame::Instance()); }
  template <class Game>
  Scripted<Game>& scriptedAs() const { return *dynamic_cast<Scripted<Game>*>(Keno::KenoGame::Instance()); }
  Ostrel::OstrelGlendorKenoBoard& main() const { return *Ostrel::OstrelGlendorKenoBoard::GetInstance(); }
  Ostrel::OstrelGlendorKenoSlaveBoard& slave(int index) const { return *main().SlaveAt(index); }
  Ostrel::OstrelGlendorKenoBettingSystem& bets() const { return *Ostrel::OstrelGlendorKenoBettingSystem::GetInstance(); }
  Ostrel::OstrelKenoPaysBoard& pays() const { return *dynamic_cast<Ostrel::OstrelKenoPaysBoard*>(Keno::Classic::KenoPaytableBoard::instance()); }

  // Back in a Pick of the player's, after the draws of every board, with no roll-up running.
  bool RoundOver() const {
    return !journal.empty() && state() == GameState::Pick && !cabinet().IsPerformingAdditionalDraws() &&
           !manager().IsPlayingAdditionalRounds() && !playBar().IsRollingUp();
  }
  bool MarkSpots(std::initializer_list<int> numbers) {
    bool landed = true;
    for (int n : numbers) landed = engine.Click(Spot(n)) && landed;
    return landed;
  }
  // Bet One pressed until the bets read `wanted` (at most a lap of the bet table).
  bool BetTo(const std::vector<int>& wanted) {
    for (int i = 0; i < 60 && bets().currentBets != wanted; ++i) engine.Click(kBetOne);
    return bets().currentBets == wanted;
  }
  // START, then the whole round until Pick with no roll-up running.
  bool PlayRound(int maxFrames = 20000) {
    if (!engine.Click(kStart)) return false;
    return engine.StepUntil([this] { return RoundOver(); }, maxFrames);
  }
};

}  // namespace KenoTest
