/*
 * Keeps a pays table in step with two messages, one bringing a new paytable and one bringing the
 * bets. A paytable rewrites the names, lays the rows out again, refills the columns and is then
 * announced; a bet changes only the lit column and, when its stake differs, the last column's
 * figures. The paytable and the last column's stake are remembered between messages, so either
 * message can be handled using what the other left behind.
 */
#include "poker/games/table/PaysPanel.h"

#include <algorithm>
#include <cmath>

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
                                  // An empty list leaves the panel as it was; otherwise the last
                                  // entry alone decides the column.
                                  if (!bets.empty()) ShowBet(bets.back());
                                }});
}

// A name too wide for its line at the rows' size takes a second line and its row grows by one line: a name never
// shrinks below the size of the other rows. A row that needed two lines keeps them while the size settles, so
// the passes end.
void PaysPanel::SpreadRows(size_t used) {
  // With no band height set, the rows keep the places and type size the scene gave them.
  if (rowsHeight <= 0 || used == 0) return;
  std::vector<int> lines(names.size(), 1);
  float height = 0;
  int font = 0;
  // With a band of 156 and ten rows, a line is 15.6 high and the font 15; if one name wraps,
  // eleven lines share the band, giving 14.18 and font 14.
  for (int pass = 0; pass < 3; ++pass) {
    int total = 0;
    for (size_t row = 0; row < used; ++row) total += lines[row];
    height = std::min(tallestRow, rowsHeight / static_cast<float>(total));
    font = std::min(tallestFont, static_cast<int>(std::lround(height * kFontOfLine)));
    bool grew = false;
    for (size_t row = 0; row < used; ++row) {
      if (lines[row] == 2 || !TooWideForOneLine(names[row].Get(), font)) continue;
      lines[row] = 2;
      grew = true;
    }
    if (!grew) break;
  }
  float top = rowsTop;
  const auto place = [&](Engine::Text* text, float rowHeight) {
    if (text == nullptr) return;
    auto& rect = Engine::RectTransform::On(*text->gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, top});
    rect.sizeDelta.y = rowHeight;
    text->fontSize = font;
    text->resizeTextForBestFit = false;
    // A line's advance is a little taller than its row at kFontOfLine; the capitals keep well inside the row.
    text->verticalOverflow = Engine::VerticalWrapMode::Overflow;
  };
  // Runs over the unused rows too, which count as one line each and carry on below the used ones.
  // `pays` needs at least as many rows as `names`.
  for (size_t row = 0; row < names.size(); ++row) {
    const float rowHeight = height * static_cast<float>(lines[row]);
    place(names[row].Get(), rowHeight);
    if (Engine::Text* name = names[row].Get()) name->lineSpacing = lines[row] == 2 ? kTwoLineSpacing : 1;
    for (const auto& cell : pays[row]) place(cell.Get(), rowHeight);
    top -= rowHeight;
  }
}

// Measures by setting the font and overflow on the live text, then puts both back, so the caller
// sees no change.
bool PaysPanel::TooWideForOneLine(Engine::Text* name, int font) {
  if (name == nullptr || name->text.empty()) return false;
  const int size = name->fontSize;
  const Engine::HorizontalWrapMode wrap = name->horizontalOverflow;
  name->fontSize = font;
  name->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  const bool tooWide = name->preferredWidth() > Engine::RectTransform::On(*name->gameObject()).sizeDelta.x;
  name->fontSize = size;
  name->horizontalOverflow = wrap;
  return tooWide;
}

// `column` counts from 1, and `stake` is what the pays are worked out for. Rows past the
// paytable's end are blanked, clearing a longer table's figures.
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
  // Set before the columns are filled, since FillColumn reads it.
  shown_ = paytable;
  const std::vector<PaytableValue>& rows = paytable->GetValues(Paytable::PaytableType::Standard);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i]) names[i]->text = i < rows.size() ? std::string(EvalManagerBehaviour::GetHandName(rows[i].eval, paytable)) : "";
  // The names must already be written, because their widths decide which rows grow.
  SpreadRows(std::min(rows.size(), names.size()));
  for (int coins = 1; coins < kColumns; ++coins) FillColumn(coins, coins);
  FillColumn(kColumns, lastStake_);
  // A table without a known return (the mini hands' own) shows its name alone, not an empty "  %".
  if (heading)
    heading->text = "<b>" + paytable->heading + (paytable->percentage.empty() ? "" : "  " + paytable->percentage + "%") +
                    "</b>";
  Common::Core::MessengerMessage<M::AnnouncePayTable>::Broadcast(0.0f);
}

void PaysPanel::ShowBet(int betPerHand) {
  // A bet of 3 gives stake 5 and lights column 3; a bet of 8 fills the last column at 8 and lights
  // it. Going back to 3 refills it at 5.
  const int stake = std::max(betPerHand, kColumns);
  if (stake != lastStake_) {
    lastStake_ = stake;
    FillColumn(kColumns, stake);
  }
  LightColumn(std::min(betPerHand, kColumns));
}

// A bet of 0, or one above the column count, leaves every column unlit, hence the clamp in
// ShowBet.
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
