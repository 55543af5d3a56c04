/*
 * Steps a highlighted bet column through a pay table and treats the bonus bet as one extra step
 * above the last column. Opening the panel takes the bonus state from the betting system, the two
 * bet handlers then move it, and both paths finish by rebuilding the label from the shared Bet and
 * bBonus. Setting a paytable separately refills the list of vertical wins.
 */
#include "poker/games/delvoni/DelvoniSeePays.h"

#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/delvoni/DelvoniVerticalPayTable.h"

namespace Poker::Delvoni {

namespace {
void Click() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

void DelvoniSeePays::ShowVerticalColumn(bool shown) {
  if (Engine::GameObject* mark = verticalRedColumn.Get()) mark->SetActive(shown);
}

void DelvoniSeePays::Open(float ignored) {
  SeePaysTable::Open(ignored);
  BettingSystem* bets = BettingSystem::GetInstance();
  const int withBonus = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  // Any amount above the plain maximum lights the column, while the bonus step below needs exactly
  // the maximum including bonus.
  ShowVerticalColumn(bets != nullptr && withBonus > bets->GetMaximumBetPerHand(false));
  bBonus = bets != nullptr && withBonus == bets->GetMaximumBetPerHand(true) && bets->GetBonusBetPerHand() > 0;
  ShowBet();
}

void DelvoniSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) {
    label->text = (betLabelNewLine ? "Bet \n" : "Bet ") + std::to_string(Bet) + (bBonus ? " + 5" : "");
  }
}

void DelvoniSeePays::BetUp() {
  Click();
  // Bet counts from 1 and marks from 0: going up from Bet 3 clears mark 2, lights mark 3 and makes
  // Bet 4. At the last mark Bet stays put and only the bonus is added.
  if (Bet >= MarkCount()) {
    bBonus = true;
    ShowVerticalColumn(true);
    ShowButton(buttonBetUp, false);
  } else {
    ShowMark(Bet - 1, false);
    ShowMark(Bet, true);
    ++Bet;
    if (Bet > 1) ShowButton(buttonBetDown, true);
  }
  ShowBet();
}

void DelvoniSeePays::BetDown() {
  if (Bet <= 1) return;
  Click();
  // The bonus comes off first with Bet unchanged, so "Bet 5 + 5" steps down to "Bet 5".
  if (bBonus) {
    bBonus = false;
    ShowVerticalColumn(false);
  } else {
    ShowMark(Bet - 1, false);
    ShowMark(Bet - 2, true);
    --Bet;
    if (Bet <= 1) ShowButton(buttonBetDown, false);
  }
  ShowButton(buttonBetUp, true);
  ShowBet();
}

void DelvoniSeePays::OnPaytableSet(Paytable* paytable) {
  SeePaysTable::OnPaytableSet(paytable);
  if (paytable == nullptr) return;
  Engine::Text* names = verticalName.Get();
  Engine::Text* values = verticalValue.Get();
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  // Zero leaves the labels' font size untouched.
  int font = 0;
  if (type == GameType::DoubleBonus || type == GameType::DeucesWildBonus) font = kWideFont;
  if (type == GameType::DoubleDoubleBonus || type == GameType::TripleDoubleBonus) font = kNarrowFont;
  for (Engine::Text* text : {names, values}) {
    if (text == nullptr) continue;
    if (font > 0) text->fontSize = font;
    // Clearing comes before the component lookup, so a paytable without vertical wins leaves both
    // lists empty.
    text->text.clear();
  }
  const auto* pays = paytable->gameObject()->GetComponent<DelvoniVerticalPayTable>();
  if (pays == nullptr) return;
  for (const DelvoniVerticalWin& entry : pays->verticalWins) {
    std::string name;
    // Nothing marks an entry that is named by its extended hand type instead.
    if (entry.Hand != HandResultType::Nothing) {
      name = std::string(entry.suited ? "Suited " : "") + std::string(EvalManagerBehaviour::GetHandName(entry.Hand));
    } else {
      name = ExtendedName(entry.extendHandType);
    }
    if (names != nullptr) names->text += name + "\n";
    if (values != nullptr) values->text += std::to_string(entry.Win) + "\n";
  }
}

}  // namespace Poker::Delvoni
