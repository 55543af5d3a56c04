#pragma once
// BrunkeelSeePays: the See Pays window of the several-hand layout: the engine's window with a bonus column (each
// category's five-coin pay). During free games the bet cannot change: the bonus column shows in place of the
// coin columns and Bet Up and Bet Down stay hidden.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/views/SeePaysTable.h"
#include "poker/games/brunkeel/BrunkeelBonusColumn.h"

namespace Poker::Brunkeel {

class BrunkeelSeePays : public SeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> BonusObj, NormalObj;
  Engine::Ref<Engine::RectTransform> BonusEvalMask, BonusPayMask;
  std::string BonusFont = "DejaVuSans";
  float RowPadding = 2;
  Engine::Color rowTextColor{1, 1, 0, 1};

  static BrunkeelSeePays* Instance();

  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;

  void SetBonus(bool isBonus);
  bool IsInBonus() const { return _isInBonus; }
  const BrunkeelBonusColumn& BonusColumn() const { return _bonus; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool _isInBonus = false;
  BrunkeelBonusColumn _bonus;
};

}  // namespace Poker::Brunkeel
