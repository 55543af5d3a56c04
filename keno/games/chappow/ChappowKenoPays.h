#pragma once
// Eight-board keno, the pays screen: one pay column per spot count (2 to 10), each listing its paying catches in
// ascending order with their pays for one board's bet, which the screen steps from 2 to 10 by 2 ("BET {0}").
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Keno::Chappow {

// Under each board: its catch so far, what that catch pays at the board's multiplier, and the next catch that
// pays more with its pay (never the tenth catch).
class ChappowKenoBoardPays : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> currentHits, currentPays, nextHits, nextPays;
  std::vector<Engine::Ref<Engine::GameObject>> currentWinBgs;  // shown while the board has a win

  bool hasWin = false;
  int boardIndex = 0;  // 0 for the main board, k for further board k

  void OnHit(int hits);
  void OnUpdatePicks();
  void Reset();
  void SetNextHits(int hits, int picks, int bet, int multiplier);
  int GetNumPicked() const;
  void SetBoardIndex(int index) { boardIndex = index; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int Hits() const;
  Engine::EventHandle cleared_{}, multiplied_{}, betChanged_{};
};

class ChappowKenoPaysTable : public Engine::Behaviour {
 public:
  // ---- set in the scene
  int picks = 0;
  std::vector<Engine::Ref<Engine::Text>> hitTexts, paysTexts;  // one row each

  std::vector<int> paysRow;

  // The rows of the paying catches for a board's bet.
  void Fill(int bet);

 protected:
  void Awake() override;
};

class ChappowKenoSeePays : public Engine::Behaviour {
 public:
  static constexpr int kMinBet = 2, kMaxBet = 10, kStep = 2;
  static ChappowKenoSeePays* Instance;

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> panel;
  std::vector<Engine::Ref<ChappowKenoPaysTable>> paysPanels;
  Engine::Ref<Engine::Button> betUpButton, betDownButton, closeButton;
  Engine::Ref<Engine::Text> betText;

  int bet = kMaxBet;

  static void Open();
  void BetUp();
  void BetDown();
  void Close();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();
};

}  // namespace Keno::Chappow
