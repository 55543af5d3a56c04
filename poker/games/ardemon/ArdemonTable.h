#pragma once
// The engine-facing pieces of the three-wheel game, each a round-engine base with a few operations changed:
//   ArdemonPlayScreen            its roll-up hands over to a pending wheel (no RollUpFinished, the round waits)
//                                and counts the wheel prize on from the round's win; Jam sends no JamRollup while
//                                a wheel waits or pays; Deal comes back only once the wheels background is up.
//   ArdemonDealingSystem         totals the round and starts the wheel at once when the round paid nothing; the
//                                category win sounds.
//   ArdemonGameStateController   clears the congratulations sign as a deal begins.
//   ArdemonHandInterface         greys the cards of a hand without a bet.
//   ArdemonHandGuideBehaviour, ArdemonHandGuidesInterfaceBehaviour   the pay guides (6 at the full bet).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/views/HandGuides.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/core/views/StandardHandInterfaces.h"

namespace Poker::Ardemon {

class ArdemonBonusManager;

class ArdemonPlayScreen : public PlayScreenInterfaceBehaviour {
 public:
  Engine::Ref<Engine::GameObject> congratulationsSign;  // set in the scene
  Engine::Ref<Engine::GameObject> winLabelObject;
  bool isBonusRollup = false;
  int32_t currentShownWin = 0;

  static ArdemonPlayScreen* GetInstance();
  void EnableDealButton(float ignored) override;
  void RollUpWinnings(const WinningsInfo& info) override;
  void Jam() override;
  Engine::Routine RollUpWinnings(WinningsInfo info, bool ignored) override;
  void ShowWinnings(int win) override;
  void HideWinnings(int ignored) override;
  void SetBonusRollup() { isBonusRollup = true; }

 private:
  Engine::Routine WaitThenEnableDeal();
};

class ArdemonDealingSystem : public DealingSystem {
 public:
  static ArdemonDealingSystem* GetInstance();
  void PlayWinSound(int hand, HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void TotalWinnings(float ignored) override;
};

class ArdemonGameStateController : public GameStateController {
 public:
  bool InterceptGameState(GameStateType NextState) override;
};

class ArdemonHandInterface : public StandardNoSplitHandInterfaceBehaviour {
 public:
  void Disable() override;
  void Enable() override;
  void SetWinningIndicator(int winnings) override;
};

class ArdemonHandGuideBehaviour : public HandGuideBehaviour {
 public:
  void DoStart() override {}
  void UpdatePaytable(const std::vector<int>& bets, Paytable* paytable, const std::vector<int>& calculateBets,
                      bool useBonusPaytable) override;
};

class ArdemonHandGuidesInterfaceBehaviour : public HandGuidesInterfaceBehaviour {
 public:
  void SetBetState(bool split, int betOne, int betTwo) override;
};

}  // namespace Poker::Ardemon
