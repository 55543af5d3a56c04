#pragma once
// ZindrelMultiplierManager: the per-category multipliers of a round. At every deal with the bonus flag set it
// draws one column of the active paytable's table, has the pay guides show its tabs, and (for a dealt royal,
// which the engine pays at once) gives every hand the royal's multiplier; at the draw each hand's final category
// sets that hand's multiplier just before the hand is paid. Waiting for the deal puts every hand back at 1.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameState.h"

namespace Poker {
class Paytable;
}

namespace Poker::Zindrel {

class ZindrelHandGuidesBehaviour;
class ZindrelPaytableMultiplier;

class ZindrelMultiplierManager : public Engine::Behaviour {
 public:
  int HandIndex = 0;  // the hand that takes the next final evaluation of the draw
  Engine::Ref<ZindrelPaytableMultiplier> multiplierTable;
  Engine::Ref<ZindrelHandGuidesBehaviour> handGuide;
  int multiplierSelection = 0;  // the column drawn at this deal, 0..9

  static ZindrelMultiplierManager* Instance;
  static ZindrelMultiplierManager* GetInstance() { return Instance; }

  void OnPaytableSet(Paytable* paytable);
  void GameStateChanges(GameState* state);
  void DealEvaluationsReceived(HandResultType category);
  void FinalEvaluationReceived(HandResultType category);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
  static bool BonusFlag();
};

}  // namespace Poker::Zindrel
