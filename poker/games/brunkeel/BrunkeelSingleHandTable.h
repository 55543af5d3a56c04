#pragma once
// BrunkeelSingleHandTable: the single-hand cabinet's permanent pays table with the free games' bonus column (each
// category's five-coin pay), shown in place of the coin columns during free games. The bet marker walks up one
// column every ColumnAnimTime as the bet rises and jumps straight back when it falls; a winning row blinks white
// every 0.7 s in whichever column shows.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/brunkeel/BrunkeelBonusColumn.h"
#include "poker/games/ostrel/SH_GameSeePays.h"

namespace Poker::Brunkeel {

class BrunkeelSingleHandTable : public Ostrel::SH_GameSeePays {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> BonusObj, NormalObj;
  Engine::Ref<Engine::RectTransform> BonusEvalMask, BonusPayMask;
  std::string BonusFont = "DejaVuSans";
  float RowPadding = 2;
  float ColumnAnimTime = 0.12f;

  static BrunkeelSingleHandTable* Instance();

  void OnPaytableSet(Paytable* paytable) override;
  void UpdateBet(bool ignored) override;
  void StopBlinking() override;
  Engine::Routine Blink(Engine::Text* title) override;

  void SetBonus(bool isBonus);
  bool IsInBonus() const { return _isInBonus; }
  bool IsAnimating() const { return _isAnimating; }
  // The stake whose marker shows (0 for none).
  int ShownBet() const { return Bet; }
  const BrunkeelBonusColumn& BonusColumn() const { return _bonus; }

 protected:
  void Awake() override;
  void Start() override {}
  void OnDestroy() override;

 private:
  Engine::Routine MoveMarker();
  void MarkShownBet();

  bool _isInBonus = false;
  int _targetBet = 0;
  bool _isAnimating = false;
  BrunkeelBonusColumn _bonus;
};

}  // namespace Poker::Brunkeel
