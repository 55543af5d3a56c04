#pragma once
// Four-card free-draws keno (Game::YendrickIsamireKeno), the round: the four cards share one 20-ball draw. When the
// last ball of a paid round lands on a number a card marked, and that card pays, the round turns into a bonus:
// after the opening curtain, numberBonusRounds free draws (no bet) at double pay in which only the triggering
// cards play; after the closing curtain the boards show the paid round again, and the paid win and the bonus win
// reach the credits together in one roll-up and are reported as one round. A scarab marks the last ball.
//   Pick -> Draw (bet) -> Bonus (opening, 1.1 s + 2.9 s) -> Pick -> [Draw (free, x2) -> CollectWinnings -> Pick]
//   x numberBonusRounds, the first at once, each later one 3 s on -> 3 s -> closing (0.6 s + 4.4 s) -> roll-up of
//   the whole win -> ServerConnection -> Pick.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoGameStateIntercept.h"
#include "keno/core/PickKenoGameState.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/yendrick/CollectWinsYendrickKenoGameState.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoGame.h"
#include "keno/games/yendrick/YendrickKenoGameStateManager.h"

namespace Keno::YendrickIsamire {

class YendrickIsamireKenoBoardValue;

inline constexpr float kFreeDrawMultiplier = 2;

class YendrickIsamireKenoGame : public Yendrick::YendrickKenoGame {
 public:
  static YendrickIsamireKenoGame* GetInstance();

  bool isBonusRound = false;
  int bonusRoundsRemaining = 0;
  int preBonusWinnings = 0;  // the paid round's win
  int bonusWinnings = 0;     // the free draws' wins
  int numberBonusRounds = 0;  // set in the scene
  bool continueBonusDraws = false;
  Engine::Ref<YendrickIsamireKenoBoardValue> finalDrawnValue;
  bool wasJustBonusRound = false;  // a bonus has just ended and its win is still on the meters

  int Winnings() const override { return preBonusWinnings + bonusWinnings; }
  void OnRollupComplete() override;
  // Multiplier 2 during free draws, 1 otherwise, then the engine's draw.
  void StartDraw() override;
  void ClearLastGame() override;
  void OnStartPressed() override;
  virtual void OnBetChanged(int bet);
  virtual void OnDrawComplete(YendrickIsamireKenoBoardValue* finalBoardValue);
  virtual void OnFirstAnimationEnded();
  virtual void OnFinalAnimationEnded();
  virtual Engine::Routine StartBonusDraws();
  virtual void SetBonusRound(bool on);
  virtual void IncrementBonusWinnings(int amount);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle drawComplete_, firstEnded_, finalEnded_, betChanged_;
};

class YendrickIsamireKenoCard : public Yendrick::YendrickKenoCard {
 public:
  bool playInBonus = false;  // the card triggered the bonus and plays the free draws
  Engine::Ref<Engine::GameObject> scarabObject;

  // The base's clearing, then the scarab off.
  void ClearDrawn() override;
  // Counted outside free draws or when the card plays them; a card that sits them out hides its pay row.
  void ValueDrawn(int number) override;
  // A scarab on the card's cell of that number (the card keeps only the last).
  virtual void SpawnScarab(int number);
  // The paid round again from its record (position 1..20 per number, 0 when not drawn), the scarab on the last.
  void ShowPreBonusCard(const std::vector<int>& pre);
};

class YendrickIsamireKenoCardManager : public Yendrick::YendrickKenoCardManager {
 public:
  static YendrickIsamireKenoCardManager* GetInstance();

  // ---- set in the scene
  std::string overviewSpriteSingle, overviewSpriteQuad;

  int GetAvailableWinnings() const;
  // The egg theme's view toggle: 0 the big board, 1 the small boards.
  void SwitchBoard(int boardIndex) override;
  void CallSwitchBoard();

 protected:
  void Start() override;
};

// The family's pacing; after the last ball the big-board cell of the ball shown last is reported.
class YendrickIsamireKenoDrawAnimation : public Yendrick::YendrickKenoDrawAnimation {
 public:
  using DrawAction = Engine::Event<YendrickIsamireKenoBoardValue*>;
  static DrawAction OnDrawComplete;

  Engine::Routine DrawChosenLoop() override;
};

// The curtain of the free-draws theme, showing this game's bonus win.
class YendrickIsamireKenoBonusAnimation : public Isamire::IsamireKenoBonusAnimation {
 public:
  int BonusWin() const override;
};

class PickYendrickIsamireKenoGameState : public PickKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

class DrawYendrickIsamireKenoGameState : public DrawKenoGameState {
 public:
  void OnStateBegins() override;
};

// A paid round rolls its cards' win up as the several-card game does; a free draw's win counts up the bonus win.
class CollectWinsYendrickIsamireKenoGameState : public Yendrick::CollectWinsYendrickKenoGameState {
 public:
  void OnStateBegins() override;
  void OnStateEnds() override;
};

class BonusYendrickIsamireKenoGameState : public Isamire::BonusIsamireKenoGameState {
 public:
  void OnStateBegins() override;
};

class YendrickIsamireKenoGameStateManager : public Yendrick::YendrickKenoGameStateManager {
 public:
  void SetState(GameState state) override;

 protected:
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

// Training and tracked play do not change hands during free draws.
class YendrickIsamireGameStateIntercept : public KenoGameStateIntercept {
 public:
  bool CanChangeGameMode() override;
};

}  // namespace Keno::YendrickIsamire
