/*
 * Builds three columns of pays from a paytable and lights the one that matches the chosen bet.
 * OnPaytableSet copies one row per category into each column, and UpdatePayColumns then rewrites
 * just the first column, since the other two stand for fixed stakes. Open reads the current bet
 * into Bet, and BetUp and BetDown move it from there. Bet is the shared state: after changing it,
 * a method must refresh the marks, buttons, label and first column, because none of them watches
 * it.
 */
#include "poker/games/erivast/ErivastSeePaysTable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker::Erivast {

namespace {
// Empties the list after destroying the row objects, so a rebuild can append from index 0. A
// reference whose text is already gone is skipped.
void Destroy(std::vector<Engine::Ref<Engine::Text>>& texts) {
  for (const Engine::Ref<Engine::Text>& ref : texts) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  texts.clear();
}
void Shown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

// Without a betting system the field keeps its default of 5.
void ErivastSeePaysTable::Start() {
  if (BettingSystem* bets = BettingSystem::GetInstance()) maxBetPerHandWithoutBonus = bets->GetMaximumBetPerHand(false);
}

// The top value Bet can reach: 5 + 5 = 10 with a bonus bet of 5 a hand.
int ErivastSeePaysTable::MaxWithBonus() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return maxBetPerHandWithoutBonus + (bets != nullptr ? bets->GetBonusBetPerHand() : 0);
}

// Does nothing without the window's "Panel". Each part is looked up separately, so a missing mark
// or cell leaves that reference as it was.
void ErivastSeePaysTable::TakeWindowColumns() {
  Engine::GameObject* panel = window ? window->Find("Panel") : nullptr;
  if (panel == nullptr) return;
  if (Engine::GameObject* mark = panel->Find("MarkExtra")) bonusRedColumn = mark;
  if (Engine::GameObject* cell = panel->Find("PayExtra")) bonusValueColumn = cell->GetComponent<Engine::Text>();
  // The first column follows the chosen bet, hence the word instead of a number; the second stays
  // at the maximum bet.
  if (Engine::GameObject* heading = panel->Find("Coin0")) heading->GetComponent<Engine::Text>()->text = "BET";
  if (Engine::GameObject* heading = panel->Find("Coin1")) heading->GetComponent<Engine::Text>()->text = "5";
  if (Engine::Text* bet = betLabel.Get()) {
    // The bonus label is placed relative to the bet label, so it follows that label's layout
    // position at the time of this call. It starts hidden and ShowBet turns it on.
    const Engine::Vector2 at = Engine::RectTransform::On(*bet->gameObject()).anchoredPosition();
    Engine::Text* bonus = Engine::UI::NewText(panel, "BonusBet", "", Engine::UI::At(at.x + 60, at.y + 44, 240, 30),
                                              {.size = 20, .color = Engine::Color::FromBytes(255, 214, 90),
                                               .style = Engine::FontStyle::Bold});
    bonus->gameObject()->SetActive(false);
    bonusBetLabel = bonus;
  }
}

void ErivastSeePaysTable::Open(float) {
  GameStateManagerBehaviour::Pause();
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  // With no coins placed the bet reads 0; the table then opens on the pays for 1 coin, the lowest
  // step BetDown allows.
  if (Bet < 1) Bet = 1;
  Engine::Log::Info("Bet is ", Bet);
  ShowBet();
  SetColColor();
  SetButtons();
  UpdatePayColumns();
  // The window is shown last, after its label, marks and pays match Bet.
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
}

// The three conditions exclude one another, so one column is lit for each value of Bet: with a
// maximum of 5, 3 lights the first, 5 the second and 10 the bonus column.
void ErivastSeePaysTable::SetColColor() {
  ShowMark(0, Bet < maxBetPerHandWithoutBonus);
  ShowMark(1, Bet == maxBetPerHandWithoutBonus);
  if (bonusRedColumn) bonusRedColumn->SetActive(Bet > maxBetPerHandWithoutBonus);
}

void ErivastSeePaysTable::SetButtons() {
  Shown(buttonBetDown, Bet > 1);
  Shown(buttonBetUp, Bet <= maxBetPerHandWithoutBonus);
}

void ErivastSeePaysTable::ShowBet() {
  const bool bonus = Bet > maxBetPerHandWithoutBonus;
  if (Engine::Text* label = bonusBetLabel.Get()) {
    label->gameObject()->SetActive(bonus);
    if (bonus) label->text = "Bonus Bet 15";
  }
  if (Engine::Text* label = betLabel.Get()) {
    label->text = (betLabelNewLine ? "Bet \n" : "Bet ") + std::to_string(bonus ? maxBetPerHandWithoutBonus : Bet);
  }
}

void ErivastSeePaysTable::BetUp() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bonusBet = bets != nullptr ? bets->GetBonusBetPerHand() : 0;
  if (Bet >= MaxWithBonus()) return;
  RoundServices::Get().PlayButtonClick();
  // The step from the maximum is the whole bonus: 4 goes to 5 by one coin, then 5 goes to 10.
  // Values between 5 and 10 are skipped because the bonus is not split.
  Bet += Bet == maxBetPerHandWithoutBonus ? bonusBet : 1;
  SetColColor();
  UpdatePayColumns();
  SetButtons();
  ShowBet();
}

void ErivastSeePaysTable::BetDown() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bonusBet = bets != nullptr ? bets->GetBonusBetPerHand() : 0;
  if (Bet <= 1) return;
  RoundServices::Get().PlayButtonClick();
  // Mirrors BetUp: from 10 the whole bonus of 5 comes off, and below that one coin at a time, as
  // in 5 to 4.
  Bet -= Bet == MaxWithBonus() ? bonusBet : 1;
  SetColColor();
  UpdatePayColumns();
  SetButtons();
  ShowBet();
}

void ErivastSeePaysTable::UpdatePayColumns() {
  // The size check covers a first column that was not built, either because no paytable has
  // arrived or because its model is absent.
  for (int k = 0; k < NumCategories && k < static_cast<int>(createdPayColumns.size()); ++k) {
    if (Engine::Text* text = createdPayColumns[static_cast<size_t>(k)].Get()) {
      text->text = std::to_string(Pay(PayList[static_cast<size_t>(k)], Bet, false));
    }
  }
}

void ErivastSeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // The old rows must go before new ones are appended, since UpdatePayColumns pairs row k with
  // PayList[k].
  RemoveExistingPayColumns();
  // The base's names are made once, and made again when this paytable's categories differ from the last one's.
  BuildNames(paytable);
  // The bonus models serve only as templates: their own text is blanked so it does not show among
  // the copied rows, and the font size is set before the copying below.
  for (Engine::Ref<Engine::Text>* model : {&bonusNameColumn, &bonusValueColumn}) {
    if (Engine::Text* text = model->Get()) {
      text->text.clear();
      text->fontSize = fontSize;
    }
  }
  const Engine::Text* first = payColumns.size() > 0 ? payColumns[0].Get() : nullptr;
  const Engine::Text* second = payColumns.size() > 1 ? payColumns[1].Get() : nullptr;
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    if (first != nullptr) {
      // Filled for a bet of 1 here; Open, BetUp and BetDown rewrite these rows for the actual bet.
      createdPayColumns.emplace_back(CopyRow(*first, first->gameObject()->parent(), k, std::to_string(Pay(category, 1, false))));
    }
    if (second != nullptr) {
      createdSecondPayColumns.emplace_back(
          CopyRow(*second, second->gameObject()->parent(), k, std::to_string(Pay(category, maxBetPerHandWithoutBonus, false))));
    }
    if (const Engine::Text* name = bonusNameColumn.Get()) {
      const std::string text = std::string(EvalManagerBehaviour::GetHandName(category, paytable)) + dotString;
      bonusNames.emplace_back(CopyRow(*name, name->gameObject()->parent(), k, text));
    }
    if (const Engine::Text* value = bonusValueColumn.Get()) {
      createdBonusPayColumns.emplace_back(
          CopyRow(*value, value->gameObject()->parent(), k, std::to_string(Pay(category, kBonusStake, true))));
    }
  }
  hasCreatedNames = true;
}

// The base handles its own rows first; the three lists added by this class are emptied here, so a
// list added later needs its own line.
void ErivastSeePaysTable::RemoveExistingPayColumns() {
  SeePaysTable::RemoveExistingPayColumns();
  Destroy(createdBonusPayColumns);
  Destroy(createdSecondPayColumns);
  Destroy(bonusNames);
}

}  // namespace Poker::Erivast
