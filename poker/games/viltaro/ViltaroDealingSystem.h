#pragma once
// ViltaroDealingSystem: the split-card game's dealing system, the card-feature games' (WinClipDealingSystem: the
// draw waits on the win clip, the dealt-winner wait, the 0.3 s pause before collecting) with the split added:
// - at the start of a bonus deal the round's split is chosen (ViltaroBonus::SetupSplit) and every hand's old
//   attached card is dropped; every deal clears the hands' results and the royal-dealt flag;
// - at the start of the draw a split on the deal whose splitting card hand 0 does not hold is dropped from every
//   hand (a discarded splitting card takes its split with it);
// - the collect waits, after the pause, for the win clip to end.
#include "engine/core/Ref.h"
#include "poker/games/pollandy/WinClipDealingSystem.h"

namespace Poker::Viltaro {

class ViltaroAudioManager;
class ViltaroBonus;

class ViltaroDealingSystem : public Pollandy::WinClipDealingSystem {
 public:
  ViltaroDealingSystem() { collectWaitsForWinClip = true; }

  // ---- set in the scene
  Engine::Ref<ViltaroBonus> bonusManager;

  void BeginDealing() override;
  void BeginDrawing() override;
  void OnStart() override;

  bool IsBonusActive() const;

 protected:
  // The split-card game's draw makes no pause test of its own: it waits only for the win clip.
  bool HoldsDraw() override;

 private:
  void ClearAttachedCards();
};

}  // namespace Poker::Viltaro
