#pragma once
// BrunkeelBonusDisplay: what the player sees of the free-games bonus, driven by the bonus manager on the same
// object. Sections:
//   looks        SetBonusDisplay switches base look and free-games look (background, free-games elements, the
//                bonus box, the side categories, the play screen's "FREE GAMES", the pays tables' bonus column),
//                always behind the black overlay.
//   start        the bonus box's trigger clip, then (1 s later and once the manager holds the round at
//                waiting-for-deal) the overlay fades to black with the entering banner; at the black midpoint the
//                look switches and OnStartTranisiton is raised; the overlay fades out and the corner flames start.
//   end          the overlay fades in with the exit animation of the win level ("Lvl1".."Lvl3", or `noWin` and a
//                NoWinBonusWaitTime pause) and the counted bonus win; at the black midpoint the look switches back
//                and OnEndTransition is raised; the overlay fades out and the completion runs.
//   texts        "<i>2</i> <size=17> of </size> <i>5</i>", the running bonus win, the cap notice at exactly 25.
//   nag          the Bet Max image pulses at a deal without the bonus bet, until the bonus bet comes on.
//   queue        six multiplier images: image k sits in slot _multPositionMap[k]; slot 0 is the game in play,
//                slots 1..5 the queue entries 0..4. The fire animation shows new values at its `ShowMults`
//                event and ends at `Complete`; each free deal moves the column down one slot, the used image
//                fading out to the far end; a retrigger counts raised values up one step at a time.
//
// Animator names the clips must carry: bonus box bool `active`, trigger `bonusStart` (its completion through the
// box's OnAnimationCompleteListener); exit animation bool `noWin`, triggers "Lvl1".."Lvl3", event `Complete`;
// fire animation triggers "Lvl3".."Lvl5" and `Stop`, events `ShowMults` and `Complete`; corner flames trigger
// `Activate`. Every object may be absent: a display without animators completes each wait at once.
#include <array>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {
class Animator;
}
namespace Common::Core::Animation {
class AnimationEventEmitter;
}

namespace Poker::Brunkeel {

class BrunkeelBonusDisplay : public Engine::Behaviour {
 public:
  using Action = std::function<void()>;
  // The cap notice reads the fixed number of the shipped game, not the paytable's cap.
  static constexpr int kCapNoticeGames = 25;
  static constexpr int kImages = 6;

  // ---- set in the scene: looks and transitions
  Engine::Ref<Engine::GameObject> BonusElementsRoot;
  Engine::Ref<Engine::GameObject> SideCats;  // optional
  Engine::Ref<Engine::Image> BlackBox;
  Engine::Ref<Engine::Image> EnteringFreeGamesImage;
  Engine::Vector3 EnterFreeGamesStartScale{0.2f, 0.2f, 1}, EnterFreeGamesTargetScale{1, 1, 1};
  float StartTransitionIntroTime = 0.6f, StartTransitionWaitTime = 0.6f, StartTransitionFadeOutTime = 0.6f;
  Engine::Color _transparentBlack{0, 0, 0, 0};
  float ExitTransitionIntroTime = 0.6f, ExitTransitionExitTime = 0.6f;
  Engine::Ref<Engine::Animator> ExitAnimation;
  Engine::Ref<Engine::Text> ExitRollUpText;
  float ExitRollUpTime = 2.0f, ExitIntervalLength = 0.1f;
  float NoWinBonusWaitTime = 1.0f;
  Engine::Ref<Engine::Image> BgImage;
  Engine::Sprite BgInActiveSprite, BgActiveSprite;
  Engine::Ref<Engine::Image> BonusBox;
  Engine::Ref<Engine::Image> BetMaxImage;
  float BetMaxAnimateScale = 1.2f;
  int NumBetMaxPulses = 3;
  float BetMaxPulseTime = 0.25f;
  Engine::Ref<Engine::Text> FreeGamesText, BonusWinText, CapReachedText;
  int OfFontSize = 17;
  Engine::Ref<Engine::Animator> CornerFireAnimator;

  // ---- set in the scene: the multiplier queue
  std::vector<Engine::Ref<Engine::Image>> Multipliers;  // exactly six
  std::vector<Engine::Sprite> MultipliersSprites;        // value v is element v - 2
  float MultiplierAnimateTime = 0.3f;
  float MultiplierCountUpTime = 0.25f;
  Engine::Ref<Engine::Animator> FireAnimator;
  Engine::Ref<Engine::GameObject> FireAnimatorRoot;
  Engine::Ref<Engine::Image> ReTriggerImage;
  int ReTriggerAnimLength = 2;
  Engine::Ref<Engine::GameObject> Retrigger3Position, Retrigger4Position, Retrigger5Position;

  // Raised at the black midpoints of the two transitions.
  Engine::Event<> OnStartTranisiton;
  Engine::Event<> OnEndTransition;

  static BrunkeelBonusDisplay* Instance();

  // ---- looks, transitions, texts
  void SetBonusDisplay(bool isBonus);
  Engine::Routine StartBonusRound();
  Engine::Routine AnimateStartBonusBox();
  Engine::Routine AnimateStartBonusRoundOverlay();
  void SetUpStartIntroTweens(float time);
  void SetUpStartFadeTweens(float time);
  void OnStartTransitionMidPoint();
  Engine::Routine EndBonusRound(int creditsWon, Action completion);
  // 0 without a win; else by the win in half total bets: below 6 -> 1, 6 .. 10 -> 2, above 10 -> 3.
  static int GetBonusLevelFor(int credits);
  static int GetBonusLevelFor(int credits, int totalBet);
  Engine::Routine RollUpCredits(int creditsWon);
  // The count's steps: floor(ExitRollUpTime / ExitIntervalLength) capped at the win, and at least 1.
  static int RollUpSteps(float rollUpTime, float interval, int creditsWon);
  void SetEndCreditRollUpText(int value);
  void SetFreeGamesText(int played, int total);
  void SetBonusWinText(int credits);
  void SetBonusBoxActive(bool active);
  void PulseBetMax();
  void StopBetMaxPulse();
  Engine::Routine StartBetMaxPulsing();
  bool IsPulsing() const { return _shouldPulse; }

  // ---- the queue
  void SetInitialMultipliers(int num, const std::array<int, 5>& values, Action completion);
  Engine::Routine WaitForMultsThenRetrigger(int num, std::array<int, 5> values, Action completion);
  void ReTrigger(int num, const std::array<int, 5>& values, Action completion);
  Engine::Routine MoveMultipliersDown();
  void StopFireAnimation();
  bool IsAnimatingMultipliers() const;
  void HideAllMultipliers();
  Engine::Routine AnimateMultipliersFire(int numMultipliers, bool reTrigger, Action completion);
  Engine::Routine AnimateReTrigger(int level);
  Engine::Routine UpgradeMultipliers();
  Engine::Routine FadeMultiplierOut(int index);
  void SetMultToSprite(int index, const Engine::Sprite* sprite);
  // The sprite of a value, none for a value below 2 or past the sprites.
  const Engine::Sprite* GetMultiplierSpriteFor(int value) const;
  // The fire level of a grant: min(n, 5), and 3 below 4.
  static int FireLevelFor(int numMultipliers) { return numMultipliers >= 4 ? (numMultipliers > 5 ? 5 : numMultipliers) : 3; }

  int SlotOf(int image) const;
  int ShownValue(int image) const { return _currentlyDisplayingMults.at(static_cast<size_t>(image)); }
  int TargetValue(int image) const { return _targetMultipliers.at(static_cast<size_t>(image)); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Listen(bool add);
  Common::Core::Animation::AnimationEventEmitter* FireEvents() const;
  Engine::Image* ImageAt(int index) const;

  Engine::TweenHandle _blackBoxTween, _enteringFreeGamesTween, _endAnimationTween, _betMaxTween, _reTriggerTween;
  Engine::Ref<Engine::Image> _endAnimationImage;
  bool _shouldPulse = false;
  bool _bonusBoxAnimComplete = false;
  bool _exitComplete = false;
  Engine::Vector3 _activeMultScale{1, 1, 1}, _nextMultScale{1, 1, 1};
  std::vector<Engine::Vector3> _multPositions;
  std::map<int, int> _multPositionMap;
  std::vector<Engine::TweenHandle> _multiplierTweens;
  bool _isAnimatingMultipliers = false;
  std::array<int, kImages> _currentlyDisplayingMults{1, 1, 1, 1, 1, 1};
  std::array<int, kImages> _targetMultipliers{1, 1, 1, 1, 1, 1};
  bool _shouldKeepUpgradingMultipliers = false;
  std::map<int, const Engine::Sprite*> _spritesToSet;
  std::unordered_map<int, Engine::Ref<Engine::GameObject>> _reTriggerPositions;
  Engine::RoutineHandle pulseRoutine_{};
  Engine::EventHandle bonusBoxHandle_;
};

}  // namespace Poker::Brunkeel
