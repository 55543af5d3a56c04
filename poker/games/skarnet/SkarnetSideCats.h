#pragma once
// The random-jokers game's side categories: three columns of pay rows beside the hands (bonus, left, right), laid
// out per game type by SkarnetSideCatConfigs and built by SkarnetSideCatController. Each row shows its category
// on the colour of the game's colour table (which also colours the hands' win indicators) and its pay for hand
// 0's bet; the five-of-a-kind rows read "AT MAX BET" until the bonus bet is on, as only its jokers make them.
//
// Rows are rebuilt only on a game-type change; a paytable of the same game type refreshes the pays. A game type
// without a configuration gets empty columns; a category missing from the colour table takes kDefaultColour.
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/side/SideCats.h"

namespace Poker::Skarnet {

class SkarnetSideCatController;

class SkarnetSideCatConfigs : public Engine::Behaviour {
 public:
  using SideCatInfo = Poker::SideCatInfo;
  struct GameTypeConfiguration {
    GameType familyType = GameType::None;
    std::vector<SideCatInfo> leftSideCatConfig;
    std::vector<SideCatInfo> rightSideCatConfig;
    std::vector<SideCatInfo> bonusSideCatConfig;
  };

  // ---- set in the scene
  std::vector<GameTypeConfiguration> configurations;

  // ---- state
  GameTypeConfiguration ActiveConfiguration;
  Engine::Ref<SkarnetSideCatController> Controller;  // found on the same object when it wakes
  GameType ActiveFamily = GameType::None;

  void PaytableSet(Paytable* paytable);
  void OnGameTypeChanged(GameType type);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

class SkarnetSideCatController : public SideCatController {
 public:
  static constexpr Engine::Color kDefaultColour = Engine::Color::FromBytes(120, 120, 120, 255);

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusColumn;

  // ---- state
  std::unordered_map<HandResultType, Engine::Color> bgColourDictionary;
  SkarnetSideCatConfigs::GameTypeConfiguration ActiveSkarnetConfig;

  static SkarnetSideCatController* Instance();
  // The colour of the category by the scene's controller's table (the table's own without a controller).
  static Engine::Color GetWinColour(HandResultType category);
  Engine::Color ColourOf(HandResultType category) const;

  void SetSideCatColours();
  void BuildWildsSideCats(const SkarnetSideCatConfigs::GameTypeConfiguration& config);
  void OnGameTypeChanged(const SkarnetSideCatConfigs::GameTypeConfiguration& config);
  using SideCatController::OnGameTypeChanged;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class SkarnetSideCat : public SideCat {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> sideCatBackground;

  static constexpr const char* kAtMaxBet = "AT MAX BET";

  void Initialise(HandResultType category) override;
  void SetBet(int bet) override;
  void SetBackgroundColour(HandResultType category);
};

}  // namespace Poker::Skarnet
