/*
 * Fills the pays window's two tables from one paytable and keeps their bet marks in step.
 * OnPaytableSet drives the rebuild: it drops stale name rows, builds the standard table and then
 * the deal table, and finally stretches the marks over the rows. Rows are copies of hidden
 * template texts, kept in lists so that the next paytable can destroy them. Open and the bet steps
 * share Bet, which counts from 1.
 */
#include "poker/games/pimsell/PimsellSeePaytableInterface.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Pimsell {

namespace {
using Type = Paytable::PaytableType;

// Keeps the evaluation table's order, so two results compare equal only when the same categories
// come in the same order.
std::vector<HandResultType> Categories(const Paytable& paytable, Type type) {
  std::vector<HandResultType> list;
  for (const EvaluationTableEntry& entry : EvalManagerBehaviour::GetEvaluationTableForPaytableVals(paytable.GetValues(type))) {
    list.push_back(entry.Result);
  }
  return list;
}

// Hides the template itself and sets its size before any row is copied from it.
void Shape(Engine::Text& text, int fontSize, float height) {
  text.gameObject()->SetActive(false);
  text.fontSize = fontSize;
  if (auto* rect = text.gameObject()->GetComponent<Engine::RectTransform>()) rect->sizeDelta.y = height;
}

// Destroys the whole objects, not just their Text, and empties the list so that no dead row is
// counted as built. Refs that no longer resolve are skipped.
void DestroyAll(std::vector<Engine::Ref<Engine::Text>>& texts) {
  for (const Engine::Ref<Engine::Text>& ref : texts) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  texts.clear();
}
}  // namespace

void PimsellSeePaytableInterface::Awake() {
  if (Engine::Text* name = dealNameColumns.Get()) Shape(*name, fontSize, height);
  for (const Engine::Ref<Engine::Text>& ref : dealPayColumns) {
    if (Engine::Text* pay = ref.Get()) Shape(*pay, fontSize, height);
  }
  SeePaysTable::Awake();
}

std::string PimsellSeePaytableInterface::DealName(HandResultType category, const Paytable* paytable) {
  const std::string_view name = EvalManagerBehaviour::GetHandName(category, paytable);
  return name == "QB" ? "Queens or Better" : std::string(name);
}

// A null paytable leaves both tables as they are. The comparison has to come before
// OnDealPaytableSet, which overwrites DealPayList with the new categories.
void PimsellSeePaytableInterface::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  activePaytable = paytable;
  // Both tables' names follow the categories: either table of a new paytable differing rebuilds both.
  const bool differs = hasCreatedNames && (DoesPaytableDifferEvals(Categories(*paytable, Type::Standard)) ||
                                           Categories(*paytable, Type::Deal) != DealPayList);
  if (differs) RemoveExistingEvalNames();
  // Read after the removal and before either table is built, so the deal names are decided on the
  // state the window had before this build.
  const bool buildNames = !hasCreatedNames;
  OnDrawPaytableSet(paytable);
  OnDealPaytableSet(paytable, buildNames);
  hasCreatedNames = true;
  FitMarks(redColumns, payColumns, NumCategories);
  FitMarks(dealRedColumns, dealPayColumns, NumDealCategories);
}

// Sizes each mark from the first cell's position and the row height, leaving 0.2 of a row spare at
// each end. With 9 rows of height 30 a mark is 282 tall and sits 120 below the first cell, the
// middle of the column when pivots are centred. With no cell or no rows the marks stay as they
// were.
void PimsellSeePaytableInterface::FitMarks(const std::vector<Engine::Ref<Engine::GameObject>>& marks,
                                           const std::vector<Engine::Ref<Engine::Text>>& cells, int rows) const {
  const Engine::Text* first = cells.empty() ? nullptr : cells[0].Get();
  if (first == nullptr || rows < 1) return;
  const float top = Engine::RectTransform::On(*first->gameObject()).anchoredPosition().y;
  const float count = static_cast<float>(rows);
  for (const Engine::Ref<Engine::GameObject>& ref : marks) {
    Engine::GameObject* mark = ref.Get();
    if (mark == nullptr) continue;
    Engine::RectTransform& rect = Engine::RectTransform::On(*mark);
    rect.sizeDelta.y = (count + 0.4f) * height;
    rect.SetAnchoredPosition({rect.anchoredPosition().x, top - (count - 1) * height / 2});
  }
}

void PimsellSeePaytableInterface::OnDrawPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  // This clears the pay cells of both tables, so the deal table must be built after this one, as
  // OnPaytableSet does.
  if (!createdPayColumns.empty() || !createdDealPayColumns.empty()) RemoveExistingPayColumns();
  BuildNames(paytable, Categories(*paytable, Type::Standard), paytable->CountPayCats(Type::Standard));
  const Engine::Text* name = nameColumns.Get();
  // The panel is the name template's grandparent; it is null when the template or its parent is
  // missing.
  Engine::GameObject* panel = name != nullptr && name->gameObject()->parent() != nullptr
                                  ? name->gameObject()->parent()->parent()
                                  : nullptr;
  BuildPayCells(panel, [](int pay) { return std::to_string(pay); });
}

void PimsellSeePaytableInterface::OnDealPaytableSet(Paytable* paytable, bool buildNames) {
  DealPayList = Categories(*paytable, Type::Deal);
  // The smaller of the two counts keeps every row index inside DealPayList.
  NumDealCategories = std::min(paytable->CountPayCats(Type::Deal), static_cast<int>(DealPayList.size()));
  Engine::Text* name = dealNameColumns.Get();
  if (name != nullptr) name->text.clear();
  for (const Engine::Ref<Engine::Text>& ref : dealPayColumns) {
    if (Engine::Text* pay = ref.Get()) pay->text.clear();
  }
  // The deal table has a column per standard column: the two tables are looked at for the same bet.
  const size_t columns = std::min(payColumns.size(), dealPayColumns.size());
  for (int k = 0; k < NumDealCategories; ++k) {
    const HandResultType category = DealPayList[static_cast<size_t>(k)];
    if (buildNames && name != nullptr) {
      createdDealNames.emplace_back(CopyRow(*name, name->gameObject()->parent(), k, DealName(category, paytable) + dotString));
    }
    for (size_t s = 0; s < columns; ++s) {
      const Engine::Text* model = dealPayColumns[s].Get();
      if (model == nullptr) continue;
      // Columns count from 0 and bets from 1, so column 4 holds the pays of a 5-coin deal bet.
      const int pay = paytable->CalculateWinnings(category, static_cast<int>(s) + 1, Type::Deal, true);
      createdDealPayColumns.emplace_back(CopyRow(*model, model->gameObject()->parent(), k, std::to_string(pay)));
    }
  }
}

void PimsellSeePaytableInterface::RemoveExistingPayColumns() {
  DestroyAll(createdDealPayColumns);
  SeePaysTable::RemoveExistingPayColumns();
}

void PimsellSeePaytableInterface::RemoveExistingEvalNames() {
  DestroyAll(createdDealNames);
  SeePaysTable::RemoveExistingEvalNames();
}

// A bet without a mark is ignored, so callers may pass any bet: with five marks, bet 5 lights
// index 4 and bet 6 does nothing.
void PimsellSeePaytableInterface::ShowDealMark(int bet, bool shown) {
  const int index = bet - 1;
  if (index < 0 || index >= static_cast<int>(dealRedColumns.size())) return;
  if (Engine::GameObject* mark = dealRedColumns[static_cast<size_t>(index)].Get()) mark->SetActive(shown);
}

void PimsellSeePaytableInterface::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Hand 0's draw bet; before any bet the first column.
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBet(0) : 1, 1, std::max(MarkCount(), 1));
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int k = 0; k < MarkCount(); ++k) ShowMark(k, k == Bet - 1);
  for (int b = 1; b <= static_cast<int>(dealRedColumns.size()); ++b) ShowDealMark(b, b == Bet);
  // One bet button shows at a time: with five marks, opening at bet 5 offers only the step down,
  // and opening at bet 1 to 4 only the step up.
  const bool atTop = Bet == MarkCount();
  ShowButton(buttonBetDown, atTop);
  ShowButton(buttonBetUp, !atTop);
  ShowBet();
}

void PimsellSeePaytableInterface::BetUp() {
  // The old mark goes out before the base class steps Bet, because afterwards the bet it stood for
  // is no longer known here.
  ShowDealMark(Bet, false);
  SeePaysTable::BetUp();
  ShowDealMark(Bet, true);
}

void PimsellSeePaytableInterface::BetDown() {
  ShowDealMark(Bet, false);
  SeePaysTable::BetDown();
  ShowDealMark(Bet, true);
}

void PimsellSeePaytableInterface::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "Bet " + std::to_string(Bet);
}

}  // namespace Poker::Pimsell
