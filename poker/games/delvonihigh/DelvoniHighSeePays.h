#pragma once
// DelvoniHighSeePays: the pay window of the sticky trigger-card game: the scrolling coin columns with the bonus
// column, a bet selector that wraps (Bet Up past the bonus column comes back to one coin, Bet Down below one
// goes to the bonus column) and the feature's rules with the stack sizes of the shown paytable, which count the
// main hands too.
#include "engine/core/Ref.h"
#include "poker/core/views/SeePaysTable.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Poker::DelvoniHigh {

class DelvoniHighSeePays : public ScrollingSeePaysTable {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::GameObject> bonusActiveBox;
  Engine::Ref<Engine::Text> triggerCards, triggerText_2, triggerText_3;

  void BetUp() override;
  void BetDown() override;
  void ShowBet() override;
  void Open(float ignored) override;
  void OnPaytableSet(Paytable* paytable) override;
  void UpdateColumnDisplay() override;
  void SetGameInfo(Paytable* paytable);

 private:
  void OnlyMark(int index);
};

}  // namespace Poker::DelvoniHigh
