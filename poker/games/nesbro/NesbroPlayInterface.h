#pragma once
// NesbroPlayInterface: the three-grid game's play screen: the reel play screen and the darkening of the grids not
// played (one grid: grids 2 and 3 dark; two: grid 2 lit, grid 3 as it was; three: all lit).
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/games/yorrel/YorrelPlayScreenInterface.h"

namespace Poker::Nesbro {

class NesbroPlayInterface : public Yorrel::YorrelPlayScreenInterface {
 public:
  Engine::Ref<Engine::Image> GameTwoBlackout;
  Engine::Ref<Engine::Image> GameThreeBlackout;

  void OnSelectGame(int grids);

 protected:
  void Listen(bool add) override;
};

}  // namespace Poker::Nesbro
