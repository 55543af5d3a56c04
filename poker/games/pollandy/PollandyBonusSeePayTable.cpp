/*
 * Fills the pay panel anew each time a paytable is set: it blanks the texts, writes the six-card
 * rows in paytable order, then sorts them in place. The texts themselves are the sort's storage,
 * with Read and PayOf turning them back into values. Write and Read tolerate a missing row, so the
 * two columns may differ in length.
 */
#include "poker/games/pollandy/PollandyBonusSeePayTable.h"

#include <string>
#include <algorithm>

#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/pollandy/PollandyBonus.h"

namespace Poker::Pollandy {

namespace {
using M = Common::Core::MessengerMessageType;
using Type = Paytable::PaytableType;

void Write(const std::vector<Engine::Ref<Engine::Text>>& texts, size_t row, const std::string& text) {
  if (row < texts.size() && texts[row]) texts[row]->text = text;
}
std::string Read(const std::vector<Engine::Ref<Engine::Text>>& texts, size_t row) {
  return row < texts.size() && texts[row] ? texts[row]->text : std::string();
}
// An empty text counts as 0, because std::stoi throws on one.
int PayOf(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }
}  // namespace

void PollandyBonusSeePayTable::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

void PollandyBonusSeePayTable::OnPaytableSet(Paytable* paytable) {
  // Blanking comes before the null check, so a null paytable leaves an empty panel and a shorter
  // list leaves no rows from the last one.
  for (size_t row = 0; row < std::max(nameColumns.size(), payColumns.size()); ++row) {
    Write(nameColumns, row, "");
    Write(payColumns, row, "");
  }
  if (paytable == nullptr) return;
  size_t n = 0;
  for (const PaytableValue& row : paytable->GetValues(Type::Bonus)) {
    // n advances only for rows written, so skipped categories leave no gaps; six-card rows beyond
    // the name column's length are dropped.
    if (!PollandyBonus::IsSixCardPayCategory(row.eval) || n >= nameColumns.size()) continue;
    Write(nameColumns, n, std::string(EvalManagerBehaviour::GetHandName(row.eval, paytable)));
    Write(payColumns, n,
          std::to_string(paytable->CalculateWinnings(row.eval, GameStateManagerBehaviour::kBonusBetStake, Type::Bonus)));
    ++n;
  }
  // Adjacent rows swap while the upper one pays less; equal pays never swap, so they keep the paytable's order.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (size_t row = 0; row + 1 < n; ++row) {
      // Pays 50, 200, 200 become 200, 50, 200 and then 200, 200, 50 in one pass; the next pass
      // swaps nothing and ends the loop. Swapping equal pays as well would keep it running
      // forever.
      if (PayOf(Read(payColumns, row)) >= PayOf(Read(payColumns, row + 1))) continue;
      const std::string name = Read(nameColumns, row), pay = Read(payColumns, row);
      Write(nameColumns, row, Read(nameColumns, row + 1));
      Write(payColumns, row, Read(payColumns, row + 1));
      Write(nameColumns, row + 1, name);
      Write(payColumns, row + 1, pay);
      swapped = true;
    }
  }
}

}  // namespace Poker::Pollandy
