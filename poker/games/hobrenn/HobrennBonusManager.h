#pragma once
// HobrennBonusManager: the category rack over the hands. With every hand bet at 7 the rack is on; after the
// hold each category that hand 0's held cards can still make (and the hold does not already guarantee) is lit and
// gets a ball, the others go dark; each hand that finishes in a lit category counts one hit on it, the award
// grows with the hits, and the lit awards are paid with the hands' winnings as the game's own winnings. Nothing of
// the rack is kept between rounds. Exactly one per game scene.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/cards/Card.h"
#include "poker/core/cards/HandResultType.h"

namespace Engine {
class GameObject;
}

namespace Poker {
class Paytable;
}

namespace Poker::Hobrenn {

class HobrennBonusDisplay;
class HobrennDealingSystem;
class HobrennGameStateController;

class HobrennBonusManager : public Engine::Behaviour {
 public:
  // The bet per hand (with its bonus) on all hands that turns the rack on.
  static constexpr int kRackBet = 7;

  static HobrennBonusManager* instance;

  // ---- scene settings
  std::vector<Engine::Ref<HobrennBonusDisplay>> display;
  Engine::Ref<Engine::GameObject> bonusMessage;
  Engine::Ref<Engine::GameObject> ballSpawn;
  std::vector<Engine::Ref<Engine::GameObject>> balls;

  // ---- state
  std::vector<Engine::Ref<Engine::GameObject>> randomBalls;
  int ballIndex = 0;
  int ballSpawnCounter = 0;
  bool bonusAvailable = false;
  bool heldCheck = false;
  Engine::Ref<HobrennGameStateController> gameStateController;
  Engine::Ref<HobrennDealingSystem> dealingSystem;

  bool deucesFlag() const;

  static bool BonusAvailable();
  void OnUpdateBetPreviews(float ignored);
  void SetBonusIsAvailable(bool flag);
  void OnDeal(bool ignored);
  static void CheckBonusHeld();
  static void CheckBonus();
  void SetHandResult(HandResultType category, bool eligible);
  void EvaluationReceived(HandResultType result);
  bool IsFourKGroupResult(HandResultType result) const;
  // Whether a hand's rack category counts a hit on a display of that category: its own, and every kind of four
  // of a kind but the aces on the four of a kind.
  static bool CountsOn(HandResultType displayCategory, HandResultType result);
  static void CollectBonusWins();
  static void ResetBonus();
  static void ClearAnimation();
  void OnPaytableSet(Paytable* paytable);

  // ---- balls
  static void OnBallMoveComplete();
  static Engine::GameObject* GetRandomBall();
  static int GetBallIndex();

  // ---- the eligibility tables, one per number of held cards
  void eligibleNonDeuces0Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleNonDeuces1Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleNonDeuces2Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleNonDeuces3Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleNonDeuces4Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleDeuces0Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleDeuces1Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleDeuces2Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleDeuces3Held(const std::vector<Card>& held, const std::vector<Card>& discarded);
  void eligibleDeuces4Held(const std::vector<Card>& held, const std::vector<Card>& discarded);

  // The round's rack total of the lit categories.
  int LitTotal() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  HobrennDealingSystem* Dealer();
  HobrennBonusDisplay* FirstOf(HandResultType category) const;
  // Splits hand 0 into held and discarded cards and runs the table the hold selects.
  void RunTable();
  void ApplyVerdicts(bool deuces, const std::array<bool, 6>& verdicts);
  void Release();
  void DrawBalls();
};

}  // namespace Poker::Hobrenn
