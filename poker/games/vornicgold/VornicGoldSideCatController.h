#pragma once
// VornicGoldSideCatController: the side categories of the gold game with their ladders. On every paytable set it
// picks the data set in force (by the paytable and the hands bet), shows a ladder on every row the set gives one,
// styles joint and right-column rows once, puts every ladder on its starting rung unlit and, at the end of the
// frame, records where each row's coin stands. A bet change lights every ladder at the full bet (the maximum
// plus the bonus per hand) and unlights them below it, keeping their rungs.
//
// Pays: GetMultiplierFromEval gives a result its ladder's multiplier when lit (a joint category its owner's), else
// 1. A final result at the full bet marks its ladder used; once the last hand is evaluated the used ladders drop
// to rung 0 (not to their starting rung) and the list empties.
//
// Listener order on OnPaytableSet: SideCatConfigs (rows rebuilt for a new game type) must run before this, and the
// round's listener that puts stored ladders back after it. The scene guarantees it by enabling the configs before
// this component on the same object and the round's listener on a later object.
//
// Broken designer data (a paytable without VornicGoldSideCatData or its data set) is logged; its ladders are
// absent and every result earns 1.
#include <map>
#include <utility>
#include <vector>

#include "poker/core/side/SideCats.h"
#include "poker/games/vornicgold/VornicGoldSideCat.h"
#include "poker/games/vornicgold/VornicGoldSideCatData.h"

namespace Poker::VornicGold {

class VornicGoldSideCatController : public SideCatController {
 public:
  using HandDataSet = VornicGoldSideCatData::HandDataSet;
  // Category -> [multiplier, rung].
  using Snapshot = std::map<HandResultType, std::pair<int32_t, int32_t>>;

  // ---- state
  HandDataSet gameMultiplierSettings;
  std::vector<HandResultType> usedMultipliers;

  static VornicGoldSideCatController* Instance();

  void OnBetChanged(bool ignored) override;
  using SideCatController::OnBetChanged;

  void OnPaytableChange(Paytable* paytable);
  // The data set of the paytable (the active one when null) for the hands bet now.
  static HandDataSet GetActiveBonusDataSet(Paytable* paytable);
  static int GetHandAmountIndex(int hands) { return hands == 10 ? 2 : hands == 5 ? 1 : 0; }

  void SetSideCatBackgrounds(const HandDataSet& data);
  void SetSideCatItemsStyle(const GameTypeConfiguration& config);
  void SetInitialBonusData(const HandDataSet& data);
  Engine::Routine WaitAndSetupBonusSidecats();
  void SetSideCatAnimPositions();

  static int32_t GetStartingMultiplierIndex(const HandDataSet& data, HandResultType category);
  static int32_t GetMaximumMultiplierIndex(const HandDataSet& data, HandResultType category);
  static int32_t GetStartingMultiplier(const HandDataSet& data, HandResultType category, int32_t rung);
  static int32_t GetMultiplierFromCurrentIndex(const VornicGoldSideCat& sideCat, const HandDataSet& data);
  static bool IsMultiplierMaxed(const HandDataSet& data, const VornicGoldSideCat& sideCat);
  static std::vector<HandResultType> GetActiveRightSideCats(const GameTypeConfiguration& config);

  int32_t GetMultiplierFromEval(HandResultType result) const;
  void SetMultiplierUsed(HandResultType result);
  void ResetUsedSideCatsData();
  void ResetSideCatData(VornicGoldSideCat& sideCat);
  void ResetMultipliersUsedList() { usedMultipliers.clear(); }
  void UpdateAllSideCatGraphics();

  Snapshot GetCurrentMultipliers() const;
  void OnSavedMultipliersLoaded(const Snapshot& saved);

  // The rows in list order (left column first), as gold rows.
  std::vector<VornicGoldSideCat*> GetSideCatList() const;
  // The first row whose record's category is `category`; nullptr without one.
  VornicGoldSideCat* FindByEval(HandResultType category) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::VornicGold
