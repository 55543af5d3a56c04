/*
 * Answers the evaluation codes that need a pair of evaluator tests, and passes every other code
 * straight to the evaluator. A small constant table maps each such code to its two simpler codes;
 * both public functions search it through Find, so a new pair needs only a new row.
 */
#include "poker/core/cards/CompositeCodes.h"

namespace Poker {

namespace {

struct Composite {
  int code;
  int withWilds;  // -1: no test with the hand's wild cards
  int withoutWilds;
};

using P = PCatPollandy;
constexpr std::array<Composite, 5> kComposites{{
    {P::PCAT_FourK_Natural, -1, P::PCAT_4K},
    {P::PCAT_FiveK_1Deuce, P::PCAT_5K, P::PCAT_4K},
    {P::PCAT_FiveOfAKind_Aces_1Deuce, P::PCAT_5K, P::PCAT_4KAces},
    {P::PCAT_FiveOfAKind_3Thru5_1Deuce, P::PCAT_5K, P::PCAT_4k3Thru5},
    {P::PCAT_FiveOfAKind_6ThruK_1Deuce, P::PCAT_5K, P::PCAT_4k6ThruK},
}};

const Composite* Find(int code) {
  for (const Composite& c : kComposites)
    if (c.code == code) return &c;
  return nullptr;
}

}  // namespace

bool CompositeCodes::IsComposite(int code) { return Find(code) != nullptr; }

bool CompositeCodes::Evaluate(PCatPollandy& eval, std::span<const int> cards, std::span<const int> wilds,
                              int code) {
  const Composite* composite = Find(code);
  if (!composite) return eval.evaluate(cards, wilds, code);
  // The test with wild cards runs first and a failure ends the check. For code 91 with deuces
  // wild, three aces and two deuces pass here as five of a kind but fail below, where the deuces
  // no longer help.
  if (composite->withWilds != -1 && !eval.evaluate(cards, wilds, composite->withWilds)) return false;
  return eval.evaluate(cards, NullWildcards, composite->withoutWilds);
}

}  // namespace Poker
