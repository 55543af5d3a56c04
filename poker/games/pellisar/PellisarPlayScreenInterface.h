#pragma once
// PellisarPlayScreenInterface: the aces-multiplier game's table screen. Beside the engine's controls it shows one
// of two notices: the prompt to bet the full bet for the multiplier (betMaxForMultiplier) or the notice that the
// multiplier is in play (betMaxMultiplierActivated), by the total bet (NewTotalBet: the full bet is (maximum per
// hand + bonus) x hands). The multiplier manager hides both while a multiplier shows (HideMaxBetMultiplier) and
// brings the right one back at the next deal (ShowMaxBetMultiplier). Draw at the fastest speed plays its own sound.
#include "engine/core/Ref.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Pellisar {

class PellisarPlayScreenInterface : public PlayScreenInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> betMaxForMultiplier;
  Engine::Ref<Engine::GameObject> betMaxMultiplierActivated;

  // ---- state
  bool maxBet = false;  // the last total bet was the full bet

  void OnStart() override;
  void ReallyDraw(float ignored) override;

  void SetTotalBet(int total);
  using PlayScreenInterfaceBehaviour::SetTotalBet;
  void ShowMaxBetMultiplier(bool ignored);
  void HideMaxBetMultiplier(bool ignored);

 protected:
  void Listen(bool add) override;

 private:
  void ShowNotices(bool activated, bool prompt);
};

}  // namespace Poker::Pellisar
