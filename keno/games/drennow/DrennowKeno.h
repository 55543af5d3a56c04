#pragma once
// Ways keno (Game::DrennowKeno, and the ways titles BrevvetKeno and StolvaneKeno on the same classes): every
// marked spot falls into one of three pick groups, A, B and C, and the round pays several ways at once. A way is
// one row of the pay display that combines one or more groups and is played as a ticket of its own: its spot
// count is fixed, its catch is the sum of the hits in its groups, and it pays the pay table for that spot count
// at one credit. Each credit of the bet switches on one more way, from the top row down; the round's win is the
// sum of the active ways' pays (DrennowKenoGameStateManager::CollectWinnings).
//
// Groups are numbered 0, 1, 2 for A, B, C. A new pick takes the lowest free group of the board's
// remainingValues (a scene list such as 0, 0, 1, 1, 2, 2: two picks per group), and an unpicked spot gives its
// group back, so the next pick takes it again. The draw shows no balls: the numbers light on the board from the
// last drawn to the first, one per game-speed step.
//
// Row layout the pay display expects under each way's DrennowKenoPaytableBoardValue: "GRP_Row" (a picture)
// holding "TXT_Spots", "GRP_Hits" (with "TXT_Hits" and "TXT_Payout") and "TXT_Notification".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "keno/core/CollectWinsKenoGameState.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoBetNag.h"
#include "keno/display/KenoBoard.h"
#include "keno/display/KenoBoardValue.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/display/KenoPaytableBoard.h"

namespace Keno::Drennow {

inline constexpr int kGroups = 3;

// The groups one way combines.
struct DrennowWinCombination {
  bool A = false, B = false, C = false;

  // The catch of the way: the hits of its groups, summed.
  int HitsOf(const std::array<int, kGroups>& groupHits) const {
    return (A ? groupHits[0] : 0) + (B ? groupHits[1] : 0) + (C ? groupHits[2] : 0);
  }
};

class DrennowKenoGame : public KenoGame {
 public:
  // The state manager's sum of the active ways.
  int Winnings() const override;
};

class DrennowKenoGameStateManager : public KenoGameStateManager {
 public:
  static DrennowKenoGameStateManager* GetInstance();

  using KenoGameStateManager::CollectWinnings;
  // The sum of the ways' pays over the rows below both the row count and the round's stored bet.
  int CollectWinnings() const;
  GameState GetPriorState() const { return GetPrior(); }

 protected:
  void Awake() override;
  // The ways' collect state for CollectWinnings; the game never asks for Bonus.
  std::shared_ptr<KenoGameState> MakeState(GameState state) override;
};

class CollectWinsDrennowKenoGameState : public CollectWinsKenoGameState {
 public:
  void OnStateBegins() override;
};

class DrennowKenoBoard : public KenoBoard {
 public:
  static DrennowKenoBoard* GetInstance();

  // ---- set in the scene
  std::vector<std::string> valueSprites;    // the pick badge's picture per group
  std::vector<Engine::Color> valueColors;   // and its tint (our pictures are drawn in code)
  std::vector<int> remainingValues;         // the groups still free for picks, ascending

  std::vector<int> hitValues;  // the group of every hit of this round

  // Removes and returns the first free group; -1 when none is left (the spot then belongs to no way).
  int GetAvailableIndex();
  // Gives a group back, keeping the list ascending.
  void SetAvailableIndex(int index);
  std::array<int, kGroups> GetIndexHitCounts() const;

  void EraseAllHits() override;
  // Records the hit's group, then counts it.
  void Hit(int number) override;
  // Marks random spots, one per quickPickSpeed with the pick sound, up to the game's minimumPicks.
  Engine::Routine QuickPick(std::function<void()> onComplete) override;

 protected:
  void Start() override;
};

class DrennowKenoBoardValue : public KenoBoardValue {
 public:
  int drennowIndex = -1;  // the cell's group; -1 while not picked

  // A pick takes the lowest free group and shows its badge; an unpick gives the group back.
  void Pick(bool doPick, bool silent) override;
};

class DrennowKenoDrawAnimation : public KenoDrawAnimation {
 public:
  void BeginAnimation() override;
  // Only reports the number: the board shows it.
  void DrawChosen(int index, int number) override;
  Engine::Routine DrawChosenLoop() override;
};

class DrennowKenoPaytableBoardValue : public Engine::Behaviour {
 public:
  // ---- set in the scene
  DrennowWinCombination winCombination;
  int marksForWin = 0;  // the way's spot count

  int currentPayout = 0;  // the way's pay this round
};

class DrennowKenoPaytableBoard : public Classic::KenoPaytableBoard {
 public:
  static DrennowKenoPaytableBoard* GetInstance();

  // ---- set in the scene
  std::vector<Engine::Ref<DrennowKenoPaytableBoardValue>> paytableValues;  // one per way, top row first
  std::vector<std::string> rowPrefixes;                                    // one per row, after the 1 or 0
  Engine::Color rowDefColor = Engine::Color::white(), rowBetColor = Engine::Color::white(),
                rowWinColor = Engine::Color::white();

  void OnGameStateBegins(GameState state) override;
  void OnUpdatePaytable(const KenoPaytable* table) override;
  void OnBetChanged(int bet) override;
  void HideHitLabel() override;
  // Every active way's catch and pay from the board's group counts.
  void OnHit(int hits) override;
  // Every row unbet, without pays (when the component is made).
  void ClearBoard() override;
  Engine::Routine DisplayWinnings() override;
  void StopDisplayingWins() override;
  // The rows below currentBet bet, every pay 0, the texts white.
  virtual void ClearBoard(int currentBet);
  virtual void RefreshRow(int rowIndex, Engine::Color rowColor);
  virtual void RefreshRow(int rowIndex, bool hasBet, int hits, int payout);

  int RowCount() const { return static_cast<int>(paytableValues.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::RoutineHandle display_;
  bool displayStarted_ = false;
  Engine::EventHandle betChanged_, paytableChanged_, hit_, stateBegins_;
};

class DrennowKenoBetNag : public Classic::KenoBetNag {
 public:
  // ---- set in the scene
  std::string betMaxImage;  // the banner's picture below the maximum bet

  void OnBetChanged(int bet) override;
};

}  // namespace Keno::Drennow
