/*
 * Turns the stake chosen by CurrentBet into the row's text through SetValue, and for rows with
 * bonusWinOnly false repeats that on each bet preview wired up in Listen.
 */
#include "poker/games/wendrak/WendrakBonusPaycat.h"

#include <string>

#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Wendrak {

namespace {
using M = Common::Core::MessengerMessageType;
}  // namespace

int WendrakBonusPaycat::CurrentBet() const {
  if (bonusWinOnly) return kBonusOnlyStake;
  BettingSystem* bets = BettingSystem::GetInstance();
  if (bets == nullptr) return 0;
  return bets->IsBonusBetActive() ? kFullStake : bets->GetCurrentBetWithoutBonus(0);
}

void WendrakBonusPaycat::SetValue() {
  Engine::Text* text = Value();
  if (text == nullptr) return;
  Paytable* paytable = GameStateManagerBehaviour::GetActivePaytable();
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool on = bets != nullptr && bets->IsBonusBetActive();
  // With no paytable or with the bonus bet off the pay stays 0 and the row falls back to the
  // prompt text. CurrentBet is asked here only while the bonus bet is on, so the price is at stake
  // 5 or 7.
  const int pay = paytable != nullptr && on ? paytable->CalculateWinnings(eval, CurrentBet(), Paytable::PaytableType::Bonus, true) : 0;
  text->text = pay < 1 ? std::string(kBetUp) : std::to_string(pay);
  text->color = textColor;
}

void WendrakBonusPaycat::Listen(bool add) {
  NoxabelBonusCat::Listen(add);
  // Rows priced at the hand's bet follow every bet change.
  if (!bonusWinOnly) Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { SetValue(); }});
}

}  // namespace Poker::Wendrak
