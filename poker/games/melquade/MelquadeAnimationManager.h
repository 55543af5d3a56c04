#pragma once
// MelquadeAnimationManager: the multiplier offer's three displays: the awarded banner, the multiplier over every
// hand and the border round the bonus box. Each start shows its objects and keeps them up until its stop clears
// the running flag; the objects go at the next frame. A start while the display runs is ignored, so one stop
// always ends it. Nothing of the round waits for a display.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Poker::Melquade {

class MelquadeAnimationManager : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> multiplierAwarded;
  std::vector<Engine::Ref<Engine::GameObject>> handMultipliers;
  std::vector<Engine::Ref<Engine::Image>> handMultiplierNumbers;
  std::vector<Engine::Sprite> multiplierSprites;  // 2, 3, 5, 8, 12
  Engine::Ref<Engine::GameObject> bonusBoxBorder;

  // ---- state
  bool isMultiplierAwardedAnimating = false;
  bool areHandMultipliersAnimating = false;
  bool isBonusBorderAnimating = false;

  static MelquadeAnimationManager* Instance();

  // The picture of the multiplier: 0 for 2, 1 for 3, 2 for 5, 3 for 8, 4 for 12, 0 for anything else.
  static int PictureIndex(int multiplier);

  void PlayMultiplierAwardedAnimation();
  void OnMultiplierAwardedAnimationComplete() { isMultiplierAwardedAnimating = false; }
  void PlayHandMultiplierAnimations();
  void OnHandMultipliersAnimationComplete() { areHandMultipliersAnimating = false; }
  void PlayBonusBoxBorderAnimations();
  void OnBonusBoxBorderAnimationComplete() { isBonusBorderAnimating = false; }
  void SetHandMultiplierNumberImages(int multiplier);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine Display(bool* running, std::vector<Engine::Ref<Engine::GameObject>> objects);
  void Start(bool& running, std::vector<Engine::Ref<Engine::GameObject>> objects);
};

}  // namespace Poker::Melquade
