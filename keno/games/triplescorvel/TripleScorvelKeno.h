#pragma once
// Last-ball bonus keno (Game::TripleScorvelKeno), on the last-ball game: a last ball landing on a marked spot
// starts the Bonus state instead of multiplying by 4: a bonus animation, the multiplier 3 (kept off the pay
// column, which goes on showing the plain pays), and three free balls revealed one by one, each marked spot they
// catch struck by lightning. The round then pays once: 3 x bet x the pay for the catch of all twenty-three balls.
#include <vector>

#include "engine/anim/Animator.h"
#include "keno/core/BonusKenoGameState.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/games/scorvel/ScorvelKeno.h"
#include "keno/ui/KenoGameInfo.h"

namespace Engine {
class Text;
}

namespace Keno::TripleScorvel {

inline constexpr int kBonusMultiplier = 3;
inline constexpr int kFreeBalls = 3;

class TripleScorvelKenoGame : public Scorvel::ScorvelKenoGame {
 public:
  static TripleScorvelKenoGame* GetInstance();

  bool isBonus = false;

  // Into the record and the field without the multiplier event.
  void SetMultiplier(float value) override;
  // A last ball on a marked spot: Bonus; otherwise CollectWinnings.
  void DrawAnimationsComplete() override;
  void ClearLastGame() override;
  // Three numbers drawn as the draw draws them (forced ones first), free of charge, revealed by the draw.
  virtual void StartFazzerin();
};

class TripleScorvelKenoGameStateManager : public KenoGameStateManager {
 public:
  static TripleScorvelKenoGameStateManager* GetInstance();
  GameState GetPriorState() const { return GetPrior(); }

 protected:
  void Awake() override;
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

class BonusTripleScorvelKenoGameState : public BonusKenoGameState {
 public:
  void OnStateBegins() override;
};

class TripleScorvelKenoBoard : public Scorvel::ScorvelKenoBoard {
 public:
  static TripleScorvelKenoBoard* GetInstance();

  std::vector<Engine::Ref<Engine::GameObject>> lightningObjects;

  void OnChosenDrawn(int number) override;
  void EraseAllHits() override;
  // Adds an effect (several may stand at once) and shows the lightning label.
  void SpawnLightning(int value) override;
};

class TripleScorvelKenoDrawAnimation : public Scorvel::ScorvelKenoDrawAnimation {
 public:
  static TripleScorvelKenoDrawAnimation* GetInstance();

  // ---- set in the scene
  std::string fazzerinDefaultSprite, fazzerinHitSprite;
  Engine::Color fazzerinDefaultColor = Engine::Color::white(), fazzerinHitColor = Engine::Color::white();
  std::vector<Engine::Ref<Engine::GameObject>> fazzerinBalls;
  std::vector<Engine::Ref<Engine::Text>> fazzerinTexts;
  float fazzerinRotateDuration = 0.4f;

  void ClearChosenInstances() override;
  // The landing of the last ball: lightning on a marked spot, no multiplier (the bonus brings its own).
  void CallOnChosenDrawn(int number) override;
  virtual Engine::Routine Fazzerin(std::vector<int> values);
};

// The bonus animation: "doPlay" on for 1.45 s, then off, and 0.75 s later the free balls.
class TripleScorvelKenoBonusAnimation : public Engine::Behaviour {
 public:
  static TripleScorvelKenoBonusAnimation* Instance();

  // ---- set in the scene
  Engine::Ref<Engine::Animator> bonusAnimator;
  Engine::Ref<Engine::GameObject> bonusBanner;  // shown while the animation plays

  virtual Engine::Routine BonusAnimation();
  void CallStartAnimation() { StartRoutine(BonusAnimation()); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// The help panel follows every change of the game's bet (at least 1), even where paging its bet is switched off.
class TripleScorvelKenoGameInfo : public Classic::KenoGameInfo {
 public:
  void OnBetChanged(int bet) override;
};

}  // namespace Keno::TripleScorvel
