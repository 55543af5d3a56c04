#pragma once
// DelvoniHandResultManager: the win display of the stacked vertical-hands game. It holds the templates the hand
// views make their lines and result boxes from (DelvoniHandResultMap per result, its first entry the fallback),
// and after a round with the vertical bet it alternates the rows' wins and the columns' wins every
// timeBetweenWins seconds: the columns are on show when the cycle starts, so the first turn brings back the rows.
// A round whose hand 0 held all five cards shows the rows once and stops; a dealt royal does not cycle. The cycle
// ends when the engine hides all win indicators (every deal, draw and bet clearing) or a paytable is set.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace Poker {
class DealingSystem;
class Paytable;
}  // namespace Poker

namespace Poker::Delvoni {

class DelvoniHandInterface;

struct DelvoniHandResultMap {
  HandResultType Hand = HandResultType::Nothing;
  DelvoniExtendedVerticalHandTypes extendHand = DelvoniExtendedVerticalHandTypes::Nothing;
  Engine::Prefab handIndicator;   // the result box (carries a DelvoniHandResult)
  Engine::Prefab verticalLine;    // a column's win line
  Engine::Prefab horizontalLine;  // a row's win line
};

class DelvoniHandResultManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<DelvoniHandResultMap> handResultMapping;
  std::vector<Engine::Prefab> horizontalBetLine;  // index = bet - 1
  Engine::Prefab verticalBetLine;
  Engine::Prefab verticalHandIndicator;
  float timeBetweenWins = 3;

  // ---- state
  bool showWins = false;
  bool showHorizontal = false;
  Engine::Ref<HandInterfaceBehaviour> handInterface;  // hand 0's view
  DealingSystem* dealingSystem = nullptr;

  const Engine::Prefab* GetHorizontalLine(HandResultType category) const;
  const Engine::Prefab* GetHandIndicator(HandResultType category) const;
  const Engine::Prefab* GetVerticalLine(HandResultType category) const;
  const Engine::Prefab* GetVerticalLine(DelvoniExtendedVerticalHandTypes type) const;

  void ShowWins(bool ignored);
  void HideWins(bool ignored);
  void OnPaytableSet(Paytable* paytable);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  const DelvoniHandResultMap* Find(HandResultType category) const;
  Engine::Routine CycleWins();
  DelvoniHandInterface* Hand0View();
  Engine::RoutineHandle cycle_{};
};

}  // namespace Poker::Delvoni
