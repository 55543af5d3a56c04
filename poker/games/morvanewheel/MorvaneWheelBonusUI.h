#pragma once
// The ten row-multiplier displays beside the rows of hands (MorvaneWheelBonusUI, one MorvaneWheelSideMultiplier
// per row): a row that has won a multiplier shows its line and its number (bright while it is being won, dimmed
// once its copy has flown to the wheel), sparkles when the draw is complete, and lends the wheel phase a copy of
// its number that flies to the wheel.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Games::Poker::MorvaneWheel {

class MorvaneWheelSideMultiplier : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Image> multiplierLine;
  Engine::Ref<Engine::Image> multiplierNumber;
  Engine::Ref<Engine::GameObject> sparkleAnim;
  Engine::Ref<Engine::Image> multiToAnimate;  // the copy of the number that flies to the wheel

  void SetImagesActive(bool active);
  bool IsNumberActive() const;
  void SetMultiplierNumber(const Engine::Sprite& sprite);
  void SetAnimatingMultiplierSprite(const Engine::Sprite& sprite);
  void SetAnimatingMultiplierActive(bool active);
  void ResetAnimatingMultiplierPosition();
  // On: the row-sparkle sound and the wheel-anticipation loop start, then the sparkle shows; off: it hides.
  void PlaySparkleAnimation(bool active);
};

class MorvaneWheelBonusUI : public Engine::Behaviour {
 public:
  static constexpr int kRows = 10;
  static constexpr int kValues = 11;  // sprites for the values 0 to 10

  // ---- set in the scene
  std::vector<Engine::Ref<MorvaneWheelSideMultiplier>> multiplierGroups;  // index = row
  std::vector<Engine::Sprite> activeMultipliers;    // index = value
  std::vector<Engine::Sprite> inactiveMultipliers;  // index = value

  static MorvaneWheelBonusUI* Instance();

  void SetLineMultiplier(int row, int multiplier, bool active);
  void SetLineActive(int row, bool active);
  void SetAllLinesInactive();
  void PlayLineSparkleAnimation(int row);
  void DeactivateAllSparkleAnimation();
  // The rows whose number shows, in row order.
  std::vector<MorvaneWheelSideMultiplier*> GetActiveSideMultipliers() const;
  void SetAnimatingMultiplierForMove(int row, int multiplier);
  void ResetAllAnimatingMultiplierPositions();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  MorvaneWheelSideMultiplier* Row(int row) const;
  static Engine::Sprite SpriteOf(const std::vector<Engine::Sprite>& sprites, int value);
};

}  // namespace Games::Poker::MorvaneWheel
