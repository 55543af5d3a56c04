/*
 * Maps the real bet onto the table's shown steps. Start tells the scrolling table that its bonus
 * step is 7, Open turns hand 0's bet into a shown step and redraws marks, buttons, label and
 * columns from it, and BonusColumnPay supplies the full-bet column.
 */
#include "poker/games/superglendorjackpots/SuperGlendorJackpotSeePays.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::SuperGlendorJackpots {

void SuperGlendorJackpotSeePays::Start() { bonusBet = kBonusShown; }

int SuperGlendorJackpotSeePays::BonusColumnPay(HandResultType category, const Paytable& paytable) const {
  // A paytable without a bonus table pays the full bet from its standard rows at six coins.
  return paytable.useBonusFamily ? Pay(category, 5, true) : Pay(category, 6, false);
}

void SuperGlendorJackpotSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  // Any bet above 5 becomes 7, so 5 coins plus the bonus coin, 6 in all, opens as 7. A bet of 0
  // opens as 1.
  if (Bet > 5) Bet = kBonusShown;
  if (Bet < 1) Bet = 1;
  Engine::Log::Info("Bet is ", Bet);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == kBonusShown ? i == 4 : i == Bet - 1);
  // The fifth mark belongs to the bonus step, so bet 5 shares the fourth mark with bet 4: the loop
  // lights index 4 and this moves it to 3.
  if (Bet == 5) ShowMark(4, false), ShowMark(3, true);
  ShowButton(buttonBetDown, Bet != 1);
  ShowButton(buttonBetUp, Bet < kBonusShown);
  ShowBet();
  UpdateColumnDisplay();
}

void SuperGlendorJackpotSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "BET " + std::to_string(Bet == 6 ? kBonusShown : Bet);
}

void SuperGlendorJackpotSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  if (Engine::Image* info = infoImage.Get()) {
    // Other game types leave the picture as it is.
    const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
    if (type == GameType::Deuces) info->sprite = deucesInfoSprite;
    if (type == GameType::DeucesWildBonus) info->sprite = deucesBonusInfoSprite;
  }
  ScrollingSeePaysTable::OnPaytableSet(paytable);
}

}  // namespace Poker::SuperGlendorJackpots
