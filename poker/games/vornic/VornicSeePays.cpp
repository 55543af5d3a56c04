/*
 * Drives a pays window that has a multiplier section and a bonus mark beside the usual pay
 * columns. Opening it copies the player's bet into Bet, and BetUp and BetDown then move only that
 * copy, crossing between the coin bets and the full bet in one step. Setting a paytable rebuilds
 * the rows: names are kept where possible, while pays and multipliers are made afresh from
 * template texts. BuildTable ends by resizing the marks, because their size depends on the row
 * count and spacing it has just settled. The multipliers come from the event listener, the bet
 * limits from the betting system.
 */
#include "poker/games/vornic/VornicSeePays.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/vornic/VornicEventListener.h"

namespace Poker::Vornic {

namespace {
using Type = Paytable::PaytableType;
}  // namespace

// The highest bet a hand can take with the bonus counted in. Without a betting system it falls
// back to the number of marks, as MaximumWithoutBonus() does, so the two limits are then equal.
int VornicSeePays::FullBet() const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetMaximumBetPerHand(true) : MarkCount();
}

int VornicSeePays::MaximumWithoutBonus() const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetMaximumBetPerHand(false) : MarkCount();
}

void VornicSeePays::ShowBonusColumn(bool shown) {
  if (Engine::GameObject* column = bonusRedColumn.Get()) column->SetActive(shown);
}

// Without a listener every row reads "1X", the multiplier that changes nothing.
std::string VornicSeePays::GetMultTextFor(GameType gameType, int hands, HandResultType result) {
  VornicEventListener* source = listener.Get();
  return std::to_string(source != nullptr ? source->getMultiplier(gameType, hands, result) : 1) + "X";
}

// Starts from hand 0's bet with the bonus included, or from 1 coin when there is no betting
// system.
void VornicSeePays::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int k = 0; k < MarkCount(); ++k) ShowMark(k, k == Bet - 1);
  if (Bet == MarkCount()) {
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, false);
  } else {
    ShowButton(buttonBetDown, Bet != 1);
    ShowButton(buttonBetUp, true);
  }
  // The full bet can lie beyond the marks: with five marks and a bet of 10, the loop above looks
  // for index 9 and lights none. The last coin's mark is therefore lit here, together with the
  // bonus mark. This has to follow the general button rule, whose result for BetUp it overrides.
  if (Bet == FullBet()) {
    ShowBonusColumn(true);
    ShowMark(MarkCount() - 1, true);
    ShowButton(buttonBetUp, false);
  } else {
    ShowBonusColumn(false);
  }
  ShowBet();
}

// No bets exist between the coin maximum and the full bet, so at five coins plus a five-coin bonus
// Bet jumps from 5 to 10. That jump bypasses the base class step, so it refreshes the display and
// plays the click itself.
void VornicSeePays::BetUp() {
  if (Bet == MaximumWithoutBonus()) {
    Bet = FullBet();
    ShowBonusColumn(true);
    ShowButton(buttonBetUp, false);
    ShowBet();
    RoundServices::Get().PlayButtonClick();
    return;
  }
  SeePaysTable::BetUp();
  // From the last coin the next press reaches the full bet.
  ShowButton(buttonBetUp, true);
}

// Leaving the full bet drops the whole bonus at once, 10 to 5 in the same example; lower bets step
// down in the base class.
void VornicSeePays::BetDown() {
  if (Bet != FullBet()) {
    SeePaysTable::BetDown();
    return;
  }
  Bet = MaximumWithoutBonus();
  ShowBonusColumn(false);
  ShowButton(buttonBetUp, true);
  ShowBet();
  RoundServices::Get().PlayButtonClick();
}

void VornicSeePays::RemoveExistingPayColumns() {
  SeePaysTable::RemoveExistingPayColumns();
  for (const Engine::Ref<Engine::Text>& ref : bonusMultis) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  bonusMultis.clear();
  payColumnsVals.clear();
}

bool VornicSeePays::CompactRowsFor(GameType type) const {
  return type == GameType::TripleDoubleBonus || type == GameType::DeucesWildBonus;
}

void VornicSeePays::OnPaytableSet(Paytable* paytable) { BuildTable(paytable); }

// A null paytable leaves the window as it was. Rows of an earlier build are removed first, or the
// new ones would be laid over them.
void VornicSeePays::BuildTable(Paytable* paytable) {
  if (paytable == nullptr) return;
  if (!createdPayColumns.empty() || !bonusMultis.empty()) RemoveExistingPayColumns();
  const GameType type = paytable->GetGameType(Type::Standard);
  if (CompactRowsFor(type)) {
    // The rows close up; the name and pay templates keep the size they were given when the window was made.
    fontSize = kCompactFontSize;
    height = kCompactRowHeight;
  }
  std::vector<HandResultType> list;
  for (const EvaluationTableEntry& entry : EvalManagerBehaviour::GetEvaluationTableForPaytableVals(paytable->GetValues(Type::Standard))) {
    list.push_back(entry.Result);
  }
  // Name rows survive a change of paytable that lists the same results. The check comes before
  // PayList is replaced, and buildNames is read after any removal.
  if (hasCreatedNames && DoesPaytableDifferEvals(list)) RemoveExistingEvalNames();
  const bool buildNames = !hasCreatedNames;
  PayList = std::move(list);
  activePaytable = paytable;
  // Capped by the list's size because the row loop indexes PayList with it.
  NumCategories = std::min(paytable->CountPayCats(Type::Standard), static_cast<int>(PayList.size()));
  if (Engine::Text* name = nameColumns.Get()) name->text.clear();
  for (const Engine::Ref<Engine::Text>& ref : payColumns) {
    if (Engine::Text* pay = ref.Get()) pay->text.clear();
  }
  for (Engine::Text* section : {bonusNameText.Get(), bonusMultiplierText.Get()}) {
    if (section == nullptr) continue;
    section->text.clear();
    // A bonusNameSize above zero caps only the names: with fontSize 20 and a cap of 16 the names
    // get 16 and the multipliers 20. Best fit needs its maximum lowered too, or it could grow the
    // text past that.
    section->fontSize = section == bonusNameText.Get() && bonusNameSize > 0 ? std::min(fontSize, bonusNameSize) : fontSize;
    if (section->resizeTextForBestFit) section->resizeTextMaxSize = section->fontSize;
  }
  ShowBonusColumn(false);
  payColumnsVals.clear();

  const BettingSystem* bets = BettingSystem::GetInstance();
  const int hands = bets != nullptr ? bets->NumberOfHandsAvailable : 0;
  const Engine::Text* nameModel = nameColumns.Get();
  const Engine::Text* bonusNameModel = bonusNameText.Get();
  const Engine::Text* multiplierModel = bonusMultiplierText.Get();
  for (int r = 0; r < NumCategories; ++r) {
    const HandResultType result = PayList[static_cast<size_t>(r)];
    const std::string name = std::string(EvalManagerBehaviour::GetHandName(result)) + dotString;
    // Added for every row, even one that gets no cells, so an index here stays the row number.
    payColumnsVals.emplace_back();
    if (buildNames && nameModel != nullptr) {
      createdEvalNames.emplace_back(CopyRow(*nameModel, nameModel->gameObject()->parent(), r, name));
    }
    for (size_t s = 0; s < payColumns.size(); ++s) {
      const Engine::Text* model = payColumns[s].Get();
      if (model == nullptr) continue;
      // Columns count from zero and coins from one: column 0 shows the pay for 1 coin.
      const int pay = paytable->CalculateWinnings(result, static_cast<int>(s) + 1, Type::Standard, true);
      Engine::Text* cell = CopyRow(*model, model->gameObject()->parent(), r, std::to_string(pay));
      createdPayColumns.emplace_back(cell);
      payColumnsVals.back().emplace_back(cell);
    }
    if (buildNames && bonusNameModel != nullptr) {
      createdEvalNames.emplace_back(CopyRow(*bonusNameModel, bonusNameModel->gameObject()->parent(), r, name));
    }
    if (multiplierModel != nullptr) {
      bonusMultis.emplace_back(CopyRow(*multiplierModel, multiplierModel->gameObject()->parent(), r,
                                       GetMultTextFor(type, hands, result)));
    }
  }
  hasCreatedNames = true;
  FitMarks();
}

void VornicSeePays::FitMarks() {
  const Engine::Text* first = payColumns.empty() ? nullptr : payColumns[0].Get();
  if (first == nullptr || NumCategories < 1) return;
  // The marks cover the rows this paytable has at its row spacing: a nine-row table in a window made for
  // thirteen, or rows closed up, would leave them running past the last row.
  const float top = Engine::RectTransform::On(*first->gameObject()).anchoredPosition().y;
  // Worked through with nine rows 30 apart and the first at y -20: the last sits at -260, the
  // middle at -140, and the height is 9.4 * 30 = 282. The extra 0.4 leaves a fifth of a row beyond
  // each end, provided the mark's pivot is at its centre.
  const float rows = static_cast<float>(NumCategories);
  const float middle = top - (rows - 1) * height / 2;
  const float tall = (rows + 0.4f) * height;
  std::vector<Engine::GameObject*> marks;
  for (const Engine::Ref<Engine::GameObject>& mark : redColumns) marks.push_back(mark.Get());
  marks.push_back(bonusRedColumn.Get());
  for (Engine::GameObject* mark : marks) {
    if (mark == nullptr) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*mark);
    rect.sizeDelta.y = tall;
    // Only the vertical place changes; x is what ties a mark to its column.
    rect.SetAnchoredPosition({rect.anchoredPosition().x, middle});
  }
}

}  // namespace Poker::Vornic
