#include "poker/games/table/PaysPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/io/Invariant.h"
#include "foundation/Messenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"

namespace Poker::Table {

namespace {
using M = Common::Core::MessengerMessageType;
}

void PaysPanel::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { ShowPaytable(p); }});
  Wire<M::UpdatePayTable>(add, {this, [this](const std::vector<int>& bets) {
                                  if (!bets.empty()) ShowBet(bets.back());
                                }});
}

void PaysPanel::SpreadRows(size_t used) {
  if (rowsHeight <= 0 || used == 0) return;
  const float height = std::min(tallestRow, rowsHeight / static_cast<float>(used));
  const int font = std::min(tallestFont, static_cast<int>(height) - 2);
  const auto place = [&](Engine::Text* text, size_t row) {
    if (text == nullptr) return;
    auto& rect = Engine::RectTransform::On(*text->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, rowsTop - height * static_cast<float>(row)});
    rect.sizeDelta.y = height;
    text->fontSize = font;
    if (text->resizeTextForBestFit) text->resizeTextMaxSize = font;
  };
  for (size_t row = 0; row < names.size(); ++row) {
    place(names[row].Get(), row);
    for (const auto& cell : pays[row]) place(cell.Get(), row);
  }
}

void PaysPanel::FillColumn(int column, int stake) {
  Paytable* paytable = shown_.Get();
  if (paytable == nullptr) return;
  const std::vector<PaytableValue>& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  for (size_t i = 0; i < pays.size(); ++i) {
    Engine::Text* cell = pays[i][static_cast<size_t>(column - 1)].Get();
    if (cell == nullptr) continue;
    cell->text = i < rows.size() ? Engine::Invariant::N0(paytable->CalculateWinnings(rows[i].eval, stake,
                                                                                     Paytable::PaytableType::Standard))
                                 : "";
  }
}

void PaysPanel::ShowPaytable(Paytable* paytable) {
  if (paytable == nullptr) return;
  shown_ = paytable;
  const std::vector<PaytableValue>& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  SpreadRows(std::min(rows.size(), names.size()));
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i]) names[i]->text = i < rows.size() ? std::string(EvalManagerBehaviour::GetHandName(rows[i].eval, paytable)) : "";
  for (int coins = 1; coins < kColumns; ++coins) FillColumn(coins, coins);
  FillColumn(kColumns, lastStake_);
  // A table without a known return (the mini hands' own) shows its name alone, not an empty "  %".
  if (heading)
    heading->text = "<b>" + paytable->heading + (paytable->percentage.empty() ? "" : "  " + paytable->percentage + "%") +
                    "</b>";
  Common::Core::MessengerMessage<M::AnnouncePayTable>::Broadcast(0.0f);
}

void PaysPanel::ShowBet(int betPerHand) {
  const int stake = std::max(betPerHand, kColumns);
  if (stake != lastStake_) {
    lastStake_ = stake;
    FillColumn(kColumns, stake);
  }
  LightColumn(std::min(betPerHand, kColumns));
}

void PaysPanel::LightColumn(int betPerHand) {
  for (int column = 0; column < kColumns; ++column) {
    const bool lit = column + 1 == betPerHand;
    if (Engine::Image* light = columnLights[static_cast<size_t>(column)].Get()) light->gameObject()->SetActive(lit);
    for (auto& row : pays) {
      if (Engine::Text* cell = row[static_cast<size_t>(column)].Get()) cell->color = lit ? litColor : rowColor;
    }
  }
}

}  // namespace Poker::Table
