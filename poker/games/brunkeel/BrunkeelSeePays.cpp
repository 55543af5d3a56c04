#include "poker/games/brunkeel/BrunkeelSeePays.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/Button.h"

namespace Poker::Brunkeel {

BrunkeelSeePays* BrunkeelSeePays::Instance() { return Engine::InstanceSlot<BrunkeelSeePays>::Get(); }

void BrunkeelSeePays::Awake() {
  Engine::InstanceSlot<BrunkeelSeePays>::Set(this);
  SeePaysTable::Awake();
}

void BrunkeelSeePays::OnDestroy() { Engine::InstanceSlot<BrunkeelSeePays>::Release(this); }

void BrunkeelSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // The bonus column is rebuilt whole at every set (the engine's own rows keep their names while the categories
  // stay), so it always shows the current paytable's rows once.
  _bonus.Build(*paytable, BonusEvalMask.Get(), BonusPayMask.Get(), RowPadding, BonusFont, rowTextColor);
  SeePaysTable::OnPaytableSet(paytable);
  if (Engine::GameObject* normal = NormalObj.Get()) {
    for (const Engine::Ref<Engine::Text>& cell : createdPayColumns) {
      if (cell) cell->gameObject()->SetParent(normal, true);
    }
  }
}

void BrunkeelSeePays::SetBonus(bool isBonus) {
  if (BonusObj) BonusObj->SetActive(isBonus);
  if (NormalObj) NormalObj->SetActive(!isBonus);
  _isInBonus = isBonus;
  if (isBonus) {
    ShowButton(buttonBetUp, false);
    ShowButton(buttonBetDown, false);
  } else {
    ShowButton(buttonBetUp, Bet < 5);
    ShowButton(buttonBetDown, Bet > 1);
  }
}

void BrunkeelSeePays::Open(float ignored) {
  SeePaysTable::Open(ignored);
  if (_isInBonus) {
    ShowButton(buttonBetUp, false);
    ShowButton(buttonBetDown, false);
  }
}

}  // namespace Poker::Brunkeel
