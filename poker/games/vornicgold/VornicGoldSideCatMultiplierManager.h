#pragma once
// VornicGoldSideCatMultiplierManager: raises the ladders on a dealt result and redraws them as the round moves on.
// At the full bet a dealt result raises the ladders of the first activating entry that names it, each by one rung
// (never past the top; a category listed twice rises twice), logs each rise ("<category> is at 3 and is not
// maxed."), then asks the animation manager for the upgrade show, which redraws the raised ladders as its coins
// land. The gold game-state controller tells it every state about to begin: the deal removes flown multipliers,
// the draw stops a running upgrade show, collecting the winnings redraws; all three redraw every ladder.
#include <vector>

#include "engine/core/Behaviour.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/round/GameState.h"
#include "poker/games/vornicgold/VornicGoldSideCatData.h"

namespace Poker {
class Paytable;
}

namespace Poker::VornicGold {

class VornicGoldSideCatMultiplierManager : public Engine::Behaviour {
 public:
  VornicGoldSideCatData::HandDataSet GameMultiplierSettings;

  static VornicGoldSideCatMultiplierManager* Instance();
  static GameStateType CurrentGameState();

  void OnPaytableSet(Paytable* paytable);
  void OnDealEvaluationReceived(HandResultType result);
  void OnFinalEvaluationReceived(HandResultType result) { (void)result; }
  void CheckDealForMultiplierIncreases(HandResultType result);
  void IncreaseMultiplierValues(const std::vector<HandResultType>& categories);
  void IncreaseMultiplierValue(HandResultType category);

  void OnGameStateChange(GameStateType next);
  void OnDealBegin();
  void OnDrawBegin();
  void OnCollectWinnings();

  // The bet per hand is at least the maximum plus the bonus.
  static bool AtFullBet();

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::VornicGold
