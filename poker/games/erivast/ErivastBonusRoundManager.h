#pragma once
// ErivastBonusRoundManager: the two bonus windows (the round-one and the round-two hands) and the two indicator
// rows. A promising round's window grows to its large place before the round is drawn and shrinks back after;
// each move ends by handing the round back to the dealing system (BeginBonusDraw, the carry-over, the collect).
// Indicator rows: the bet-max row while the bonus bet is off, the hunt row while it is on and no hunt runs.
//
// A window move, once per frame, covers min(1, speed x frame time) of the remaining distance in place and in
// scale; it has arrived within 0.2 units of place and 0.02 of scale on x and y (at 60 frames a second and speed
// 6 a frame covers 10 %; a frame of 1/6 s lands it at once).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace Poker::Erivast {

class ErivastBonusRoundManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> betMaxIndicators, huntBeginsIndicators;
  Engine::Ref<Engine::GameObject> bonusObjectOne, bonusObjectTwo;
  float bonusObjectScaleSpeed = 6;
  float bonusObjectPositionSpeed = 6;
  Engine::Vector3 bonusObjectEnlargedScale{2.909645f, 2.909645f, 1};
  Engine::Vector3 bonusObjectOneEnlargedPosition{304.01f, -369.88f, -50};
  Engine::Vector3 bonusObjectTwoEnlargedPosition{1437, -369.88f, -50};

  // ---- state (the standard scale and places are read from the scene at start)
  Engine::Vector3 bonusObjectStandardScale{1, 1, 1};
  Engine::Vector3 bonusObjectOneStandardPosition, bonusObjectTwoStandardPosition;
  bool bonusRoundActive = false;
  bool bonusOneEnlarged = false;
  bool bonusTwoEnlarged = false;

  static ErivastBonusRoundManager* GetInstance();

  void ActivateBonusRound();
  void DeactivateBonusRound();
  bool isBonusRoundActive() const { return bonusRoundActive; }
  void BeginHunt();
  void EndHunt();
  bool isBonusRoundEnlarged(int round) const;
  void ReduceBonusHandIndicatorSizes(int round);
  void IncreaseBonusHandIndicatorSizes(int round);
  void PlayBonusRoundMoveSound();

  Engine::Routine EnlargeBonusOne();
  Engine::Routine EnlargeBonusTwo();
  Engine::Routine ShrinkBonusOne();
  Engine::Routine ShrinkBonusTwo();

  // One window move toward the target; answers whether the window has arrived (before the move).
  bool MoveWindow(Engine::GameObject& window, const Engine::Vector3& place, const Engine::Vector3& scale, float dt) const;
  static bool HasArrived(const Engine::GameObject& window, const Engine::Vector3& place, const Engine::Vector3& scale);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static void ShowAll(const std::vector<Engine::Ref<Engine::GameObject>>& row, bool shown);
  Engine::Routine Enlarge(int round);
  Engine::Routine Shrink(int round);
};

}  // namespace Poker::Erivast
