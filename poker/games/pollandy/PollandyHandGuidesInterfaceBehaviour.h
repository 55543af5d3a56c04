#pragma once
// PollandyHandGuidesInterfaceBehaviour: the six-card game's guide panel. Beside the engine's panel it makes the
// rows of the round's final results glow on and off every 0.7 s (the hand views announce each hand's result with
// HandGuideFlicker; a result is listed once) until the winnings are hidden (a bet press or a new round). The first
// step runs at once with the glows off.
#include <vector>

#include "poker/core/views/HandGuides.h"

namespace Poker::Pollandy {

class PollandyHandGuidesInterfaceBehaviour : public HandGuidesInterfaceBehaviour {
 public:
  static constexpr float kFlickSeconds = 0.7f;

  // ---- state
  std::vector<HandResultType> flickingGuides;
  bool flickering = false;

  void StartFlicker(HandResultType result);
  void Flick();
  void StopFlicker(int ignored);
  bool IsFlicking() const { return flicking_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  bool flicking_ = false;
};

}  // namespace Poker::Pollandy
