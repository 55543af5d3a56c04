#pragma once
// HalvoryWheelSeePays: the see-pays window of the HalvoryWheel game. Its bet steps 1, 2, 3, 4, 5, 10 and round;
// at 10 (the full bet with the feature's bonus) a bonus marker shows and the red column of the last bet from 1 to
// 5 stays. Beside the pays a text tells how often the feature awards a multiplier and a wheel spin and what they
// average, worked out from the feature's weight tables for this table's hand count and wheel table.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::HalvoryWheel {

class HalvoryWheelSeePays : public SeePaysTable {
 public:
  static constexpr int kBonusBet = 10;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusBetActiveObject;
  Engine::Ref<Engine::GameObject> tableParent;  // the pay texts' parent; empty: the window
  Engine::Ref<Engine::Text> gameInfo;

  struct GameInfoValues {
    double multiplierFrequency = 0;  // one in this many games
    double averageMultiplier = 0;
    double wheelFrequency = 0;
    double averageWheelWin = 0;
  };
  // The statistics of a hand count and wheel table; zeros where either has no table.
  static GameInfoValues GetGameInfoValues(int hands, int wheelTable);
  static std::string GameInfoText(const GameInfoValues& values);
  // The shortest decimal form: no trailing zeros, no point for a whole number.
  static std::string Shortest(double value);

  void BetUp() override;
  void BetDown() override;
  void OnPaytableSet(Paytable* paytable) override;

 protected:
  void Awake() override;

 private:
  void StepTo(int bet);
  void SetGameInfoText(Paytable* paytable);
};

}  // namespace Poker::HalvoryWheel
