#pragma once
// NoxabelDealingSystem: the face-card game's deal and draw. A dealt hand ends the round at once, without a
// draw and without the engine's pause, as a top award when its row is unbeatable (the royal flushes, four aces
// with a 2-4 kicker) or when it is a face-card hand that pays exactly 6000 at hand 0's bet: every bet hand is
// paid the award at its own bet and the credits grow by the total before the round collects. It also sounds the
// game's win and lose clips and stops the guides and bonus panels flashing when a deal or a draw begins.
#include "poker/core/dealing/DealingSystem.h"

namespace Poker::Ombrisk {
class OmbriskAudioManager;
}

namespace Poker::Noxabel {

class NoxabelDealingSystem : public DealingSystem {
 public:
  static constexpr int kTopAward = 6000;

  Ombrisk::OmbriskAudioManager* audioManager = nullptr;

  static NoxabelDealingSystem* GetInstance();
  // The scene's guide manager stops flashing (and with it the bonus panels).
  static void StopPaycatsFlashing();
  // A face-card result paying exactly the top award at hand 0's bet with its bonus.
  static bool IsTopAwardPay(HandResultType result);

  void OnStart() override;
  void BeginDealing() override;
  void BeginDrawing() override;
  void Deal_HandIsBeatable(bool value) override;
  void HandIsUnbeatable(bool bDeleteListeners) override;
  void RoyalFlushDealt(HandResultType result) override;
  void PlayDealWinSound(int hand, HandResultType result) override;
  void PlayWinSound(int hand, HandResultType result) override;

 private:
  Ombrisk::OmbriskAudioManager* Audio();
};

}  // namespace Poker::Noxabel
