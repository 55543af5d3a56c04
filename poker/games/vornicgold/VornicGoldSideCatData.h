#pragma once
// VornicGoldSideCatData: the ladder data of one paytable, on the paytable's object beside its Paytable component.
// Three data sets: index 2 is used when 10 hands are bet, index 1 when 5 are, index 0 for any other count. A set
// lists the starting rung of each side category (rung 0 without an entry), the ladders (multipliers, rung 0
// first, the last the top), which dealt results raise which ladders, and the categories paid from another
// category's ladder (the joint categories).
//
// Designer data: every paytable the game offers carries three sets, every starting rung lies inside its ladder and
// every multiplier has sprites. Where a category is listed twice anyway the first entry gives the rung, the top and
// the multiplier of a rung, the last entry the starting multiplier.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::VornicGold {

class VornicGoldSideCatData : public Engine::Behaviour {
 public:
  struct StartingIndex {
    HandResultType eval = HandResultType::Nothing;
    int32_t index = 0;
  };
  struct Progression {
    HandResultType eval = HandResultType::Nothing;
    std::vector<int32_t> progressions;
  };
  struct ActivatingPaycat {
    HandResultType eval = HandResultType::Nothing;
    std::vector<HandResultType> activatingEvals;
  };
  struct JointPaycat {
    HandResultType eval = HandResultType::Nothing;
    std::vector<HandResultType> jointEvals;  // the first is paid from eval's ladder; the rest are not read
  };
  struct HandDataSet {
    std::vector<StartingIndex> startingIndices;
    std::vector<Progression> progressions;
    std::vector<ActivatingPaycat> activatingPaycats;
    std::vector<JointPaycat> jointPaycats;
  };

  // ---- set in the scene
  std::vector<HandDataSet> handDataSets;
};

}  // namespace Poker::VornicGold
