#pragma once
// The bet-staged bonus of Corlissa Poker. Bets up to half the maximum pay from the ordinary paytable; every bet
// above it pays, per category, the fixed amount the bonus paytable lists for that exact bet, and the stage assets
// tell the displays how far each bet has lifted each category. CorlissaBonusBehaviour is the scene's one holder of
// both assets and of the lists of dealt results that end the round at once.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::Corlissa {

inline constexpr int kBonusBets = 10;  // the assets hold one value per bet of 1 .. 10
using BetValues = std::array<int, kBonusBets>;

struct CorlissaBonusTableEntry {
  HandResultType handResultType = HandResultType::Nothing;
  BetValues entryValues{};  // element bet - 1
  CorlissaBonusTableEntry() = default;
  CorlissaBonusTableEntry(HandResultType type, BetValues values) : handResultType(type), entryValues(values) {}
};

struct CorlissaBonusPaytable {
  std::vector<CorlissaBonusTableEntry> Entries;  // the first entry of a category counts
  bool Locked = false;
};

struct CorlissaBonusStageEntry {
  BetValues entryValues{};  // a stage number per bet, element bet - 1
  CorlissaBonusStageEntry() = default;
  explicit CorlissaBonusStageEntry(BetValues values) : entryValues(values) {}
};

struct CorlissaBonusStages {
  std::vector<CorlissaBonusStageEntry> Entries;  // one per hand guide, the last entry for the first guide
  bool Locked = false;
};

class CorlissaBonusBehaviour : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> transformStages;
  std::vector<Engine::Ref<Engine::GameObject>> indicatorStages;  // index 0: no stage
  std::optional<CorlissaBonusPaytable> bonusPaytable;
  std::optional<CorlissaBonusStages> bonusStages;
  std::vector<HandResultType> exemptHands;
  std::vector<HandResultType> unbeatableHands{HandResultType::RoyalFlush, HandResultType::RoyalFlush_NoWild};
  std::vector<HandResultType> unbeatableHandsNormal{HandResultType::RoyalFlush, HandResultType::RoyalFlush_NoWild};

  // ---- state
  int stage = 0;  // the top indicator's stage now shown

  static CorlissaBonusBehaviour* Instance();

  // ---- virtual operations, in slot order (the creation, enable and disable hooks are the component's)
  virtual void UpdateBetPreviews(float ignored);
  virtual void SetStage(int stageIndex);
  virtual bool HandIsExempt(HandResultType result);
  virtual bool HandIsUnbeatable(HandResultType result);
  virtual BetValues GetBonusHandResultEntryForHand(HandResultType result);
  virtual std::optional<std::vector<CorlissaBonusStageEntry>> GetBonusStageEntries();

  const std::vector<HandResultType>& GetExemptHands() const { return exemptHands; }

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

// Hand 0's current bet (0 without a betting system).
int HandZeroBet();

}  // namespace Poker::Corlissa
