#pragma once
// FendrixDeluxeBonusFeature: the deluxe wheel game's feature controller. With the bonus bet on, a dealt hand 0
// that qualifies (IsEvalEligibleForBonus, with the Twos rule of the deuces games) lights the badge and starts the
// bonus music; the round is played out as usual, and when the engine returns to waiting-for-deal the state hook
// holds the round (AwardBonusRound): the spin button flashes, the player presses it (or 5 s pass), the wheel
// spins to a segment drawn by weight (or the pick screen's test segment), and once the wheel has left a press
// anywhere (or 5 s) starts the bonus round of that segment (FendrixDeluxeBonusGame). The bonus round releases the
// held round when its win is on the credit meter.
//
// Per award: idle -> qualified (BonusEnabled) -> waiting for the spin (spinStarted false) -> spinning -> waiting
// for the bonus round (bonusStarted false) -> bonus round -> idle (OnBonusGameComplete). spinStarted and
// bonusStarted make the second of a press and the automatic start do nothing; the automatic starts are never
// cancelled.
//
// Lifecycle: wake sets Instance; start wires the spin button and runs Reset; while enabled it hears public
// BonusBetChanges.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandResultType.h"

namespace Poker::FendrixDeluxe {

class FendrixDeluxeWheel;

class FendrixDeluxeBonusFeature : public Engine::Behaviour {
 public:
  static constexpr float kAutoStartSeconds = 5;
  static constexpr float kSpinSeconds = 10;
  static constexpr float kFlashSeconds = 1;
  static constexpr float kFirstSetupDelay = 0.1f;
  // Segment i comes up with weight kSegmentWeights[i] out of 33.
  static constexpr int32_t kSegmentWeights[11] = {1, 3, 4, 4, 3, 3, 3, 3, 3, 3, 3};

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> spinButtonPanel;
  Engine::Ref<Engine::Button> spinButton;
  Engine::Ref<FendrixDeluxeWheel> wheel;
  Engine::Ref<Engine::Image> bonusBadge;
  Engine::Sprite betUpToEnableBonusBadge;
  Engine::Sprite bonusActivatedBadge;
  Engine::Sprite bonusEnabledBadge;
  Engine::Ref<Engine::Image> wheelAwardedImage;
  std::vector<Engine::Sprite> wheelAwardedSprites;
  // Our pictures are drawn, not painted: the badge's and the award's words stand in labels (optional) that follow
  // the badge's sprite (badgeCaptions, by sprite name) and the segment won (wheelAwardedCaptions, by segment).
  Engine::Ref<Engine::Text> bonusBadgeLabel;
  Engine::Ref<Engine::Text> wheelAwardedLabel;
  std::vector<std::pair<std::string, std::string>> badgeCaptions;
  std::vector<std::string> wheelAwardedCaptions;

  // ---- state
  int32_t wheelWinIndex = 0;
  int32_t numSegments = 11;
  bool BonusEnabled = false;
  bool betMax = false;
  bool firstTime = true;
  bool spinStarted = false;
  bool bonusStarted = false;

  static FendrixDeluxeBonusFeature* Instance();

  void OnDealComplete();
  bool AwardBonusRound();
  void OnSpinPressed();
  void OnHideWheel();
  void OnWheelSpinComplete();
  void SetupBonusGame();
  void OnBonusGameComplete();
  void Reset();
  void OnBonusBetChange(bool on);
  bool IsBonusBetActive() const;
  static bool IsEvalEligibleForBonus(HandResultType result);
  static int32_t GetSegment();
  // The segment of a roll r of 0 .. 32.
  static int32_t SegmentForRoll(int32_t r);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnBonusAwarded();
  void ShowBadge(const Engine::Sprite& sprite);
  void ShowAward(int32_t segment);
  Engine::Routine FlashSpinButton();
  Engine::Routine WaitForAutoStart(float seconds, void (FendrixDeluxeBonusFeature::*callback)());
  Engine::Routine ListenForClicks();
  void Listen(bool add);
};

}  // namespace Poker::FendrixDeluxe
