/*
 * Looks up the parts of one pay row, switches its highlight, blinks its win and tests a tally
 * against its range. The lookup runs once and keeps references that are already set; a part that
 * is not found is skipped from then on.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCat.h"

#include <string>

namespace Poker::FendrixDeluxe {

std::string_view NameOf(BonusEval kind) {
  // The kind's number is the index, so the names must stand in the enum's order.
  static constexpr std::string_view kNames[] = {"RoyalFlush", "JBThruFlush", "Flush", "FullHouse", "ThreeOfAKind",
                                                "TwoPair", "JBOrHigher", "FourOfAKind", "TwoPairThruFullHouse",
                                                "StraightFlush", "FullHouseOrBetter", "ThreeKindStraightOrFlush",
                                                "NoJBOrHigher"};
  const auto i = static_cast<size_t>(kind);
  return i < std::size(kNames) ? kNames[i] : std::string_view{};
}

void FendrixDeluxeBonusPayCat::Start() { Find(); }

void FendrixDeluxeBonusPayCat::Find() {
  // Once, whichever comes first: the row's start or its group showing it (which may highlight it at once).
  if (found_) return;
  found_ = true;
  if (!text) text = GetComponent<Engine::Text>();
  if (Engine::Text* label = text.Get()) label->text = std::to_string(win);
  if (!highlight && !gameObject()->children().empty()) highlight = gameObject()->children().front().get();
  Engine::GameObject* parent = gameObject()->parent();
  if (!evalNameCover && parent != nullptr && !parent->children().empty()) evalNameCover = parent->children().back().get();
  // This puts the highlight out, so finding must come before highlighting.
  ResetHighlights();
}

void FendrixDeluxeBonusPayCat::ResetHighlights() {
  if (Engine::Text* label = text.Get()) label->color.a = 1;
  if (Engine::GameObject* mark = highlight.Get()) mark->SetActive(false);
}

void FendrixDeluxeBonusPayCat::HighlightCurrentWin() {
  if (Engine::GameObject* mark = highlight.Get()) mark->SetActive(true);
}

void FendrixDeluxeBonusPayCat::Flash() {
  if (Engine::Text* label = text.Get()) label->color.a = label->color.a == 1 ? 0 : 1;
}

bool FendrixDeluxeBonusPayCat::IsWinTallyInRange(int32_t n) const {
  if (n == 0 && awardedLower == 0) return true;
  // Bounds 6 and 9 take 6 to 9; 14 and 0 take 14 and up. Equal bounds are open too: 1 and 1 also
  // take 3, so a higher row must stand later in the list to win.
  return n >= awardedLower && (n <= awardedHigher || awardedLower >= awardedHigher);
}

}  // namespace Poker::FendrixDeluxe
