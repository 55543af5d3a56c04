#pragma once
// JundrelBonusListener: decides the bonus-hand award of a Jundrel round. With the bonus bet complete
// (isBonusEligible), a paying dealt hand 0 earns H bonus hands (3, 6 or 9) by its level (2 .. 9, looked up per
// paytable family), and a budget of (level - 1) x N multipliers (N base hands) is spread over them, each 1 .. N.
//
// The award runs on the way to waiting-for-draw (the game's controller holds that change and this component
// releases it, in every case). A family or a result outside the level tables awards nothing: the round goes on
// as without the bonus.
#include <array>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/HandResultType.h"

namespace Engine {
class GameObject;
}

namespace Poker {
class GameStateController;
class Paytable;
}  // namespace Poker

namespace Poker::Jundrel {

class JundrelDealingSystem;

// The award: H, the multiplier of each bonus hand in bonus-hand order, and the cap value (the highest multiplier
// the last drawing step could give; -1 when every multiplier is 1).
struct JundrelAward {
  std::array<int, 1> hands{0};
  std::vector<int> multipliers;
  std::array<int, 1> cap{-1};
  int H() const { return hands[0]; }
  int Cap() const { return cap[0]; }
};

class JundrelBonusListener : public Engine::Behaviour {
 public:
  using LevelTable = std::map<HandResultType, int>;

  // ---- set in the scene
  Engine::Ref<GameStateController> gameStateController;
  Engine::Ref<Engine::GameObject> machineTopScreenObject;
  std::vector<const char*> multiplierSprites;  // badge sprite names, index = multiplier value

  // ---- state
  Engine::Ref<JundrelDealingSystem> dealingSystem;
  HandResultType dealResult = HandResultType::Nothing;
  bool isBonusEligible = false;
  bool isBonusActive = false;
  std::map<GameFamily, LevelTable> bonusHandsDictionary;

  static JundrelBonusListener* GetInstance();
  // The 27 families' level tables.
  static std::map<GameFamily, LevelTable> LevelTables();
  // H by level (2 .. 9) and the number of base hands.
  static int BonusHandsFor(int level, int baseHands);

  // The award for hand 0's dealt result (when eligible), then the held change to waiting-for-draw goes on.
  void InterceptWaitingForDrawState(bool ignored);
  // The award alone (a dealt royal decides it during the deal, when no change is held).
  void DecideAward();
  JundrelAward GetBonusHandsNumber(HandResultType result);
  // The award for a known level and hand count, drawn from the app's generator (level 0: nothing).
  static JundrelAward AwardFor(int level, int baseHands);
  static std::vector<int>& ShuffleMultiplierArray(std::vector<int>& multipliers);
  // The level of a result in the active paytable's family; 0 when the tables do not hold it.
  int LevelOf(HandResultType result) const;
  void SetBonusActive(bool active);
  bool IsBonusEligible() const { return isBonusEligible; }
  bool IsBonusActive() const { return isBonusActive; }
  void EndBonusRound();
  void EnableMachineTopScreen(bool shown);
  void ContinueGameState();
  void OnPaytableSet(Paytable* paytable);
  int BaseHands() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
};

}  // namespace Poker::Jundrel
