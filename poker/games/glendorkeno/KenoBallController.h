#pragma once
// KenoBallController: the row of 20 drawn balls on the keno panel, filled slot by slot as the balls are announced
// (a hit in the hit look with the hit sound, a miss in the drawn look with the miss sound). A 21st announcement
// is logged and changes nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Poker::GlendorKeno {

class KenoBall;

class KenoBallController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string ballHit = "ui_round", ballDrawn = "ui_round";  // sprites
  std::vector<Engine::Ref<KenoBall>> kenoBalls;

  // ---- state
  int iBallCount = 0;

  void AddDrawn(int ball);
  void AddHit(int ball);
  void ClearBalls();
  void Hide();
  void Show();

 private:
  bool Full(const char* tooMany) const;
};

}  // namespace Poker::GlendorKeno
