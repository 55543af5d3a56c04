#pragma once
// OmbriskHand: a hand of the colour game. A colour result counts only while the bet model's bet-max state is on:
// otherwise it is recorded, paid, shown and announced as Nothing. A losing bet hand sounds the lose clip on the
// deal as well as on the draw, and hand 0 drawn with all five cards held plays the sound manager's dealt-winner
// clip on the win source (so the roll-up waits for it).
#include "poker/core/dealing/Hand.h"

namespace Poker::Ombrisk {

class OmbriskBettingSystem;

class OmbriskHand : public Hand {
 public:
  // Result 49 .. 54.
  static bool IsColourResult(HandResultType result);

  void ReceiveEvaluation(HandResultType result) override;
  void PlayAllHeldWinSound(HandResultType result) override;

 protected:
  void Start() override;

 private:
  OmbriskBettingSystem* bettingSystem = nullptr;
};

}  // namespace Poker::Ombrisk
