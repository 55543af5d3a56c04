#pragma once
// KenoBall: one of the 20 ball slots of the keno panel: the ball's picture and its number, in the hit or the drawn
// look. Hide remembers whether the ball was showing, so Show brings back only the balls of the round.
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Poker::GlendorKeno {

class KenoBallController;

class KenoBall : public Engine::Behaviour {
 public:
  // White: it reads on the red ball at the ball row's small size, where yellow did not.
  static constexpr Engine::Color kHitNumber = Engine::Color(1, 1, 1, 1);
  static constexpr Engine::Color kDrawnNumber = Engine::Color(0, 0, 0, 1);

  // ---- set in the scene
  Engine::Ref<KenoBallController> kenoBallController;
  Engine::Ref<Engine::Text> textBall;

  // ---- state
  Engine::Ref<Engine::Image> ballImage;  // the ball's own image
  bool priorBallState = false;

  // kind "hit" shows the hit look; anything else the drawn look.
  void SetBall(int ball, std::string_view kind);
  void HideBall();
  void Hide();
  void Show();
  bool Showing() const;

 protected:
  void Awake() override;
};

}  // namespace Poker::GlendorKeno
