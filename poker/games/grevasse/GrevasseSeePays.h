#pragma once
// GrevasseSeePays: the card-turn game's pop-up pays window, the engine's scrolling window (four stake columns,
// stakes 1-4 or 2-5 from a bet of 5, and the bonus column). It opens on hand 0's bet with the bonus coins: the
// bonus column marked for the full bet, the fourth column (stake 5 once scrolled) for 5, column bet - 1 otherwise
// and none without a bet; a bet with bonus coins is labelled "(BASE + BONUS) BET <n>". Other games' windows
// derive from it and keep its label.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::Grevasse {

class GrevasseSeePays : public ScrollingSeePaysTable {
 public:
  static constexpr const char* kBonusPrefix = "(BASE + BONUS) ";

  // ---- set in the scene: the four scrolling columns' headings (may be empty), which follow their stakes
  std::vector<Engine::Ref<Engine::Text>> columnHeadings;

  void ShowBet() override;
  void Open(float ignored) override;
  // The scrolling window's step, and the headings of the columns rewritten with the stakes they now show.
  void UpdateColumnDisplay() override;
};

}  // namespace Poker::Grevasse
