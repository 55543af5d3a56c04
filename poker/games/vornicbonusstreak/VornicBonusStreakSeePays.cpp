/*
 * Feeds the streak column of the pays window and holds the build back until a paytable is handed
 * over. SetPaytable stores the paytable before it builds, because GetMultTextFor takes the family
 * from the stored one.
 */
#include "poker/games/vornicbonusstreak/VornicBonusStreakSeePays.h"

#include "poker/core/paytables/Paytable.h"
#include "poker/games/vornicbonusstreak/VornicBonusStreakEventListener.h"

namespace Poker::VornicBonusStreak {

void VornicBonusStreakSeePays::Awake() {
  VornicSeePays::Awake();
  instance_ = this;
  dotString.append(kExtraDots, '.');
}

void VornicBonusStreakSeePays::OnDestroy() {
  // Windows can overlap when scenes change: one destroyed after its successor has awoken must not
  // clear the successor's entry.
  if (instance_ == this) instance_ = nullptr;
  VornicSeePays::OnDestroy();
}

void VornicBonusStreakSeePays::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = "BET " + std::to_string(Bet);
}

// The message alone never builds: the streak controller hands the paytable over once its table is ready.
void VornicBonusStreakSeePays::OnPaytableSet(Paytable*) {}

void VornicBonusStreakSeePays::SetPaytable(Paytable* paytable) {
  paytable_ = paytable;
  DelayedOnPaytableSet();
}

void VornicBonusStreakSeePays::DelayedOnPaytableSet() { BuildTable(paytable_.Get()); }

bool VornicBonusStreakSeePays::CompactRowsFor(GameType type) const {
  return type == GameType::TripleDoubleBonus || type == GameType::DeucesWildBonus || type == GameType::DoubleDoubleBonus;
}

std::string VornicBonusStreakSeePays::GetMultTextFor(GameType, int hands, HandResultType result) {
  // Without this game's streak controller or a stored paytable there is no list to look up, so the
  // row reads as having no streak.
  const auto* streaks = dynamic_cast<const VornicBonusStreakEventListener*>(listener.Get());
  const Paytable* paytable = paytable_.Get();
  if (streaks == nullptr || paytable == nullptr) return "1X";
  return streaks->getMultiplierQueueForSeePays(paytable->family, hands, result);
}

}  // namespace Poker::VornicBonusStreak
