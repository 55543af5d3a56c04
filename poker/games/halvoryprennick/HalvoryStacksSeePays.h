#pragma once
// HalvoryStacksSeePays: the stacks game's pay window: the paytable at 1 to 5 coins, the bet stepping 1 .. 5, 10
// (the bonus level: its marker shown, no column marked) and back, and the feature's rules with averages worked
// out from the weight tables of the dealer's base hand count.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::HalvoryPrennick {

class HalvoryStacksSeePays : public SeePaysTable {
 public:
  static constexpr int kBonusLevel = 10;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusBetActiveObject;
  Engine::Ref<Engine::GameObject> tableParent;
  Engine::Ref<Engine::Text> gameInfo;

  // Games per feature, average multiplier, average extra hands, most extra hands.
  struct GameInfoValues {
    double gamesPerFeature = 0;
    double averageMultiplier = 0;
    double averageExtraHands = 0;
    double maximumExtraHands = 0;
  };

  void BetUp() override;
  void BetDown() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;

  GameInfoValues GetGameInfoValues(Paytable* paytable) const;
  static GameInfoValues GameInfoValuesFor(int baseHands);
  void SetGameInfoText(const GameInfoValues& values);
  static std::string GameInfoText(const GameInfoValues& values);

 protected:
  void Awake() override;

 private:
  void StepTo(int bet);
};

}  // namespace Poker::HalvoryPrennick
