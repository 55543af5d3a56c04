#include "poker/games/wendrak/WendrakBonusPaycat.h"

#include <algorithm>
#include <vector>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Wendrak {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

std::vector<WendrakBonusPaycat*>& Rows() {
  static std::vector<WendrakBonusPaycat*> rows;
  return rows;
}
}  // namespace

int WendrakBonusPaycat::CurrentBet() {
  if (bonusWinOnly) return kBonusOnlyStake;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return 0;
  return bets->IsBonusBetActive() ? kFullStake : bets->GetCurrentBetWithoutBonus(0);
}

void WendrakBonusPaycat::SetValue() {
  Engine::Text* text = valueText.Get();
  if (text == nullptr) return;
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool on = bets != nullptr && bets->IsBonusBetActive();
  const int pay = paytable != nullptr && on
                      ? paytable->CalculateWinnings(category, CurrentBet(), Paytable::PaytableType::Bonus, true)
                      : 0;
  text->text = pay < 1 ? std::string("Bet Up") : std::to_string(pay);
  text->color = textColor;
}

void WendrakBonusPaycat::UpdateBet(float) { SetValue(); }

void WendrakBonusPaycat::ShowWin() {
  won = true;
  if (Engine::Image* mark = winMark.Get()) mark->gameObject()->SetActive(true);
}

void WendrakBonusPaycat::ResetWin() {
  won = false;
  StopAllRoutines();
  if (Engine::Image* mark = winMark.Get()) mark->gameObject()->SetActive(false);
}

void WendrakBonusPaycat::ShowBonusWin(HandResultType result) {
  for (WendrakBonusPaycat* row : Rows()) {
    if (row->category == result) row->ShowWin();
  }
}

void WendrakBonusPaycat::ResetBonusWin() {
  for (WendrakBonusPaycat* row : Rows()) row->ResetWin();
}

void WendrakBonusPaycat::StartFlashing() {
  for (WendrakBonusPaycat* row : Rows()) {
    if (row->won) {
      row->StopAllRoutines();
      row->StartRoutine(row->Flash());
    }
  }
}

Engine::Routine WendrakBonusPaycat::Flash() {
  while (won) {
    if (Engine::Image* mark = winMark.Get()) mark->gameObject()->SetActive(!mark->gameObject()->activeSelf());
    co_await Engine::Seconds(kFlashSeconds);
  }
}

void WendrakBonusPaycat::OnEnable() {
  Rows().push_back(this);
  Listen(true);
  SetValue();
}

void WendrakBonusPaycat::OnDisable() {
  Listen(false);
  std::vector<WendrakBonusPaycat*>& rows = Rows();
  rows.erase(std::remove(rows.begin(), rows.end(), this), rows.end());
}

void WendrakBonusPaycat::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool&) { SetValue(); }});
  // Rows priced at the hand's bet follow every bet change.
  if (!bonusWinOnly) Wire<M::UpdateBetPreviews>(add, {this, [this](const float& v) { UpdateBet(v); }});
}

}  // namespace Poker::Wendrak
