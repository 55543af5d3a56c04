#pragma once
// YendrickKenoDrawAnimation: paces the draw of a several-card keno game. After
// delayBetweenDrawAnimationAndChosenRelease it announces the twenty balls one per game-speed step, from the last
// drawn to the first (a forced number, drawn first, shows last), and then the end of the draw; it places no ball
// objects: the cards and boards show the balls themselves. A draw of 20 takes 0.5 s + 20 steps.
#include "keno/display/KenoDrawAnimation.h"

namespace Keno::Yendrick {

class YendrickKenoDrawAnimation : public KenoDrawAnimation {
 public:
  void BeginAnimation() override;
  void DrawChosen(int index, int number) override;
  Engine::Routine DrawChosenLoop() override;
};

}  // namespace Keno::Yendrick
