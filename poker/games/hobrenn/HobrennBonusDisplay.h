#pragma once
// HobrennBonusDisplay: one category of the rack: name plate, pocket, award plate and sparkle. At the commit an
// eligible display receives a pool ball that rolls from the rack's start point into its pocket; every hit makes
// the name plate jump, the sparkle flash and turn and the award count up while the draw waits (OnHideSparkle lets
// it go on). HobrennBalls is the component of each ball template.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/games/hobrenn/HobrennBonusData.h"

namespace Engine {
class GameObject;
class Graphic;
class Text;
}  // namespace Engine

namespace Poker::Hobrenn {

class HobrennDealingSystem;

class HobrennBalls : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::GameObject> ballArrow;

  // After `delay`, two full turns about z over time + 0.25 s.
  void RotateBall(float time, float delay);
  int fullTurns = 0;  // turns past 360 degrees

 protected:
  void Awake() override;
};

class HobrennBonusDisplay : public Engine::Behaviour {
 public:
  static constexpr Engine::Color kDark = Engine::Color(0.5f, 0.5f, 0.5f, 1);
  static constexpr float kSparkleSeconds = 1.0f;
  static constexpr float kBallStagger = 0.2f;

  // ---- scene settings
  HandResultType handResult = HandResultType::Nothing;
  Engine::Ref<Engine::GameObject> bonusCredits;
  Engine::Ref<Engine::GameObject> ball;  // the pocket mark: where balls end, and their scale
  Engine::Ref<Engine::Graphic> background;
  Engine::Ref<Engine::Graphic> handResultDisplay;
  Engine::Ref<Engine::Graphic> sparkleEffect;
  Engine::Ref<Engine::Text> WinningLabel;
  int soundIndex = 0;
  float animationTime = 1.0f;
  float timeToTarget = 0.12f;
  float delayBetweenBalls = 0.2f;  // kept for the scene; the stagger is the rack's

  // ---- state
  std::optional<HobrennHandResultData> handResultData;
  Engine::Ref<HobrennDealingSystem> dealingSystem;
  bool isEligible = true;
  int ResultCounter = 0;
  int winning = 0;
  Engine::Vector3 ballScale{1, 1, 1};
  Engine::Vector3 ballPosition{};
  Engine::Ref<Engine::GameObject> ballSpawn;
  Engine::Ref<HobrennBalls> ballSprite;

  void bonusData(const HobrennBonusData* data);
  int Winning() const { return winning; }
  // Whether the display has an award table to count against.
  bool HasAwards() const { return handResultData && !handResultData->BonusAwarded.empty(); }
  void ResetCounter();
  void IncrementCounter();
  Engine::Routine RollWinnings(int from, int to);
  void OnHideSparkle();
  void DimDisplay(bool dark);
  void SetBallPosition();
  void SpawnBall();
  void SpawnBallRolling(Engine::Vector3 start);
  void OnBallMoveComplete();
  void OnBallMoveStart();
  void ClearAnimation();

 protected:
  void Start() override;

 private:
  Engine::GameObject* MakeBall(Engine::Vector3 at, Engine::Vector3 scale);
  HobrennDealingSystem* Dealer();
};

}  // namespace Poker::Hobrenn
