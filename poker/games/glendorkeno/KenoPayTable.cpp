/*
 * Fills a column of lines from the pay table that fits the bet and the mark count, and lights one
 * of them by hit count. Bet and marks arrive separately and in either order; each setter stores
 * its value and refreshes, and lines appear once both are above zero and the config has a table
 * for them. The line count left by the last refresh then limits what Show and Highlight may touch.
 */
#include "poker/games/glendorkeno/KenoPayTable.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "poker/games/glendorkeno/KenoShowPart.h"
#include "poker/games/glendorkeno/KenoConfig.h"
#include "poker/games/glendorkeno/KenoManager.h"
#include "poker/games/glendorkeno/KenoPayTableLine.h"

namespace Poker::GlendorKeno {

void KenoPayTable::Start() { HideLines(); }

void KenoPayTable::HideLines() {
  for (const auto& line : payTableLine) {
    if (KenoPayTableLine* l = line.Get()) l->Hide();
  }
}

void KenoPayTable::SetBet(int credits) {
  _bet = credits;
  if (Engine::Text* text = textBet.Get()) text->text = std::to_string(credits);
  if (credits > 0) {
    Refresh();
  } else {
    HideLines();
    // The old table is still held at this point; a line count of zero is what keeps Show and
    // Highlight from using it.
    _lineCount = 0;
  }
}

void KenoPayTable::SetMarked(int count) {
  _marked = count;
  if (count > 0) {
    Refresh();
  } else {
    HideLines();
    _lineCount = 0;
  }
}

void KenoPayTable::Refresh() {
  // Hiding all lines first matters when the new table is shorter. Going from 7 marks to 2 at a bet
  // of 5 drops from five entries to one, and the other four lines would otherwise keep their old
  // pays. It also ends any blinking.
  HideLines();
  const KenoManager* manager = kenoManager.Get();
  const KenoConfig* config = manager != nullptr ? manager->kenoConfig.Get() : nullptr;
  _currentPayTable = config != nullptr ? config->GetPayTable(_bet, _marked) : std::nullopt;
  if (!_currentPayTable || _bet <= 0 || _marked <= 0) {
    _lineCount = 0;
    return;
  }
  const int entries = static_cast<int>(_currentPayTable->size());
  const int lines = static_cast<int>(payTableLine.size());
  if (entries > lines) {
    Engine::Log::Warning("KenoPayTable: ", entries, " pays for ", _marked, " spots at ", _bet, " but ", lines, " lines; the rest are not shown");
  }
  _lineCount = std::min(entries, lines);
  for (int k = 0; k < _lineCount; ++k) {
    KenoPayTableLine* line = payTableLine[static_cast<size_t>(k)].Get();
    if (line == nullptr) continue;
    const PayTableEntry& entry = (*_currentPayTable)[static_cast<size_t>(k)];
    line->SetLine(entry.hits, entry.pays, entry.multiply);
    line->Show();
  }
}

void KenoPayTable::Show() {
  gameObject()->SetActive(true);
  if (highlight) Engine::Log::Info("Highlight name = ", highlight->gameObject()->name());
  ShowPart(highlight, true);
  ShowPart(textBet, true);
  for (int k = 0; k < _lineCount && k < static_cast<int>(payTableLine.size()); ++k) {
    if (KenoPayTableLine* line = payTableLine[static_cast<size_t>(k)].Get()) line->Show();
  }
}

void KenoPayTable::Hide() {
  if (highlight) Engine::Log::Info("Highlight name = ", highlight->gameObject()->name());
  ShowPart(highlight, false);
  ShowPart(textBet, false);
  HideLines();
  gameObject()->SetActive(false);
}

void KenoPayTable::HighlightClear() {
  for (const auto& line : payTableLine) {
    if (KenoPayTableLine* l = line.Get()) l->HighlightClear();
  }
}

// Clears before it searches, so a hit count without an entry leaves the column dark. For five
// spots at a bet of 5 the entries are 5, 4 and 3 hits: 3 hits give index 2, and 2 hits find
// nothing.
void KenoPayTable::Highlight(int hits, bool multiplier) {
  if (!_currentPayTable) return;
  HighlightClear();
  const auto& entries = *_currentPayTable;
  const auto found = std::find_if(entries.begin(), entries.end(), [hits](const PayTableEntry& e) { return e.hits == hits; });
  const size_t k = static_cast<size_t>(found - entries.begin());
  // An entry beyond the lines shown has no line to light, and the check also keeps the index
  // inside payTableLine.
  if (found == entries.end() || static_cast<int>(k) >= _lineCount) return;
  if (KenoPayTableLine* line = payTableLine[k].Get()) line->Highlight(multiplier);
}

void KenoPayTable::HighlightHitPay(int hits) { Highlight(hits, false); }
void KenoPayTable::HighlightAll(int hits) { Highlight(hits, true); }

}  // namespace Poker::GlendorKeno
