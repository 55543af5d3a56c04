#pragma once
// ObrellanKenoPaytableBoardManager: the overview rows of many-card keno, one per card and always shown: "TXT_Card"
// (the card's label, the scene's), "TXT_Bet", "TXT_Marked", "TXT_Hit" and "TXT_Pay", in winningRowColor while the
// card pays, defaultRowColor while it has a bet and white otherwise. The two views (the card's pay column, the
// rows) switch opacity and hit-testing together.
//
// After a round with winning cards, from 1 s after Pick begins, the winning cards flash one after another: five
// one-second flashes each (row colours and the caught cells' badges), the caught cells set hit after the fifth,
// for (winning cards) x 50 flashes in all; a bet change or any state but Pick stops it and redraws the rows.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "keno/core/KenoGameState.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"

namespace Keno::Obrellan {

class ObrellanKenoPaytableBoardManager : public Yendrick::YendrickKenoPaytableBoardManager {
 public:
  static constexpr int kFlashesPerTurn = 5;
  static constexpr int kTurnsPerWinner = 50;

  static ObrellanKenoPaytableBoardManager* GetInstance();

  // ---- set in the scene
  Engine::Color defaultRowColor = Engine::Color::FromBytes(246, 240, 224);
  Engine::Color winningRowColor = Engine::Color::FromBytes(255, 215, 90);

  void SwitchBoard(int boardIndex) override;
  void RefreshField(int fieldIndex, int bet, int picks, int hits, int payout) override;
  void OnStartPressed() override {}
  virtual void OnGameStateBegins(GameState state);
  virtual void OnBetChanged(int bet);
  virtual void RefreshField(int fieldIndex, Engine::Color color);

  bool IsFlashing() const { return flashing_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Row {
    std::vector<Engine::Ref<Engine::Text>> all;  // the five texts, for the row colour
    Engine::Ref<Engine::Text> bet, marked, hit, pay;
  };
  const Row* RowAt(int index);
  Engine::Routine FlashRows(std::vector<int> winningRows);
  void StopFlashing();

  std::vector<Row> rows_;
  Engine::RoutineHandle flashRoutine_;
  bool flashStarted_ = false;
  bool flashing_ = false;
  Engine::EventHandle stateBegins_, betChanged_;
};

}  // namespace Keno::Obrellan
