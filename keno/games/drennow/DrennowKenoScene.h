#pragma once
// "DrennowKeno_ROOT": the root scene of two-four-six-way keno (Game::DrennowKeno) on the classic keno layout:
// six spots in three groups of two, the seven ways in the right-hand panel, the groups' legend in the left one.
//
// BuildWays lays out any ways title from its designer values (the groups each pick receives, the ways top row
// first); the other ways titles' builders hand it their own.
#include <string>
#include <vector>

#include "keno/games/table/KenoTable.h"
#include "keno/games/drennow/DrennowKeno.h"

namespace Keno::Drennow::DrennowKenoScene {

struct Way {
  DrennowWinCombination groups;
  int spots = 0;
};

struct WaysTitle {
  const char* title = "";
  Common::Core::Game gameValue = Common::Core::Game::DrennowKeno;
  KenoPaytable::Key paytableKey = KenoPaytable::Key::Drennow;
  const char* helpText = "";
  std::vector<int> groupOfPick;  // the board's remainingValues: the group of the first pick, the second ...
  std::vector<Way> ways;         // top row first; the bet runs from 1 to one credit per way
};

void BuildWays(Engine::Scene& scene, const WaysTitle& title);

inline constexpr const char* kName = "DrennowKeno_ROOT";
void Build(Engine::Scene& scene);

}  // namespace Keno::Drennow::DrennowKenoScene
