/*
 * Drives the pays screen: each column reads its pay row once, sizes itself to the paying catches
 * and is refilled when the screen's bet changes. Opening goes through the static Instance and
 * restarts at the highest bet. Open and both bet buttons end in Refresh, which hands the same bet
 * to every column.
 */
#include "keno/games/chappow/ChappowKenoPays.h"

#include "engine/core/Str.h"
#include "keno/core/KenoPaytable.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/display/KenoAudio.h"

namespace Keno::Chappow {

// Without a paytable the row is empty, so needed is 0 and every row is hidden.
void ChappowKenoPaysTable::Awake() {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::Chappow);
  paysRow = table != nullptr ? table->GetWinsForPick(picks) : std::vector<int>();
  size_t first = paysRow.size();
  for (size_t i = 0; i < paysRow.size(); ++i) {
    if (paysRow[i] > 0) {
      first = i;
      break;
    }
  }
  // Only as many rows as catches from the first paying one up.
  const size_t needed = paysRow.size() - first;
  for (size_t row = 0; row < hitTexts.size(); ++row) {
    const bool shown = row < needed;
    if (hitTexts[row]) hitTexts[row]->gameObject()->SetActive(shown);
    if (row < paysTexts.size() && paysTexts[row]) {
      paysTexts[row]->gameObject()->SetActive(shown);
      paysTexts[row]->alignment = Engine::TextAnchor::MiddleRight;
    }
  }
  Fill(ChappowKenoSeePays::kMaxBet);
}

// Index i of the row is a catch of i + 1, and a pay is for 2 credits of bet: at bet 10 a pay of 3
// shows 10 / 2 * 3 = 15. Unpaid catches take no row.
void ChappowKenoPaysTable::Fill(int bet) {
  size_t row = 0;
  for (size_t i = 0; i < paysRow.size() && row < paysTexts.size() && row < hitTexts.size(); ++i) {
    if (paysRow[i] < 1) continue;
    if (paysTexts[row]) paysTexts[row]->text = std::to_string(bet / 2 * paysRow[i]);
    if (hitTexts[row]) hitTexts[row]->text = std::to_string(i + 1);
    ++row;
  }
}

ChappowKenoSeePays* ChappowKenoSeePays::Instance = nullptr;

// The panel is on from Awake until Start hides it.
void ChappowKenoSeePays::Awake() {
  Instance = this;
  if (panel && !panel->activeSelf()) panel->SetActive(true);
}

void ChappowKenoSeePays::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChappowKenoSeePays::Start() {
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
  if (betUpButton) betUpButton->onClick.AddListener([this] { BetUp(); });
  if (betDownButton) betDownButton->onClick.AddListener([this] { BetDown(); });
  if (panel) panel->SetActive(false);
}

void ChappowKenoSeePays::Open() {
  ChappowKenoSeePays* pays = Instance;
  if (pays == nullptr) return;
  pays->bet = kMaxBet;
  pays->Refresh();
  if (pays->panel) pays->panel->SetActive(true);
}

// The bet starts at 10 and moves by 2, so it meets both limits exactly and a plain inequality is
// enough to stop it.
void ChappowKenoSeePays::BetUp() {
  if (bet != kMaxBet) {
    bet += kStep;
    Refresh();
  }
  KenoAudio::ButtonPress();
}

void ChappowKenoSeePays::BetDown() {
  if (bet != kMinBet) {
    bet -= kStep;
    Refresh();
  }
  KenoAudio::ButtonPress();
}

void ChappowKenoSeePays::Close() {
  if (panel) panel->SetActive(false);
  KenoAudio::ButtonPress();
}

void ChappowKenoSeePays::Refresh() {
  if (betText) betText->text = Engine::Str("BET ", bet);
  for (const auto& column : paysPanels) {
    if (column) column->Fill(bet);
  }
}

}  // namespace Keno::Chappow
