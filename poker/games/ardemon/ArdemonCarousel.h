#pragma once
// ArdemonCarousel: the three wheels on the bonus background. When a wheel is won it comes down, turns the won
// wheel to the front centre (Bronze from the left, Silver from the right, Gold is there already), lets that wheel
// go and rises with the other two; then the bonus manager's ReadyToSpin. At rest Bronze stands left at the back,
// Silver right in the middle depth, Gold in the centre at the front.
#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace Poker::Ardemon {

class ArdemonCarousel : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::array<Engine::Ref<Engine::GameObject>, 3> wheels;  // index = wheel type - 1

  // ---- designer values and state
  std::array<Engine::Vector3, 3> wheelTargetPositions{};
  std::array<float, 3> wheelSpeeds{};
  std::array<Engine::Vector3, 3> wheelTargetScales{};
  Engine::Vector3 centerPosition{}, leftPosition{}, rightPosition{};
  Engine::Vector3 frontScale{55, 55, 1};
  Engine::Vector3 backScale{45, 45, 1};
  float scaleSpeed = 12;
  float revealPointY = 18;
  float hiddenPointY = 700;
  float carouselSpeed = 200;
  float carouselSpeedBack = 350;
  float frontZPos = 2, midZPos = 10, backZPos = 18;
  float moveSpeedUp = 400;
  float moveSpeedDown = 200;
  int32_t currentWheelType = 3;  // ArdemonBonusManager::WheelType
  int32_t selectedWheelIndex = 0;
  int32_t numberOfTurns = 0;

  static ArdemonCarousel* GetInstance();
  void SetCurrentWheelIndex(int32_t type);
  Engine::Routine LowerCarousel();
  void StartCarousel();
  void SeperateSelectedWheel();
  void ReattachSelectedWheel();
  void ResetWheelPositions();
  void ResetCarousel();
  int32_t GetNumberOfTurns() const { return numberOfTurns; }
  // Takes the three places from the wheels as the scene put them (the carousel's start runs it).
  void TakePlaces();
  bool IsLowered() const;

 protected:
  void Awake() override;
  void Start() override { TakePlaces(); }
  void OnDestroy() override;

 private:
  void SetFirstTurn();
  Engine::Routine RotateCarousel();
  void RotationComplete();
  Engine::Routine RaiseCarousel();
  void Place(int wheel, Engine::Vector3 target, float z, Engine::Vector3 scale, float speed);
};

}  // namespace Poker::Ardemon
