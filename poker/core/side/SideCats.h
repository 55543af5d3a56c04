#pragma once
// Side categories: paytable rows shown in two columns beside the hands, each naming one pay category and what it
// pays for the bet now placed (or the maximum bet, or a multiple of that). SideCatConfigs holds one layout per
// game type; when the paytable's game type changes it hands the matching layout to the SideCatController, which
// builds the rows from two row templates and refreshes their pays on every bet change. The split form shows two
// pays per row (the low and the high hand bet) and bet headers when the hands carry different bets.
//
// Rows are rebuilt only on a game-type change; a paytable set with the same game type only refreshes the pays.
// A game type without a layout builds no rows (logged), so the controller never reads a missing layout.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker {

class Paytable;

class SideCat : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> evalLabel;
  Engine::Ref<Engine::Text> winLabel;
  HandResultType Eval = HandResultType::Nothing;

  // ---- virtual operations, in slot order
  virtual void Initialise(HandResultType category);
  virtual void SetBet(int bet);
  // The pay at the maximum bet per hand including the bonus bet.
  virtual void SetMaxBet();
  void SetMultiplier(int multiplier);

 protected:
  // The category's pay at the stake by the active paytable (0 without one).
  int PayAt(int stake) const;
};

class SplitSideCat : public SideCat {
 public:
  Engine::Ref<Engine::Image> background;
  Engine::Sprite splitBackground, nonSplitBackground;
  Engine::Ref<Engine::Text> lowBetLabel, highBetLabel;

  void Initialise(HandResultType category) override;
  void SetBet(int bet) override;
  // The pay at the betting system's MaximumBetPerHand, without the bonus bet.
  void SetMaxBet() override;
  void SetSplitSideCat(bool split);
  void SetBet(int low, int high);
};

enum class SideCatSize { Single = 0, Double = 1 };

struct SideCatInfo {
  HandResultType eval = HandResultType::Nothing;
  SideCatSize size = SideCatSize::Single;
};

struct GameTypeConfiguration {
  GameType familyType = GameType::None;
  std::vector<SideCatInfo> leftSideCatConfig;
  std::vector<SideCatInfo> rightSideCatConfig;
};

class SideCatController : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Prefab singleSideCat, doubleSideCat;  // the row templates (their root carries a SideCat)
  Engine::Ref<Engine::GameObject> leftColumn, rightColumn;
  float scale = 1;
  float sideCatScale = 1;
  std::vector<SideCatInfo> leftSideCatConfig, rightSideCatConfig;  // for variants

  // ---- state
  GameTypeConfiguration ActiveConfig;
  std::vector<Engine::Ref<SideCat>> sideCats;  // left column first, top to bottom

  // ---- virtual operations, in slot order (the enable and disable callbacks are the component's)
  virtual void OnBetChanged();
  virtual void OnBetChanged(bool ignored);
  virtual void BuildSideCats(const GameTypeConfiguration& config);
  virtual void OnGameTypeChanged(const GameTypeConfiguration& config);

  void SetInitialBet() { OnBetChanged(false); }
  SideCat* BuildSideCat(const Engine::Prefab& row, Engine::GameObject* column, HandResultType category);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  Engine::EventHandle betHandle_;
};

class SplitSideCatBetHeader : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> split, nonSplit;
  Engine::Ref<Engine::Text> nonSplitBetLabel, splitBetLabel_Lower, splitBetLabel_Higher;

  void SetBet(int bet);
  void SetBet(int low, int high);
};

class SplitSideCatController : public SideCatController {
 public:
  std::vector<Engine::Ref<SplitSideCatBetHeader>> betHeaders;

  void OnBetChanged(bool ignored) override;
  using SideCatController::OnBetChanged;
  void BuildSideCats(const GameTypeConfiguration& config) override;
};

// The win colours by pay category that Ruddeval and Tavernix paint their rows and result lights with (Skarnet
// keeps a palette of its own). A category missing here takes the game's default colour.
const std::unordered_map<HandResultType, Engine::Color>& SharedSideCatWinColours();

class SideCatConfigs : public Engine::Behaviour {
 public:
  std::vector<GameTypeConfiguration> configurations;
  const GameTypeConfiguration* ActiveConfiguration = nullptr;
  Engine::Ref<SideCatController> Controller;  // found on the same object when it wakes
  GameType ActiveFamily = GameType::None;

  void OnPaytableSet(Paytable* paytable);

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }

 private:
  void Listen(bool add);
};

}  // namespace Poker
