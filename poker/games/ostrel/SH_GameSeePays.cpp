#include "poker/games/ostrel/SH_GameSeePays.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/io/Invariant.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/BettingSystem.h"
#include "poker/core/BusWiring.h"
#include "poker/core/EvalManagerBehaviour.h"

namespace Poker::Ostrel {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

void HideAndSize(Engine::Text* text, int fontSize, float height) {
  if (text == nullptr) return;
  text->gameObject()->SetActive(false);
  text->fontSize = fontSize;
  auto& rect = Engine::RectTransform::On(*text->gameObject());
  rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// A shown copy of the template under `parent`, `rows` rows below it.
Engine::Text* CopyBelow(Engine::Text& tmpl, Engine::GameObject* parent, float rows, float height, std::string text) {
  Engine::GameObject* object = Engine::Instantiate(*tmpl.gameObject(), parent);
  object->transform.localScale = {1, 1, 1};
  auto& rect = Engine::RectTransform::On(*object);
  const auto& from = Engine::RectTransform::On(*tmpl.gameObject());
  Engine::Vector2 at = from.anchoredPosition();
  at.y -= rows * height;
  rect.SetAnchoredPosition(at);
  auto* copy = object->GetComponent<Engine::Text>();
  copy->text = std::move(text);
  object->SetActive(true);
  return copy;
}
}  // namespace

void SH_GameSeePays::Awake() {
  // The pop-up table's creation step (window buttons, sorting layer) is not wanted on a table that never opens.
  HideAndSize(nameColumns.Get(), fontSize, height);
  for (auto& pay : payColumns) HideAndSize(pay.Get(), fontSize, height);
  dotString.append(kDots, '.');
  for (size_t i = 0; i < redColumns.size(); ++i) {
    if (redColumns[i]) redColumns[i]->SetActive(i == 0);
  }
}

void SH_GameSeePays::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  Wire<M::UpdateBetNumbers>(add, {this, [this](const bool& b) { UpdateBet(b); }});
  WirePublic<P::SH_FlagBlinking>(add, {this, [this](const bool& b) { SetBlinkFlag(b); }});
  WirePublic<P::SH_WinningRow>(add, {this, [this](const HandResultType& r) { BlinkWinningRow(r); }});
}

bool SH_GameSeePays::DoesPaytableDifferEvals(const std::vector<PaytableValue>& rows) const {
  if (PayList.empty() || rows.size() != PayList.size()) return true;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].eval != PayList[i].eval) return true;
  }
  return false;
}

void SH_GameSeePays::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  if (!createdPayColumns.empty()) RemoveExistingPayColumns();
  std::vector<PaytableValue> rows = paytable->GetValues(Paytable::PaytableType::Standard);
  if (hasCreatedNames && DoesPaytableDifferEvals(rows)) RemoveExistingEvalNames();
  // A blink on the old cells would colour destroyed texts.
  if (blinkRoutine) StopRoutine(std::exchange(blinkRoutine, Engine::RoutineHandle{}));
  activePaytable = paytable;
  PayList = std::move(rows);
  NumCategories = paytable->CountPayCats(Paytable::PaytableType::Standard);
  if (nameColumns) nameColumns->text.clear();
  for (auto& pay : payColumns) {
    if (pay) pay->text.clear();
  }
  const int rowsShown = std::min(NumCategories, static_cast<int>(PayList.size()));
  for (int r = 0; r < rowsShown; ++r) {
    const HandResultType category = PayList[static_cast<size_t>(r)].eval;
    const float down = static_cast<float>(r);
    if (!hasCreatedNames && nameColumns) {
      createdEvalNames.emplace_back(CopyBelow(*nameColumns, nameColumns->gameObject()->parent(), down, height,
                                              std::string(EvalManagerBehaviour::GetHandName(category, paytable)) +
                                                  dotString));
    }
    for (size_t s = 0; s < payColumns.size(); ++s) {
      Engine::Text* tmpl = payColumns[s].Get();
      if (tmpl == nullptr) continue;
      const int pay = paytable->CalculateWinnings(category, static_cast<int>(s) + 1, Paytable::PaytableType::Standard, true);
      createdPayColumns.emplace_back(CopyBelow(*tmpl, gameObject(), down, height, Engine::Invariant::N0(pay)));
    }
  }
  hasCreatedNames = true;
}

void SH_GameSeePays::RemoveExistingPayColumns() {
  for (auto& cell : createdPayColumns) {
    if (cell) Engine::Destroy(cell->gameObject());
  }
  createdPayColumns.clear();
}

void SH_GameSeePays::RemoveExistingEvalNames() {
  for (auto& name : createdEvalNames) {
    if (name) Engine::Destroy(name->gameObject());
  }
  createdEvalNames.clear();
  hasCreatedNames = false;
}

void SH_GameSeePays::UpdateBet(bool) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBet(0) : 0;
  for (size_t i = 0; i < redColumns.size(); ++i) {
    if (redColumns[i]) redColumns[i]->SetActive(Bet == static_cast<int>(i) + 1);
  }
}

void SH_GameSeePays::ColourRow(int row, Engine::Color color) {
  if (row < 0) return;
  const auto r = static_cast<size_t>(row);
  if (r < createdEvalNames.size() && createdEvalNames[r]) createdEvalNames[r]->color = color;
  for (size_t s = 0; s < kStakes; ++s) {
    const size_t index = r * kStakes + s;
    if (index < createdPayColumns.size() && createdPayColumns[index]) createdPayColumns[index]->color = color;
  }
}

void SH_GameSeePays::StopBlinking() {
  if (blinkRoutine) StopRoutine(std::exchange(blinkRoutine, Engine::RoutineHandle{}));
  ColourRow(blinkRow, rowTextColor);
}

void SH_GameSeePays::BlinkWinningRow(HandResultType result) {
  if (createdEvalNames.empty()) return;
  if (!keepBlinking) {
    StopBlinking();
    return;
  }
  const int categories = activePaytable ? activePaytable->CountPayCats(Paytable::PaytableType::Standard) : 0;
  for (int r = 0; r < categories && r < static_cast<int>(PayList.size()); ++r) {
    if (PayList[static_cast<size_t>(r)].eval != result) continue;
    blinkRow = r;
    if (blinkRoutine) StopRoutine(blinkRoutine);
    Engine::Text* title = static_cast<size_t>(r) < createdEvalNames.size() ? createdEvalNames[static_cast<size_t>(r)].Get() : nullptr;
    blinkRoutine = StartRoutine(Blink(title));
    return;
  }
}

Engine::Routine SH_GameSeePays::Blink(Engine::Text* title) {
  (void)title;  // the row's texts are looked up by blinkRow at every step, the title among them
  while (keepBlinking) {
    ColourRow(blinkRow, Engine::Color{1, 1, 1, 1});
    co_await Engine::Seconds(kBlinkHalfPeriod);
    ColourRow(blinkRow, rowTextColor);
    co_await Engine::Seconds(kBlinkHalfPeriod);
  }
}

}  // namespace Poker::Ostrel
