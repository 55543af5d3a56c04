#pragma once
// BrunkeelDealingSystem: the free-games game's dealing system. It records hand 0's held flags at every draw (the
// bonus restores them after the free games, and all five held makes the collect step wait), lets a jam during
// the draw bring the remaining cards at JamDrawTime each with the fast-draw sound, plays the game's own win sound
// for every hand, and keeps a royal flush dealt in a free game off the credits (the bonus total pays it).
#include <array>

#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Brunkeel {

class BrunkeelDealingSystem : public DealingSystem {
 public:
  // ---- set in the scene
  float JamDrawTime = 0.04f;

  // ---- state: from one draw to the next
  bool IsAllHeld = false;
  std::array<bool, 5> HeldArray{};

  static BrunkeelDealingSystem* GetInstance();

  void BeginDealing() override;
  void BeginDrawing() override;
  float GetTimePerCard() override;
  void SetStateCollectWinnings() override;
  void PlayWinSound(int hand, HandResultType result) override;
  bool ShouldAddCashOnRF() override;

  // The first call of a draw switches it to the fast pace; later calls do nothing.
  void JamDraw();
  bool IsDrawJammed() const { return _drawJammed; }

 private:
  bool _drawJammed = false;
};

}  // namespace Poker::Brunkeel
