#pragma once
// ViltaroBonus: the split-card game's bonus state and its splitting card. While the bonus is on (every hand at the
// maximum with the bonus bet, announced by ViltaroBonusEnabled), each round has one card that splits into itself and
// an attached card of its suit one value below, equal to or one above it (an Ace's lower neighbour is the King, a
// King's upper one the Ace). A hand holding an attached card is paid on the best five of its six cards.
//
// The round's split is chosen at the start of each bonus deal (SetupSplit), from the active paytable's
// ViltaroPaytableData: r drawn from 0 .. splitRangeMax, and r <= splitOnDealMax splits on the deal:
//   on the deal  a position 0..4; hand 0's card dealt there splits and every hand shows the same split, which lasts
//                through the draw only when the player holds it;
//   on the draw  when the deal is complete every hand but hand 0 is given a secret card from a copy of its pack
//                (less hand 0's five); a hand whose draw brings its secret card splits with an attached card of its
//                own.
// A paytable without ViltaroPaytableData is logged and splits only on the draw.
//
// Forcing (staff pick screen, SetViltaroGaff): the next bonus deal splits on the deal at the forced position with the
// forced offset, then the force is spent; it waits through rounds without the bonus. It acts only while forcing is
// allowed (GaffChecker) and never in a round the frame tracks as the player's own.
//
// The bonus category (bonusCategory, paid only at the bonus stake) is inserted into the evaluation table by
// ViltaroEvalManager at bonusCategoryPosition.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/cards/Pack.h"

namespace Poker::Viltaro {

class ViltaroDealingSystem;

// The split rule of one paytable, on the paytable's own object.
class ViltaroPaytableData : public Engine::Behaviour {
 public:
  int splitOnDealMax = 0;
  int splitRangeMax = 0;
};

class ViltaroBonus : public Engine::Behaviour {
 public:
  static constexpr int kHandCards = 5;

  // ---- set in the scene
  Engine::Ref<ViltaroDealingSystem> dealingSystem;
  Engine::Ref<Engine::Image> bannerBonusActive;
  Engine::Ref<Engine::Image> bannerBonusInactive;
  bool insertBonusCategory = true;
  HandResultType bonusCategory = HandResultType::FiveK;
  int bonusCategoryPosition = 1;

  // ---- state
  bool bonusActive = false;
  bool splitOnDeal = false;
  int splitOnDealCardHandIndex = 0;
  std::vector<std::optional<Card>> splitOnDrawCardsDeckIndex;  // hand i's secret card; hand 0's stays empty
  std::optional<Card> attachedCard;
  bool forceViltaro = false;
  int forceViltaroOffset = 0;
  int forceViltaroIndex = 0;

  static ViltaroBonus* GetInstance();

  void ActivateBonus(bool betMaxed);
  bool IsBonusActive() const { return bonusActive; }
  bool IsSplitOnDeal() const { return splitOnDeal; }
  bool SetupSplit();
  void SetSplitOnDealCardHandIndex();
  void SetSplitOnDrawCardsDeckIndex(bool ignored);
  static Pack GetPackCopy(const Pack& pack);
  void MakeAtacchedCard(const Card& splittingCard);
  Card GetAtacchedCard(const Card& splittingCard, bool bDraw);
  void SetViltaroGaff(bool useViltaro, int viltaroOffset, int viltaroIndex);
  // The value offset -1..1 applied to a value 0..12 with the Ace-King wrap.
  static Card::Value OffsetValue(Card::Value value, int offset);
  // Hand i's secret card, empty for hand 0 or a round that does not split on the draw.
  std::optional<Card> SecretCard(int hand) const;

 protected:
  void Awake() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  void ListenForFinalCard(bool add);
  // The force counts only where forcing is allowed and the round is not the player's own.
  static bool MayForce();
  bool forcedThisRound_ = false;
  bool listeningForFinalCard_ = false;
};

}  // namespace Poker::Viltaro
