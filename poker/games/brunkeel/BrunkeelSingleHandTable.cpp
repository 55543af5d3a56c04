/*
 * Switches a single-hand pays table between coin columns and a bonus column, and keeps its bet
 * marker and blinking row in step with play. OnPaytableSet fills both sets of columns, UpdateBet
 * starts a routine that walks Bet to hand 0's stake, and SetBonus picks the set shown. The flag
 * SetBonus stores also decides which cells Blink recolours.
 */
#include "poker/games/brunkeel/BrunkeelSingleHandTable.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "poker/core/bets/BettingSystem.h"

namespace Poker::Brunkeel {

namespace {

constexpr Engine::Color kBlinkWhite{1, 1, 1, 1};

int Hand0Bet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetCurrentBet(0) : 0;
}

}  // namespace

BrunkeelSingleHandTable* BrunkeelSingleHandTable::Instance() {
  return Engine::InstanceSlot<BrunkeelSingleHandTable>::Get();
}

void BrunkeelSingleHandTable::Awake() {
  SH_GameSeePays::Awake();
  Engine::InstanceSlot<BrunkeelSingleHandTable>::Set(this);
}

void BrunkeelSingleHandTable::OnDestroy() { Engine::InstanceSlot<BrunkeelSingleHandTable>::Release(this); }

void BrunkeelSingleHandTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  Bet = Hand0Bet();
  std::vector<HandResultType> list;
  for (const PaytableValue& row : paytable->GetValues(Paytable::PaytableType::Standard)) list.push_back(row.eval);
  // Compared before the base class gets the new paytable, so existing names go only when the
  // categories differ.
  if (hasCreatedNames && DoesPaytableDifferEvals(list)) RemoveExistingEvalNames();
  _bonus.Build(*paytable, BonusEvalMask.Get(), BonusPayMask.Get(), RowPadding, BonusFont, rowTextColor);
  SH_GameSeePays::OnPaytableSet(paytable);
  if (Engine::GameObject* normal = NormalObj.Get()) {
    for (const Engine::Ref<Engine::Text>& cell : createdPayColumns) {
      // Under NormalObj the pay cells show and hide with the single toggle in SetBonus.
      if (cell) cell->gameObject()->SetParent(normal, true);
    }
  }
}

void BrunkeelSingleHandTable::MarkShownBet() {
  for (size_t i = 0; i < redColumns.size(); ++i) {
    // Column i stands for a bet of i + 1, so a Bet of 0 lights none.
    if (redColumns[i]) redColumns[i]->SetActive(Bet == static_cast<int>(i) + 1);
  }
}

void BrunkeelSingleHandTable::UpdateBet(bool) {
  _targetBet = Hand0Bet();
  // A walk already under way picks up the new target itself; a second routine would move Bet
  // twice.
  if (!_isAnimating) StartRoutine(MoveMarker());
}

Engine::Routine BrunkeelSingleHandTable::MoveMarker() {
  _isAnimating = true;
  while (Bet != _targetBet) {
    // From 1 to 3 the marker shows 2, waits, then shows 3; from 5 to 2 it goes to 2 in one step.
    Bet = Bet < _targetBet ? Bet + 1 : _targetBet;
    MarkShownBet();
    if (Bet != _targetBet) {
      co_await Engine::Seconds(ColumnAnimTime);
      _targetBet = Hand0Bet();
    }
  }
  _isAnimating = false;
}

void BrunkeelSingleHandTable::SetBonus(bool isBonus) {
  if (BonusObj) BonusObj->SetActive(isBonus);
  if (NormalObj) NormalObj->SetActive(!isBonus);
  _isInBonus = isBonus;
}

Engine::Routine BrunkeelSingleHandTable::Blink(Engine::Text* title) {
  // Chosen once, when the blink starts.
  if (!_isInBonus) {
    co_await SH_GameSeePays::Blink(title);
    co_return;
  }
  while (keepBlinking) {
    _bonus.ColourRow(blinkRow, kBlinkWhite);
    co_await Engine::Seconds(kBlinkHalfPeriod);
    _bonus.ColourRow(blinkRow, rowTextColor);
    co_await Engine::Seconds(kBlinkHalfPeriod);
  }
}

void BrunkeelSingleHandTable::StopBlinking() {
  SH_GameSeePays::StopBlinking();
  // The blink may be in its white half, so the bonus rows get their normal colour back here.
  _bonus.ColourAll(rowTextColor);
}

}  // namespace Poker::Brunkeel
