/*
 * Runs a pay window whose selected bet, Bet, decides which column mark is lit, the label's text
 * and whether the bonus box shows. Open takes Bet from the betting system, then BetUp and BetDown
 * step it and move the marks, each ending in ShowBet. Separately, a new paytable passes through
 * OnPaytableSet to SetGameInfo, which rewrites the trigger rules.
 */
#include "poker/games/delvonihigh/DelvoniHighSeePays.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/delvonihigh/DelvoniHighPaytableInfo.h"

namespace Poker::DelvoniHigh {

namespace {
void Click() { Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick(); }

std::string StackText(int held, int hands) {
  return "Hold " + std::to_string(held) + " trigger cards to award a stack of " + std::to_string(hands) + " bonus hands.";
}
}  // namespace

// An index outside the marks leaves them all hidden.
void DelvoniHighSeePays::OnlyMark(int index) {
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, i == index);
}

void DelvoniHighSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // A missing betting system or a bet of 0 opens on one coin, and a bet above bonusBet opens on
  // bonusBet.
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBet(0) : 1, 1, bonusBet);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  // Five coins stand in the fourth column once the columns have moved on to 2 .. 5, as Bet Up and Bet Down show it.
  if (Bet == bonusBet) {
    OnlyMark(4);
  } else {
    OnlyMark(std::min(Bet, 4) - 1);
  }
  ShowBet();
  UpdateColumnDisplay();
}

void DelvoniHighSeePays::BetUp() {
  Click();
  if (Bet < 4) {
    ShowMark(Bet - 1, false);
    ++Bet;
    ShowMark(Bet - 1, true);
  } else if (Bet == 4) {
    // The mark stays on the fourth column here, because the columns themselves move on to 2 .. 5.
    Bet = 5;
    UpdateColumnDisplay();
  } else if (Bet == bonusBet) {
    Bet = 1;
    OnlyMark(0);
    UpdateColumnDisplay();
  } else {
    // Reached at five coins when bonusBet is higher: the mark goes from the fourth column to the
    // fifth.
    ShowMark(3, false);
    Bet = bonusBet;
    ShowMark(4, true);
  }
  ShowBet();
}

void DelvoniHighSeePays::BetDown() {
  Click();
  if (Bet == 1) {
    Bet = bonusBet;
    OnlyMark(MarkCount() - 1);
    UpdateColumnDisplay();
  } else if (Bet >= 2 && Bet <= 4) {
    ShowMark(Bet - 1, false);
    --Bet;
    ShowMark(Bet - 1, true);
  } else if (Bet == 5) {
    ShowMark(MarkCount() - 1, false);
    ShowMark(MarkCount() - 2, true);
    Bet = 4;
    UpdateColumnDisplay();
  } else {
    // Mirrors Bet Up's last step: from a bonusBet above 5 the mark returns to the fourth column,
    // which now stands for five coins.
    ShowMark(3, true);
    Bet = 5;
    ShowMark(4, false);
  }
  ShowBet();
}

void DelvoniHighSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "Bet " + std::to_string(Bet);
  if (Engine::GameObject* box = bonusActiveBox.Get()) box->SetActive(Bet == bonusBet);
}

void DelvoniHighSeePays::UpdateColumnDisplay() { ScrollingSeePaysTable::UpdateColumnDisplay(); }

void DelvoniHighSeePays::OnPaytableSet(Paytable* paytable) {
  ScrollingSeePaysTable::OnPaytableSet(paytable);
  SetGameInfo(paytable);
}

void DelvoniHighSeePays::SetGameInfo(Paytable* paytable) {
  // Without a paytable the earlier rule texts stay as they were.
  if (paytable == nullptr) return;
  const DealingSystem* dealer = DealingSystem::GetInstance();
  const int n = dealer != nullptr ? dealer->HandCount() : 0;
  const bool deuces = PokerFamilies::IsDeucesGame(paytable->family);
  if (Engine::Text* text = triggerCards.Get()) {
    text->text = std::string(deuces ? "Deuces" : "Aces") + " are bonus trigger cards and are sticky in the bonus!";
  }
  // The stack counts the main hands: 5 of them and 7 bonus hands for two held cards read as 12.
  // Without a dealer only the bonus hands count.
  if (Engine::Text* text = triggerText_2.Get()) text->text = StackText(2, n + DelvoniHighPaytableInfo::BonusHandsForHeld(paytable, 2));
  if (Engine::Text* text = triggerText_3.Get()) text->text = StackText(3, n + DelvoniHighPaytableInfo::BonusHandsForHeld(paytable, 3));
}

}  // namespace Poker::DelvoniHigh
