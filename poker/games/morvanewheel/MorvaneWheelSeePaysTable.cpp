/*
 * Fits the see-pays window to its paytable and shows the bonus mark by the bet. Awake shrinks the
 * pay column templates once; OnPaytableSet then places the made names and cells from their
 * templates, so the cells inherit the shrunken font size. Open, BetUp and BetDown each decide the
 * mark anew.
 */
#include "poker/games/morvanewheel/MorvaneWheelSeePaysTable.h"

#include <algorithm>
#include <string>

#include "poker/core/bets/BettingSystem.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::Poker::MorvaneWheel {

void MorvaneWheelSeePaysTable::Awake() {
  SeePaysTable::Awake();
  const float s = ColumnScale(static_cast<int>(payColumns.size()));
  for (const Engine::Ref<Engine::Text>& ref : payColumns) {
    Engine::Text* pay = ref.Get();
    if (pay == nullptr) continue;
    pay->gameObject()->SetActive(false);
    pay->fontSize = static_cast<int>(s * static_cast<float>(fontSize));
    Engine::RectTransform& rect = Engine::RectTransform::On(*pay->gameObject());
    // With 14 columns s is 0.5, so the width halves while the height becomes a quarter of height.
    rect.sizeDelta = {s * rect.sizeDelta.x, s * s * height};
  }
}

void MorvaneWheelSeePaysTable::OnPaytableSet(::Poker::Paytable* paytable) {
  SeePaysTable::OnPaytableSet(paytable);
  if (paytable == nullptr) return;
  const float r = RowScale(NumCategories);
  // Every made row again from its template, spaced and sized by r.
  const auto place = [this, r](Engine::Text* made, const Engine::Text* model, int row) {
    if (made == nullptr || model == nullptr) return;
    made->fontSize = static_cast<int>(r * static_cast<float>(model->fontSize));
    Engine::Vector2 at = Engine::RectTransform::On(*model->gameObject()).anchoredPosition();
    // Counted down from the template and not from the row's present place, so setting another
    // paytable does not add to the earlier shift.
    at.y -= r * height * static_cast<float>(row);
    Engine::RectTransform::On(*made->gameObject()).SetAnchoredPosition(at);
    made->gameObject()->transform.localScale = {1, 1, 1};
  };
  for (size_t k = 0; k < createdEvalNames.size(); ++k) place(createdEvalNames[k].Get(), nameColumns.Get(), static_cast<int>(k));
  const size_t columns = payColumns.size();
  // The cells are filed row by row: with 5 columns, cell 7 is column 2 of row 1. Zero columns ends
  // the loop before the division.
  for (size_t i = 0; columns > 0 && i < createdPayColumns.size(); ++i)
    place(createdPayColumns[i].Get(), payColumns[i % columns].Get(), static_cast<int>(i / columns));
}

void MorvaneWheelSeePaysTable::SetBonusItemActive(bool active) {
  if (bonusItem) bonusItem->SetActive(active);
}

void MorvaneWheelSeePaysTable::Open(float ignored) {
  SeePaysTable::Open(ignored);
  // The window's columns stop at the five coins: the bonus coin is read off the bet model, which carries it apart.
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetBetPerHand() : Bet;
  SetBonusItemActive(std::max(Bet, bet) > kMaximumBet);
}

void MorvaneWheelSeePaysTable::BetUp() {
  // The base call comes after, so the coming bet is worked out here: from 5, 6 > 5 shows the mark.
  SetBonusItemActive(Bet + 1 > kMaximumBet);
  SeePaysTable::BetUp();
}

void MorvaneWheelSeePaysTable::BetDown() {
  SetBonusItemActive(Bet - 1 > kMaximumBet);
  SeePaysTable::BetDown();
}

}  // namespace Games::Poker::MorvaneWheel
