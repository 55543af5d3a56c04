#pragma once
// ZindrelPlayInterface: the category-multiplier game's table screen. Beside the engine's controls it shows,
// by the total bet, either the hint to bet the maximum for the multipliers, or the sign that they are on with the
// box inviting a touch to see the pays. Draw at the fastest speed adds the fast-draw sound.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Zindrel {

class ZindrelPlayInterface : public PlayScreenInterfaceBehaviour {
 public:
  static constexpr float kFastDrawDelay = 0.25f;

  Engine::Ref<Engine::GameObject> BetMaxForMultiplier;
  Engine::Ref<Engine::GameObject> BetMaxMultiplierActivated;
  Engine::Ref<Engine::GameObject> TouchPayBox;
  bool MaxBet = false;

  void OnStart() override;
  void ReallyDraw(float ignored) override;

  void SetTotalBet(int total);
  using PlayScreenInterfaceBehaviour::SetTotalBet;
  void ShowMaxBetMultiplier(bool ignored);
  void HideMaxBetMultiplier(bool ignored);

 protected:
  void Listen(bool add) override;

 private:
  void ShowByBet();
};

}  // namespace Poker::Zindrel
