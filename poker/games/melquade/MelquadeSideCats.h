#pragma once
// The multiplier-offer game's side categories: the rows shrink to fit long layouts (1 below 10 rows, 0.9 for 10
// and 11, 0.8 from 12), and a tap on the bonus box shows every row's pay times the applied offer, until the next
// bet change refreshes them.
#include "poker/core/side/SideCats.h"

namespace Poker::Melquade {

class MelquadeSideCat : public SideCat {
 public:
  // m times the standard pay of the row's category at stake b.
  void SetBetMultiplied(int bet, int multiplier);
};

class MelquadeSideCatController : public SideCatController {
 public:
  static MelquadeSideCatController* Instance();

  // The row scale for a layout of this many rows (both columns together).
  static float ScaleFor(int rows);

  void BuildSideCats(const GameTypeConfiguration& config) override;
  // Every row shows its pay at hand 0's bet (0 read as 1) times m. False (logged) when a row is not a
  // MelquadeSideCat, which is a fault of the scene.
  bool UpdateSidecatsWithMultipliers(int multiplier);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Poker::Melquade
