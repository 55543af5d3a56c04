#include "poker/games/ostrel/SH_GameSeePays.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Invariant.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"

namespace Poker::Ostrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void SH_GameSeePays::Awake() {
  // The pop-up table's creation step (window buttons, sorting layer) is not wanted on a table that never opens:
  // only its templates are prepared.
  PrepareTemplates();
  dotString.assign(kDots, '.');
  for (size_t i = 0; i < redColumns.size(); ++i) {
    if (redColumns[i]) redColumns[i]->SetActive(i == 0);
  }
}

void SH_GameSeePays::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { UpdateBet(b); }});
  WirePublic<P::SH_FlagBlinking>(add, {this, [this](const bool& b) { SetBlinkFlag(b); }});
  WirePublic<P::SH_WinningRow>(add, {this, [this](const HandResultType& r) { BlinkWinningRow(r); }});
}

void SH_GameSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // A blink on the old cells would colour destroyed texts.
  if (blinkRoutine) StopRoutine(std::exchange(blinkRoutine, Engine::RoutineHandle{}));
  RemoveExistingPayColumns();
  BuildNames(paytable);
  // The cells lie on the table itself, their pays written with thousands separators ("4,000").
  BuildPayCells(gameObject(), [](int pay) { return Engine::Invariant::N0(pay); });
  hasCreatedNames = true;
}

void SH_GameSeePays::UpdateBet(bool) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBet(0) : 0;
  for (size_t i = 0; i < redColumns.size(); ++i) {
    if (redColumns[i]) redColumns[i]->SetActive(Bet == static_cast<int>(i) + 1);
  }
}

void SH_GameSeePays::ColourRow(int row, Engine::Color color) {
  if (row < 0) return;
  const auto r = static_cast<size_t>(row);
  if (r < createdEvalNames.size() && createdEvalNames[r]) createdEvalNames[r]->color = color;
  for (size_t s = 0; s < kStakes; ++s) {
    const size_t index = r * kStakes + s;
    if (index < createdPayColumns.size() && createdPayColumns[index]) createdPayColumns[index]->color = color;
  }
}

void SH_GameSeePays::StopBlinking() {
  if (blinkRoutine) StopRoutine(std::exchange(blinkRoutine, Engine::RoutineHandle{}));
  ColourRow(blinkRow, rowTextColor);
}

void SH_GameSeePays::BlinkWinningRow(HandResultType result) {
  if (createdEvalNames.empty()) return;
  if (!keepBlinking) {
    StopBlinking();
    return;
  }
  const int categories = activePaytable ? activePaytable->CountPayCats(Paytable::PaytableType::Standard) : 0;
  for (int r = 0; r < categories && r < static_cast<int>(PayList.size()); ++r) {
    if (PayList[static_cast<size_t>(r)] != result) continue;
    blinkRow = r;
    if (blinkRoutine) StopRoutine(blinkRoutine);
    Engine::Text* title = static_cast<size_t>(r) < createdEvalNames.size() ? createdEvalNames[static_cast<size_t>(r)].Get() : nullptr;
    blinkRoutine = StartRoutine(Blink(title));
    return;
  }
}

Engine::Routine SH_GameSeePays::Blink(Engine::Text* title) {
  (void)title;  // the row's texts are looked up by blinkRow at every step, the title among them
  while (keepBlinking) {
    ColourRow(blinkRow, Engine::Color{1, 1, 1, 1});
    co_await Engine::Seconds(kBlinkHalfPeriod);
    ColourRow(blinkRow, rowTextColor);
    co_await Engine::Seconds(kBlinkHalfPeriod);
  }
}

}  // namespace Poker::Ostrel
