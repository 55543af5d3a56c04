#pragma once
// LutteramGameStateController: the dice game's answer to the round's intercepts. With the bonus bet on, each
// round may roll two dice once (drawn when the deal is asked for: 5 in 48 before the deal, 3 in 48 before the
// draw); the sum (2..12) multiplies every hand's pays for the round. A roll holds the deal or the draw until the
// multiplier panel has flown to the dice panel (about 7.3 s with the default times); a dealt top award with a roll
// due on the draw rolls at once instead (the dealing system asks, LutteramHandleTopAward) and is paid when it
// settles. The side panel follows the bonus bet; the last round's multiplier glows there until the next deal.
//
// Invariants: every hand's multiplier is dice1Roll + dice2Roll or 1; multiplierValue is 1 from the end of each
// round until a roll completes; multiplierPanels and multiplierGlows hold an entry at every index 2 to 12.
//
// Test hooks: SetCheatRollType, SetDice1 and SetDice2 act only where the games may be forced (GaffChecker), and a
// forced roll type never reaches a tracked round; a forced type lasts one round.
//
// Lifecycle: wakes (the engine's controller instance, the dice times scaled by timeScale once); enabled (the
// engine's registration, then LutteramHandleTopAward, BonusBetChanges and OnPaytableSet); starts (the bet model
// and dealing system found, the spawn marker's place kept and the marker removed, the panels set).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/round/GameStateController.h"
#include "poker/games/lutteram/LutteramDice.h"
#include "poker/games/lutteram/LutteramDicePath.h"

namespace Poker {
class BettingSystem;
class Paytable;
}  // namespace Poker

namespace Poker::Lutteram {

class LutteramDealingSystem;

class LutteramGameStateController : public GameStateController {
 public:
  enum DiceRollType { None = 0, RollOnDeal = 1, RollOnDraw = 2 };
  static constexpr int kRollOutcomes = 48;
  static constexpr int kLastRollOnDeal = 4;  // draws 0..4
  static constexpr int kLastRollOnDraw = 7;  // draws 5..7
  static constexpr int kVoiceAbove = 9;      // a sum above it plays the voice and the bonus music

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> staticSidePanel;
  Engine::Ref<Engine::GameObject> activeSidePanel;
  Engine::Ref<Engine::GameObject> diceSidePanel;
  std::vector<Engine::Prefab> multiplierPanels;  // index = multiplier value
  Engine::Ref<Engine::GameObject> multiplierSpawn;
  std::vector<Engine::Prefab> multiplierGlows;   // index = multiplier value
  Engine::Ref<Engine::GameObject> lastGamePlayed;
  Engine::Ref<Engine::GameObject> lutteramLogo;
  Engine::Prefab diceTemplate;
  Engine::Ref<Engine::GameObject> diceParent;  // where the dice are made (the paths' parent)
  Engine::Ref<LutteramDicePath> diceRollPath1, diceRollPath2;
  Engine::Ref<LutteramDicePath> diceOrientPath1, diceOrientPath2;
  float timeScale = 1;
  std::vector<DiceRotation> dice1Rotation, dice2Rotation;
  float dice2Delay = 0.3f;
  Engine::Vector3 multiplierGlowScale{65, 65, 1};

  // ---- state
  Engine::Ref<BettingSystem> bettingSystem;
  Engine::Ref<LutteramDealingSystem> dealingSystem;
  Engine::Vector3 multiplierSpawnPosition{};
  DiceRollType cheatRollType = None;
  DiceRollType selectedDiceRollType = None;
  int dice1Roll = 1, dice2Roll = 1;
  bool rollInGameState = true;
  Engine::Ref<Engine::GameObject> dice1, dice2;
  Engine::Ref<LutteramDice> lutteramDice1, lutteramDice2;
  float dice1RollTime = 5, dice2RollTime = 5;
  float diceMoveTime = 1;
  float diceOrientRotateTime = 1;
  float secondTilDiceDeletes = 1;
  Engine::Ref<Engine::GameObject> multiplier;
  Engine::Vector3 multiplierScaleOnSpawn{1.5f, 1.5f, 1.5f};
  float multiplierScaleDuration = 0.5f;
  int multiplierValue = 1;
  float multiplierFlyToDuration = 0.5f;

  // The engine's controller when it is this game's; nullptr otherwise.
  static LutteramGameStateController* instance();
  static DiceRollType diceRollType();

  bool InterceptGameState(GameStateType NextState) override;

  // The roll of a draw r of 0 .. 47.
  static DiceRollType RollTypeFor(int r);
  void SelectDiceRollType();
  void GenerateDiceRoll();
  void RollDice();
  void SetMultiplier(int newMultiplier);
  void OnScaleMultiplierDone();
  void OnMoveToMultiplierDone();
  static void DiceRollAnimationComplete(LutteramDice* die);
  static void DiceAnimationComplete(Engine::GameObject* die);
  Engine::Routine DeleteDice();
  void OnHandleTopAward(bool ignored);
  void OnBonusBetChanges(bool active);
  void OnPaytableSet(Paytable* paytable);

  static void SetCheatRollType(DiceRollType type);
  static void SetDice1(int value);
  static void SetDice2(int value);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen(bool add);
  void SetOnAllHands(int m);
  void HideHandParts();
  Engine::GameObject* MakeDie(LutteramDicePath* rollPath, LutteramDicePath* orientPath, float yaw, float delay,
                              const std::vector<DiceRotation>& steps, int face, float rollTime, Engine::Ref<LutteramDice>& die);
  void DestroyMultiplier();
  Engine::GameObject* PanelParent() const;
};

}  // namespace Poker::Lutteram
