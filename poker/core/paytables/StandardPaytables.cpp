/*
 * Finds a game type's row by a linear scan of a fixed table and hands out a view of its three
 * families.
 */
#include "poker/core/paytables/StandardPaytables.h"

#include <array>

namespace Poker {

namespace {

using F = GameFamily;

struct Offered {
  GameType type;
  std::array<GameFamily, 3> families;  // highest return first
};

constexpr Offered kOffered[] = {
    {GameType::Jacks, {F::F0SF0, F::F0SF1, F::F0SF3}},              // 9/6, 9/5, 8/5
    {GameType::Bonus, {F::F1SF0, F::F1SF1, F::F1SF2}},              // 8/5, 7/5, 6/5
    {GameType::DoubleBonus, {F::F3SF0, F::F3SF1, F::F3SF2}},        // 10/7/5, 9/7/5, 9/6/5
    {GameType::DoubleDoubleBonus, {F::F4SF0, F::F4SF1, F::F4SF2}},  // 10/6, 9/6, 9/5
    {GameType::TripleDoubleBonus, {F::F7SF0, F::F7SF1, F::F7SF2}},  // 9/7, 9/6, 9/5
    // Not full pay: with good play it returns 100.76%, more than it takes.
    {GameType::Deuces, {F::F9SF1, F::F9SF2, F::F9SF3}},             // 25/16/10/4/4/3, 25/15/9/4/4/3, 20/12/10/4/4/3
};

}  // namespace

std::span<const GameFamily> StandardPaytables::Of(GameType type) {
  // The loop variable has to stay a reference: the returned span points into kOffered, which lives
  // for the whole run, while a copied row would be gone on return and leave the span dangling.
  for (const Offered& offered : kOffered)
    if (offered.type == type) return offered.families;
  return {};
}

}  // namespace Poker
