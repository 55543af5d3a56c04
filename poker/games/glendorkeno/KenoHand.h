#pragma once
// KenoHand: a hand of the keno side game. After the twentieth ball the keno multiplier (KenoMultiplier) multiplies
// the hand's winnings of the round, and the hand's view shows its final result with it (after a dealt royal an
// empty copy shows hand 0's royal). The multiplier always applies to the round's unmultiplied pay, so a second
// announcement replaces the first instead of multiplying again, and the deal winnings are counted once.
// ResetAnyBetButtonPressed (every new round) puts the multiplier back to 1.
#include <optional>

#include "poker/core/dealing/Hand.h"

namespace Poker::GlendorKeno {

class KenoHand : public Hand {
 public:
  void SetKenoMultiplier(int multiplier);
  void ResetMultiplier();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  std::optional<int> unmultiplied_;  // the round's draw winnings before the keno multiplier
};

}  // namespace Poker::GlendorKeno
