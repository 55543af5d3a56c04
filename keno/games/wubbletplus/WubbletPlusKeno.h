#pragma once
// Egg-bonus plus keno (Game::WubbletPlusKeno): the egg game with one more feature. When the twenty balls pay and
// at least two eggs have hatched, a short bonus animation plays and three more balls come from the same bag into
// the same round; they can add catches and hatch the third egg, and the round then pays once, with the
// multiplier of all its hatched eggs, over all twenty-three balls. The bonus comes at most once a round.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "keno/core/BonusKenoGameState.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/wubblet/WubbletKeno.h"

namespace Engine {
class Text;
}

namespace Keno::WubbletPlus {

inline constexpr int kExtraBalls = 3;
inline constexpr float kBonusAnimationLength = 1.267f;

class WubbletPlusKenoGame : public Wubblet::WubbletKenoGame {
 public:
  static WubbletPlusKenoGame* Instance();

  // A win with two or three hatched eggs goes to Bonus, anything else to CollectWinnings.
  void DrawAnimationsComplete() override;
  // Three numbers from the main draw's bag (forced ones first), revealed by the draw animation.
  void StartFazzerin();
};

// A request for the state already current is ignored without a log line; collect and bonus are the plus game's.
class WubbletPlusKenoGameStateManager : public KenoGameStateManager {
 public:
  static WubbletPlusKenoGameStateManager* GetInstance();
  void SetState(GameState state) override;
  GameState GetPriorState() const { return GetPrior(); }

 protected:
  void Awake() override;
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

// Pays the board's catch at the current multiplier: over 23 balls after the bonus.
class CollectWinsWubbletPlusKenoGameState : public CollectWinsKenoGameState {
 public:
  void OnStateBegins() override;
};

class BonusWubbletPlusKenoGameState : public BonusKenoGameState {
 public:
  void OnStateBegins() override;
};

// The yell and the bonus animation (1.267 s), then the three extra balls.
class WubbletPlusKenoBonusAnimation : public Engine::Behaviour {
 public:
  static WubbletPlusKenoBonusAnimation* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::Animator> bonusAnimator;

  virtual Engine::Routine BonusAnimation();
  void CallStartAnimation() { StartRoutine(BonusAnimation()); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

class WubbletPlusKenoDrawAnimation : public Wubblet::WubbletKenoDrawAnimation {
 public:
  static WubbletPlusKenoDrawAnimation* Instance();

  WubbletPlusKenoDrawAnimation() {
    currentWubbletAnimation = -1;
    delayBetweenDrawAnimationAndChosenRelease = 0.5f;
    drawDuration = 0.2f;
  }

  // ---- set in the scene
  std::string fazzerinDefaultSprite, fazzerinHitSprite;
  // Our pictures are tinted by their image, so each face comes with its colour.
  Engine::Color fazzerinDefaultColor = Engine::Color::white(), fazzerinHitColor = Engine::Color::white();
  std::vector<Engine::Ref<Engine::GameObject>> fazzerinBalls;
  std::vector<Engine::Ref<Engine::Text>> fazzerinTexts;
  float fazzerinRotateDuration = 0.4f;

  // The engine's clearing, then the extra balls back to their plain face with "?".
  void ClearChosenInstances() override;
  // Each ball turns face up, 0.5 s apart, and is reported as it starts to turn (the board counts it and may hatch
  // an egg); 2.0 s after the first, CollectWinnings.
  Engine::Routine Fazzerin(std::vector<int> values);
};

// The egg hides the cell's number while it lies there.
class WubbletPlusKenoBoardValue : public Wubblet::WubbletKenoBoardValue {
 public:
  void ActivateDinoEgg() override;
  void DeactivateDinoEgg() override;
};

// The banner runs back and forth through its pictures: from 1, three pictures show 1, 2, 1, 0, 1, 2, ...
class WubbletPlusKenoBetNag : public Wubblet::WubbletKenoBetNag {
 public:
  bool decreaseSpriteIndex = false;

 protected:
  void NextBannerPicture() override;
};

class WubbletPlusKenoAudio : public Wubblet::WubbletKenoAudio {
 public:
  static WubbletPlusKenoAudio* Instance();

  // ---- set in the scene
  Engine::AudioClip yellBonus;

  static void PlayBonusYell();
};

}  // namespace Keno::WubbletPlus
