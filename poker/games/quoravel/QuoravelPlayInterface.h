#pragma once
// QuoravelPlayInterface: the streak-box game's play screen. Draw waits for the box sequence: a press while the boxes
// still move is ignored.
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"

namespace Poker::Quoravel {

class QuoravelPlayInterface : public PlayScreenInterfaceBehaviour {
 public:
  void Draw() override;
  void ReallyDraw(float ignored) override;

 private:
  static bool BoxesFinished();
};

}  // namespace Poker::Quoravel
