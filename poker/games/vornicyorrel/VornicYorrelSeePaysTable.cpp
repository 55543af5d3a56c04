/*
 * Keeps the pays window in step with the bonus bet and lists the multiplier that each result
 * earns. Each override calls its base version first, because Bet may change there, and then does
 * its own part. The red frame depends on Bet alone, so Open, BetUp and BetDown end by setting it
 * again. The multiplier rows are copies of two template texts and are rebuilt whenever a paytable
 * is set.
 */
#include "poker/games/vornicyorrel/VornicYorrelSeePaysTable.h"

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"

namespace Poker::VornicYorrel {

void VornicYorrelSeePaysTable::FrameMultipliers() {
  if (Engine::GameObject* frame = multiplierRedColumn.Get()) frame->SetActive(Bet == bonusBet);
}

void VornicYorrelSeePaysTable::Open(float ignored) {
  ScrollingSeePaysTable::Open(ignored);
  const BettingSystem* bets = BettingSystem::GetInstance();
  if (bets != nullptr && bets->bBonusBetActive && Bet != bonusBet) {
    // The bonus column is the bet being played.
    for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
    // Bet is assigned directly instead of through BetUp, so the mark, both buttons, the column and
    // the bet text must each be brought up to date here.
    Bet = bonusBet;
    ShowMark(4, true);
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, false);
    UpdateColumnDisplay();
    ShowBet();
  }
  FrameMultipliers();
}

void VornicYorrelSeePaysTable::BetUp() {
  ScrollingSeePaysTable::BetUp();
  FrameMultipliers();
}

void VornicYorrelSeePaysTable::BetDown() {
  ScrollingSeePaysTable::BetDown();
  FrameMultipliers();
}

void VornicYorrelSeePaysTable::OnPaytableSet(Paytable* paytable) {
  ScrollingSeePaysTable::OnPaytableSet(paytable);
  // Old rows go before the null test below, so a null paytable leaves the list empty instead of
  // showing the rows of the one before.
  for (auto* list : {&multiplyResultColumns, &multiplyMultiplierColumns}) {
    for (Engine::Ref<Engine::Text>& text : *list) {
      if (Engine::Text* t = text.Get()) Engine::Destroy(t->gameObject());
    }
    list->clear();
  }
  if (paytable == nullptr) return;
  auto* table = paytable->gameObject()->GetComponent<VornicYorrelPayTableMultiplier>();
  if (table == nullptr) {
    Engine::Log::Warning("Multiplier table not found");
    return;
  }
  Engine::Text* names = multiplyResultColumn.Get();
  Engine::Text* values = multiplyMultiplierColumn.Get();
  if (names == nullptr || values == nullptr) return;
  names->gameObject()->SetActive(false);
  values->gameObject()->SetActive(false);
  const size_t rows = table->multiplierList.size();
  // With 11 rows the scale is 0.9 and the step 18, so the last row (i = 10) sits 180 below the
  // template.
  const float scale = RowScale(rows), step = RowStep(rows);
  for (size_t i = 0; i < rows; ++i) {
    const VornicYorrelPayMultiplier& row = table->multiplierList[i];
    const auto copy = [&](Engine::Text& model, const std::string& text) {
      Engine::GameObject* object = Engine::Instantiate(*model.gameObject(), model.gameObject()->parent());
      object->transform.localPosition = model.gameObject()->transform.localPosition - Engine::Vector3{0, step * static_cast<float>(i), 0};
      object->transform.localScale = {scale, scale, 1};
      // The template was hidden above, so its copy has to be switched on.
      object->SetActive(true);
      auto* t = object->GetComponent<Engine::Text>();
      t->text = text;
      return t;
    };
    multiplyResultColumns.emplace_back(copy(*names, std::string(EvalManagerBehaviour::GetHandName(row.result, paytable)) + dotString + dotString));
    multiplyMultiplierColumns.emplace_back(copy(*values, std::to_string(row.multiplier) + "X"));
  }
}

}  // namespace Poker::VornicYorrel
