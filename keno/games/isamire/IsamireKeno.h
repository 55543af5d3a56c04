#pragma once
// Free-draws keno (Game::IsamireKeno), the round: when a base round pays and its last ball lands on a marked
// spot, the round turns into a bonus of numberBonusRounds (12) free draws on the same spots at the same bet, each
// paid at twice the pay table. A curtain of two panels closes and opens to start and to end the bonus; the base
// win and every free-draw win reach the credits together, in one roll-up after the closing curtain, and the round
// is reported once, then. A scarab marks the cell of the last ball of every base round.
//
// The bonus, step by step (states of the keno machine):
//   Draw (bet, 20 balls) -> Bonus (opening curtain: 1.1 s closing, 2.9 s in all) -> Pick -> [Draw (no bet, x2) ->
//   CollectWinnings (the free win rolls onto the bonus win label) -> Pick] x 12, the first free draw at once, each
//   later one 3 s after the previous collect step ended -> 3 s -> closing curtain (0.6 s, 4.4 s in all) -> the
//   triggering board shown again, base + free wins rolled onto both meters -> ServerConnection -> Pick.
// No credits move between the trigger and the closing roll-up; a free draw never starts another bonus.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "keno/core/BonusKenoGameState.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoDrawAnimation.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Keno::Isamire {

class IsamireKenoBoardValue;

inline constexpr int kFreeDraws = 12;
inline constexpr float kFreeDrawMultiplier = 2;

class IsamireKenoGame : public KenoGame {
 public:
  static IsamireKenoGame* GetInstance();

  bool isBonusRound = false;
  int numberBonusRounds = kFreeDraws;
  bool continueBonusDraws = false;  // released by a free draw's collect step; the free-draw loop waits for it
  int roundsRemaining = 0;
  int roundWinnings = 0;
  int bonusWinnings = 0;
  bool recentlyPlayedBonusRound = false;  // while the closing roll-up runs: the last game is not cleared

  // Each reads the round record when there is one and its own field otherwise; each writes both.
  int RoundWinnings() const;
  void SetRoundWinnings(int value);
  int BonusWinnings() const;
  void SetBonusWinnings(int value);
  int BonusRoundsRemaining() const;
  void SetBonusRoundsRemaining(int value);
  // The base round's win plus the free draws' wins.
  int Winnings() const override;

  void OnRollupComplete() override;
  // Multiplier 2 in free draws, 1 otherwise, then the base draw.
  void StartDraw() override;
  void ClearLastGame() override;
  virtual void OnDrawComplete(IsamireKenoBoardValue* finalBoardValue);
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual Engine::Routine StartBonusDraws();
  virtual void SetBonusRound(bool bonus);
  virtual void IncrementBonusWinnings(int amount);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle drawComplete_, firstEnded_, finalEnded_;
};

// A request for the state already current is ignored without a log line; the draw, collect and bonus states are
// the free-draws game's own.
class IsamireKenoGameStateManager : public KenoGameStateManager {
 public:
  static IsamireKenoGameStateManager* GetInstance();
  void SetState(GameState state) override;
  GameState GetPriorState() const { return GetPrior(); }

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

// Takes the bet only outside the free draws.
class DrawIsamireKenoGameState : public DrawKenoGameState {
 public:
  void OnStateBegins() override;
};

// A free draw's win rolls onto the bonus win label and adds to the bonus total (no credits move); a base round
// without the bonus pays as the engine does. Its end lets the free-draw loop go on.
class CollectWinsIsamireKenoGameState : public CollectWinsKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

// The opening curtain, and the free draws switched on.
class BonusIsamireKenoGameState : public BonusKenoGameState {
 public:
  void OnStateBegins() override;
};

// The engine's loop and pacing; each ball notes its cell, and after the last one the cell of the ball shown last
// is reported (OnDrawComplete) in place of the engine's end of draw.
class IsamireKenoDrawAnimation : public KenoDrawAnimation {
 public:
  using DrawAction = Engine::Event<IsamireKenoBoardValue*>;
  static IsamireKenoDrawAnimation* GetInstance();
  static DrawAction OnDrawComplete;

  void BeginAnimation() override;
  void DrawChosen(int index, int number) override;
  void AnimationComplete() override;

 private:
  Engine::Ref<IsamireKenoBoardValue> shownLast_;
};

// The curtain: one run closes both panels over the board and opens them again. It plays the opening curtain
// while hasBonusStarted is false and the closing one after; the end of each is announced (the free draws begin
// at the first, the bonus ends at the second). The panels rest off screen at x = -512 and 512.
class IsamireKenoBonusAnimation : public Engine::Behaviour {
 public:
  using AnimationAction = Engine::Event<>;
  static constexpr float kOpenX = 512;

  // Our pictures are painted without words, so each splash brings the words its panel shows with it.
  struct Splash {
    std::string sprite;
    std::string caption;
  };

  static IsamireKenoBonusAnimation* Instance();
  static AnimationAction OnFirstAnimationBegan;
  static AnimationAction OnFirstAnimationEnded;
  static AnimationAction OnFinalAnimationBegan;
  static AnimationAction OnFinalAnimationEnded;
  static bool hasBonusStarted;
  static bool hasBonusJustEnded;  // kept for the several-card version of this game

  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> panelLeft;
  Engine::Ref<Engine::Image> panelLeftImage;
  Engine::Ref<Engine::Text> panelLeftCaption;
  Splash panelLeftFirstSplash, panelLeftFinalSplash, panelLeftFinalZeroSplash;
  Engine::Ref<Engine::RectTransform> panelRight;
  Engine::Ref<Engine::Image> panelRightImage;
  Engine::Ref<Engine::Text> panelRightCaption;
  Splash panelRightFirstSplash, panelRightFinalSplash, panelRightFinalZeroSplash;
  Engine::Ref<Engine::GameObject> panelWinningsGroup;
  std::vector<std::string> panelNumericSprites;  // element d shows the digit d
  Engine::Vector2 numericSize{56, 84};           // the size of one digit on the winnings holder

  virtual Engine::Routine BonusAnimation();
  void PlayBonusAnimation() { StartRoutine(BonusAnimation()); }
  // The free draws' win that the closing curtain shows: the free-draws game's (a game built on this curtain
  // answers with its own).
  virtual int BonusWin() const;
  // The digits of the free-draw win, one picture each, left to right, on the winnings holder.
  void ShowNumericWinnings(int winnings);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowSplash(const Splash& left, const Splash& right);
};

}  // namespace Keno::Isamire
