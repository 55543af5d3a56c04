#pragma once
// TavernixSeePays: the pays window of the ladder game: one lit column per bet of 1 to 5 coins, and past the fifth
// the full bet of 10 (the fifth column with the ladder feature's picture beside it). Moving between 10 and 5 is
// silent; every other step clicks.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Tavernix {

class TavernixSeePays : public SeePaysTable {
 public:
  static constexpr int kFeatureBet = 10;

  Engine::Ref<Engine::GameObject> imageMultiplierFeature;  // set in the scene

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;

 private:
  void ShowFeature(bool shown);
};

}  // namespace Poker::Tavernix
