#pragma once
// ViltaroAudioManager: the split-card game's sounds: the round's own, a win clip per pay-category group on the win
// source (the draw and the collect wait while it plays) and the dealt-winner clip. Groups as the card-feature
// games' (WinClipAudioManager), with FourOfAKind_234 on clip 5 and every result no group lists on clip 10 (with
// Straight).
#include "poker/games/pollandy/WinClipAudioManager.h"

namespace Poker::Viltaro {

class ViltaroAudioManager : public Pollandy::WinClipAudioManager {
 public:
  static ViltaroAudioManager* SplitAMInstance;

  float PlayDealtWinnerSound() override;
  Engine::AudioClip WinClipFor(HandResultType result) const override;
  // The group a result plays.
  static int GroupOf(HandResultType result);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Viltaro
