/*
 * Shows the current bet on the pop-up pays window. Open reads hand 0's bet into Bet, pauses the
 * game and shows the window, then sets the marks, buttons, label and columns from that one value.
 * ShowBet and UpdateColumnDisplay each run the base step first and then adjust its result by Bet.
 */
#include "poker/games/grevasse/GrevasseSeePays.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Grevasse {

void GrevasseSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  const int marks = MarkCount();
  if (Bet == bonusBet) {
    for (int i = 0; i < marks; ++i) ShowMark(i, i == 4);
    ShowButton(buttonBetDown, Bet >= marks || Bet != 1);
    ShowButton(buttonBetUp, Bet < marks);
  } else if (Bet == 5) {
    // From a bet of 5 the headings start at stake 2, so the column at index 3 stands for stake 3 +
    // 2 = 5.
    for (int i = 0; i < marks; ++i) ShowMark(i, i == 3);
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, true);
  } else {
    for (int i = 0; i < marks; ++i) ShowMark(i, Bet == i + 1);
    ShowButton(buttonBetDown, Bet >= marks || Bet != 1);
    ShowButton(buttonBetUp, Bet < marks);
  }
  ShowBet();
  UpdateColumnDisplay();
}

void GrevasseSeePays::UpdateColumnDisplay() {
  ScrollingSeePaysTable::UpdateColumnDisplay();
  for (size_t c = 0; c < columnHeadings.size(); ++c) {
    if (Engine::Text* heading = columnHeadings[c].Get()) heading->text = std::to_string(Bet > 4 ? c + 2 : c + 1);
  }
}

void GrevasseSeePays::ShowBet() {
  ScrollingSeePaysTable::ShowBet();
  Engine::Text* label = betLabel.Get();
  if (label == nullptr || Bet < 6) return;
  std::string upper = label->text;
  // toupper is undefined for negative values, hence the unsigned char parameter.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  label->text = kBonusPrefix + upper;
}

}  // namespace Poker::Grevasse
