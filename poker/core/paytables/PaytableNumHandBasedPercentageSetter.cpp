/*
 * Looks up the dealing system's number of hands once, at start, and overwrites the percentage of
 * the paytable beside it.
 */
#include "poker/core/paytables/PaytableNumHandBasedPercentageSetter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

void PaytableNumHandBasedPercentageSetter::Start() {
  if (Overrides.empty()) return;
  const DealingSystem* dealing = DealingSystem::GetInstance();
  Paytable* paytable = GetComponent<Paytable>();
  if (dealing == nullptr || paytable == nullptr) return;
  const int hands = static_cast<int>(dealing->Hands.size());
  // Counts must match exactly: with entries for 3 and 10, five hands find none.
  const auto entry = std::ranges::find(Overrides, hands, &Entry::HandCount);
  if (entry != Overrides.end()) paytable->percentage = entry->Percentage;
}

}  // namespace Poker
