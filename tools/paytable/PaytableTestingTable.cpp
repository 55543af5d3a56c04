/*
 * Fills the tester's grid for one paytable at a time. BuildPaytableTable empties the grid, writes
 * the heading, then adds a column of hand names followed by columns of winnings. Columns are
 * independent stacks, so the table reads correctly only because each one has a header cell and
 * then the same pay lines in the same order. Bet limits come from the current betting system,
 * winnings from the paytable itself.
 */
#include "tools/paytable/PaytableTestingTable.h"

#include <array>

#include "engine/core/Str.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/cards/GameFamily.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/paytables/Paytable.h"
#include "tools/paytable/PaytableTestingTableEntry.h"

namespace Common::Testing {

namespace {

using Poker::Paytable;
using PaytableType = Poker::Paytable::PaytableType;

// Indexed by the numeric value of Poker::GameType, so the order here must follow that enum; a
// value added in the middle there needs its name in the same place here.
constexpr std::array<const char*, 11> kGameTypeNames = {
    "Jacks", "BonusDeluxe", "Bonus", "DoubleBonus", "DoubleDoubleBonus", "TripleDoubleBonus",
    "Deuces", "DeucesWildBonus", "TripleBonus", "JokerPoker", "None"};

// A type outside the list is shown as its number instead of reading past the array: 11 gives "11".
// A negative value turns into a huge size_t, fails the same test and is printed with its sign.
std::string GameTypeName(Poker::GameType type) {
  const auto index = static_cast<size_t>(type);
  return index < kGameTypeNames.size() ? kGameTypeNames[index] : std::to_string(static_cast<int>(type));
}

void ScaleOne(Engine::GameObject* object) { object->transform.localScale = {1, 1, 1}; }

}  // namespace

void PaytableTestingTable::OnDisable() { Clear(); }

void PaytableTestingTable::Clear() {
  for (const auto& child : gameObject()->children()) Engine::Destroy(child.get());
}

Engine::GameObject* PaytableTestingTable::NewColumn() {
  // Without a column template a bare child object stands in, so the cells still have a parent,
  // though without the template's vertical stacking.
  Engine::GameObject* column = tableColumnTemplate ? Engine::Instantiate(*tableColumnTemplate, gameObject())
                                                   : gameObject()->CreateChild("Column");
  column->SetActive(true);
  ScaleOne(column);
  return column;
}

PaytableTestingTableEntry* PaytableTestingTable::NewEntry(Engine::GameObject* column, const std::string& text) {
  // Without a cell template the columns stay empty; BuildPaytableTable ignores the returned
  // pointer, so null does no harm there.
  if (!tableEntryTemplate) return nullptr;
  Engine::GameObject* cell = Engine::Instantiate(*tableEntryTemplate, column);
  cell->SetActive(true);
  ScaleOne(cell);
  auto* entry = cell->GetComponent<PaytableTestingTableEntry>();
  if (entry != nullptr) entry->SetText(text);
  return entry;
}

void PaytableTestingTable::BuildPaytableTable(Paytable& pt) {
  Clear();
  const Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  // With no betting system the maximum is 0, the bet loop below doesn't run and only the names
  // column appears.
  const int maxBet = bets != nullptr ? bets->GetMaximumBetPerHand(false) : 0;
  if (Engine::Text* info = paytableInfoText.Get()) {
    info->text = Engine::Str(GameTypeName(pt.GetGameType(PaytableType::Standard)), " - ", Poker::ToString(pt.family),
                             " - ", pt.heading, " - ", pt.percentage, "%");
  }

  const std::vector<Poker::PaytableValue>& lines = pt.GetValues(PaytableType::Standard);
  // Takes the smaller of the two sizes, so lines[i] stays in range and lines beyond the pay
  // categories are left out: 12 values with 9 categories give 9 rows. A negative category count is
  // raised to 0 before the cast, which would otherwise make it enormous.
  const size_t count = std::min(lines.size(), static_cast<size_t>(std::max(0, pt.CountPayCats(PaytableType::Standard))));
  Engine::GameObject* names = NewColumn();
  NewEntry(names, "<b>Eval</b>");
  for (size_t i = 0; i < count; ++i)
    NewEntry(names, std::string(Poker::EvalManagerBehaviour::GetHandName(lines[i].eval, &pt)));

  // Adds a header and one cell per pay line, using the same count as the names column so that row
  // i is the same hand throughout.
  const auto payColumn = [&](const std::string& header, int bet) {
    Engine::GameObject* column = NewColumn();
    NewEntry(column, header);
    for (size_t i = 0; i < count; ++i)
      NewEntry(column, std::to_string(pt.CalculateWinnings(lines[i].eval, bet, PaytableType::Standard, true)));
  };
  for (int bet = 1; bet <= maxBet; ++bet) payColumn(Engine::Str("<b>Bet ", bet, "</b>"), bet);
  // The bonus column is priced at the maximum bet with the bonus included: if that call returns 6,
  // the header reads "Bonus Bet 6" and the winnings are worked out for a bet of 6.
  if (bets != nullptr && bets->GetBonusBetPerHand() >= 1) {
    const int withBonus = bets->GetMaximumBetPerHand(true);
    payColumn(Engine::Str("<b>Bonus Bet ", withBonus, "</b>"), withBonus);
  }
}

}  // namespace Common::Testing
